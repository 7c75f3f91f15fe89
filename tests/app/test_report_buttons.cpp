// The top bar's outward actions on a logged-in window: the web report site's addresses handed to the
// browser, the grid saved as an HTML file through the save dialog, and, with no site set, the reports
// built here from the connection's data (the statements pinned) and opened.
#include "LoggedInWindow.h"
#include "SentSql.h"

#include "base/ScriptedDialogs.h"
#include "forms/main/CourseGrid.h"
#include "reports/HtmlGridExporter.h"
#include "reports/ReportData.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

// The office with CS__ of 115-2 loaded.
void LoadComputerScience(test::LoggedInWindow& rig) {
    // With the button's caption set to the load text, as after a connect, the click below takes
    // the load path instead of asking for a login. The semester year and the syllabus year are
    // both set to 115.
    test::Find<QPushButton>(*rig.main, "btCONNECT")->setText(QStringLiteral("載入資料"));
    test::Find<QLineEdit>(*rig.main, "edSYEAR")->setText(QStringLiteral("115"));
    test::Find<QLineEdit>(*rig.main, "edSEME")->setText(QStringLiteral("2"));
    test::Find<QLineEdit>(*rig.main, "edcrsyear")->setText(QStringLiteral("115"));
    rig.selectDepartment(QStringLiteral("CS__"));
    // The department handler is called directly, as a change of the list would call it, so the
    // department fields follow the selection before the load reads them.
    rig.main->cbLoginDepIDChange();
    rig.main->btCONNECTClick();
}

