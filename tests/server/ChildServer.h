// The dudodu-server binary in a child process, on a copy of the demo database, listening on a free
// loopback port: for tests that kill it, signal it or limit its memory.
#pragma once

#include "ServerFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <functional>

namespace dudodu::test {

// The dudodu-server binary on a copy of the demo database, listening on a free loopback port.
class ChildServer {
  public:
    ChildServer() {
        folder = m_dir.filePath(QStringLiteral("db"));
        certificate = m_dir.filePath(QStringLiteral("server.crt"));
        if (!QDir().mkpath(folder) || !copyDemoDatabase(folder, &error)) return;
        server::makeSelfSignedCertificate(certificate, m_dir.filePath(QStringLiteral("server.key")), {}, 30,
                                          &error);
    }
    ~ChildServer() {
        if (m_child.state() != QProcess::NotRunning) {
            m_child.terminate();
            if (!m_child.waitForFinished(10000)) m_child.kill();
            m_child.waitForFinished(5000);
        }
    }

    // Starts the server (again) with the extra [server] settings; false with error set on failure.
    // inChild runs in the child before the program starts (a resource limit, say).
    bool start(const QList<std::pair<QString, QVariant>>& settings = {},
               const std::function<void()>& inChild = {}) {
        if (!error.isEmpty()) return false;
        const QString configFile = m_dir.filePath(QStringLiteral("server.ini"));
        const QString logFile = m_dir.filePath(QStringLiteral("server.log"));
        QFile::remove(logFile);
        {
            QSettings ini(configFile, QSettings::IniFormat);
            ini.clear();
            ini.setValue(QStringLiteral("server/listen"), QStringLiteral("127.0.0.1"));
            ini.setValue(QStringLiteral("server/port"), 0);
            ini.setValue(QStringLiteral("server/certificate"), certificate);
            ini.setValue(QStringLiteral("server/key"), m_dir.filePath(QStringLiteral("server.key")));
            ini.setValue(QStringLiteral("server/log"), logFile);
            for (const auto& [key, value] : settings)
                ini.setValue(QStringLiteral("server/") + key, value);
            ini.setValue(QStringLiteral("database/folder"), folder);
        }
        port = 0;
        m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_child.setChildProcessModifier(inChild ? inChild : std::function<void()>([] {}));
        m_child.start(QStringLiteral(DUDODU_SERVER_BINARY), {QStringLiteral("--config"), configFile});
        if (!m_child.waitForStarted(10000)) {
            error = m_child.errorString();
            return false;
        }
        // The server writes its port into the log once it listens.
        static const QRegularExpression listening(QStringLiteral("listening addr=127\\.0\\.0\\.1:(\\d+)"));
        QElapsedTimer clock;
        clock.start();
        while (port == 0 && clock.elapsed() < 20000 && m_child.state() == QProcess::Running) {
            QFile log(logFile);
            if (log.open(QIODevice::ReadOnly)) {
                const QRegularExpressionMatch match = listening.match(QString::fromUtf8(log.readAll()));
                if (match.hasMatch()) port = quint16(match.captured(1).toUInt());
            }
            if (port == 0) QThread::msleep(20);
        }
        if (port == 0) error = QStringLiteral("dudodu-server did not start listening");
        return port != 0;
    }

    qint64 pid() const { return m_child.processId(); }
    void waitUntilGone() { m_child.waitForFinished(20000); }
    // Waits up to ms for the child to end; true when it has.
    bool waitForExit(int ms) {
        return m_child.waitForFinished(ms) || m_child.state() == QProcess::NotRunning;
    }
    bool running() const { return m_child.state() != QProcess::NotRunning; }
    QString log() const {
        QFile file(m_dir.filePath(QStringLiteral("server.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A logged-in office connection (the curriculum office may write every table used here).
    std::unique_ptr<TTlsConnection> connect() const { return connectAs(QStringLiteral("office")); }
    // A connection logged in as a demo account, or nullptr.
    std::unique_ptr<TTlsConnection> connectAs(const QString& account) const {
        auto connection = std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), port, certificate);
        if (!openAndWait(*connection, account, kDemoPassword)) return nullptr;
        return connection;
    }

    QString folder, certificate, error;
    quint16 port = 0;

  private:
    QTemporaryDir m_dir;
    QProcess m_child;
};

} // namespace dudodu::test
