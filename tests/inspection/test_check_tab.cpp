// The offering check: which offerings each choice lists (a department, "全部系所", teachers or rooms
// incomplete, English-taught), its titles, the main window following the department, limit2 capped
// at 999, the double-click into the main window's editor, and the old-table statement. The SQL of
// each case is pinned in sent_sql/.
#include "InspectionRig.h"
#include "app/SentSql.h"
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"
#include "forms/main/CourseGrid.h"
#include "model/OfferingRecord.h"

#include <QCheckBox>
#include <QHash>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::InspectionRig;

// CS__1004A and CS__5008A of 115-2, each the only offering of its group.
constexpr int kFirstGroup = 115207779;
constexpr int kSecondGroup = 115211483;

// Runs the query on the rig's database and collects the first column of each row as text, so
// callers compare membership only; duplicate serials collapse into one entry.
QSet<QString> Serials(const InspectionRig& rig, const QString& sql) {
    QSet<QString> serials;
    for (const QVariantList& row : rig.rows(sql))
        serials.insert(row.value(0).toString());
    return serials;
}

// One parameter row per choice. The name is used both as the instance name and as the suffix of
// the pinned SQL file (check_<name>). The fixture is SQL handed to the rig's constructor to change
// the demo data. The expected query yields, in its first column, the serials the grid must list.
struct CheckCase {
    const char* name;
    const char* department; // code, or "全部系所"
    // Object name of the radio button that picks which offerings count: rbALL, rbTEACHER or
    // rbCLASSROOM in the cases below.
    const char* radio;
    // State the cbiseng check box is set to before the query is pressed.
    bool english;
    const char* fixture;
    const char* expected; // the serials the check must list, by a query of their own
};

// The fixture holds only the scripted dialogs. The rig is built inside the test, because each case
// passes its own fixture SQL to the rig's constructor.
class CheckTabTest : public ::testing::TestWithParam<CheckCase> {
  protected:
    // Records every message the form shows during a case, so the test can require that the query
    // raised none.
    TScopedScriptedDialogs dialogs;
};

// Sets the department, the radio and the English box, presses the query button, then compares the
// listed serials with the expected query. It compares them as a set and also by count, so a row
// repeated for one offering fails the size check even when the sets are equal.
TEST_P(CheckTabTest, ListsTheChosenOfferings) {
    const CheckCase& c = GetParam();
    InspectionRig rig(QString::fromUtf8(c.fixture));
    ASSERT_INSPECTION_RIG(rig);
    rig.choose("cbLoginDepID", QString::fromUtf8(c.department));
    rig.find<QRadioButton>(c.radio)->setChecked(true);
    rig.find<QCheckBox>("cbiseng")->setChecked(c.english);
    rig.form->bbINQUERYClick();
    // gtest evaluates the streamed text only when the expectation fails, that is, when shown() is
    // non-empty, so last() is read only when a dialog exists.
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->last().message.text.toStdString();

    const TDataGrid* grid = rig.grid("dbadvSEMESUBJECT");
    const QStringList listed = InspectionRig::column(grid, "RSUBJ_SERNO");
    const QSet<QString> expected = Serials(rig, QString::fromUtf8(c.expected));
    // Keeps the comparison from passing vacuously: if the fixture left no matching offering, an
    // empty grid would equal an empty expected set.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), expected);
    // The set equality alone would accept duplicates; the size check rejects them.
    EXPECT_EQ(listed.size(), expected.size()) << "one row per offering";
    // Ordered by code, as the server's case-blind collation orders them.
    const QStringList codes = InspectionRig::column(grid, "SUBJECT_ID");
    // The codes are compared in lower case, so "CS__1004a" before "CS__1004B" counts as ordered.
    // Equal neighbours pass, because is_sorted only fails on a strictly smaller successor.
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end(),
                               [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); }));

    // The main window shows the department checked; none for all departments.
    const QComboBox* mainDepartments = rig.window.main->DepartmentCombo();
    // The comparison is on the department text, so only the literal 全部系所 selects the no-selection
    // branch, where the main window's combo index must be -1.
    if (QString::fromUtf8(c.department) == QStringLiteral("全部系所"))
        EXPECT_EQ(mainDepartments->currentIndex(), -1);
    else
        EXPECT_EQ(ComboItemCode(mainDepartments, mainDepartments->currentIndex()),
                  QString::fromUtf8(c.department));
    // The check is the last statement; the main window's reload before it is pinned by its own tests.
    ASSERT_FALSE(rig.sent().isEmpty());
    // Only the last sent statement is compared, against the file named check_ plus the case name;
    // for example, the "department" case is pinned in check_department.
    test::ExpectSent({rig.sent().last()}, QStringLiteral("check_") + QString::fromUtf8(c.name));
}

