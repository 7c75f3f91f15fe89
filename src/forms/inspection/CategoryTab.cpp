// "課程分類維護": the pay and teaching-evaluation categories offerings refer to, listed only.
#include "forms/inspection/InspectionForm.h"

#include "forms/inspection/TabParts.h"
#include "model/InspectionSql.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

namespace {

// Both category grids share the same two columns, the given id field as the category code and
// "descrip" as the description; only the id field's name differs.
TGridLayout CategoryLayout(const QString& idField) {
    TGridLayout layout;
    layout.labels = {{idField, QStringLiteral("分類代碼")},
                     {QStringLiteral("descrip"), QStringLiteral("說明")}};
    return layout;
}

} // namespace

// Builds two equal halves side by side. Each half has a panel holding a caption and a read button
// above its own grid.
QWidget* TfrmINSPECTION::createCategoryTab() {
    auto* tab = Named(new QWidget, "TabSheet4");
    auto* Panel6 = MakePanel(tab, "Panel6");
    bbSREAD = MakeButton(Panel6, "bbSREAD", QStringLiteral("讀取"));
    Panel6->setLayout(Row({Caption(Panel6, QStringLiteral("鐘點費課程分類")), bbSREAD}));
    DBAdvStringGrid1 = new TDataGrid(tab, "DBAdvStringGrid1");
    auto* Panel8 = MakePanel(tab, "Panel8");
    bbEREAD = MakeButton(Panel8, "bbEREAD", QStringLiteral("讀取"));
    Panel8->setLayout(Row({Caption(Panel8, QStringLiteral("教學評量課程分類")), bbEREAD}));
    dbadvsgSEMESALARYGROUP = new TDataGrid(tab, "dbadvsgSEMESALARYGROUP");

    auto* layout = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    left->addWidget(Panel6);
    left->addWidget(DBAdvStringGrid1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Panel8);
    right->addWidget(dbadvsgSEMESALARYGROUP, 1);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    connect(bbSREAD, &QPushButton::clicked, this, Guarded([this] { bbSREADClick(); }));
    connect(bbEREAD, &QPushButton::clicked, this, Guarded([this] { bbEREADClick(); }));
    return tab;
}

// Reads the pay categories, keyed by salary_id, into the left grid.
void TfrmINSPECTION::bbSREADClick() {
    QueryInto(SalaryCategoriesSql(), astadsSEMESALARYGROUP, DBAdvStringGrid1,
              CategoryLayout(QStringLiteral("salary_id")));
}

// Reads the evaluation categories, keyed by eval_id, into the right grid, which is the one named
// dbadvsgSEMESALARYGROUP.
void TfrmINSPECTION::bbEREADClick() {
    QueryInto(EvalCategoriesSql(), astadsSEMEEVALGROUP, dbadvsgSEMESALARYGROUP,
              CategoryLayout(QStringLiteral("eval_id")));
}

} // namespace dudodu
