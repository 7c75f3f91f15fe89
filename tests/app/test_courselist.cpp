// The course list of the main window over a private copy of the demo database: what each kind of
// user gets after "載入資料", the rows and their order, reselection, refused years and reloads.
#include "LoggedInWindow.h"
#include "app/LoginForm.h"
#include "base/ScriptedDialogs.h"
#include "common/FindControl.h"
#include "common/Helpers.h"
#include "common/HtmlGrid.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "engine/DemoFixture.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "model/OfferingRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

// Rig puts this caption on btCONNECT, and the tests then click the button with that caption
// showing.
const QString kLoadCaption = QStringLiteral("載入資料");

// One offering as stored, read independently of the window.
struct Stored {
    // The offering's RSUBJ_SERNO, which is compared with each grid record's FRsubjSerno.
    int serial;
    // The stored status. Offerings with status 1 are expected only in the office's list.
    int status;
};

// A logged-in main window showing CS__, year 115, semester 2, ready for the load phase.
class Rig : public test::LoggedInWindow {
  public:
    // If the base setup failed (main is null), the constructor stops so that ASSERT_RIG can report
    // problem. A refused login still builds the window and fills the boxes.
    explicit Rig(const QString& account) : LoggedInWindow(account) {
        if (!main) return;
        test::Find<QPushButton>(*main, "btCONNECT")->setText(kLoadCaption);
        test::Find<QLineEdit>(*main, "edSYEAR")->setText(QStringLiteral("115"));
        test::Find<QLineEdit>(*main, "edSEME")->setText(QStringLiteral("2"));
        test::Find<QLineEdit>(*main, "edcrsyear")->setText(QStringLiteral("115"));
        selectDepartment(QStringLiteral("CS__"));
    }

    // The base version only changes the combo. This one also runs cbLoginDepIDChange, so the
    // window reacts to the new department.
    void selectDepartment(const QString& code) {
        LoggedInWindow::selectDepartment(code);
        main->cbLoginDepIDChange();
    }

    // Reads SEMESUBJECT through dm's q_tmp1 instead of the grid, so expectations do not depend on
    // the window's own loading. The query is closed again before returning.
    QList<Stored> stored(const QString& dep, int year, int semester) {
        QList<Stored> rows;
        TQueryDataSet& query = dm->q_tmp1();
        query.setSQL(
            QStringLiteral("select RSUBJ_SERNO, status from VELM_DBASE..SEMESUBJECT where DEPARTMENT='%1' "
                           "and YEAR=%2 and SEMESTER=%3")
                .arg(dep)
                .arg(year)
                .arg(semester));
        for (query.open(); !query.eof(); query.next())
            rows.append({query.field(0).asInteger(), query.field(1).asInteger()});
        query.close();
        return rows;
    }

    // Row 0 is the title row, so records start at row 1. Pointers can be null for an empty row,
    // and the next load frees them.
    QList<TRULE_SUBJECT*> records() const {
        QList<TRULE_SUBJECT*> result;
        for (int row = 1; row < main->CourseGrid().RowCount(); ++row)
            result.append(main->CourseGrid().RowSubject(row));
        return result;
    }
};

class CourseListTest : public ::testing::Test {
  protected:
    // A fresh set of scripted dialogs for each test. Tests clear it before the call whose dialogs
    // they count.
    TScopedScriptedDialogs dialogs;
};

// The list's order: the level's first character descending, then the rest of the level, then the code.
bool ListedBefore(const TRULE_SUBJECT& a, const TRULE_SUBJECT& b) {
    const QString a0 = a.FWorkPlace.left(1), b0 = b.FWorkPlace.left(1);
    if (a0 != b0) return a0 > b0;
    const QString a1 = a.FWorkPlace.mid(1), b1 = b.FWorkPlace.mid(1);
    if (a1 != b1) return a1 < b1;
    return a.FSubjectId <= b.FSubjectId;
}

