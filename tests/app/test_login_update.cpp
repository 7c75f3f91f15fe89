// The update window: the updater's settings, the download from a local HTTP server, starting the
// updater and ending the program, whatever happens.
#include "app/UpdateProgForm.h"
#include "base/ScriptedDialogs.h"
#include "common/FindControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace dudodu {
namespace {

// An HTTP server on the loopback address answering GET requests: the updater under /upd/, 404 for
// everything else. A request larger than a few kilobytes is cut off.
class TestHttpServer : public QObject {
  public:
    // Bytes are collected per socket across readyRead signals. Once a socket's buffer goes past
    // this limit, the connection is aborted and gets no reply.
    static constexpr int kMaxRequest = 8192;

    // The bytes served for the updater path. No other path gets them.
    QByteArray body;
    // The target path of each complete request, in the order the requests arrived.
    QStringList paths;
    // The value of every Accept header seen, across all requests.
    QStringList accepts;
    // Called after a request is parsed and before the reply is written, so a test can capture
    // state at the moment of the download.
    std::function<void()> onRequest;

    bool listen() {
        // Each accepted socket is parented to this object, so it is destroyed with the server.
        // Serving runs on every readyRead because a request may arrive in several chunks.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
        // Port 0 lets the system choose a free port, and baseUrl reads that port back. Call listen
        // before baseUrl.
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/upd/").arg(m_server.serverPort()); }

  private:
    void serve(QTcpSocket* socket) {
        // operator[] creates an empty buffer the first time a socket is seen.
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (request.size() > kMaxRequest) {
            socket->abort();
            return;
        }
        // Nothing is answered until the blank line that ends the headers has arrived. Any body
        // after the headers is ignored.
        const int end = request.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QList<QByteArray> lines = request.left(end).split('\n');
        // For "GET /upd/txupdater.exe HTTP/1.1" the second word is the path. A first line without
        // a second word gives an empty path through value(), and that path then gets a 404.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        const QString path = QString::fromLatin1(first.value(1));
        paths << path;
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("accept:")) accepts << QString::fromLatin1(line.mid(7).trimmed());
        if (onRequest) onRequest();
        // Only this exact path is served. Any other folder or file gets a 404 with a short body.
        const bool found = path == QLatin1String("/upd/txupdater.exe");
        const QByteArray content = found ? body : QByteArray("not here");
        // The body is delimited by Content-Length, and the server closes the connection once the
        // reply is written.
        socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                      QByteArray("Content-Type: application/octet-stream\r\nContent-Length: ") +
                      QByteArray::number(content.size()) + "\r\nConnection: close\r\n\r\n" + content);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

// The updater's settings as this test reads them back.
QStringList RegistryValues() {
    // Opens the same organization and application names under which the updater's settings are
    // kept. After the setPath in SetUp, this is the test's folder. The values come back in a fixed
    // order (URL, local path, program name), and a missing value comes back empty.
    QSettings registry(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VELM"),
                       QStringLiteral("TXupdater"));
    return {registry.value(QStringLiteral("TX URL")).toString(),
            registry.value(QStringLiteral("local path")).toString(),
            registry.value(QStringLiteral("program name")).toString()};
}

class UpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(configDir.isValid() && programDir.isValid());
        // The user's settings (the registry on Windows) go to the test's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir.path());
        ASSERT_TRUE(server.listen());
        // 5000 filler bytes plus the 10 bytes of "MZ-updater" make 5010 bytes, the count the
        // successful case expects in the label.
        server.body = QByteArray(5000, 'x') + QByteArray("MZ-updater");
        window.setProgramPath(QDir(programDir.path()).filePath(QStringLiteral("kursplan_proj.exe")));
        // Ending the program is replaced by a counter, so the test process keeps running and the
        // tests can check for exactly one end.
        window.exitProgram = [this] { ++ends; };
    }
    QString updaterPath() const { return QDir(programDir.path()).filePath(QStringLiteral("txupdater.exe")); }
    // A port on which nothing listens.
    static quint16 closedPort() {
        QTcpServer probe;
        // The probe's port was free a moment ago, and it closes again when the probe is destroyed
        // on return.
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    TScopedScriptedDialogs dialogs;
    QTemporaryDir configDir;
    QTemporaryDir programDir;
    TestHttpServer server;
    // Used by the single-run tests. The looping tests build their own window for each case.
    Tf_update_prog window;
    int ends = 0;
};

TEST_F(UpdateTest, DownloadsTheUpdaterRecordsItsSettingsFirstStartsItAndEnds) {
    struct Case {
        const char* name;
        QString baseUrl; // empty: the test server's updater folder
        bool earlierUpdater;
        QString label;
        bool started;
    };
    // "/elsewhere/" keeps the server's host and port but replaces the /upd/ folder, so the request
    // reaches the server and gets a 404.
    const Case cases[] = {
        {"downloaded", {}, false, "Received 5010 bytes, OK !", true},
        {"not found", "/elsewhere/", false, "Failed : 無法讀取！", false},
        {"connection refused", QStringLiteral("http://127.0.0.1:%1/upd/").arg(closedPort()), false,
         "Failed : 無法讀取！", false},
        // A failed download leaves an updater fetched before intact, and that one is started.
        {"not found, earlier updater kept", "/elsewhere/", true, "Failed : 無法讀取！", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the updater left by the previous case, so only earlierUpdater puts one in place.
        QFile::remove(updaterPath());
        // Each case gets its own settings folder, so values written by an earlier case cannot
        // satisfy this case's checks.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir(configDir.path()).filePath(QLatin1String(c.name)));
        if (c.earlierUpdater) {
            QFile earlier(updaterPath());
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier updater");
        }
        Tf_update_prog update;
        update.setProgramPath(window.programPath());
        int updateEnds = 0;
        update.exitProgram = [&] { ++updateEnds; };
        // An empty base means the server's URL. A base starting with '/' replaces only the folder
        // part. Any other base, such as the refused port, is used as it stands.
        update.setUpdate(c.baseUrl.isEmpty() ? server.baseUrl()
                         : c.baseUrl.startsWith(QLatin1Char('/'))
                             ? server.baseUrl().replace(QStringLiteral("/upd/"), c.baseUrl)
                             : c.baseUrl,
                         QString(), QString());
        QStringList atRequest;
        // Captures the settings at the moment the server sees the request, which shows they were
        // written before the download started.
        server.onRequest = [&] { atRequest = RegistryValues(); };
        dialogs->clear();
        // Counted before the click, so the request checks below run only for cases that reached
        // the server. The refused connection never does.
        const int requests = int(server.paths.size());

        update.bbUPDATEClick();

        // The program name expected is the file name from programPath, and the path is expected
        // with native separators.
        const QStringList expected = {update.baseUrl(), QDir::toNativeSeparators(update.programPath()),
                                      QStringLiteral("kursplan_proj.exe")};
        EXPECT_EQ(RegistryValues(), expected);
        if (server.paths.size() > requests) {
            EXPECT_EQ(atRequest, expected); // written before the download
            EXPECT_EQ(server.accepts.last(), QStringLiteral("text/html, */*"));
        }
        EXPECT_EQ(test::Find<QLabel>(update, "lbINFO")->text(), c.label);
        EXPECT_TRUE(test::Find<QPushButton>(update, "bbUPDATE")->isEnabled());
        EXPECT_TRUE(dialogs->shown().isEmpty());
        if (c.started) {
            ASSERT_EQ(dialogs->startedPrograms().size(), 1);
            EXPECT_EQ(dialogs->startedPrograms()[0], QStringList({updaterPath()}));
        } else {
            EXPECT_TRUE(dialogs->startedPrograms().isEmpty());
            // A failed download with no earlier updater must leave no file at the updater's path.
            EXPECT_FALSE(QFileInfo::exists(updaterPath())); // no empty or partial file left behind
        }
        QFile file(updaterPath());
        if (c.started && file.open(QIODevice::ReadOnly)) {
            // A failed download must leave the earlier file's contents unchanged. A successful one
            // must hold exactly the served body.
            EXPECT_EQ(file.readAll(), c.earlierUpdater ? QByteArray("earlier updater") : server.body);
        }
        EXPECT_EQ(updateEnds, 1);
    }
    // The first request over all the cases comes from the successful download and must use the
    // updater path.
    EXPECT_EQ(server.paths.value(0), QStringLiteral("/upd/txupdater.exe"));
}

TEST_F(UpdateTest, AnUnwritableProgramFolderIsReportedAndTheProgramEnds) {
    // The program's "folder" is a file, so nothing can be written there (whoever runs the test).
    const QString notAFolder = QDir(programDir.path()).filePath(QStringLiteral("bin"));
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    window.setProgramPath(QDir(notAFolder).filePath(QStringLiteral("kursplan_proj.exe")));
    window.setUpdate(server.baseUrl(), QString(), QString());
    window.bbUPDATEClick();

    EXPECT_EQ(test::Find<QLabel>(window, "lbINFO")->text(), QStringLiteral("Failed : 無法寫入！"));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->last().message.text.contains(
        QDir::toNativeSeparators(QDir(notAFolder).filePath(QStringLiteral("txupdater.exe")))));
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("錯誤"));
    // Writing is checked before any download, so the server sees no request.
    EXPECT_TRUE(server.paths.isEmpty());
    EXPECT_TRUE(dialogs->startedPrograms().isEmpty());
    // The settings are still written, even though the program's folder cannot be written.
    EXPECT_EQ(RegistryValues().value(2), QStringLiteral("kursplan_proj.exe"));
    EXPECT_EQ(ends, 1);
}

