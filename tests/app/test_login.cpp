// The login window over a private copy of the demo database: the three kinds of users, the refusals,
// the version check and the quoting of the account.
#include "accounts/AccountStore.h"
#include "app/LoginForm.h"
#include "app/UpdateProgForm.h"
#include "base/ScriptedDialogs.h"
#include "common/FindControl.h"
#include "common/Helpers.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "dudodu/Version.h"
#include "engine/DemoFixture.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

const QString kPassword = QStringLiteral("demo1234");
const QString kVersion = QString::fromLatin1(kProgramVersion); // the demo database asks for it

// The department codes of SUB_CLASS at the given levels, in code order.
QStringList DepartmentCodes(engine::Engine& engine, const QString& levels) {
    const auto result = engine.execute(
        QStringLiteral("select CLASS_ID from VELM_DBASE..SUB_CLASS where DEP_LEVEL in (%1) order by CLASS_ID")
            .arg(levels));
    QStringList codes;
    if (result.results.isEmpty()) return codes;
    for (const QVariantList& row : result.results.first().rows)
        codes << row.value(0).toString();
    return codes;
}

QStringList ComboCodes(const QComboBox* combo) {
    QStringList codes;
    for (int i = 0; i < combo->count(); ++i)
        codes << ComboItemCode(combo, i);
    return codes;
}

// The windows of one login over a private copy of the demo database, changed by setupSql first.
class LoginRig {
  public:
    struct Update {
        QString current, next, baseUrl;
        bool loginVisible;
        int ends;
    };

    explicit LoginRig(const QString& setupSql = {}) {
        QString error;
        engine = test::openDemoCopy(dir, &error);
        if (!engine) {
            problem = error;
            return;
        }
        if (!setupSql.isEmpty()) {
            const auto result = engine->execute(setupSql);
            if (!result.ok()) problem = result.error;
        }
        dm = std::make_unique<TDM>(std::make_unique<TEmbeddedConnection>(dir.path()));
        main = std::make_unique<TfrmKURSPLAN>(*dm);
        login = std::make_unique<TfrmLOGIN>(*dm);
        login->setUpdateBaseUrl(QStringLiteral("http://127.0.0.1:9/upd/"));
        // The update window is driven by its handlers: the user presses "結束程式".
        login->showUpdateWindow = [this](Tf_update_prog& window) {
            int ends = 0;
            window.exitProgram = [&ends] { ++ends; };
            window.BitBtn2Click();
            updates.append({test::Find<QLabel>(window, "lbCURRENT")->text(),
                            test::Find<QLabel>(window, "lbNEW")->text(), window.baseUrl(), login->isVisible(),
                            ends});
        };
    }

    // Types the account and password and presses "登錄"; what the login hands back.
    LoginResult enter(const QString& account, const QString& password = kPassword) {
        login->setResult(0);
        login->show(); // each showing empties the boxes
        box("edUSERNAME")->setText(account);
        box("edPASSWORD")->setText(password);
        login->bbLOGINClick();
        return login->takeResult();
    }
    // The same, taken over by the main window as its connect button does; the modal result.
    int logIn(const QString& account, const QString& password = kPassword) {
        main->applyLogin(enter(account, password));
        return login->result();
    }
    QLineEdit* box(const char* name) const { return test::Find<QLineEdit>(*login, name); }

    bool connected() const { return dm->DBCON().isActive(); }

    QTemporaryDir dir;
    std::unique_ptr<engine::Engine> engine; // the test's own look at the copy
    QString problem;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TfrmKURSPLAN> main;
    std::unique_ptr<TfrmLOGIN> login;
    QList<Update> updates;
};

#define ASSERT_RIG(rig) ASSERT_TRUE((rig).problem.isEmpty()) << (rig).problem.toStdString()

class LoginTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;
};

