// A new user's first contact with the client: what the login says when the connection cannot be
// opened (against a real dudodu-server child process), the window after the connection is lost or
// ended with "結 束 連 線", the bars at 1024x768, the status line under the grid and Qt's own texts.
#include "LatencyProxy.h"
#include "LoggedInWindow.h"
#include "app/Application.h"
#include "base/ScriptedDialogs.h"
#include "common/FindControl.h"
#include "db/DataModule.h"
#include "db/FakeConnection.h"
#include "db/TlsConnection.h"
#include "engine/DemoFixture.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

namespace dudodu {
namespace {

const QString kPassword = QStringLiteral("demo1234");

// Serves events until done() or ms pass.
bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// The real dudodu-server as a child process over a copy of the demo database, with a fresh
// self-signed certificate. Stopped with SIGTERM like an administrator would; started again on the
// same port.
class ChildServer {
  public:
    // Sets up paths in the temporary folder, copies the demo database and has the server binary
    // make a certificate before the first start. Each failure stops the setup early, so callers
    // must check problem before using the server.
    explicit ChildServer(int maxSessions = 200) : m_maxSessions(maxSessions) {
        folder = m_dir.filePath(QStringLiteral("db"));
        certificate = m_dir.filePath(QStringLiteral("server.crt"));
        // A failed copy leaves its reason in problem, and the constructor returns without a
        // certificate or a running server.
        if (!QDir().mkpath(folder) || !test::copyDemoDatabase(folder, &problem)) return;
        // The certificate step reads only the certificate and key paths from this config; start()
        // writes the config again with the port to listen on.
        writeConfig(0);
        QProcess make;
        make.start(QStringLiteral(DUDODU_SERVER_BINARY),
                   {QStringLiteral("--config"), configFile(), QStringLiteral("--make-certificate")});
        // A timeout after 30 s and a non-zero exit code are both recorded as the problem, together
        // with the process output.
        if (!make.waitForFinished(30000) || make.exitCode() != 0) {
            problem = QStringLiteral("--make-certificate failed: ") + QString::fromLocal8Bit(make.readAll());
            return;
        }
        start();
    }
    // Stops a running child, so a test does not leave a dudodu-server process behind.
    ~ChildServer() { stop(); }

    // Starts the server (on the port it had, when it ran before).
    bool start() {
        // On the first start port is still 0, so the server picks a free port. Later starts reuse
        // the port found before, so a TTlsConnection made earlier still reaches the restarted
        // server.
        writeConfig(port);
        // The old log is removed first; otherwise the previous run's listening line would match at
        // once and report a server that is not up yet.
        QFile::remove(logFile());
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(QStringLiteral(DUDODU_SERVER_BINARY), {QStringLiteral("--config"), configFile()});
        if (!m_process->waitForStarted(10000)) {
            problem = QStringLiteral("cannot start dudodu-server: ") + m_process->errorString();
            return false;
        }
        static const QRegularExpression listening(QStringLiteral("listening addr=127\\.0\\.0\\.1:(\\d+)"));
        quint16 found = 0;
        WaitFor(
            [&] {
                QFile log(logFile());
                if (log.open(QIODevice::ReadOnly)) {
                    const auto match = listening.match(QString::fromUtf8(log.readAll()));
                    if (match.hasMatch()) found = quint16(match.captured(1).toUInt());
                }
                // Polling also ends when the process exits, so a server that dies while starting
                // fails quickly instead of after the full 15 s.
                return found != 0 || m_process->state() != QProcess::Running;
            },
            15000);
        if (found == 0) {
            problem = QStringLiteral("dudodu-server did not start listening");
            return false;
        }
        // port changes only after a successful start, so a failed restart leaves the old value.
        port = found;
        return true;
    }

    void stop() {
        if (!m_process) return;
        m_process->terminate(); // SIGTERM: the server ends its sessions and exits
        // A server still running after 10 s is killed; the second short wait collects the killed
        // process before the QProcess is released.
        if (!m_process->waitForFinished(10000)) m_process->kill();
        m_process->waitForFinished(1000);
        m_process.reset();
    }