TEST_F(CourseListTest, EachKindOfUserGetsItsRowsAndControls) {
    struct Case {
        QString account;
        bool office;
        QString p3d; // caption of the bottom panel
    };
    const Case cases[] = {
        {"CS__", false, "電機資訊學院 資訊工程學系"},
        {"cssuser", false, "電機資訊學院 資訊工程學系"},
        {"office", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        // Cleared before building the Rig and again after it, so the count below covers only the
        // click and not the login.
        dialogs->clear();
        Rig rig(c.account);
        ASSERT_RIG(rig);
        TfrmKURSPLAN& main = *rig.main;
        dialogs->clear();
        main.btCONNECTClick();

        if (c.office) {
            ASSERT_EQ(dialogs->shown().size(), 1);
            EXPECT_EQ(dialogs->last().message.text, QStringLiteral("您是以超級密碼進入 !"));
            EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("告知"));
        } else {
            EXPECT_TRUE(dialogs->shown().isEmpty());
        }
        EXPECT_EQ(main.btCONNECTTag, 1);
        EXPECT_EQ(test::Find<QLabel>(main, "p3d")->text(), c.p3d);

        // Rows: every stored offering, without status 1 for anyone but the office.
        QList<int> expected, shown;
        bool hasStopped = false;
        // The expectation comes from the stored rows: the office expects every serial, and other
        // users expect all except those with status 1.
        for (const Stored& s : rig.stored(QStringLiteral("CS__"), 115, 2)) {
            hasStopped = hasStopped || s.status == 1;
            if (c.office || s.status != 1) expected.append(s.serial);
        }
        // Without a stored status 1 offering, the office and the other users would expect the same
        // rows, and the check would prove nothing.
        ASSERT_TRUE(hasStopped) << "the demo data should hold a stopped offering";
        const QList<TRULE_SUBJECT*> records = rig.records();
        // Each row's record must know its own row, come from the database, match grid column 0 for
        // its code and column 13 for its status text, and follow its predecessor in ListedBefore
        // order.
        for (int i = 0; i < records.size(); ++i) {
            const TRULE_SUBJECT* record = records[i];
            ASSERT_NE(record, nullptr) << "row " << i + 1;
            EXPECT_EQ(record->FGridRow, i + 1);
            EXPECT_EQ(record->FOrigin, TRULE_SUBJECT::FromDatabase);
            EXPECT_EQ(main.CourseGrid().Cells(0, i + 1), record->FSubjectId);
            EXPECT_EQ(main.CourseGrid().Cells(13, i + 1), StatusToText(record->FStatus));
            if (i > 0) {
                EXPECT_TRUE(ListedBefore(*records[i - 1], *record)) << "row " << i + 1;
            }
            shown.append(record->FRsubjSerno);
        }
        // Both lists are sorted, so the comparison checks which serials are shown, with duplicates
        // counted; the order was already checked above.
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected);

        // What each kind of user may use.
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 test::Find<QPushButton>(main, "bbEDIT_SUBJ_ID"),
                 test::Find<QPushButton>(main, "bbINSPECTION"), test::Find<QPushButton>(main, "bbADDNEW"),
                 test::Find<QCheckBox>(main, "cbSaveAs")})
            EXPECT_EQ(!widget->isHidden(), c.office) << widget->objectName().toStdString();
        EXPECT_FALSE(test::Find<QFrame>(main, "paSTATUS")->isHidden());
        // The office's status box offers 5 entries and the other users' 2.
        EXPECT_EQ(test::Find<QComboBox>(main, "cbSTATUS")->count(), c.office ? 5 : 2);
        EXPECT_EQ(test::Find<QComboBox>(main, "cbSTATUS")->currentText(), QStringLiteral("正常"));
        EXPECT_EQ(test::Find<QLineEdit>(main, "edS_NAME")->isReadOnly(), !c.office);
        EXPECT_EQ(test::Find<QPushButton>(main, "bbGC_FIEILD")->isEnabled(), c.office);
        // The demo's edit setting does not unlock editing for other users.
        EXPECT_EQ(test::Find<QPushButton>(main, "btSaveEdit")->isEnabled(), !main.IsEditLocked());
        EXPECT_TRUE(test::Find<QPushButton>(main, "btPrintSchedule")->isEnabled());
        EXPECT_GT(test::Find<QListWidget>(main, "lsGCSPHERE")->count(), 0);
        EXPECT_EQ(test::Find<QComboBox>(main, "cbCLASSTYPE")->currentIndex(), -1);
    }
}

