// "科目查核": the semester-wide offering check by department, with the teacher- and room-incomplete
// choices and the English-taught filter; a double-click opens the offering in the main window's
// editor.
#include "forms/inspection/InspectionForm.h"

#include "common/Helpers.h"
#include "forms/inspection/TabParts.h"
#include "forms/main/KursplanForm.h"
#include "model/InspectionSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

namespace {

// Builds the column labels and visibility for the check grid.
TGridLayout CheckLayout() {
    TGridLayout layout;
    const char* const labels[][2] = {{"RSUBJ_SERNO", "系統號"},
                                     {"E_NAME", "科目名稱(英文)"},
                                     {"S_NAME", "科目名稱"},
                                     {"SUBJECT_ID", "科目代碼"},
                                     {"DEPARTMENT", "開課系所"},
                                     {"DEPYR_CODE", "開課班別"},
                                     {"WORK_PLACE", "級別"},
                                     {"teacherlist", "授課教師"},
                                     {"Teachercount", "教師人數"},
                                     {"teachernolist", "教師代碼"},
                                     {"roomlist", "上課教室"},
                                     {"roomidlist", "上課校區"},
                                     {"timelist", "上課時間"},
                                     {"sui", "SUI"},
                                     {"CDIO_SUBNAME", "永續發展子項目"},
                                     {"limit2", "合班後總限修人數"},
                                     {"BELONG", "被支援系所"},
                                     {"BELONG_DEPYR_CODE", "被支援班別"},
                                     {"IsEval", "教學評量"},
                                     {"STATUS", "科目狀態"},
                                     {"MUST", "修別"},
                                     {"CREDIT", "學分數"},
                                     {"LIMIT", "限修人數"},
                                     {"SUBJ_MODE", "限修模式"},
                                     {"SEME_ENG", "英文授課"},
                                     {"SALARYGROUP", "鐘點費分類"},
                                     {"EVALGROUP", "評量題目分類"},
                                     {"NOTE", "備註"},
                                     {"FROMYEAR", "課規年"},
                                     {"CDIO_NAME", "特色課程"},
                                     {"subject_group", "合班系統碼"}};
    // Label keys are stored lowercased, so "RSUBJ_SERNO" is keyed as "rsubj_serno"; the hidden
    // list below keeps the original case.
    for (const auto& label : labels)
        layout.labels.insert(QString::fromUtf8(label[0]).toLower(), QString::fromUtf8(label[1]));
    // The serial stays with the row for the jump into the editor; code and name stay in view.
    layout.hidden = QStringList{QStringLiteral("RSUBJ_SERNO")};
    layout.fixedColumns = 2;
    return layout;
}

} // namespace

// The three radio buttons share the tab as parent, so Qt keeps them mutually exclusive. rbALL
// starts checked, so one filter is always chosen.
QWidget* TfrmINSPECTION::createCheckTab() {
    auto* tab = Named(new QWidget, "TabSheet1");
    edSYEAR = SemesterEdit(tab, "edSYEAR", 48);
    edSEME = SemesterEdit(tab, "edSEME", 28);
    cbLoginDepID = Named(new QComboBox(tab), "cbLoginDepID");
    cbLoginDepID->setMinimumWidth(240);
    rbALL = Named(new QRadioButton(QStringLiteral("全部"), tab), "rbALL");
    rbALL->setChecked(true);
    rbTEACHER = Named(new QRadioButton(QStringLiteral("教師未完整"), tab), "rbTEACHER");
    rbCLASSROOM = Named(new QRadioButton(QStringLiteral("教室未完整"), tab), "rbCLASSROOM");
    cbiseng = Named(new QCheckBox(QStringLiteral("英文授課"), tab), "cbiseng");
    bbINQUERY = MakeButton(tab, "bbINQUERY", QStringLiteral("查詢"));
    bbSaveToXLS = MakeButton(tab, "bbSaveToXLS", QStringLiteral("儲存成Excel檔"));
    dbadvSEMESUBJECT = new TDataGrid(tab, "dbadvSEMESUBJECT");

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(
        Row({Caption(tab, QStringLiteral("學年：")), edSYEAR, Caption(tab, QStringLiteral("學期：")), edSEME,
             Caption(tab, QStringLiteral("系所：")), cbLoginDepID, rbALL, rbTEACHER, rbCLASSROOM, cbiseng,
             bbINQUERY, bbSaveToXLS}));
    layout->addWidget(dbadvSEMESUBJECT, 1);

    connect(bbINQUERY, &QPushButton::clicked, this, Guarded([this] { bbINQUERYClick(); }));
    connect(bbSaveToXLS, &QPushButton::clicked, this, Guarded([this] { bbSaveToXLSClick(); }));
    connect(dbadvSEMESUBJECT, &QAbstractItemView::doubleClicked, this,
            Guarded([this] { dbadvSEMESUBJECTDblClick(); }));
    return tab;
}

// Does nothing when no department is selected or the semester fields do not hold typed numbers.
// Otherwise it first shows the department in the main window and then runs the check query into
// the grid.
void TfrmINSPECTION::bbINQUERYClick() {
    const int index = cbLoginDepID->currentIndex();
    if (index < 0) return;
    QString y, s;
    if (!TypedSemester(edSYEAR, edSEME, &y, &s)) return;
    const QString text = cbLoginDepID->itemText(index);
    m_main.ShowDepartmentByText(text);
    // The all-departments item passes an empty code to OfferingCheckSql; every other item passes
    // the code ComboItemCode() reads for that index.
    const QString department = text == kAllDepartments ? QString() : ComboItemCode(cbLoginDepID, index);
    // The buttons are tested in order, Teacher before Classroom, and All is used when neither is
    // checked.
    const TCheckFilter filter = rbTEACHER->isChecked()     ? TCheckFilter::Teacher
                                : rbCLASSROOM->isChecked() ? TCheckFilter::Classroom
                                                           : TCheckFilter::All;
    QueryInto(OfferingCheckSql(y, s, filter, department, cbiseng->isChecked()), astaDSET, dbadvSEMESUBJECT,
              CheckLayout());
}

// Reads the serial from the hidden RSUBJ_SERNO column of the current record, not from the cell
// that was clicked. No current record, or a serial that does not parse as a number, opens nothing.
void TfrmINSPECTION::dbadvSEMESUBJECTDblClick() {
    const int record = dbadvSEMESUBJECT->CurrentRecord();
    if (record < 0) return;
    bool ok = false;
    const qint64 serial = dbadvSEMESUBJECT->Text(record, QStringLiteral("RSUBJ_SERNO")).toLongLong(&ok);
    if (!ok) return;
    m_main.OpenOffering(serial);
}

// Exports the grid with the tab's own title as the name.
void TfrmINSPECTION::bbSaveToXLSClick() {
    ExportGrid(dbadvSEMESUBJECT, QStringLiteral("科目查核"));
}

} // namespace dudodu
