/*
 * Builds the inspection window's eight tabs and supplies the helpers the tab files share. The
 * constructor runs every createXxxTab, and each of these sets the member widgets of its tab. Open
 * then copies the main window's departments, year and semester into those widgets and shows the
 * window. Tab handlers check input with TypedSemester, load results through QueryInto into a tab's
 * in-memory table and grid, and export with ExportGrid. ExecMaintenance runs writes on the data
 * module's shared query1.
 */
#include "forms/inspection/InspectionForm.h"

#include "base/Errors.h"
#include "common/Helpers.h"
#include "db/DataModule.h"
#include "forms/inspection/TabParts.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/KursplanForm.h"
#include "model/InspectionSql.h"
#include "reports/XlsxExporter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressDialog>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

TfrmINSPECTION::TfrmINSPECTION(TDM& dm, TfrmKURSPLAN& main, QWidget* parent)
    : QWidget(parent), m_dm(dm), m_main(main), m_saveFilter(QStringLiteral("Excel (*.xlsx)")) {
    setObjectName(QStringLiteral("frmINSPECTION"));
    setWindowTitle(QStringLiteral("科目檢核"));
    // Only the main window's close ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(1100, 680);

    // Every tab is created here in the page order shown. Open dereferences the widgets these calls
    // assign, so each of them must run before Open.
    tsConvertToOld = Named(new QTabWidget(this), "tsConvertToOld");
    tsConvertToOld->addTab(createCheckTab(), QStringLiteral("科目查核"));
    tsConvertToOld->addTab(createCombineTab(), QStringLiteral("合班查詢及指定"));
    tsConvertToOld->addTab(createCategoryTab(), QStringLiteral("課程分類維護"));
    tsConvertToOld->addTab(createOldTableTab(), QStringLiteral("轉入舊資料表"));
    tsConvertToOld->addTab(createCancelledTab(), QStringLiteral("停開查詢"));
    tsConvertToOld->addTab(createFeaturedTab(), QStringLiteral("特色課程"));
    tsConvertToOld->addTab(createFreshmanTab(), QStringLiteral("新生選課"));
    tsConvertToOld->addTab(createSuiTab(), QStringLiteral("SUI課程"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tsConvertToOld);
}

// This runs before the QWidget base destroys the child widgets, so cbSUBJECTS is still alive when
// its item objects are released.
TfrmINSPECTION::~TfrmINSPECTION() {
    FreeComboObjects(cbSUBJECTS);
}

void TfrmINSPECTION::Open() {
    const QComboBox* departments = m_main.DepartmentCombo();
    const std::initializer_list<std::pair<QComboBox*, QString>> lists{{cbLoginDepID, kAllDepartments},
                                                                      {cbLoginDepID2, kWholeUniversity}};
    // cbLoginDepID gets the main window's departments with kAllDepartments last, and cbLoginDepID2
    // gets them with kWholeUniversity last. They are refilled on every call, so department changes
    // in the main window show up on the next Open.
    for (const auto& [combo, last] : lists) {
        RefillCombo(combo, [&, combo = combo, last = last] {
            for (int i = 0; i < departments->count(); ++i)
                AddCodedItem(combo, departments->itemText(i), ComboItemCode(departments, i));
            combo->addItem(last);
        });
    }
    const QString mainYear = m_main.YearText();
    const QString mainSemester = m_main.SemesterText();
    const std::initializer_list<std::pair<QLineEdit*, QLineEdit*>> pairs{
        {edCBYEAR, edCBSEME}, {edyear, edSemester}, {edSYEAR, edSEME},
        {year, seme},         {year1, seme1},       {year2, seme2}};
    // Each Open overwrites any year and semester typed on any tab.
    for (const auto& [y, s] : pairs) {
        y->setText(mainYear);
        s->setText(mainSemester);
    }
    show();
    raise();
    activateWindow();
}

bool TfrmINSPECTION::TypedSemester(const QLineEdit* yearEdit, const QLineEdit* semesterEdit, QString* y,
                                   QString* s) {
    return TypedNumber(yearEdit->text(), QStringLiteral("學年"), y) &&
           TypedNumber(semesterEdit->text(), QStringLiteral("學期"), s);
}

void TfrmINSPECTION::QueryInto(const QString& sql, TMemDataSet& table, TDataGrid* grid,
                               const TGridLayout& layout) {
    // The statement blocks the window; the dialog is painted before it starts so that the user sees
    // what is going on, and stays while the rows are copied and laid out.
    QProgressDialog progress(QStringLiteral("查詢中，請稍候..."), QString(), 0, 0, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    // A null cancel text hides the cancel button and the range 0 to 0 gives a busy indicator.
    // Minimum duration 0 with setValue(0) shows the dialog at once, and processEvents paints it
    // while ignoring user input.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const auto query = m_dm.createQuery(QStringLiteral("inspection"));
    query->setSQL(sql);
    query->open(); // a failure raises with the server's text; the table keeps its rows
    // For 250 rows the label reads 整理 250 筆資料..., and it is painted before the copy starts.
    progress.setLabelText(QStringLiteral("整理 %1 筆資料...").arg(query->recordCount()));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Only std::exception is caught here. The table is already closed at that point, so the grid
    // is redrawn from whatever copyFrom left in it, and no message appears.
    try {
        table.close();
        table.copyFrom(*query);
    } catch (const std::exception&) {
        // Errors while copying end the handler quietly; the grid lets go of the rows it showed.
        query->close();
        grid->ShowDataSet(table, layout);
        return;
    }
    query->close();
    grid->ShowDataSet(table, layout);
}

void TfrmINSPECTION::ExportGrid(const TDataGrid* grid, const QString& tabCaption) {
    TSaveRequest request;
    request.caption = QStringLiteral("儲存成Excel檔");
    request.fileName = tabCaption + QStringLiteral(".xlsx");
    request.filter = m_saveFilter;
    QString path = Dialogs().saveFileName(request);
    if (path.isEmpty()) return;
    // Only a missing suffix is added: "report" becomes "report.xlsx", while "report.csv" is
    // written as given.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xlsx");
    QProgressDialog progress(QStringLiteral("匯出中，請稍候..."), QString(), 0, 0, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QString error = TXlsxExporter::Write(path, grid->Sheet(tabCaption));
    // The busy dialog closes before any error box so that it cannot cover the box. An empty error
    // string means the workbook was written.
    progress.close();
    if (!error.isEmpty()) MsgBox(error, QStringLiteral("錯誤"), {TMsgButton::Ok}, TMsgIcon::Stop);
}

// query1 is closed first so that a result left open by an earlier use is dropped before the new
// statement is set. Only TDBError is turned into TAppError; other exceptions pass through
// unchanged.
void TfrmINSPECTION::ExecMaintenance(const QString& sql, const QString& failedText) {
    TQueryDataSet& query = m_dm.query1();
    query.close();
    query.setSQL(sql);
    try {
        query.execSQL();
    } catch (const TDBError& error) {
        throw TAppError(failedText + error.message());
    }
}

} // namespace dudodu