TEST_F(CourseListTest, LoadPhaseRefusals) {
    Rig rig(QStringLiteral("cssuser"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    main.btCONNECTClick();
    // The row count after a successful load, which every refused input below must leave as it was.
    const int rows = main.CourseGrid().RowCount();
    ASSERT_GT(rows, 2);

    struct Case {
        QString depId, year, semester, message;
    };
    // A blank department code, an unknown one, years with a letter, a trailing semicolon or
    // nothing, and a semester that is a letter. Each case must show exactly one dialog.
    const Case cases[] = {
        {"  ", "115", "2", "請先輸入系所密碼 !"}, {"XX__", "115", "2", "您輸入的密碼是錯的,請重新輸入!"},
        {"CS__", "11a", "2", "學年必須是數字 !"}, {"CS__", "115;", "2", "學年必須是數字 !"},
        {"CS__", "", "2", "學年必須是數字 !"},    {"CS__", "115", "x", "學期必須是數字 !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.depId + "/" + c.year + "/" + c.semester).toStdString());
        test::Find<QLineEdit>(main, "edDEP_ID")->setText(c.depId);
        test::Find<QLineEdit>(main, "edSYEAR")->setText(c.year);
        test::Find<QLineEdit>(main, "edSEME")->setText(c.semester);
        dialogs->clear();
        main.btCONNECTClick();
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->last().message.text, c.message);
        // The grid keeps its previous content.
        EXPECT_EQ(main.CourseGrid().RowCount(), rows);
        EXPECT_NE(main.CourseGrid().RowSubject(1), nullptr);
    }
}

TEST_F(CourseListTest, ANonNumberYearOrSemesterSendsNothing) {
    Rig rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    // LoadCourseList is called directly, without the button.
    ASSERT_TRUE(main.LoadCourseList());
    const QList<TRULE_SUBJECT*> before = rig.records();
    // A sentinel value that any load reaching the teacher departments would replace, so it shows
    // that nothing past the check ran.
    main.FTeacherEduDeps = QStringList{QStringLiteral("sentinel")};

    // The boxes hold at most 4 and 1 characters.
    const QString years[][2] = {{"1=1", "2"}, {"1 15", "2"}, {"115", ";"}, {"115", " "}};
    for (const auto& typed : years) {
        SCOPED_TRACE(typed[0].toStdString() + "/" + typed[1].toStdString());
        test::Find<QLineEdit>(main, "edSYEAR")->setText(typed[0]);
        test::Find<QLineEdit>(main, "edSEME")->setText(typed[1]);
        dialogs->clear();
        EXPECT_FALSE(main.LoadCourseList());
        EXPECT_EQ(dialogs->shown().size(), 1);
        // The same pointers, which would not hold had the records been freed and rebuilt.
        EXPECT_EQ(rig.records(), before); // the same records: nothing was cleared or reloaded
        EXPECT_EQ(main.FTeacherEduDeps, QStringList{QStringLiteral("sentinel")});
    }

    // Blanks around the numbers are allowed and sent as typed.
    test::Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral(" 115"));
    test::Find<QLineEdit>(main, "edSEME")->setText(QStringLiteral("2"));
    dialogs->clear();
    // " 115" is accepted and gives as many records as the load with "115" did.
    ASSERT_TRUE(main.LoadCourseList());
    EXPECT_EQ(rig.records().size(), before.size());
}

TEST_F(CourseListTest, ReloadFreesRecordsAndReselectsTheSubject) {
    Rig rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    ASSERT_TRUE(main.LoadCourseList());
    const int last = main.CourseGrid().RowCount() - 1;
    ASSERT_GT(last, 2);

    // The editor holds a row's record: a reload frees it and the editor lets go of it.
    main.Editor().SetCurrentSubject(main.CourseGrid().RowSubject(2));

    // The first row with the code is selected again, also when it is the last row.
    for (int target : {last, 2}) {
        // The code at the target row. The loop below scans upward for the first row holding the
        // same code, which is where the selection must land.
        const QString code = main.CourseGrid().Cells(0, target);
        int first = target;
        for (int row = target - 1; row >= 1; --row)
            if (main.CourseGrid().Cells(0, row) == code) first = row;
        test::Find<QLineEdit>(main, "edSUBJECT_ID")
            ->setText(QStringLiteral(" ") + code + QStringLiteral(" "));
        // The cursor is moved to row 1 so that reselection has to move it.
        main.CourseGrid().setRow(1);
        ASSERT_TRUE(main.LoadCourseList());
        EXPECT_EQ(main.Editor().CurrentSubject(), nullptr);
        EXPECT_EQ(test::Find<QLineEdit>(main, "edSUBJECT_ID")->text(), code);
        EXPECT_EQ(main.CourseGrid().Row(), first) << code.toStdString();
    }

    // A year without offerings: the title row and one empty row.
    test::Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("130"));
    // Year 130 has no offerings: the grid keeps its title row plus one empty row without a record.
    ASSERT_TRUE(main.LoadCourseList());
    EXPECT_EQ(main.CourseGrid().RowCount(), 2);
    EXPECT_EQ(main.CourseGrid().RowSubject(1), nullptr);
    for (int col = 0; col < TCourseGrid::kGridColumns; ++col)
        EXPECT_TRUE(main.CourseGrid().Cells(col, 1).isEmpty()) << col;
    EXPECT_EQ(main.CourseGrid().Cells(0, 0), QStringLiteral("科目代碼"));
}