    // Stops or continues the server process (SIGSTOP/SIGCONT): a server that no longer answers.
    bool pause(bool paused) {
        // Returns false when no process is running or when kill() fails. Unlike stop(), the
        // process and its sockets stay open, so the client sees silence instead of a closed
        // connection.
        return m_process && ::kill(pid_t(m_process->processId()), paused ? SIGSTOP : SIGCONT) == 0;
    }

    // Each call builds a new TTlsConnection to the current port. An empty caFile means the client
    // trusts the server's own certificate.
    std::unique_ptr<TTlsConnection> connection(const QString& caFile = {}) const {
        return std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), port,
                                                caFile.isEmpty() ? certificate : caFile);
    }

    // problem stays empty as long as setup and every start succeed; the tests assert on it before
    // going further.
    QString folder, certificate, problem;
    quint16 port = 0;

  private:
    QString configFile() const { return m_dir.filePath(QStringLiteral("server.ini")); }
    QString logFile() const { return m_dir.filePath(QStringLiteral("server.log")); }
    // Rewritten before every start. QSettings writes the file when ini is destroyed at the end of
    // this method, before the process is started.
    void writeConfig(quint16 listenPort) {
        QSettings ini(configFile(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("server/listen"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("server/port"), listenPort);
        ini.setValue(QStringLiteral("server/certificate"), certificate);
        ini.setValue(QStringLiteral("server/key"), m_dir.filePath(QStringLiteral("server.key")));
        ini.setValue(QStringLiteral("server/max_sessions"), m_maxSessions);
        ini.setValue(QStringLiteral("server/log"), logFile());
        ini.setValue(QStringLiteral("database/folder"), folder);
    }

    // Holds the database copy, config, key, certificate and log. Being declared first of these
    // members, it is destroyed after m_process.
    QTemporaryDir m_dir;
    int m_maxSessions;
    std::unique_ptr<QProcess> m_process;
};

// A certificate of another test installation, which the client trusts instead of the server's.
QString OtherCertificate(const QTemporaryDir& dir) {
    // Makes a certificate with a separate config and key in dir, so it belongs to another
    // installation. Only the path is returned; the exit of the process is not looked at.
    const QString ini = dir.filePath(QStringLiteral("other.ini"));
    {
        // Kept in its own scope, so settings is destroyed and the file written before the server
        // binary reads it.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("server/certificate"), dir.filePath(QStringLiteral("other.crt")));
        settings.setValue(QStringLiteral("server/key"), dir.filePath(QStringLiteral("other.key")));
        settings.setValue(QStringLiteral("database/folder"), dir.path());
    }
    QProcess make;
    make.start(QStringLiteral(DUDODU_SERVER_BINARY),
               {QStringLiteral("--config"), ini, QStringLiteral("--make-certificate")});
    make.waitForFinished(30000);
    return dir.filePath(QStringLiteral("other.crt"));
}

// The main window and the login window over one connection; the login is driven by its handlers.
struct Windows {
    // dm is declared before main and login, so it is built before both of them take it. showLogin
    // replaces the modal login with one that fills in account and password and presses the login
    // button.
    explicit Windows(std::unique_ptr<TConnection> connection)
        : dm(std::move(connection)), main(dm), login(dm) {
        main.showLogin = [this] {
            // Clears any result left from an earlier login, so only this attempt's outcome is
            // read.
            login.setResult(0);
            login.show();
            // The boxes are filled only after show(), because showing the login empties them.
            test::Find<QLineEdit>(login, "edUSERNAME")->setText(account);
            test::Find<QLineEdit>(login, "edPASSWORD")->setText(password);
            login.bbLOGINClick();
            // takeResult hands what the login produced back to the main window as showLogin's
            // return value.
            return login.takeResult();
        };
    }
    QPushButton* button(const char* name) { return test::Find<QPushButton>(main, name); }
    QString connectCaption() { return button("btCONNECT")->text(); }

    // These are read each time showLogin runs, so a test can change them before pressing connect.
    QString account = QStringLiteral("office");
    QString password = kPassword;
    TDM dm;
    TfrmKURSPLAN main;
    TfrmLOGIN login;
};

// name is also the gtest name, and the test body checks it to choose the session limit and the
// bad-password check.
struct LoginFailureCase {
    const char* name;
    // Prepares the situation and returns the client's connection.
    std::function<std::unique_ptr<TConnection>(ChildServer&, QTemporaryDir&,
                                               std::vector<std::unique_ptr<QObject>>&)>
        setUp;
    // The password typed into the login; only WrongPassword uses something other than kPassword.
    QString password;
    QStringList says; // fragments of the message, in the user's words and the detail
};

class LoginFailureTest : public ::testing::TestWithParam<LoginFailureCase> {};

TEST_P(LoginFailureTest, NamesTheCause) {
    const LoginFailureCase& c = GetParam();
    TScopedScriptedDialogs dialogs;
    // Only SessionLimit gets a server with one session, so the holder's login fills it and the
    // window's own login is refused.
    int maxSessions = QString::fromLatin1(c.name) == QLatin1String("SessionLimit") ? 1 : 200;
    ChildServer server(maxSessions);
    ASSERT_TRUE(server.problem.isEmpty()) << server.problem.toStdString();
    QTemporaryDir scratch;
    // keep is declared before w, so it outlives the windows. Objects a setUp made, such as a
    // listener or a holder TDM, stay alive through the login.
    std::vector<std::unique_ptr<QObject>> keep;
    Windows w(c.setUp(server, scratch, keep));
    w.password = c.password;

    // One press runs the whole scripted login through showLogin.
    w.main.btCONNECTClick();

    // A failed login leaves the dialog rejected and hidden, the connection inactive and the button
    // still offering to connect.
    EXPECT_EQ(w.login.result(), QDialog::Rejected);
    EXPECT_FALSE(w.login.isVisible());
    EXPECT_FALSE(w.dm.DBCON().isActive());
    EXPECT_EQ(w.connectCaption(), QStringLiteral("連線上網"));
    ASSERT_FALSE(dialogs->shown().isEmpty());
    // Only the first message is examined, and it must contain every fragment of c.says.
    const TMessage& shown = dialogs->shown().first().message;
    EXPECT_EQ(shown.caption, QStringLiteral("錯誤"));
    for (const QString& fragment : c.says)
        EXPECT_TRUE(shown.text.contains(fragment))
            << shown.text.toStdString() << "\n lacks: " << fragment.toStdString();
    // Only the bad-password case may report a wrong account or password; any other cause must not
    // be shown as that message.
    if (QString::fromLatin1(c.name) != QLatin1String("WrongPassword")) {
        EXPECT_FALSE(shown.text.contains(QStringLiteral("帳號或密碼有誤"))) << shown.text.toStdString();
    }
}

// The plain case: a connection to the running server that trusts the server's own certificate.
std::unique_ptr<TConnection> ToServer(ChildServer& server, QTemporaryDir&,
                                      std::vector<std::unique_ptr<QObject>>&) {
    return server.connection();
}

// A listener on a free port that does not speak TLS: answer says what it sends to each connection
// (empty: nothing at all, the handshake then waits for ever).
std::unique_ptr<TConnection> NotTls(const QByteArray& answer, std::vector<std::unique_ptr<QObject>>& keep,
                                    const QString& ca) {
    // Listening on port 0 lets the system pick a free port, which is read back from serverPort()
    // below.
    auto listener = std::make_unique<QTcpServer>();
    listener->listen(QHostAddress::LocalHost, 0);
    QTcpServer* raw = listener.get();
    // The listener is the context object, so the connection ends together with it. Each signal
    // drains every pending socket.
    QObject::connect(raw, &QTcpServer::newConnection, raw, [raw, answer] {
        while (QTcpSocket* socket = raw->nextPendingConnection()) {
            if (answer.isEmpty()) continue; // kept open, silent
            socket->write(answer);
            // The answer is written and the socket closed, so the client's TLS handshake reads
            // bytes that are not TLS and then the end of the stream.
            socket->disconnectFromHost();
        }
    });
    const quint16 port = raw->serverPort();
    // keep owns the listener, so it goes on accepting connections while the login runs.
    keep.push_back(std::move(listener));
    // ca is the real server's certificate, so the handshake fails because of the peer and not
    // because of trust settings.
    return std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), port, ca);
}