// With reportSite set, each report button only hands a page address to the browser. No batch
// reaches the database and no message is shown. Department, year and semester are taken from the
// edit boxes (IM__, 98, 1), with no department loaded.
TEST(ReportButtonsTest, WithASiteTheButtonsOpenItsPagesAndSendNothing) {
    TScopedScriptedDialogs dialogs;
    test::LoggedInWindow rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    main.reportSite = QStringLiteral("https://course.example.edu/");
    test::Find<QLineEdit>(main, "edDEP_ID")->setText(QStringLiteral("IM__"));
    test::Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("98"));
    test::Find<QLineEdit>(main, "edSEME")->setText(QStringLiteral("1"));
    // Clearing here drops the login's statements, so the empty check below sees only what the
    // three buttons sent.
    rig.recorder->clear();

    main.btPrintScheduleClick();
    main.btPrintTcherClick();
    main.bbwebreportClick();
    // The year and semester of the boxes appear as year=98 and seme=1. The third button opens the
    // site's login page, which has no query.
    const QList<QUrl> expected{
        QUrl(QStringLiteral(
            "https://course.example.edu/AA/class/semesubject/semeprint.aspx?id=73779595&year=98&seme=1")),
        QUrl(QStringLiteral(
            "https://course.example.edu/AA/class/semesubject/teacher_ax.aspx?id=73779595&year=98&seme=1")),
        QUrl(QStringLiteral("https://course.example.edu/AA/class/semesubject/login.aspx")),
    };
    // openedUrls keeps every open in order, so this also checks that the three buttons open their
    // pages in the order they were pressed.
    EXPECT_EQ(dialogs->openedUrls(), expected);
    EXPECT_TRUE(rig.recorder->batches().isEmpty());
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST(ReportButtonsTest, GridSavedAsHtmlUnderTheSuggestedName) {
    TScopedScriptedDialogs dialogs;
    test::LoggedInWindow rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    LoadComputerScience(rig);
    dialogs->clear(); // what the load said
    const TCourseGrid& grid = main.CourseGrid();
    ASSERT_GT(grid.RowCount(), 2);
    // Every file of the test goes under this directory. It is removed when it goes out of scope,
    // so a cancelled save shows up as an empty directory.
    QTemporaryDir out;

    // Cancelled: nothing written.
    dialogs->setNextFileName(QString());
    // An empty file name is the scripted answer of a cancelled dialog.
    main.btSaveAsXLSClick();
    EXPECT_TRUE(QDir(out.path()).isEmpty());

    const QString path = out.filePath(QStringLiteral("grid.htm"));
    dialogs->setNextFileName(path);
    main.btSaveAsXLSClick();
    // The cancelled request counts too, so two requests are recorded; only the second is checked.
    ASSERT_EQ(dialogs->saveRequests().size(), 2);
    const TSaveRequest& request = dialogs->saveRequests().last();
    // The suggested name joins department, year and semester with underscores. CS__ + _ + 115 + _
    // + 2 gives CS___115_2.htm, which is why there are three underscores in a row.
    EXPECT_EQ(request.fileName, QStringLiteral("CS___115_2.htm"));
    EXPECT_EQ(request.filter, QStringLiteral("HTM (*.htm *.html)"));
    EXPECT_TRUE(request.confirmOverwrite);

    // Every cell of every row, titles included, as the grid holds it.
    QList<QStringList> rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.ColCount(); ++col)
            cells << grid.Cells(col, row);
        rows << cells;
    }
    // Row 0 is the title row, so the comparison covers the titles as well as the offerings.
    ASSERT_EQ(rows.first().first(), QStringLiteral("科目代碼"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The expected text comes from the exporter itself. This therefore checks that the handler
    // hands over the grid's rows unchanged, not the exporter's format.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), THtmlGridExporter::Html(rows));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// One report button: its handler on the window, called through the pointer to member, and the file
// name the browser should get.
struct BuiltCase {
    void (TfrmKURSPLAN::*click)();
    const char* opened; // the file the browser gets
};

// With no site but reportFolder set, each button builds its report in that folder from the loaded
// department's data. The first two open their HTML page and the third opens its PDF.
TEST(ReportButtonsTest, WithoutASiteTheReportsAreBuiltHereAndOpened) {
    TScopedScriptedDialogs dialogs;
    test::LoggedInWindow rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    LoadComputerScience(rig);
    dialogs->clear(); // what the load said
    QTemporaryDir out;
    main.reportFolder = out.path();

    const BuiltCase cases[] = {
        {&TfrmKURSPLAN::btPrintScheduleClick, "CS___115_2_timetable.htm"},
        {&TfrmKURSPLAN::btPrintTcherClick, "CS___115_2_teachers.htm"},
        {&TfrmKURSPLAN::bbwebreportClick, "CS___115_2_check.pdf"},
    };
    for (const BuiltCase& c : cases) {
        // Clearing before each report lets each one's batches be compared alone with the same
        // pinned report_data file.
        rig.recorder->clear();
        (main.*c.click)();
        ASSERT_FALSE(dialogs->openedUrls().isEmpty()) << c.opened;
        EXPECT_EQ(dialogs->openedUrls().last(),
                  QUrl::fromLocalFile(out.filePath(QString::fromUtf8(c.opened))));
        // Each report leaves both its page and its PDF.
        const QString base = out.filePath(QString::fromUtf8(c.opened)).section(QLatin1Char('.'), 0, -2);
        EXPECT_GT(QFileInfo(base + QStringLiteral(".htm")).size(), 0) << c.opened;
        EXPECT_GT(QFileInfo(base + QStringLiteral(".pdf")).size(), 0) << c.opened;
        // The same statements for each report.
        test::ExpectSent(rig.recorder->batches(), QStringLiteral("report_data"));
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // A year that is not a number is refused before anything is sent.
    rig.recorder->clear();
    test::Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("11a"));
    main.btPrintScheduleClick();
    // Earlier messages are not cleared, so only the newest one is compared.
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("學年必須是數字 !"));
    EXPECT_TRUE(rig.recorder->batches().isEmpty());
    // The loop opened three files; the count staying at three means the refused click opened
    // nothing.
    EXPECT_EQ(dialogs->openedUrls().size(), 3);

    // So is a window with no department chosen.
    test::Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("115"));
    // Index -1 clears the department choice. The year was reset to a number first, so only the
    // missing department can cause this refusal.
    test::Find<QComboBox>(main, "cbLoginDepID")->setCurrentIndex(-1);
    main.bbwebreportClick();
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("請先選擇系所 !"));
    EXPECT_TRUE(rig.recorder->batches().isEmpty());
    EXPECT_EQ(dialogs->openedUrls().size(), 3);
}