TEST_F(LoginTest, EachKindOfUserGetsItsDepartmentsAndLoginState) {
    LoginRig rig;
    ASSERT_RIG(rig);
    const QStringList officeList = DepartmentCodes(*rig.engine, QStringLiteral("10,11,20,21"));
    const QStringList departmentList = DepartmentCodes(*rig.engine, QStringLiteral("10,11,20"));
    ASSERT_GT(departmentList.size(), 3);
    ASSERT_GT(officeList.size(), departmentList.size());

    struct Case {
        QString account;
        bool office;
        QStringList list; // codes of cbLoginDepID
        QString selected; // edDEP_ID and the selected item's code
        bool listEnabled;
        QString editableDeps;
    };
    // Department accounts first: they disable the list, and the system user after them leaves it so.
    const Case cases[] = {
        {"CS__", false, departmentList, "CS__", false, ""},
        {"GC__", false, departmentList, "GC__", false, ""},
        {"TH__", false, departmentList, "TH__", false, ""},
        // Granted CM__, CS__, GC__, TC__, TH__: the centre TC__ is left out.
        {"cssuser", false, {"CM__", "CS__", "GC__", "TH__"}, "CM__", false, "'CM__','CS__','GC__','TH__'"},
        // The office's second role (教師) comes after its first and changes nothing.
        {"office", true, officeList, officeList.value(0), true, "'CM__','CS__','GC__','TH__'"},
        {"programmer", true, officeList, officeList.value(0), true, "'CM__','CS__','GC__','TH__'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        rig.main->btCONNECTTag = 1;
        ASSERT_EQ(rig.logIn(c.account), QDialog::Accepted);
        EXPECT_TRUE(rig.connected());
        EXPECT_TRUE(dialogs->shown().isEmpty());
        EXPECT_EQ(rig.main->LoginState().FLoginUserId, c.account);
        EXPECT_EQ(rig.main->LoginState().FIsCurriculumOffice, c.office);
        EXPECT_EQ(rig.main->LoginState().FEditableDeps, c.editableDeps);
        EXPECT_EQ(ComboCodes(test::Find<QComboBox>(*rig.main, "cbLoginDepID")), c.list);
        EXPECT_EQ(rig.main->CurrentDepCode(), c.selected);
        EXPECT_EQ(test::Find<QLineEdit>(*rig.main, "edDEP_ID")->text(), c.selected);
        EXPECT_EQ(test::Find<QComboBox>(*rig.main, "cbLoginDepID")->isEnabled(), c.listEnabled);
        EXPECT_TRUE(test::Find<QComboBox>(*rig.main, "cbLoginDepID")
                        ->currentText()
                        .startsWith(c.selected + QLatin1Char(':')));
        if (c.account == QLatin1String("cssuser")) {
            EXPECT_EQ(rig.main->btCONNECTTag, 0); // the department-change handling ran
        }
        EXPECT_FALSE(rig.dm->query1().active());
    }
}

TEST_F(LoginTest, RefusedAccountsLeaveTheConnectionClosed) {
    struct Case {
        QString account, password;
        QString message; // empty: refused without a message
    };
    const Case cases[] = {
        {"office", "wrong", "帳號或密碼有誤，請再試一次！！"},
        {"nobody", kPassword, "帳號或密碼有誤，請再試一次！！"},
        {"norole", kPassword, "無權限，請再試一次！"},
        {"cssnogrant", kPassword, "無使用開課程式之權限。"},
        {"CM__", kPassword, ""}, // an institute (level 21): not in the department accounts' list
    };
    LoginRig rig;
    ASSERT_RIG(rig);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        dialogs->clear();
        EXPECT_EQ(rig.logIn(c.account, c.password), QDialog::Rejected);
        EXPECT_FALSE(rig.login->isVisible()); // closed, unlike an empty account below
        EXPECT_FALSE(rig.connected());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs->shown().isEmpty());
        } else {
            ASSERT_EQ(dialogs->shown().size(), 1);
            EXPECT_EQ(dialogs->last().message.text, c.message);
            EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("錯誤"));
        }
    }
    // An empty account only asks for one; the window stays open.
    dialogs->clear();
    EXPECT_EQ(rig.logIn(QString()), 0);
    EXPECT_TRUE(rig.login->isVisible());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("請輸入帳號。"));
    EXPECT_FALSE(rig.connected());
}