// Each case sets up one cause and lists the fragments its error message must contain. Silent
// expects a login timeout that names 2000 ms. The last lambda uses each case's name as the test
// name, so names must be unique.
INSTANTIATE_TEST_SUITE_P(
    RealServer, LoginFailureTest,
    ::testing::Values(
        LoginFailureCase{"WrongPassword",
                         ToServer,
                         QStringLiteral("wrong-password"),
                         {QStringLiteral("帳號或密碼有誤，請再試一次！！")}},
        LoginFailureCase{
            "Stopped",
            [](ChildServer& server, QTemporaryDir&, std::vector<std::unique_ptr<QObject>>&) {
                // The server is stopped before the client tries to connect, so nothing listens on
                // the port. Only the address prefix of the message is checked.
                server.stop();
                return server.connection();
            },
            kPassword,
            {QStringLiteral("無法連線到伺服器 tls://127.0.0.1:"), QStringLiteral("Cannot connect")}},
        LoginFailureCase{
            "WrongCertificate",
            [](ChildServer& server, QTemporaryDir& scratch, std::vector<std::unique_ptr<QObject>>&) {
                // The client trusts the other installation's certificate, so the real server's
                // certificate fails verification. The message must name the ca setting, the file
                // and SHA-256.
                return server.connection(OtherCertificate(scratch));
            },
            kPassword,
            {QStringLiteral("憑證不受信任"), QStringLiteral("ca="), QStringLiteral("other.crt"),
             QStringLiteral("SHA-256")}},
        LoginFailureCase{
            "SessionLimit",
            [](ChildServer& server, QTemporaryDir&, std::vector<std::unique_ptr<QObject>>& keep) {
                // Another user holds the only session.
                auto* holder = new TDM(server.connection());
                // keep owns the holder, so its session stays open while the window tries to log
                // in.
                keep.emplace_back(holder);
                // CS__ logs in first and takes the single session that the max_sessions value of 1
                // allows.
                EXPECT_TRUE(holder->Connect(QStringLiteral("CS__"), kPassword))
                    << holder->ConnectError().toStdString();
                return server.connection();
            },
            kPassword,
            {QStringLiteral("忙碌中"), QStringLiteral("連線數已達上限")}},
        LoginFailureCase{
            "NotTls",
            [](ChildServer& server, QTemporaryDir&, std::vector<std::unique_ptr<QObject>>& keep) {
                // A plain HTTP reply and then a close, instead of a TLS handshake.
                return NotTls("HTTP/1.1 400 Bad Request\r\n\r\n", keep, server.certificate);
            },
            kPassword,
            {QStringLiteral("TLS 交握失敗")}},
        LoginFailureCase{
            "Silent",
            [](ChildServer& server, QTemporaryDir&,
               std::vector<std::unique_ptr<QObject>>& keep) { return NotTls({}, keep, server.certificate); },
            kPassword,
            {QStringLiteral("登入逾時"), QStringLiteral("2000 ms")}}),
    [](const ::testing::TestParamInfo<LoginFailureCase>& info) { return std::string(info.param.name); });

