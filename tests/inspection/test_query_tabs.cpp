// The other query tabs (cancelled offerings by department and for the whole university, freshman,
// S/U/I, the featured-course query, the two category lists): their rows for a known semester, their
// titles and pinned SQL; the window's opening; a failing statement keeping the previous result; and
// each tab's export read back as a workbook.
#include "InspectionRig.h"
#include "XlsxReader.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::InspectionRig;

// One row of the parameterised table. Each const char* except semester, department and count is an
// object name looked up in the rig, and nullptr means the tab has no such input. name is both the
// instance's test name and the key test::ExpectSent checks the sent SQL against.
struct QueryCase {
    const char* name;
    const char* button;
    const char* grid;
    const char* yearEdit;
    const char* semesterEdit;
    const char* semester;   // typed into the semester edit
    const char* department; // the department item chosen, when the tab has one
    const char* count;      // how many rows the tab must show, by a query of its own
    // Compared whole against VisibleTitles, so a reordered, renamed, added or hidden column fails
    // the case.
    QStringList titles;
};

// Each test owns a TScopedScriptedDialogs for its whole life, so it can read back the dialogs the
// window raised through shown() and last().
class QueryTabTest : public ::testing::TestWithParam<QueryCase> {
  protected:
    TScopedScriptedDialogs dialogs;
};

// Sets the semester and the department only when the case names them, then clicks the query
// button. It requires no dialog, a row count equal to the case's own count query, the exact
// visible titles, and the SQL pinned under the case's name.
TEST_P(QueryTabTest, RowsAndTitles) {
    const QueryCase& c = GetParam();
    InspectionRig rig;
    ASSERT_INSPECTION_RIG(rig);
    // Only the freshman case types a semester ("1"), which is why its count query uses SEMESTER=1
    // while every other tab keeps the window's default term, 115 and 2.
    if (c.semesterEdit) rig.find<QLineEdit>(c.semesterEdit)->setText(QString::fromUtf8(c.semester));
    // The department always goes into cbLoginDepID2, the cancelled tab's combo. The two cancelled
    // cases differ only here: a department item against the whole-university last item.
    if (c.department) rig.choose("cbLoginDepID2", QString::fromUtf8(c.department));
    rig.find<QPushButton>(c.button)->click();
    // The streamed text only shows when the expectation fails, and then it carries the message of
    // the dialog that was raised, such as a failed statement's server text.
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->last().message.text.toStdString();
    const TDataGrid* grid = rig.grid(c.grid);
    // The rig counts with its own statement on the same database, so the test follows the demo
    // data rather than a fixed number.
    const qint64 expected = rig.count(QString::fromUtf8(c.count));
    // Without this check, a tab showing nothing would pass against a count of zero.
    EXPECT_GT(expected, 0) << "the demo must give this tab something to show";
    EXPECT_EQ(grid->RecordCount(), expected);
    EXPECT_EQ(grid->VisibleTitles(), c.titles);
    test::ExpectSent(rig.sent(), QString::fromUtf8(c.name));
}