// A semester of its own: CS__8001 taught together with EE__8001 (one group, two teachers, a Monday
// and a Sunday slot), CS__8003 with a special schedule in a class the department-year tree does not
// know, and a cancelled CS__8002 that no report shows.
const QString kReportFixture = QStringLiteral(
    "insert ACADEMIC..tbZT_DEPYEAR(depyr_id, parent, year, depyr_code, dep_code, dep_name) "
    "values(990001, null, 150, 'CS__150B1', 'CS__', '資工一測試')\n"
    "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, DEPYR_CODE, YEAR, "
    "SEMESTER, S_NAME, CREDIT, status) values(150100001, 150100001, 'CS__8001', 'CS__', 'CS__150B1', 150, 1, "
    "'測試甲', 2, 2)\n"
    "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, DEPYR_CODE, YEAR, "
    "SEMESTER, S_NAME, CREDIT, status) values(150100002, 150100001, 'EE__8001', 'EE__', 'EE__150B1', 150, 1, "
    "'測試甲', 2, 2)\n"
    "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, DEPYR_CODE, YEAR, "
    "SEMESTER, S_NAME, CREDIT, status) values(150100003, 150100003, 'CS__8002', 'CS__', 'CS__150B1', 150, 1, "
    "'停開課', 2, 1)\n"
    "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, DEPYR_CODE, YEAR, "
    "SEMESTER, S_NAME, CREDIT, status) values(150100004, 150100004, 'CS__8003', 'CS__', 'CS__150B2', 150, 1, "
    "'測試乙', 1, 2)\n"
    "insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) values(150100001, 2, -1, '待聘')\n"
    "insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) values(150100001, 1, 1001, '甲師')\n"
    "insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) values(150100004, 1, 1001, '甲師')\n"
    "insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) values(150100003, 1, 1002, '乙師')\n"
    "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP, room_id_no, classroom, weekday, classno, location) "
    "values(150100001, 5, 'R5', 7, 4, 1)\n"
    "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP, room_id_no, classroom, weekday, classno, location) "
    "values(150100001, 5, 'R5', 1, 3, 1)\n"
    "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP, room_id_no, classroom, weekday, classno, location) "
    "values(150100004, -1, '其他', -1, -1, 3)\n");

// The fixture's four rows of 150-1 give two offerings. The cancelled CS__8002 is left out, and
// EE__8001 appears only as a partner of CS__8001 because it shares that offering's SUBJECT_GROUP.
TEST(ReportDataTest, ReadsOfferingsWithTheirGroupsRows) {
    TScopedScriptedDialogs dialogs;
    test::LoggedInWindow rig(QStringLiteral("office"), kReportFixture);
    ASSERT_RIG(rig);
    const TReportData data = TReportData::Load(rig.dm->query1(), QStringLiteral("CS__"), 150, 1);
    EXPECT_FALSE(data.departmentName.isEmpty());
    ASSERT_EQ(data.offerings.size(), 2);

    const TReportOffering& together = data.offerings[0];
    EXPECT_EQ(together.subjectId, QStringLiteral("CS__8001"));
    EXPECT_EQ(together.className, QStringLiteral("資工一測試"));
    EXPECT_EQ(together.credit, 2);
    // Teacher seq 1 (number 1001) comes before seq 2 (number -1), although the seq 2 row was
    // inserted first.
    ASSERT_EQ(together.teachers.size(), 2); // in teaching order
    EXPECT_EQ(together.teachers[0].number, 1001);
    EXPECT_EQ(together.teachers[0].name, QStringLiteral("甲師"));
    EXPECT_EQ(together.teachers[1].number, -1);
    // The weekday 1 period 3 slot comes before the weekday 7 period 4 slot, although the weekday 7
    // row was inserted first.
    EXPECT_EQ(together.timesText(), QStringLiteral("一3 日4"));
    // Both slots name room R5, and it is listed once.
    EXPECT_EQ(together.roomsText(), QStringLiteral("R5"));
    // The partner text is the department, department-year code and subject id of the other row of
    // the group, separated by spaces.
    EXPECT_EQ(together.partners, QStringList{QStringLiteral("EE__ EE__150B1 EE__8001")});

    const TReportOffering& special = data.offerings[1];
    EXPECT_EQ(special.subjectId, QStringLiteral("CS__8003"));
    EXPECT_EQ(special.className, QStringLiteral("CS__150B2")); // unknown to the tree: its code
    // The only room row of CS__8003 has weekday -1, period -1 and location 3. It yields this
    // special-schedule text, no room text and zero weekly periods.
    EXPECT_EQ(special.timesText(), QStringLiteral("暑假上課"));
    EXPECT_TRUE(special.roomsText().isEmpty());
    EXPECT_EQ(special.weeklyPeriods(), 0);
    EXPECT_TRUE(special.partners.isEmpty());
}

} // namespace
} // namespace dudodu
