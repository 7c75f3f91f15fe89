// "SUI課程": the semester's offerings graded S/U/I.
#include "forms/inspection/InspectionForm.h"

#include "forms/inspection/TabParts.h"
#include "model/InspectionSql.h"

#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

// Uses the same layout as the freshman tab: year2 and seme2 with their captions and both buttons
// in one row, and the grid below taking the rest of the height. Open fills year2 and seme2 from
// the main window.
QWidget* TfrmINSPECTION::createSuiTab() {
    auto* tab = Named(new QWidget, "TabSheet10");
    year2 = SemesterEdit(tab, "year2", 48);
    seme2 = SemesterEdit(tab, "seme2", 28);
    btnSUIsearch = MakeButton(tab, "btnSUIsearch", QStringLiteral("SUI課程查詢"));
    btnSUIexcel = MakeButton(tab, "btnSUIexcel", QStringLiteral("匯出EXCEL"));
    DBAdvStringGrid5 = new TDataGrid(tab, "DBAdvStringGrid5");
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(Row({Caption(tab, QStringLiteral("學年：")), year2,
                           Caption(tab, QStringLiteral("學期：")), seme2, btnSUIsearch, btnSUIexcel}));
    layout->addWidget(DBAdvStringGrid5, 1);
    connect(btnSUIsearch, &QPushButton::clicked, this, Guarded([this] { btnSUIsearchClick(); }));
    connect(btnSUIexcel, &QPushButton::clicked, this, Guarded([this] { btnSUIexcelClick(); }));
    return tab;
}

void TfrmINSPECTION::btnSUIsearchClick() {
    QString y, s;
    // Stops without querying when either edit does not hold a number.
    if (!TypedSemester(year2, seme2, &y, &s)) return;
    TGridLayout layout;
    layout.labels = {{QStringLiteral("subject_id"), QStringLiteral("科目代碼")},
                     {QStringLiteral("s_name"), QStringLiteral("科目名稱")},
                     {QStringLiteral("department"), QStringLiteral("系所")}};
    // The results replace AstaDataSet3's rows. Unlike the freshman query, no status column is
    // labelled.
    QueryInto(SuiSql(y, s), AstaDataSet3, DBAdvStringGrid5, layout);
}

void TfrmINSPECTION::btnSUIexcelClick() {
    // The tab caption becomes the suggested file name, SUI課程.xlsx.
    ExportGrid(DBAdvStringGrid5, QStringLiteral("SUI課程"));
}

} // namespace dudodu
