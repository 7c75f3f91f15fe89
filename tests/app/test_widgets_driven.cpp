// The login, main and update windows driven as a user drives them: keys typed into their boxes,
// clicks on their buttons found by name, Enter and Delete in the course grid. The handler tests
// prove what each handler does; these prove that the controls reach the handlers, and that the same
// SQL goes out as the handler tests pin.
#include "LoggedInWindow.h"
#include "SentSql.h"
#include "app/LoginForm.h"
#include "app/UpdateProgForm.h"
#include "base/ScriptedDialogs.h"
#include "common/FindControl.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::Find;

// The batches a handler test pinned under name; folder names the test folder when it is not this one.
QStringList Pinned(const QString& name, const QString& folder = QStringLiteral("app")) {
    const QString path = QStringLiteral(DUDODU_SENT_SQL_DIR "/../../") + folder +
                         QStringLiteral("/sent_sql/") + name + QStringLiteral(".sql");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("no pinned SQL ") + path};
    return test::Parse(QString::fromUtf8(file.readAll()));
}

void Click(const QWidget& window, const char* button) {
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}

// Types account and password into the login window and presses its button (or Enter).
void LogIn(const QWidget& login, const QString& account, const QString& password, bool enter = false) {
    QTest::keyClicks(Find<QLineEdit>(login, "edUSERNAME"), account);
    QTest::keyClicks(Find<QLineEdit>(login, "edPASSWORD"), password);
    if (enter)
        QTest::keyClick(Find<QLineEdit>(login, "edPASSWORD"), Qt::Key_Return);
    else
        Click(login, "bbLOGIN");
}

// The grid row (0-based in its model) whose first column shows subjectId; -1 when none does.
int GridRow(const QTableView* grid, const QString& subjectId) {
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (grid->model()->index(row, 0).data().toString() == subjectId) return row;
    return -1;
}

QStringList GridCodes(const QTableView* grid) {
    QStringList codes;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        codes << grid->model()->index(row, 0).data().toString();
    return codes;
}

// The fixture of the pinned course-list loads (test_sent_sql.cpp): CS__ of 115-2 cut down to three
// offerings of different shapes.
const char* const kThreeOfferings =
    "update VELM_DBASE..SEMESUBJECT set SUBJECT_SYSNO=-1 where RSUBJ_SERNO=115213188\n"
    "delete VELM_DBASE..SEMESUBJECT where DEPARTMENT='CS__' and YEAR=115 and SEMESTER=2 and "
    "RSUBJ_SERNO not in (115213188, 115207779, 115251113)\n"
    "delete VELM_DBASE..SEMESUBJECT where DEPARTMENT='TH__' and YEAR=115 and SEMESTER=1\n";

class LoginWidgetsTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;
};

// A wrong password is refused with the message and the window closes; shown again it starts empty,
// and the right password typed in fills the main window's department list for the office.
TEST_F(LoginWidgetsTest, TypedAccountAndPasswordLogInOrAreRefused) {
    // The rig logs in as it is made; with no account its login only asks for one and stays open,
    // which is where the user starts.
    test::LoggedInWindow rig{QString()};
    ASSERT_TRUE(rig.login && rig.login->isVisible()) << rig.problem.toStdString();
    const QWidget& login = *rig.login;
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("請輸入帳號。"));
    dialogs->clear();
    rig.recorder->clear();

    LogIn(login, QStringLiteral("office"), QStringLiteral("wrong"), true);
    rig.main->applyLogin(rig.login->takeResult()); // as start-up does once the login window closes
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("帳號或密碼有誤，請再試一次！！"));
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("錯誤"));
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(Find<QComboBox>(*rig.main, "cbLoginDepID")->count(), 0);
    EXPECT_TRUE(rig.recorder->batches().isEmpty()); // refused before any statement

    rig.login->show();
    EXPECT_TRUE(Find<QLineEdit>(login, "edUSERNAME")->text().isEmpty());
    EXPECT_TRUE(Find<QLineEdit>(login, "edPASSWORD")->text().isEmpty());
    dialogs->clear();
    LogIn(login, QStringLiteral("office"), QStringLiteral("demo1234"));
    rig.main->applyLogin(rig.login->takeResult());
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_FALSE(login.isVisible());
    const QComboBox* departments = Find<QComboBox>(*rig.main, "cbLoginDepID");
    EXPECT_GT(departments->count(), 3);
    EXPECT_TRUE(departments->isEnabled());
    EXPECT_EQ(departments->currentIndex(), 0);
    EXPECT_TRUE(departments->currentText().startsWith(Find<QLineEdit>(*rig.main, "edDEP_ID")->text() + ':'));
    EXPECT_EQ(rig.recorder->batches(), Pinned(QStringLiteral("login_office")));

    // "離開" closes the window without a login.
    rig.login->show();
    rig.recorder->clear();
    QTest::keyClicks(Find<QLineEdit>(login, "edUSERNAME"), QStringLiteral("CS__"));
    Click(login, "bbCANCEL");
    EXPECT_FALSE(login.isVisible());
    EXPECT_TRUE(rig.recorder->batches().isEmpty());
}

class MainWindowWidgetsTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;
};

// "連線上網" shows the login, "載入資料" loads the department chosen by keyboard in the list, Enter
// on a grid row opens it in the editor and Delete takes it away after asking.
TEST_F(MainWindowWidgetsTest, ConnectLoadOpenAndDeleteThroughTheControls) {
    test::LoggedInWindow rig(QStringLiteral("office"), QString::fromLatin1(kThreeOfferings));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    main.resize(1024, 768);
    main.show();
    // As start-up wires it, with the user at the keyboard instead of the login's modal loop.
    int logins = 0;
    main.showLogin = [&rig, &logins] {
        ++logins;
        rig.login->show();
        LogIn(*rig.login, QStringLiteral("office"), QStringLiteral("demo1234"));
        return rig.login->takeResult();
    };
    rig.recorder->clear();
    QPushButton* connectButton = Find<QPushButton>(main, "btCONNECT");
    ASSERT_EQ(connectButton->text(), QStringLiteral("連線上網"));
    QTest::mouseClick(connectButton, Qt::LeftButton);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(connectButton->text(), QStringLiteral("載入資料"));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("連線完成"));
    EXPECT_EQ(Find<QLineEdit>(main, "edSYEAR")->text(), QStringLiteral("115"));
    EXPECT_EQ(rig.recorder->batches(),
              Pinned(QStringLiteral("login_office")) + Pinned(QStringLiteral("connect")));

    // The department typed into the closed list is chosen as a click on it would.
    QComboBox* departments = Find<QComboBox>(main, "cbLoginDepID");
    departments->setFocus();
    QTest::keyClicks(departments, QStringLiteral("CS__"));
    ASSERT_TRUE(departments->currentText().startsWith(QStringLiteral("CS__:")))
        << departments->currentText().toStdString();
    EXPECT_EQ(Find<QLineEdit>(main, "edDEP_ID")->text(), QStringLiteral("CS__"));
    rig.recorder->clear();
    dialogs->clear();
    QTest::mouseClick(connectButton, Qt::LeftButton);
    EXPECT_EQ(logins, 1); // the second press loads
    // The office's account is the department's "super password".
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("您是以超級密碼進入 !"));
    test::ExpectSent(rig.recorder->batches(), QStringLiteral("load_office"));
    auto* grid = Find<QTableView>(main, "SG2");
    EXPECT_EQ(GridCodes(grid), QStringList({"CS__5011A", "CS__1004A", "CS__3002A"}));
    EXPECT_TRUE(Find<QLabel>(main, "lbLoadStatus")->text().contains(QStringLiteral("共 3 筆開課資料")))
        << Find<QLabel>(main, "lbLoadStatus")->text().toStdString();

    // Enter on the second row opens it.
    const int second = GridRow(grid, QStringLiteral("CS__1004A"));
    ASSERT_GE(second, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(second, 2)).center());
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(Find<QWidget>(main, "paContainer")->isVisible());
    EXPECT_EQ(Find<QLineEdit>(main, "edSUBJECT_ID")->text(), QStringLiteral("CS__1004A"));
    EXPECT_FALSE(Find<QLineEdit>(main, "edS_NAME")->text().isEmpty());

    // Delete asks first: "NO" keeps the row, "YES" takes it out of the database and the grid.
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("NO"));
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("確定要刪除嗎?"));
    EXPECT_EQ(GridCodes(grid), QStringList({"CS__5011A", "CS__1004A", "CS__3002A"}));
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("YES"));
    rig.recorder->clear();
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("資料刪除完成 !"));
    EXPECT_EQ(GridCodes(grid), QStringList({"CS__5011A", "CS__3002A"}));
    EXPECT_TRUE(Find<QLabel>(main, "lbLoadStatus")->text().contains(QStringLiteral("共 2 筆開課資料")));
    EXPECT_FALSE(Find<QWidget>(main, "paContainer")->isVisible()); // the editor let the offering go
    // The editor's tests pin the deletion of this offering.
    EXPECT_EQ(rig.recorder->batches(), Pinned(QStringLiteral("delete_single"), QStringLiteral("editor")));
    const auto stored = rig.engine->execute(QStringLiteral(
        "select count(*) from VELM_DBASE..SEMESUBJECT where DEPARTMENT='CS__' and YEAR=115 and SEMESTER=2"));
    ASSERT_TRUE(stored.ok() && !stored.results.isEmpty());
    EXPECT_EQ(stored.results.first().rows.value(0).value(0).toInt(), 2);
}

