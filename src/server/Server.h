// dudodu-server's listener: accepts TLS 1.2+ connections and spreads their sessions over a few I/O
// threads; logins and batches run on one BatchPool of about as many threads as cores. Connections
// that have not logged in yet (in their handshake or before their login) have a limit of their own
// and one per address, so that they can neither fill the server nor stop it from accepting.
#pragma once

#include "server/AccountSessions.h"
#include "server/ConnectionShelf.h"
#include "server/LoginService.h"
#include "server/LoginThrottle.h"
#include "server/ServerConfig.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <memory>
#include <vector>

class QSslSocket;

namespace dudodu::server {

class AuditLog;
class BatchPool;
class ServerLog;
class SessionHost;

class Server : public QObject {
    Q_OBJECT
  public:
    Server(ServerConfig config, ServerLog& log, QObject* parent = nullptr);
    ~Server() override;

    // Loads the certificate and key and starts listening; false with the reason otherwise.
    bool start(QString* error);
    // Stops listening and ends every session.
    void stop();
    quint16 port() const { return m_listener.serverPort(); }
    // Thread-safe: the embedded engine's connections the sessions hold now, in use or idle.
    int sharedConnections() const { return m_shelf.connections(); }
    int sessionCount() const { return m_sessionCount; }
    // Connections in their handshake or not logged in yet.
    int pendingLoginCount() const { return m_pendingLogins; }
    LoginThrottle& throttle() { return m_throttle; }

  signals:
    void sessionCountChanged(int count);

  private:
    struct IoThread {
        QThread thread;
        std::unique_ptr<SessionHost> host;
        int sessions = 0;
    };

    // Accepts TCP connections; the TLS handshake is the server's own business (Server::incoming),
    // so that a connection failing or dropping in it cannot hold up the ones after it.
    class Listener : public QTcpServer {
      public:
        explicit Listener(Server* server) : QTcpServer(server), m_server(server) {}

      protected:
        void incomingConnection(qintptr descriptor) override { m_server->incoming(descriptor); }

      private:
        Server* m_server;
    };

    void incoming(qintptr descriptor);
    void handshakeEnded(QSslSocket* socket, const QString& failure);
    void expireHandshakes();
    void adopt(QSslSocket* socket);
    void releasePending(const QHostAddress& address);
    void sessionLoggedIn(IoThread* io, quint64 generation, const QHostAddress& address);
    void sessionGone(IoThread* io, quint64 generation, bool loggedIn, const QHostAddress& address);

    ServerConfig m_config;
    ServerLog& m_log;
    LoginThrottle m_throttle;
    ConnectionShelf m_shelf{m_config.maxBatchesPerAccount};
    LoginService m_login{m_config, m_throttle, m_log, &m_shelf};
    AccountSessions m_accounts{m_config.maxSessionsPerAccount};
    Listener m_listener; // a child, so that it follows the server into another thread
    QSslConfiguration m_ssl;
    QHash<QSslSocket*, QDeadlineTimer> m_handshakes; // sockets in their handshake (children)
    QTimer m_handshakeSweep;
    QHash<QHostAddress, int> m_pendingByAddress; // connections not logged in, per address
    int m_pendingLogins = 0;
    std::unique_ptr<BatchPool> m_pool;
    std::unique_ptr<AuditLog> m_audit;
    std::vector<std::unique_ptr<IoThread>> m_io;
    int m_sessionCount = 0;
    quint64 m_generation = 0; // news of sessions from before the last stop() is ignored
};

} // namespace dudodu::server