// Instances are named from QueryCase::name, so each name must be unique and valid as a gtest name.
INSTANTIATE_TEST_SUITE_P(
    Tabs, QueryTabTest,
    ::testing::Values(
        QueryCase{
            "cancelled_department",
            "btnSemesatus",
            "DBAdvStringGrid2",
            "edyear",
            nullptr,
            nullptr,
            "CS__",
            "select count(*) from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 and status=1 and "
            "DEPARTMENT='CS__'",
            {"SUBJECT_ID", "S_NAME", "學院", "系所", "teacher", "aa", "bb"}},
        QueryCase{"cancelled_all",
                  "btnSemesatus",
                  "DBAdvStringGrid2",
                  "edyear",
                  nullptr,
                  nullptr,
                  "全校停開",
                  "select count(*) from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 and status=1",
                  {"SUBJECT_ID", "S_NAME", "學院", "系所", "teacher", "aa", "bb"}},
        QueryCase{"freshman",
                  "bbnewstu",
                  "DBAdvStringGrid4",
                  "year1",
                  "seme1",
                  "1",
                  nullptr,
                  "select count(*) from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=1 and status=5",
                  {"科目代碼", "科目名稱", "系所", "科目狀態"}},
        QueryCase{"sui",
                  "btnSUIsearch",
                  "DBAdvStringGrid5",
                  "year2",
                  nullptr,
                  nullptr,
                  nullptr,
                  "select count(*) from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 and "
                  "isnull(S,'')<>'' and isnull(U,'')<>'' and isnull(I,'')<>'' and status>1",
                  {"科目代碼", "科目名稱", "系所", "S", "U", "I"}},
        QueryCase{
            "featured_courses",
            "bbsearch3",
            "DBAdvStringGrid3",
            "year",
            nullptr,
            nullptr,
            nullptr,
            "select count(distinct a.RSUBJ_SERNO) from VELM_DBASE..SEMESUBJECT a join VELM_DBASE..SEMECDIO b "
            "on a.RSUBJ_SERNO=b.RSUBJ_SERNO where a.YEAR=115 and a.SEMESTER=2",
            {"系統碼", "科目代碼", "科目名稱", "學分數", "特色名稱", "開課教師", "子領域名稱", "系所",
             "合班科目碼"}},
        QueryCase{"salary_groups",
                  "bbSREAD",
                  "DBAdvStringGrid1",
                  nullptr,
                  nullptr,
                  nullptr,
                  nullptr,
                  "select count(*) from VELM_DBASE..SEMESALARYGROUP",
                  {"分類代碼", "說明"}},
        QueryCase{"eval_groups",
                  "bbEREAD",
                  "dbadvsgSEMESALARYGROUP",
                  nullptr,
                  nullptr,
                  nullptr,
                  nullptr,
                  "select count(*) from VELM_DBASE..SEMEEVALGROUP",
                  {"分類代碼", "說明"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both department combos of the form copy the main window's items, text and code, in order, then
// add one item of their own. All six year/semester edit pairs start at 115 and 2, and neither
// combo has a current item.
TEST(InspectionOpenTest, CopiesDepartmentsAndEverySemesterPair) {
    TScopedScriptedDialogs dialogs;
    InspectionRig rig;
    ASSERT_INSPECTION_RIG(rig);
    EXPECT_TRUE(rig.form->isVisible());
    const QComboBox* main = rig.window.main->DepartmentCombo();
    ASSERT_GT(main->count(), 1);
    const std::initializer_list<std::pair<const char*, const char*>> lists{{"cbLoginDepID", "全部系所"},
                                                                           {"cbLoginDepID2", "全校停開"}};
    for (const auto& [name, last] : lists) {
        const auto* combo = rig.find<QComboBox>(name);
        // Exactly one item more than the main combo: the copied list plus its own last item.
        ASSERT_EQ(combo->count(), main->count() + 1) << name;
        for (int i = 0; i < main->count(); ++i) {
            EXPECT_EQ(combo->itemText(i), main->itemText(i));
            // Items are compared by the code each one carries as well as by text, so a copy with
            // the right names but shifted codes fails.
            EXPECT_EQ(ComboItemCode(combo, i), ComboItemCode(main, i));
        }
        EXPECT_EQ(combo->itemText(main->count()), QString::fromUtf8(last));
        EXPECT_EQ(combo->currentIndex(), -1) << "nothing chosen: the query buttons do nothing yet";
    }
    const std::initializer_list<std::pair<const char*, const char*>> pairs{
        {"edCBYEAR", "edCBSEME"}, {"edyear", "edSemester"}, {"edSYEAR", "edSEME"},
        {"year", "seme"},         {"year1", "seme1"},       {"year2", "seme2"}};
    for (const auto& [y, s] : pairs) {
        EXPECT_EQ(rig.find<QLineEdit>(y)->text(), QStringLiteral("115")) << y;
        EXPECT_EQ(rig.find<QLineEdit>(s)->text(), QStringLiteral("2")) << s;
    }
    // Without a chosen item the check and the cancelled list send nothing.
    rig.form->bbINQUERYClick();
    rig.form->btnSemesatusClick();
    EXPECT_TRUE(rig.sent().isEmpty());
}

// A cancelled-list query also refills cbSUBJECTS and empties lbCOMB_SUBJECTS. When a later run
// fails, the user gets a dialog with the failure text and the grid keeps its earlier rows.
TEST(CancelledTest, RefillsTheCombineSubjectsAndKeepsAFailedQuerysRows) {
    TScopedScriptedDialogs dialogs;
    InspectionRig rig;
    ASSERT_INSPECTION_RIG(rig);
    // The seeded line shows that the query clears the list, rather than the list merely starting
    // empty.
    rig.find<QListWidget>("lbCOMB_SUBJECTS")->addItem(QStringLiteral("left over"));
    rig.choose("cbLoginDepID2", QStringLiteral("全校停開"));
    rig.find<QPushButton>("btnSemesatus")->click();
    const TDataGrid* grid = rig.grid("DBAdvStringGrid2");
    const int rows = grid->RecordCount();
    ASSERT_GT(rows, 0);
    // The count covers every offering of term 115/2, whatever its status, so cbSUBJECTS is not
    // limited to the cancelled rows the grid shows.
    EXPECT_EQ(rig.find<QComboBox>("cbSUBJECTS")->count(),
              rig.count(QStringLiteral(
                  "select count(*) from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2")));
    EXPECT_EQ(rig.find<QListWidget>("lbCOMB_SUBJECTS")->count(), 0);

    // The statement fails: the user sees the text it failed with, the rows shown stay.
    rig.window.dm->DBCON().close();
    rig.find<QPushButton>("btnSemesatus")->click();
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_FALSE(dialogs->last().message.text.isEmpty());
    // The same row count as before shows that the grid is not cleared when the query fails.
    EXPECT_EQ(grid->RecordCount(), rows);
}

// "1;5" is not a number. The year is refused before any SQL is sent, and the user gets the message
// checked below.
TEST(InspectionInputTest, YearThatIsNotANumberIsRefusedBeforeAnythingIsSent) {
    TScopedScriptedDialogs dialogs;
    InspectionRig rig;
    ASSERT_INSPECTION_RIG(rig);
    rig.find<QLineEdit>("year2")->setText(QStringLiteral("1;5"));
    rig.find<QPushButton>("btnSUIsearch")->click();
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("學年必須是數字 !"));
}

// --- Exports.

struct ExportCase {
    const char* query;
    const char* exportButton;
    const char* grid;
    const char* sheet;
    const char* department; // chosen first in this combo (item code or text), when set
    // Name of the combo the department is chosen in. When null, no department is chosen.
    const char* combo;
    // These two members have default initializers, so most cases omit them.
    const char* semesterEdit = nullptr; // set to semester first, when set
    const char* semester = nullptr;
};

class ExportTest : public ::testing::TestWithParam<ExportCase> {
  protected:
    TScopedScriptedDialogs dialogs;
};

// Runs the tab's query, then answers the save dialog with a temporary path and reads the written
// workbook back. It checks the sheet name, the frozen header, one header row plus one row per grid
// record, the titles as text, and the first data row typed as the grid holds it.
TEST_P(ExportTest, WorkbookHoldsWhatTheGridShows) {
    const ExportCase& c = GetParam();
    InspectionRig rig;
    ASSERT_INSPECTION_RIG(rig);
    if (c.combo) rig.choose(c.combo, QString::fromUtf8(c.department));
    if (c.semesterEdit) rig.find<QLineEdit>(c.semesterEdit)->setText(QString::fromUtf8(c.semester));
    rig.find<QPushButton>(c.query)->click();
    const TDataGrid* grid = rig.grid(c.grid);
    ASSERT_GT(grid->RecordCount(), 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xlsx"));
    // The next save dialog returns this path, so the file lands in the QTemporaryDir, which is
    // removed when the test ends.
    dialogs->setNextFileName(path);
    rig.find<QPushButton>(c.exportButton)->click();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->last().message.text.toStdString();
    // The save request's filter must offer *.xlsx.
    EXPECT_TRUE(dialogs->saveRequests().last().filter.contains(QStringLiteral("*.xlsx")));

    const auto sheet = test::ReadXlsx(path);
    ASSERT_TRUE(sheet.problem.isEmpty()) << sheet.problem.toStdString();
    EXPECT_EQ(sheet.sheetName, QString::fromUtf8(c.sheet));
    EXPECT_TRUE(sheet.headerFrozen);
    // The +1 is the header row.
    ASSERT_EQ(sheet.rows.size(), grid->RecordCount() + 1);
    const QStringList titles = grid->VisibleTitles();
    ASSERT_EQ(sheet.rows[0].size(), titles.size());
    for (int col = 0; col < titles.size(); ++col)
        EXPECT_EQ(sheet.rows[0][col], (test::TReadCell{test::TReadCell::Text, titles[col]}));
    // Each cell of the first data row as the grid holds it: numbers as numbers, texts as texts.
    const TSheetData expected = grid->Sheet(QString::fromUtf8(c.sheet));
    const QList<test::TReadCell>& first = sheet.rows[1];
    for (int col = 0; col < titles.size(); ++col) {
        const QVariant value = expected.rows[0][col];
        // For an index past the end, QList::value returns a default-constructed cell, so a short
        // row fails the comparison instead of indexing out of range.
        const test::TReadCell cell = first.value(col);
        // Only LongLong and Double count as numbers, compared by their text, for example a
        // LongLong 3 must read back as Number "3". An empty text value must come back as an Empty
        // cell, not as empty text.
        const bool number = value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double;
        if (number)
            EXPECT_EQ(cell, (test::TReadCell{test::TReadCell::Number, value.toString()}))
                << titles[col].toStdString();
        else if (value.toString().isEmpty())
            EXPECT_EQ(cell.kind, test::TReadCell::Empty) << titles[col].toStdString();
        else
            EXPECT_EQ(cell, (test::TReadCell{test::TReadCell::Text, value.toString()}))
                << titles[col].toStdString();
    }
}

// Instances are named by exportButton, which differs in every case.
INSTANTIATE_TEST_SUITE_P(
    Tabs, ExportTest,
    ::testing::Values(
        ExportCase{"bbINQUERY", "bbSaveToXLS", "dbadvSEMESUBJECT", "科目查核", "CS__", "cbLoginDepID"},
        ExportCase{"btnSemesatus", "BitBtn2", "DBAdvStringGrid2", "停開查詢", "全校停開", "cbLoginDepID2"},
        ExportCase{"bbnewstu", "bbnewstuExcel", "DBAdvStringGrid4", "新生選課", nullptr, nullptr, "seme1",
                   "1"},
        ExportCase{"btnSUIsearch", "btnSUIexcel", "DBAdvStringGrid5", "SUI課程", nullptr, nullptr},
        ExportCase{"bbsearch3", "bbexcel", "DBAdvStringGrid3", "特色課程", nullptr, nullptr},
        ExportCase{"bbCBQUERY", "bbToExcel", "dbadvsgCBSUBJECT", "合班查詢及指定", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.exportButton); });

// An empty file name stands for a cancelled save dialog: the request is made once and the
// directory stays empty. A path inside a missing folder must then show the exporter's failure text
// and leave no file.
TEST(ExportCancelTest, CancelledDialogWritesNothing) {
    TScopedScriptedDialogs dialogs;
    InspectionRig rig;
    ASSERT_INSPECTION_RIG(rig);
    rig.find<QPushButton>("btnSUIsearch")->click();
    QTemporaryDir dir;
    dialogs->setNextFileName(QString());
    rig.find<QPushButton>("btnSUIexcel")->click();
    EXPECT_EQ(dialogs->saveRequests().size(), 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // An unwritable place: the exporter's text is shown and no file appears.
    const QString path = dir.filePath(QStringLiteral("missing/out.xlsx"));
    dialogs->setNextFileName(path);
    rig.find<QPushButton>("btnSUIexcel")->click();
    EXPECT_TRUE(dialogs->last().message.text.startsWith(QStringLiteral("無法寫入檔案")));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace dudodu