// The name lambda gives each instance its case name, for example
// Choices/CheckTabTest.ListsTheChosenOfferings/teachers_incomplete, so the names must stay unique
// and valid identifiers. The teacher and room fixtures delete kFirstGroup's rows and set
// kSecondGroup's id to -1, which gives each branch of the expected query's "or" one offering to
// find.
INSTANTIATE_TEST_SUITE_P(
    Choices, CheckTabTest,
    ::testing::Values(
        CheckCase{
            "department", "CS__", "rbALL", false, "",
            "select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 and DEPARTMENT='CS__'"},
        CheckCase{"all_departments", "全部系所", "rbALL", false, "",
                  "select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2"},
        CheckCase{
            "teachers_incomplete", "CS__", "rbTEACHER", false,
            "delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=115207779\n"
            "update VELM_DBASE..SEMETEACHER set TCHER_NO=-1 where SUBJECT_GROUP=115211483",
            "select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 and "
            "DEPARTMENT='CS__' and (SUBJECT_GROUP not in (select SUBJECT_GROUP from VELM_DBASE..SEMETEACHER) "
            "or SUBJECT_GROUP in (select SUBJECT_GROUP from VELM_DBASE..SEMETEACHER where TCHER_NO=-1))"},
        CheckCase{
            "rooms_incomplete", "全部系所", "rbCLASSROOM", false,
            "delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115207779\n"
            "update VELM_DBASE..SEMECLASSROOM set room_id_no=-1 where SUBJECT_GROUP=115211483",
            "select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 and "
            "(SUBJECT_GROUP not in (select SUBJECT_GROUP from VELM_DBASE..SEMECLASSROOM) or SUBJECT_GROUP in "
            "(select SUBJECT_GROUP from VELM_DBASE..SEMECLASSROOM where room_id_no=-1))"},
        CheckCase{
            "english_taught", "全部系所", "rbALL", true,
            "update VELM_DBASE..SEMESUBJECT set SEME_ENG='1' where SUBJECT_GROUP=115207779",
            "select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 and SEME_ENG='1'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Queries CS__ and checks the grid's visible titles in order. It then reads CS__1004A's row back
// against its stored columns to check how credits and status are rendered.
TEST(CheckTabLayoutTest, TitlesAndValuesOfARow) {
    TScopedScriptedDialogs dialogs;
    InspectionRig rig;
    ASSERT_INSPECTION_RIG(rig);
    rig.choose("cbLoginDepID", QStringLiteral("CS__"));
    rig.form->bbINQUERYClick();
    const TDataGrid* grid = rig.grid("dbadvSEMESUBJECT");
    // The serial stays hidden with its row (the jump needs it); every other field has its title.
    EXPECT_EQ(grid->VisibleTitles(),
              (QStringList{
                  "科目代碼", "科目名稱",   "科目名稱(英文)",   "開課系所", "開課班別",   "學分數",
                  "授課教師", "教師代碼",   "教師人數",         "上課教室", "上課校區",   "上課時間",
                  "修別",     "級別",       "限修模式",         "限修人數", "被支援系所", "被支援班別",
                  "備註",     "英文授課",   "教學評量",         "科目狀態", "鐘點費分類", "評量題目分類",
                  "課規年",   "合班系統碼", "合班後總限修人數", "SUI",      "特色課程",   "永續發展子項目"}));
    // findRecord returns -1 when no row has the code, which the assertion below stops on.
    const int row = InspectionRig::findRecord(grid, "SUBJECT_ID", QStringLiteral("CS__1004A"));
    ASSERT_GE(row, 0);
    // Reads CREDIT, HOUR, LAB and status of kFirstGroup. That group has only CS__1004A, so the
    // first row is that offering's.
    const auto stored =
        rig.rows(QStringLiteral("select CREDIT, HOUR, LAB, status from VELM_DBASE..SEMESUBJECT "
                                "where SUBJECT_GROUP=%1")
                     .arg(kFirstGroup))
            .value(0);
    // The credit cell joins three stored columns as credit/hour:lab; stored values 3, 3 and 0 must
    // show "3/3:0".
    EXPECT_EQ(
        grid->Text(row, QStringLiteral("CREDIT")),
        QStringLiteral("%1/%2:%3").arg(stored[0].toString(), stored[1].toString(), stored[2].toString()));
    // Stored status numbers 1 to 5 map to the texts the cell must show. Any other number gives an
    // empty string through QHash::value, so the cell would then have to be empty.
    const QHash<int, QString> statusTexts{
        {1, "停開"}, {2, "正常"}, {3, "停選"}, {4, "統一排課"}, {5, "新生選課"}};
    EXPECT_EQ(grid->Text(row, QStringLiteral("status")), statusTexts.value(stored[3].toInt()));
    EXPECT_FALSE(grid->Text(row, QStringLiteral("teacherlist")).isEmpty());
}

// Sets LIMIT to 700 on every 115-2 offering, so the expected limit2 depends only on how many
// offerings a group has. A lone offering gives 700, and two give 1400, which shows as 999.
TEST(CheckTabLimitTest, GroupLimitIsTheSumCappedAt999) {
    TScopedScriptedDialogs dialogs;
    // 700 each: a group of one stays under the cap, any larger group passes it.
    InspectionRig rig(
        QStringLiteral("update VELM_DBASE..SEMESUBJECT set LIMIT=700 where YEAR=115 and SEMESTER=2"));
    ASSERT_INSPECTION_RIG(rig);
    rig.choose("cbLoginDepID", QStringLiteral("全部系所"));
    rig.form->bbINQUERYClick();
    const TDataGrid* grid = rig.grid("dbadvSEMESUBJECT");
    // Per-group LIMIT totals are built from the grid's own rows, keyed by the subject_group text,
    // then compared with each row's limit2.
    QHash<QString, qint64> sums;
    for (int r = 0; r < grid->RecordCount(); ++r)
        sums[grid->Text(r, QStringLiteral("subject_group"))] +=
            grid->Text(r, QStringLiteral("LIMIT")).toLongLong();
    int capped = 0, single = 0;
    for (int r = 0; r < grid->RecordCount(); ++r) {
        const qint64 sum = sums.value(grid->Text(r, QStringLiteral("subject_group")));
        const qint64 limit2 = grid->Text(r, QStringLiteral("limit2")).toLongLong();
        EXPECT_EQ(limit2, std::min<qint64>(sum, 999))
            << grid->Text(r, QStringLiteral("SUBJECT_ID")).toStdString();
        // Any group of two or more sums to at least 1400, so a sum above 999 marks a combined
        // group.
        capped += sum > 999 ? 1 : 0;
        // A sum of exactly 700 means the group has one listed offering.
        single += sum == 700 ? 1 : 0;
    }
    // Both counts must be positive, or the test would pass without ever seeing a capped group or a
    // single one.
    EXPECT_GT(capped, 0);
    EXPECT_GT(single, 0);
}

// Double-clicking a check row hands an offering to the main window. When the main grid shows that
// offering, its row becomes current and the editor opens it. Otherwise the main grid's current row
// stays and the editor opens that row's offering.
TEST(CheckTabJumpTest, DoubleClickOpensTheOfferingInTheEditor) {
    TScopedScriptedDialogs dialogs;
    InspectionRig rig;
    ASSERT_INSPECTION_RIG(rig);
    rig.choose("cbLoginDepID", QStringLiteral("CS__"));
    rig.form->bbINQUERYClick();
    TDataGrid* grid = rig.grid("dbadvSEMESUBJECT");
    TfrmKURSPLAN& main = *rig.window.main;

    // In the main grid: its row becomes the current one and the editor opens it.
    const int record = InspectionRig::findRecord(grid, "SUBJECT_ID", QStringLiteral("CS__5008A"));
    ASSERT_GE(record, 0);
    // Makes the CS__5008A row current; the double-click acts on the current row.
    InspectionRig::selectRecord(grid, record);
    rig.form->dbadvSEMESUBJECTDblClick();
    TCourseGrid& courses = main.CourseGrid();
    // RowSubject returns a pointer, checked here before it is dereferenced.
    ASSERT_TRUE(courses.RowSubject(courses.Row()));
    // The current row's serial must be kSecondGroup, which is CS__5008A's serial because it is the
    // only offering of its group.
    EXPECT_EQ(courses.RowSubject(courses.Row())->FRsubjSerno, kSecondGroup);
    ASSERT_TRUE(main.Editor().CurrentSubject());
    EXPECT_EQ(main.Editor().CurrentSubject()->FRsubjSerno, kSecondGroup);

    // Not in the main grid (another department shown there now): the main grid's current row stays
    // and the editor opens that row's offering.
    const QComboBox* departments = main.DepartmentCombo();
    // Finds the display text of the first combo item whose code is not CS__, because
    // ShowDepartmentByText selects by text, not by code.
    QString other;
    for (int i = 0; i < departments->count() && other.isEmpty(); ++i)
        if (ComboItemCode(departments, i) != QStringLiteral("CS__")) other = departments->itemText(i);
    main.ShowDepartmentByText(other);
    // At least three rows are needed so that row 2 exists.
    ASSERT_GT(courses.RowCount(), 2);
    // Row 2 is not the first row, so a double-click that moved the current row back to the start
    // would be caught.
    courses.setRow(2);
    const int shownSerial = courses.RowSubject(2)->FRsubjSerno;
    rig.form->dbadvSEMESUBJECTDblClick();
    // Requires the current row to stay on row 2, not move to the checked offering.
    EXPECT_EQ(courses.Row(), 2);
    ASSERT_TRUE(main.Editor().CurrentSubject());
    EXPECT_EQ(main.Editor().CurrentSubject()->FRsubjSerno, shownSerial);
}

// Gives CS__1004A names with apostrophes and an empty NOTE. It then presses Button1 on that row
// and checks the generated insert for the semester table: quotes doubled, values in column order,
// and one memo line per press.
TEST(OldTableTest, StatementForARowWithQuotesInItsNames) {
    TScopedScriptedDialogs dialogs;
    // In this SQL, '' stores a single apostrophe, so the stored name is O'Neil's 課, and the
    // generated statement must double it again.
    InspectionRig rig(QStringLiteral("update VELM_DBASE..SEMESUBJECT set S_NAME='O''Neil''s 課', "
                                     "E_NAME='Bob''s Course', NOTE='' where SUBJECT_GROUP=%1")
                          .arg(kFirstGroup));
    ASSERT_INSPECTION_RIG(rig);
    rig.choose("cbLoginDepID", QStringLiteral("CS__"));
    rig.form->bbINQUERYClick();
    TDataGrid* grid = rig.grid("dbadvSEMESUBJECT");
    const int record = InspectionRig::findRecord(grid, "SUBJECT_ID", QStringLiteral("CS__1004A"));
    ASSERT_GE(record, 0);
    InspectionRig::selectRecord(grid, record);
    // Clears the recorder so only the statements sent by Button1 are compared with old_table.
    rig.window.recorder->clear();
    rig.form->Button1Click();
    test::ExpectSent(rig.sent(), QStringLiteral("old_table"));

    // Reads the values the statement must repeat: the system number, LIMIT, IsEval and the teacher
    // list returned by the server function.
    const auto stored =
        rig.rows(
               QStringLiteral(
                   "select SUBJECT_SYSNO, LIMIT, IsEval, velm_dbase.dbo.SUBJECT_TEACHER_List(SUBJECT_GROUP) "
                   "from VELM_DBASE..SEMESUBJECT where SUBJECT_GROUP=%1")
                   .arg(kFirstGroup))
            .value(0);
    const QString text = rig.find<QPlainTextEdit>("meSQL")->toPlainText();
    // The tab after "values (" is part of the generated text, and the first two values are the
    // code and the department, both quoted.
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "insert into SEMESUBJ_115_2 (SUBJECT_ID,DEPARTMENT,MUST,TEACHER,CLASS_TIME,CLASS_ROOM,YEAR,"
        "SECTION,SUBJ_MODE,LIMIT,S_NAME,S_SCORE,E_NAME,BELONG,WORK_PLACE,NOTE,SUBMIT_ID,SAVE_ID,"
        "PRE_SUBJECT_ID,GC_CODE,EP_FIELD,TCHER_NO,SEME_ENG,subj_sys_no,GC_FIELD,PRE_SUBJECT_CODE,"
        "FILT_SUBJ_MODE,FILT_LIMIT,IsEval)values (\t'CS__1004A','CS__',")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(",'O''Neil''s 課',"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(",'Bob''s Course',"))) << text.toStdString();
    // The teacher list appears as a quoted value between commas.
    EXPECT_TRUE(text.contains(QStringLiteral(",'%1',").arg(stored[3].toString())));
    // Year and section appear unquoted, side by side.
    EXPECT_TRUE(text.contains(QStringLiteral(",115,2,")));
    // LIMIT appears unquoted, followed by a quoted value.
    EXPECT_TRUE(text.contains(QStringLiteral(",%1,'").arg(stored[1].toString())));
    // subj_sys_no and IsEval unquoted, the three columns the old table fills itself NULL.
    EXPECT_TRUE(text.contains(QStringLiteral(",%1,'").arg(stored[0].toString()))) << text.toStdString();
    // The statement ends with two NULLs and an unquoted IsEval.
    EXPECT_TRUE(text.endsWith(QStringLiteral(",NULL,NULL,%1)").arg(stored[2].toString())))
        << text.toStdString();
    // A single press must produce a statement with no line break.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 0) << "one line per press";

    // Each press adds a line; the memo keeps what it had.
    rig.form->Button1Click();
    // After the second press the memo holds exactly one line break, so the earlier line was kept
    // and one more was added.
    EXPECT_EQ(rig.find<QPlainTextEdit>("meSQL")->toPlainText().count(QLatin1Char('\n')), 1);
}

// No query is pressed, so the check grid has no row. Button1 must throw TDBError, and the memo
// must still be empty after the throw.
TEST(OldTableTest, WithoutACheckRowTheStatementFailsAndNothingIsAdded) {
    TScopedScriptedDialogs dialogs;
    InspectionRig rig;
    ASSERT_INSPECTION_RIG(rig);
    EXPECT_THROW(rig.form->Button1Click(), TDBError);
    EXPECT_TRUE(rig.find<QPlainTextEdit>("meSQL")->toPlainText().isEmpty());
}

} // namespace
} // namespace dudodu