// Answers one GET with the updater's bytes (the update window wants an HTTP 200).
class OneFileHttpServer {
  public:
    explicit OneFileHttpServer(QByteArray body) : m_body(std::move(body)) {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n")) return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + m_body);
                    socket->disconnectFromHost();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/upd/").arg(m_server.serverPort()); }
    QByteArray request() const { return m_request; }

  private:
    QTcpServer m_server;
    QByteArray m_body;
    QByteArray m_request;
};

class UpdateWidgetsTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;
};

// "開始更新" fetches the updater, says how much came, starts it and ends the program; "結束程式"
// only ends it.
TEST_F(UpdateWidgetsTest, StartButtonFetchesAndStartsTheUpdaterAndEndButtonEnds) {
    QTemporaryDir settings, program;
    ASSERT_TRUE(settings.isValid() && program.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    OneFileHttpServer server(QByteArray("MZ-updater"));
    const QString updater = QDir(program.path()).filePath(QStringLiteral("txupdater.exe"));

    Tf_update_prog update;
    update.setProgramPath(QDir(program.path()).filePath(QStringLiteral("kursplan_proj.exe")));
    update.setUpdate(server.baseUrl(), QString(), QString());
    int ends = 0;
    update.exitProgram = [&ends] { ++ends; };
    update.show();
    Click(update, "bbUPDATE");
    EXPECT_TRUE(server.request().startsWith("GET /upd/txupdater.exe "));
    EXPECT_EQ(Find<QLabel>(update, "lbINFO")->text(), QStringLiteral("Received 10 bytes, OK !"));
    EXPECT_TRUE(dialogs->shown().isEmpty());
    ASSERT_EQ(dialogs->startedPrograms().size(), 1);
    EXPECT_EQ(dialogs->startedPrograms().first(), QStringList({updater}));
    QFile fetched(updater);
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetched.readAll(), QByteArray("MZ-updater"));
    EXPECT_EQ(ends, 1);

    Tf_update_prog other;
    int otherEnds = 0;
    other.exitProgram = [&otherEnds] { ++otherEnds; };
    other.show();
    Click(other, "BitBtn2");
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(otherEnds, 1);
    EXPECT_EQ(dialogs->startedPrograms().size(), 1);
}

} // namespace
} // namespace dudodu