// Logs the window in with the connect button and loads the first department.
void LogInAndLoad(Windows& w) {
    // The first press logs in. If the caption is not the load caption, the failure message prints
    // ConnectError to show why.
    w.main.btCONNECTClick();
    ASSERT_EQ(w.connectCaption(), QStringLiteral("載入資料")) << w.dm.ConnectError().toStdString();
    auto* departments = test::Find<QComboBox>(w.main, "cbLoginDepID");
    ASSERT_GT(departments->count(), 0);
    // Picks the first department and calls its change handler as a user's choice would; the second
    // press then loads it.
    departments->setCurrentIndex(0);
    w.main.cbLoginDepIDChange();
    w.main.btCONNECTClick();
    // These use ASSERT, so callers wrap this function in ASSERT_NO_FATAL_FAILURE to stop a test
    // when it fails.
    ASSERT_EQ(w.main.btCONNECTTag, 1);
}

// The window as after "結 束 連 線".
void ExpectDisconnected(Windows& w) {
    EXPECT_FALSE(w.dm.DBCON().isActive());
    EXPECT_EQ(w.connectCaption(), QStringLiteral("連線上網"));
    EXPECT_TRUE(w.button("btCONNECT")->isEnabled());
    EXPECT_EQ(test::Find<QComboBox>(w.main, "cbLoginDepID")->count(), 0);
    // Two rows with no subject in row 1 is the grid's empty state, the same one an empty semester
    // shows.
    EXPECT_EQ(w.main.CourseGrid().RowCount(), 2);
    EXPECT_EQ(w.main.CourseGrid().RowSubject(1), nullptr);
    EXPECT_EQ(w.main.btCONNECTTag, 0);
    // The work buttons are disabled again, so nothing can be sent until the next login.
    for (const char* name : {"btSaveEdit", "btClassPlan", "btAddClass", "btPrintSchedule", "btPrintTcher"})
        EXPECT_FALSE(w.button(name)->isEnabled()) << name;
}