TEST_F(LoginTest, TheFirstRoleRowDecides) {
    // A role ordered before the system user's own makes cssuser a department account, and there
    // is no department of that name.
    LoginRig rig(
        QStringLiteral("insert VELMCC_DB..user_role(ident, role_name, role_order) values(90003, '教師', 0)"));
    ASSERT_RIG(rig);
    EXPECT_EQ(rig.logIn(QStringLiteral("cssuser")), QDialog::Rejected);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("無權限，請再試一次！"));
    EXPECT_FALSE(test::Find<QComboBox>(*rig.main, "cbLoginDepID")->isEnabled());
}

TEST_F(LoginTest, GrantedCodesAlreadyInTheListAreNotAddedAgain) {
    // "S__" occurs inside 'CS__', which comes before it; TC__ is skipped wherever it stands.
    LoginRig rig(QStringLiteral(
        "insert VELMCC_DB..user_role_depyear(ident, year, dep_code) values(90003, 115, 'S__')\n"
        "delete VELMCC_DB..user_role_depyear where ident=90003 and dep_code='CM__'"));
    ASSERT_RIG(rig);
    ASSERT_EQ(rig.logIn(QStringLiteral("cssuser")), QDialog::Accepted);
    EXPECT_EQ(rig.main->LoginState().FEditableDeps, QStringLiteral("'CS__','GC__','TH__'"));
    EXPECT_EQ(ComboCodes(test::Find<QComboBox>(*rig.main, "cbLoginDepID")),
              QStringList({"CS__", "GC__", "TH__"}));
}

TEST_F(LoginTest, AccountsWithQuotesCannotChangeTheStatements) {
    // Each would, put into the statements unquoted, find the office's ident or a department row.
    const QString accounts[] = {QStringLiteral("a'b"), QStringLiteral("x' or u_id='office"),
                                QStringLiteral("x' or CLASS_ID<>'")};
    LoginRig rig;
    ASSERT_RIG(rig);
    for (const QString& account : accounts) {
        SCOPED_TRACE(account.toStdString());
        QString error;
        ASSERT_TRUE(
            accounts::AccountStore::open(rig.engine->folder())->setPassword(account, kPassword, &error))
            << error.toStdString();
        dialogs->clear();
        EXPECT_EQ(rig.logIn(account), QDialog::Rejected);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->last().message.text, QStringLiteral("無權限，請再試一次！"));
        EXPECT_FALSE(rig.main->LoginState().FIsCurriculumOffice);
    }
}

TEST_F(LoginTest, AnOutdatedClientIsOfferedTheUpdateAndRefused) {
    LoginRig rig(QStringLiteral(
        "update VELM_DBASE..SUBJSELE_CONFIG set ITEM_VALUE='4.198' where ITEM_NAME='課程表程式版本'"));
    ASSERT_RIG(rig);
    const QString caption = rig.login->windowTitle();
    EXPECT_EQ(caption, QStringLiteral("dudodu Login to:") + rig.dm->DBCON().serverAddress());
    EXPECT_EQ(rig.logIn(QStringLiteral("office")), QDialog::Rejected);
    EXPECT_FALSE(rig.connected());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("版本不符，請更新版本。"));
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("錯誤"));
    ASSERT_EQ(rig.updates.size(), 1);
    EXPECT_EQ(rig.updates[0].current, kVersion);
    EXPECT_EQ(rig.updates[0].next, QStringLiteral("4.198"));
    EXPECT_EQ(rig.updates[0].baseUrl, rig.login->updateBaseUrl());
    EXPECT_FALSE(rig.updates[0].loginVisible); // hidden while the update window shows
    EXPECT_EQ(rig.updates[0].ends, 1);         // its close ends the program
    EXPECT_EQ(rig.login->windowTitle(), caption + QStringLiteral(" Ver.") + kVersion);
    EXPECT_FALSE(rig.main->LoginState().FIsCurriculumOffice);
}