TEST_F(UpdateTest, SettingsThatCannotBeWrittenEndTheProgramWithoutADownload) {
    // A file where the settings folder should be.
    QFile blocker(QDir(configDir.path()).filePath(QStringLiteral("VELM")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    window.setUpdate(server.baseUrl(), QString(), QString());
    window.bbUPDATEClick();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("無法建立registry key,更新失敗!"));
    EXPECT_TRUE(server.paths.isEmpty());
    EXPECT_TRUE(dialogs->startedPrograms().isEmpty());
    // Even without settings or a download, the program ends exactly once.
    EXPECT_EQ(ends, 1);
}

TEST_F(UpdateTest, ClosingTheWindowInAnyWayEndsTheProgramOnce) {
    struct Case {
        const char* name;
        std::function<void(Tf_update_prog&)> close;
    };
    // The exit button, the title-bar close and Escape (reject) must each hide the window and end
    // the program exactly once.
    const Case cases[] = {
        {"結束程式", [](Tf_update_prog& w) { test::Find<QPushButton>(w, "BitBtn2")->click(); }},
        {"title bar", [](Tf_update_prog& w) { w.close(); }},
        {"Escape", [](Tf_update_prog& w) { w.reject(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tf_update_prog update;
        int updateEnds = 0;
        update.exitProgram = [&] { ++updateEnds; };
        update.show();
        c.close(update);
        EXPECT_FALSE(update.isVisible());
        EXPECT_EQ(updateEnds, 1);
    }
    // The fixture's window was never shown or used, so these check its initial titles and its
    // empty info label.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("檔案更新"));
    EXPECT_EQ(test::Find<QPushButton>(window, "BitBtn2")->text(), QStringLiteral("結束程式"));
    EXPECT_EQ(test::Find<QPushButton>(window, "bbUPDATE")->text(), QStringLiteral("開始更新"));
    EXPECT_TRUE(test::Find<QLabel>(window, "lbINFO")->text().isEmpty());
}

} // namespace
} // namespace dudodu