TEST(ConnectionLostTest, AStoppedServerDisconnectsTheWindowAndLoggingInAgainWorks) {
    TScopedScriptedDialogs dialogs;
    ChildServer server;
    ASSERT_TRUE(server.problem.isEmpty()) << server.problem.toStdString();
    Windows w(server.connection());
    ASSERT_NO_FATAL_FAILURE(LogInAndLoad(w));
    // More than two rows means the load put offerings into the grid.
    ASSERT_GT(w.main.CourseGrid().RowCount(), 2);

    // Cleared, so only messages caused by the stop are counted below.
    dialogs->clear();
    // A SIGTERM makes the server end its sessions, so the client is told; the message must quote
    // "server stopping".
    server.stop();
    // The lost connection is handled through the event loop, so the test waits for the caption
    // instead of checking at once.
    ASSERT_TRUE(WaitFor([&] { return w.connectCaption() == QStringLiteral("連線上網"); }));
    ExpectDisconnected(w);
    // Exactly one message: the loss is reported once and not again by each part of the window.
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("已斷線"));
    EXPECT_TRUE(dialogs->last().message.text.startsWith(QStringLiteral("伺服器已停止服務")))
        << dialogs->last().message.text.toStdString();
    EXPECT_TRUE(dialogs->last().message.text.contains(QStringLiteral("server stopping")));

    // A statement sent now reports that it found no connection; the window stays as it is.
    TBatchReply reply = w.dm.DBCON().execute(QStringLiteral("select 1"));
    // The statement fails on the closed connection; no reconnect happens behind the window's back.
    EXPECT_FALSE(reply.ok());

    // start() reuses the old port, so the TTlsConnection already inside dm reaches the restarted
    // server.
    ASSERT_TRUE(server.start()) << server.problem.toStdString();
    ASSERT_NO_FATAL_FAILURE(LogInAndLoad(w));
    EXPECT_GT(w.main.CourseGrid().RowCount(), 2);
}