TEST_F(LoginTest, AnEmptyVersionItemIsADatabaseProblemNotAnUpdate) {
    LoginRig rig(QStringLiteral("delete VELM_DBASE..SUBJSELE_CONFIG where ITEM_NAME='課程表程式版本'"));
    ASSERT_RIG(rig);
    const QString caption = rig.login->windowTitle();
    EXPECT_EQ(rig.logIn(QStringLiteral("office")), QDialog::Rejected);
    EXPECT_FALSE(rig.connected());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("資料庫存取有問題 !"));
    EXPECT_TRUE(rig.updates.isEmpty());
    EXPECT_EQ(rig.login->windowTitle(), caption);
}

TEST_F(LoginTest, EveryVersionCheckAppendsToTheCaptionAndTheShowingResetsTheBoxes) {
    LoginRig rig;
    ASSERT_RIG(rig);
    const QString caption = rig.login->windowTitle();
    ASSERT_EQ(rig.logIn(QStringLiteral("office")), QDialog::Accepted);
    rig.login->hide();
    ASSERT_EQ(rig.logIn(QStringLiteral("CS__")), QDialog::Accepted);
    EXPECT_EQ(rig.login->windowTitle(), caption + QStringLiteral(" Ver.%1 Ver.%1").arg(kVersion));
    EXPECT_EQ(test::Find<QLabel>(*rig.login, "paVERSION")->text(), kVersion);

    rig.login->hide();
    rig.login->show();
    EXPECT_TRUE(rig.box("edUSERNAME")->text().isEmpty());
    EXPECT_TRUE(rig.box("edPASSWORD")->text().isEmpty());
    // The entry box sits in the middle of the board.
    const QRect entry = test::Find<QWidget>(*rig.login, "paENTRY")->geometry();
    const QRect board = test::Find<QWidget>(*rig.login, "paBOARD")->rect();
    EXPECT_LE(std::abs(entry.center().x() - board.center().x()), 1);
    EXPECT_LE(std::abs(entry.center().y() - board.center().y()), 1);
    rig.login->bbCANCELClick();
    EXPECT_EQ(rig.login->result(), QDialog::Rejected);
}

TEST_F(LoginTest, TheConnectButtonLogsInAndReadsTheDesignSettings) {
    LoginRig rig;
    ASSERT_RIG(rig);
    int shown = 0;
    bool answer = false;
    rig.main->showLogin = [&] {
        ++shown;
        return LoginResult{.accepted = answer};
    };
    rig.main->EnableWorkButtons(true);
    test::Find<QPushButton>(*rig.main, "btCONNECT")->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(test::Find<QPushButton>(*rig.main, "btCONNECT")->text(), QStringLiteral("連線上網"));
    EXPECT_FALSE(test::Find<QPushButton>(*rig.main, "btSaveEdit")->isEnabled());
    EXPECT_TRUE(dialogs->shown().isEmpty());

    answer = true;
    rig.main->showLogin = [&] {
        ++shown;
        return rig.enter(QStringLiteral("office"));
    };
    test::Find<QPushButton>(*rig.main, "btCONNECT")->click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(test::Find<QPushButton>(*rig.main, "btCONNECT")->text(), QStringLiteral("載入資料"));
    EXPECT_TRUE(test::Find<QPushButton>(*rig.main, "btCONNECT")->isEnabled());
    EXPECT_TRUE(test::Find<QPushButton>(*rig.main, "btSaveEdit")->isEnabled());
    EXPECT_EQ(rig.main->LoginState().FDesignYear, QStringLiteral("115"));
    EXPECT_EQ(test::Find<QLineEdit>(*rig.main, "edSYEAR")->text(), rig.main->LoginState().FDesignYear);
    EXPECT_EQ(test::Find<QLineEdit>(*rig.main, "edSEME")->text(), rig.main->LoginState().FDesignSemester);
    EXPECT_EQ(rig.main->LoginState().FEditSetting, QStringLiteral("讀寫"));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("連線完成"));
    EXPECT_TRUE(dialogs->last().message.text.startsWith(
        QStringLiteral("已連線完成,請輸入系所密碼再按 '載入資料'鍵")));

    // The second press is the load phase: no second login.
    test::Find<QPushButton>(*rig.main, "btCONNECT")->click();
    EXPECT_EQ(shown, 2);
}