TEST_F(CourseListTest, ChangesOfYearAndDepartmentDoNotReload) {
    Rig rig(QStringLiteral("cssuser"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    main.btCONNECTClick();
    const QList<TRULE_SUBJECT*> before = rig.records();
    ASSERT_EQ(main.btCONNECTTag, 1);

    // btSaveEdit is enabled by hand, so the semester change has to set it back to what the edit
    // lock allows.
    test::Find<QPushButton>(main, "btSaveEdit")->setEnabled(true);
    test::Find<QLineEdit>(main, "edSEME")->setText(QStringLiteral("1"));
    EXPECT_EQ(test::Find<QPushButton>(main, "btSaveEdit")->isEnabled(), !main.IsEditLocked());
    // With the edit setting applied, the later change of year leaves both buttons enabled.
    main.setEditSetting(QStringLiteral("讀寫"));
    test::Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("114"));
    EXPECT_TRUE(test::Find<QPushButton>(main, "btSaveEdit")->isEnabled());
    EXPECT_TRUE(test::Find<QPushButton>(main, "bbMtTeacher")->isEnabled());

    // A department change resets the tag to 0 and copies the code into edDEP_ID, but keeps the
    // same records, so no reload took place.
    rig.selectDepartment(QStringLiteral("GC__"));
    EXPECT_EQ(main.btCONNECTTag, 0);
    EXPECT_EQ(test::Find<QLineEdit>(main, "edDEP_ID")->text(), QStringLiteral("GC__"));
    EXPECT_EQ(rig.records(), before);
}

} // namespace
} // namespace dudodu