TEST(ConnectionLostTest, AStatementRunningWhenTheServerStopsAnsweringReportsAnUnknownResult) {
    TScopedScriptedDialogs dialogs;
    ChildServer server;
    ASSERT_TRUE(server.problem.isEmpty()) << server.problem.toStdString();
    Windows w(server.connection());
    ASSERT_NO_FATAL_FAILURE(LogInAndLoad(w));
    // A reply timeout of 1 s makes the paused server's silence end the load quickly. The cast
    // holds because these windows were built on a TTlsConnection.
    static_cast<TTlsConnection&>(w.dm.DBCON()).setReplyTimeout(1000);
    dialogs->clear();

    // The load runs into a server that no longer answers; its records must survive until the
    // handler has reported the error.
    ASSERT_TRUE(server.pause(true));
    // The server is continued only after the press returns, so the load has met a server that does
    // not answer.
    w.button("btCONNECT")->click();
    server.pause(false);
    ASSERT_TRUE(WaitFor([&] { return w.connectCaption() == QStringLiteral("連線上網"); }));
    ExpectDisconnected(w);
    QStringList texts;
    for (const auto& shown : dialogs->shown())
        texts << shown.message.text;
    // At least two messages: the one before last must report the statement's unknown result, and
    // the last the missing reply.
    ASSERT_GE(texts.size(), 2) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts[texts.size() - 2].contains(QStringLiteral("result is unknown")))
        << texts.join("\n").toStdString();
    EXPECT_TRUE(texts.last().startsWith(QStringLiteral("伺服器沒有在時限內回應")))
        << texts.last().toStdString();
}

// The link breaks while a load reads its rows: with the rows' statements sent ahead the load ends
// with the same messages as when it reads them one at a time, and the window goes back as after
// "結 束 連 線" either way.
TEST(ConnectionLostTest, ALinkLostInTheMiddleOfALoadEndsItAsOneByOne) {
    ChildServer server;
    ASSERT_TRUE(server.problem.isEmpty()) << server.problem.toStdString();
    // Indexed by the bool ahead: said[true] collects the messages with read-ahead and said[false]
    // those read one by one.
    QStringList said[2];
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "sent ahead" : "one by one");
        TScopedScriptedDialogs dialogs;
        // A proxy between client and server counts the bytes the server sends, so the link can be
        // cut at a chosen point.
        bench::LatencyProxy proxy(server.port, 0);
        Windows w(
            std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), proxy.port(), server.certificate));
        w.dm.DBCON().setReadAheadEnabled(ahead);
        ASSERT_NO_FATAL_FAILURE(LogInAndLoad(w));
        // The bytes of one load; the link is cut when the next load has had four fifths of them,
        // while its rows are read.
        const qint64 before = proxy.serverBytes();
        w.main.btCONNECTClick();
        // load is the server's byte count for one whole load. For example, 10000 bytes puts the
        // cut 8000 bytes into the next load, while its rows are being read.
        const qint64 load = proxy.serverBytes() - before;
        dialogs->clear();
        proxy.dropAfterServerBytes(proxy.serverBytes() + load * 4 / 5);
        w.button("btCONNECT")->click();
        ASSERT_TRUE(WaitFor([&] { return w.connectCaption() == QStringLiteral("連線上網"); }));
        ExpectDisconnected(w);
        for (const auto& shown : dialogs->shown())
            said[ahead]
                << QString(shown.message.text).replace(QString::number(proxy.port()), QStringLiteral("PORT"));
    }
    // One by one must end with an unknown result, and read-ahead must show the very same messages
    // in the same order.
    ASSERT_FALSE(said[false].isEmpty());
    EXPECT_TRUE(said[false].join(u'\n').contains(QStringLiteral("result is unknown")))
        << said[false].join(u'\n').toStdString();
    EXPECT_EQ(said[true], said[false]);
}

// A logged-in window showing CS__ in the design semester 115-2, ready for the load phase.
void ReadyToLoad(test::LoggedInWindow& rig) {
    // The caption and the design semester are set by hand as a login would leave them, so the next
    // press of the connect button loads.
    test::Find<QPushButton>(*rig.main, "btCONNECT")->setText(QStringLiteral("載入資料"));
    test::Find<QLineEdit>(*rig.main, "edSYEAR")->setText(QStringLiteral("115"));
    test::Find<QLineEdit>(*rig.main, "edSEME")->setText(QStringLiteral("2"));
    test::Find<QLineEdit>(*rig.main, "edcrsyear")->setText(QStringLiteral("115"));
    rig.selectDepartment(QStringLiteral("CS__"));
    // The change handler is called directly after selectDepartment, as the combo box's signal
    // would.
    rig.main->cbLoginDepIDChange();
}

