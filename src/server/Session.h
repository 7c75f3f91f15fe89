// One client's session: login first, then batches, each run and answered in turn (a client may send
// several ahead of their replies, within limits). Its
// socket is served by one of the server's I/O threads, next to many other sessions; the login check
// and the batches run on the shared BatchPool, so that a long batch (or one waiting for a writer's
// lock) holds up neither the I/O thread nor the other sessions.
#pragma once

#include "db/Protocol.h"

#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QSslSocket;

namespace dudodu::accounts {
class AccountStore;
}

namespace dudodu::server {

class AuditLog;
class AccountSessions;
class Backend;
class BatchPool;
class LoginService;
class ServerLog;
class SessionHost;
struct LoginOutcome;
struct ServerConfig;

// What every session shares; owned by the server and outliving its sessions.
struct SessionContext {
    const ServerConfig* config = nullptr;
    LoginService* login = nullptr;
    ServerLog* log = nullptr;
    BatchPool* pool = nullptr;
    AuditLog* audit = nullptr; // every batch that writes is recorded here (none: not recorded)
    AccountSessions* accounts = nullptr;
};

class Session : public QObject {
    Q_OBJECT
  public:
    // Requests larger than this are refused before the login (a login is small).
    static constexpr qsizetype kLoginFrameBytes = 64 * 1024;
    // A client that lets this much of its replies pile up unread is cut off.
    static constexpr qint64 kMaxUnsentBytes = 256 * 1024 * 1024;

    // Replies of jobs come back through host, which finds the session by id.
    Session(std::unique_ptr<QSslSocket> socket, const SessionContext& context, SessionHost* host, quint64 id);
    ~Session() override;

    void start();
    bool loggedIn() const { return m_backend != nullptr; }
    // The account as the login named it (empty before).
    const QString& account() const { return m_account; }
    // Ends a logged-in session whose account was disabled or got a new password since its login:
    // stamp is the account's credential stamp now (nothing when the store could not be read).
    void checkCredential(const std::optional<QString>& stamp);

  signals:
    void finished();

  private:
    void onReadyRead();
    // Decodes and handles the buffered requests until one is running in the pool.
    void serveBuffer();
    // Requests buffered and not yet started (the last may be incomplete).
    int requestsWaiting() const;
    void handle(protocol::Message&& message);
    // A logged-in session's request frame: decoded, and its batch run, on the pool.
    void execute(QByteArray frame);
    // The pool found the frame bad or not a batch: the session ends with the reason.
    void frameRefused(const QString& reason);
    void login(const protocol::LoginRequest& request);
    void loginDone(LoginOutcome& outcome);
    // A batch's encoded reply is back from the pool.
    void replyDone(const QByteArray& frame);
    void send(const protocol::Message& message);
    void sendFrame(const QByteArray& frame);
    // Runs job on the pool; done then runs on this session's thread, unless the session is gone.
    // True when the job has to wait for a thread of the pool. group: the pool's limit per account.
    bool runInPool(std::function<std::function<void(Session&)>()> job, const QString& group = {});
    // Ends the session once: logs why, tells the peer (when it should know) and disconnects.
    void end(const QString& reason, bool tellPeer, bool isError);
    QString who() const;

    std::unique_ptr<QSslSocket> m_socket;
    SessionContext m_context;
    SessionHost* m_host;
    quint64 m_id;
    QString m_address;
    QString m_account;
    QString m_stamp;                    // the account's credential stamp at login
    QString m_kind;                     // the kind of user, as the audit names it
    QStringList m_departments;          // whose rows it may change (empty: any)
    QString m_accountKey;               // set while the session counts among its account's
    std::shared_ptr<Backend> m_backend; // set once logged in; a running batch holds it too
    QByteArray m_buffer;
    QTimer m_timeout;          // the login or idle limit; looks at m_busy and m_lastReply when it fires
    QElapsedTimer m_lastReply; // since the last reply (or the login)
    QElapsedTimer m_clock;
    qint64 m_requests = 0;
    bool m_ended = false;
    bool m_busy = false; // a job of this session is queued or running
    bool m_serving = false;
    // Set once the session has ended: its jobs still waiting in the pool do not start.
    std::shared_ptr<std::atomic<bool>> m_gone = std::make_shared<std::atomic<bool>>(false);
};

} // namespace dudodu::server
