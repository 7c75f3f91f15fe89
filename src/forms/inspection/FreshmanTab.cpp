// "新生選課": the semester's offerings open to freshman course selection.
#include "forms/inspection/InspectionForm.h"

#include "forms/inspection/TabParts.h"
#include "model/InspectionSql.h"

#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

// Builds the tab as one row holding the year and semester edits, their captions and both buttons,
// with the grid below at stretch 1 so that it takes the remaining height. Open fills year1 and
// seme1 from the main window.
QWidget* TfrmINSPECTION::createFreshmanTab() {
    auto* tab = Named(new QWidget, "TabSheet9");
    year1 = SemesterEdit(tab, "year1", 48);
    seme1 = SemesterEdit(tab, "seme1", 28);
    bbnewstu = MakeButton(tab, "bbnewstu", QStringLiteral("新生選課查詢"));
    bbnewstuExcel = MakeButton(tab, "bbnewstuExcel", QStringLiteral("匯出EXCEL"));
    DBAdvStringGrid4 = new TDataGrid(tab, "DBAdvStringGrid4");
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(Row({Caption(tab, QStringLiteral("學年：")), year1,
                           Caption(tab, QStringLiteral("學期：")), seme1, bbnewstu, bbnewstuExcel}));
    layout->addWidget(DBAdvStringGrid4, 1);
    connect(bbnewstu, &QPushButton::clicked, this, Guarded([this] { bbnewstuClick(); }));
    connect(bbnewstuExcel, &QPushButton::clicked, this, Guarded([this] { bbnewstuExcelClick(); }));
    return tab;
}

void TfrmINSPECTION::bbnewstuClick() {
    QString y, s;
    // A year or semester that is not a number ends the click here, before any query runs.
    if (!TypedSemester(year1, seme1, &y, &s)) return;
    TGridLayout layout;
    layout.labels = {{QStringLiteral("subject_id"), QStringLiteral("科目代碼")},
                     {QStringLiteral("s_name"), QStringLiteral("科目名稱")},
                     {QStringLiteral("status"), QStringLiteral("科目狀態")},
                     {QStringLiteral("department"), QStringLiteral("系所")}};
    // The rows replace those in AstaDataSet2 and stay there until the next query. The labels pair
    // each result column name with its grid caption.
    QueryInto(FreshmanSql(y, s), AstaDataSet2, DBAdvStringGrid4, layout);
}

void TfrmINSPECTION::bbnewstuExcelClick() {
    ExportGrid(DBAdvStringGrid4, QStringLiteral("新生選課"));
}

} // namespace dudodu