TEST(DisconnectTest, EndingTheConnectionAsksThenEmptiesTheWindowWithoutSendingAnything) {
    TScopedScriptedDialogs dialogs;
    test::LoggedInWindow rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    ReadyToLoad(rig);
    main.btCONNECTClick();
    ASSERT_GT(main.CourseGrid().RowCount(), 2);
    // recorder and dialogs are cleared, so only what the disconnect sends and shows is checked.
    rig.recorder->clear();
    dialogs->clear();

    // Answering NO keeps everything: the connection stays active and the grid keeps its rows.
    dialogs->setNextAnswer(QStringLiteral("NO"));
    main.button6Click();
    EXPECT_TRUE(rig.dm->DBCON().isActive());
    EXPECT_GT(main.CourseGrid().RowCount(), 2);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("您確定要中斷連線 ?"));
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("確認"));

    dialogs->setNextAnswer(QStringLiteral("YES"));
    main.button6Click();
    // Three messages in all: the first question, the second question and the notice that the link
    // is cut.
    ASSERT_EQ(dialogs->shown().size(), 3);
    EXPECT_EQ(dialogs->last().message.text,
              QStringLiteral("網路連結已切斷, 若您還要使用本系統,\n\r\n\r請再按一次'連線上網'鍵,重新上網!!"));
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("已斷線"));
    EXPECT_FALSE(rig.dm->DBCON().isActive());
    EXPECT_EQ(test::Find<QComboBox>(main, "cbLoginDepID")->count(), 0);
    EXPECT_EQ(main.CourseGrid().RowCount(), 2);
    EXPECT_EQ(test::Find<QPushButton>(main, "btCONNECT")->text(), QStringLiteral("連線上網"));
    EXPECT_TRUE(test::Find<QLabel>(main, "lbLoadStatus")->text().isEmpty());
    // The recorder got no batch, so disconnecting sent nothing to the database.
    EXPECT_TRUE(rig.recorder->batches().isEmpty()) << rig.recorder->batches().join("\n---\n").toStdString();
    // Closing on purpose is no lost connection: nothing more is said once events are served.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs->shown().size(), 3);

    // The connect button's next press is a new login.
    int logins = 0;
    // showLogin is replaced by a counter, so the test sees the press ask for a login without
    // running one.
    main.showLogin = [&logins] {
        ++logins;
        return LoginResult{};
    };
    main.btCONNECTClick();
    EXPECT_EQ(logins, 1);
}

TEST(StatusLineTest, TellsWhatWasLoadedAndAnEmptySemester) {
    TScopedScriptedDialogs dialogs;
    test::LoggedInWindow rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    auto* status = test::Find<QLabel>(main, "lbLoadStatus");
    ReadyToLoad(rig);
    EXPECT_TRUE(status->text().isEmpty());
    main.btCONNECTClick();
    // Counting starts after the header row; only rows with a subject count, and the status line's
    // total must equal this sum.
    int offerings = 0;
    for (int row = 1; row < main.CourseGrid().RowCount(); ++row)
        offerings += main.CourseGrid().RowSubject(row) ? 1 : 0;
    ASSERT_GT(offerings, 0);
    const QString loaded = status->text();
    const QString department = test::Find<QComboBox>(main, "cbLoginDepID")->currentText();
    EXPECT_TRUE(loaded.startsWith(department)) << loaded.toStdString();
    EXPECT_TRUE(loaded.contains(QStringLiteral("115 學年度第 2 學期"))) << loaded.toStdString();
    EXPECT_TRUE(loaded.contains(QStringLiteral("共 %1 筆開課資料").arg(offerings))) << loaded.toStdString();
    // The load time is shown with two decimals, for example "載入 0.42 秒".
    EXPECT_TRUE(loaded.contains(QRegularExpression(QStringLiteral("載入 \\d+\\.\\d\\d 秒"))));

    test::Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("90"));
    main.btCONNECTClick();
    // A year with no offerings leaves only the empty row, and the status line says so instead of
    // giving a count.
    EXPECT_EQ(main.CourseGrid().RowCount(), 2); // the described empty row
    EXPECT_TRUE(status->text().contains(QStringLiteral("90 學年度第 2 學期：沒有開課資料")))
        << status->text().toStdString();
}

