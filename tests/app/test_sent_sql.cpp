// The exact SQL each window sends, pinned byte for byte: login, connect, the course-list load with
// its department-year lists. The expected batches are kept in sent_sql/<case>.sql; a blank or a line
// changed by accident fails here. After an intended change, DUDODU_UPDATE_SENT_SQL=1 rewrites the
// files from what the windows send; review their diff like code.
//
// Also here: every combo filled from the database ends with no item chosen.
#include "LoggedInWindow.h"
#include "SentSql.h"
#include "base/ScriptedDialogs.h"
#include "common/FindControl.h"
#include "db/RecordingConnection.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::ExpectSent;

// CS__ of 115-2 cut down to three offerings: one of an old rule (no curriculum subject), one of a
// programme rule and one stopped, so that a load shows every statement shape once.
const char* const kThreeOfferings =
    "update VELM_DBASE..SEMESUBJECT set SUBJECT_SYSNO=-1 where RSUBJ_SERNO=115213188\n"
    "delete VELM_DBASE..SEMESUBJECT where DEPARTMENT='CS__' and YEAR=115 and SEMESTER=2 and "
    "RSUBJ_SERNO not in (115213188, 115207779, 115251113)\n"
    "delete VELM_DBASE..SEMESUBJECT where DEPARTMENT='TH__' and YEAR=115 and SEMESTER=1\n";

class SentSqlTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;
};

TEST_F(SentSqlTest, Login) {
    const std::pair<const char*, const char*> cases[] = {
        {"office", "login_office"},          {"cssuser", "login_system_user"},
        {"CS__", "login_department"},        {"CM__", "login_refused_institute"},
        {"norole", "login_refused_no_role"},
    };
    for (const auto& [account, name] : cases) {
        test::LoggedInWindow rig(QString::fromLatin1(account));
        ASSERT_NE(rig.recorder, nullptr) << rig.problem.toStdString();
        ExpectSent(rig.recorder->batches(), QString::fromLatin1(name));
    }
}

TEST_F(SentSqlTest, ConnectReadsTheDesignSemester) {
    test::LoggedInWindow rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    rig.recorder->clear();
    rig.main->showLogin = [] { return LoginResult{.accepted = true}; };
    test::Find<QPushButton>(*rig.main, "btCONNECT")->click();
    ExpectSent(rig.recorder->batches(), QStringLiteral("connect"));
}

// Loads a department as the load button does, after the connect phase.
void Load(test::LoggedInWindow& rig, const QString& department, const QString& semester) {
    TfrmKURSPLAN& main = *rig.main;
    test::Find<QPushButton>(main, "btCONNECT")->setText(QStringLiteral("載入資料"));
    test::Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("115"));
    test::Find<QLineEdit>(main, "edSEME")->setText(semester);
    test::Find<QLineEdit>(main, "edcrsyear")->setText(QStringLiteral("115"));
    rig.selectDepartment(department);
    main.cbLoginDepIDChange();
    rig.recorder->clear();
    test::Find<QPushButton>(main, "btCONNECT")->click();
}

TEST_F(SentSqlTest, LoadOfADepartment) {
    struct Case {
        const char* account;
        const char* department;
        const char* semester;
        const char* name;
    };
    const Case cases[] = {
        {"office", "CS__", "2", "load_office"},
        {"CS__", "CS__", "2", "load_department"},
        // A teacher-education department lists its own units; semester 1 leaves the year out of
        // the continuation list.
        {"TH__", "TH__", "1", "load_teacher_education_semester_1"},
    };
    for (const Case& c : cases) {
        test::LoggedInWindow rig(QString::fromLatin1(c.account), QString::fromLatin1(kThreeOfferings));
        ASSERT_RIG(rig);
        Load(rig, QString::fromLatin1(c.department), QString::fromLatin1(c.semester));
        EXPECT_TRUE(dialogs->problems().isEmpty());
        ExpectSent(rig.recorder->batches(), QString::fromLatin1(c.name));
    }
}

TEST_F(SentSqlTest, CombosFilledFromTheDatabaseEndWithNoSelection) {
    test::LoggedInWindow rig(QStringLiteral("office"), QString::fromLatin1(kThreeOfferings));
    ASSERT_RIG(rig);
    Load(rig, QStringLiteral("CS__"), QStringLiteral("2"));
    for (const char* name : {"cbSALARYID", "cbEVALID", "cbBELONG", "cbCLASSTYPE", "cbFROM_CLASSTYPE",
                             "cbCrsDepyr_code", "cbTERM"}) {
        const QComboBox* combo = test::Find<QComboBox>(*rig.main, name);
        EXPECT_GT(combo->count(), 0) << name;
        EXPECT_EQ(combo->currentIndex(), -1) << name;
    }
    // Each loader on its own, too.
    TCourseEditor& editor = rig.main->Editor();
    for (const auto& [load, name] : std::initializer_list<std::pair<std::function<bool()>, const char*>>{
             {[&] { return editor.LoadBelongList(); }, "cbBELONG"},
             {[&] { return editor.LoadClassTypeList(); }, "cbFROM_CLASSTYPE"},
             {[&] { return editor.LoadCrsDepyrList(); }, "cbCrsDepyr_code"},
             {[&] { return editor.LoadTermList(); }, "cbTERM"}}) {
        ASSERT_TRUE(load());
        EXPECT_EQ(test::Find<QComboBox>(*rig.main, name)->currentIndex(), -1) << name;
    }

    // An institute's account is refused without a message: its department list shows no choice.
    test::LoggedInWindow institute(QStringLiteral("CM__"));
    const QComboBox* departments = test::Find<QComboBox>(*institute.main, "cbLoginDepID");
    EXPECT_GT(departments->count(), 0);
    EXPECT_EQ(departments->currentIndex(), -1);
}

TEST_F(SentSqlTest, ASyllabusYearThatIsNotANumberEndsTheLoad) {
    test::LoggedInWindow rig(QStringLiteral("office"), QString::fromLatin1(kThreeOfferings));
    ASSERT_RIG(rig);
    Load(rig, QStringLiteral("CS__"), QStringLiteral("2"));
    ASSERT_GT(rig.main->CourseGrid().RowCount(), 2);
    test::Find<QLineEdit>(*rig.main, "edcrsyear")->setText(QStringLiteral("11a"));
    dialogs->clear();
    rig.recorder->clear();
    EXPECT_FALSE(rig.main->LoadCourseList());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("課綱學年必須是數字 !"));
    // Nothing after the refusal: no term list, no course list, the grid as it was.
    for (const QString& batch : rig.recorder->batches()) {
        EXPECT_FALSE(batch.contains(QStringLiteral("SEMESUBJECT"))) << batch.toStdString();
    }
    EXPECT_GT(rig.main->CourseGrid().RowCount(), 2);
}

} // namespace
} // namespace dudodu