// Ending the connection leaves nothing of the last user for the next one: no offering in the editor,
// no department named, and nothing only the curriculum office may use, until the next user's own
// load shows what that user gets.
TEST_F(LoginTest, LogoutLeavesNothingOfTheLastUserForTheNext) {
    LoginRig rig;
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    QString account = QStringLiteral("office");
    main.showLogin = [&] { return rig.enter(account); };
    const auto shown = [&main](const char* name) {
        return test::Find<QWidget>(main, name)->isVisibleTo(&main);
    };
    const auto enabled = [&main](const char* name) { return test::Find<QWidget>(main, name)->isEnabled(); };
    const auto text = [&main](const char* name) { return test::Find<QLineEdit>(main, name)->text(); };
    const auto load = [&main](const QString& department) {
        QComboBox* list = test::Find<QComboBox>(main, "cbLoginDepID");
        int index = -1;
        for (int i = 0; i < list->count() && index < 0; ++i)
            if (ComboItemCode(list, i) == department) index = i;
        ASSERT_GE(index, 0) << department.toStdString();
        list->setCurrentIndex(index);
        main.cbLoginDepIDChange();
        main.btCONNECTClick();
    };
    const char* officeOnly[] = {"bbADDNEW", "bbINSPECTION", "cbSaveAs", "bbEDIT_SUBJ_ID"};

    main.btCONNECTClick();
    load(QStringLiteral("CS__"));
    ASSERT_GT(main.CourseGrid().RowCount(), 2);
    main.CourseGrid().setRow(1);
    main.Editor().SG2DblClick();
    ASSERT_NE(main.Editor().CurrentSubject(), nullptr);
    for (const char* name : officeOnly)
        ASSERT_TRUE(shown(name)) << name;
    ASSERT_TRUE(enabled("bbGC_FIEILD"));
    ASSERT_FALSE(text("edS_NAME").isEmpty());

    dialogs->setNextAnswer(QStringLiteral("YES"));
    main.button6Click();
    EXPECT_EQ(main.Editor().CurrentSubject(), nullptr);
    EXPECT_FALSE(shown("paContainer"));
    for (const char* name : {"edSUBJECT_ID", "edS_NAME", "edE_NAME", "edNOTE", "edCREDIT"})
        EXPECT_TRUE(text(name).isEmpty()) << name;
    for (const char* name : officeOnly)
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(enabled("bbGC_FIEILD"));
    EXPECT_TRUE(test::Find<QLineEdit>(main, "edS_NAME")->isReadOnly());
    EXPECT_TRUE(test::Find<QLabel>(main, "p3d")->text().isEmpty());
    EXPECT_TRUE(test::Find<QLabel>(main, "lbLoadStatus")->text().isEmpty());
    EXPECT_FALSE(main.LoginState().FIsCurriculumOffice);

    // A department account next: before its load and after it, none of the office's controls.
    account = QStringLiteral("CS__");
    main.btCONNECTClick();
    ASSERT_TRUE(rig.connected());
    for (const char* name : officeOnly)
        EXPECT_FALSE(shown(name)) << name;
    load(QStringLiteral("CS__"));
    for (const char* name : officeOnly)
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(enabled("bbGC_FIEILD"));
    EXPECT_FALSE(test::Find<QLabel>(main, "p3d")->text().isEmpty());
    main.CourseGrid().setRow(1);
    main.Editor().SG2DblClick();
    EXPECT_FALSE(enabled("bbGC_FIEILD"));
    EXPECT_TRUE(test::Find<QLineEdit>(main, "edS_NAME")->isReadOnly());
}

} // namespace
} // namespace dudodu