// Every visible control of the two bars, in window coordinates.
QList<std::pair<QWidget*, QRect>> BarControls(QWidget& window) {
    // Keeps only buttons, combo boxes, line edits and labels of Panel3 and paBottom that are
    // visible within the window. Their rectangles are mapped to window coordinates, so controls of
    // both bars can be compared.
    QList<std::pair<QWidget*, QRect>> controls;
    for (const char* bar : {"Panel3", "paBottom"}) {
        for (QWidget* widget : test::Find<QWidget>(window, bar)->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&window) ||
                !(qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                  qobject_cast<QLineEdit*>(widget) || qobject_cast<QLabel*>(widget)))
                continue;
            // Widgets inside a combo box are skipped, so a combo box's own parts do not count as
            // overlapping it.
            if (widget->parentWidget() && qobject_cast<QComboBox*>(widget->parentWidget())) continue;
            controls.append({widget, QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())});
        }
    }
    return controls;
}

TEST(BarsTest, EveryControlFitsWithoutOverlapAt1024x768) {
    TScopedScriptedDialogs dialogs;
    // A fake connection is enough here, because only the layout is checked.
    TDM dm(std::make_unique<test::TFakeConnection>());
    TfrmKURSPLAN window(dm);
    // The widest case: the curriculum office's buttons and check box shown as well, and the editor
    // open below the grid.
    for (const char* name : {"bbADDNEW", "bbINSPECTION", "cbSaveAs", "paContainer"})
        test::Find<QWidget>(window, name)->setVisible(true);
    // The window is shown, so its layouts run and the sizes read below are real.
    window.show();
    // 1024x768 is the smallest size to fit; 1920x1080 checks that the same rules hold at a wide
    // size.
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        window.resize(size);
        // Events are processed, so the layout settles before any geometry is read.
        QCoreApplication::processEvents();
        // If the window's minimum size is larger than the target, resize() cannot reach it, and
        // the test stops here.
        ASSERT_EQ(window.size(), size) << "the window cannot be made that small";
        const auto controls = BarControls(window);
        // Needing at least 20 controls keeps a hidden or empty bar from passing.
        ASSERT_GE(controls.size(), 20);
        for (int i = 0; i < controls.size(); ++i) {
            const auto& [widget, rect] = controls[i];
            // An unnamed control is named by its label text in the failure messages.
            const std::string name = widget->objectName().isEmpty()
                                         ? qobject_cast<QLabel*>(widget)->text().toStdString()
                                         : widget->objectName().toStdString();
            EXPECT_TRUE(window.rect().contains(rect)) << name << " at " << size.width();
            EXPECT_GE(rect.width(), widget->minimumSizeHint().width())
                << name << " squeezed at " << size.width();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                // Buttons must get their full preferred width, so no caption is clipped; other
                // controls only need their minimum width.
                EXPECT_GE(rect.width(), button->sizeHint().width()) << name << " cut off at " << size.width();
            }
            // Starting j at i+1 checks each pair once.
            for (int j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(rect.intersects(controls[j].second))
                    << name << " overlaps " << controls[j].first->objectName().toStdString() << " at "
                    << size.width();
        }
    }
}

TEST(TranslationsTest, QtsOwnButtonsSpeakTraditionalChinese) {
    // The running application must be a TApplication, which offers InstallQtTranslations.
    auto* app = dynamic_cast<TApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // The failure text names the system package that holds Qt's translation files.
    ASSERT_TRUE(app->InstallQtTranslations()) << "install qt6-translations-l10n";
    QMessageBox box(QMessageBox::Question, QStringLiteral("訊息"), QStringLiteral("確定要結束程式嗎?"),
                    QMessageBox::Yes | QMessageBox::No);
    // Only the start of each caption is compared, so text after the word does not matter.
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("是")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("否")));
}

} // namespace
} // namespace dudodu
