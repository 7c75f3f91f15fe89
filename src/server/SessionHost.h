#pragma once

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QSslSocket;

namespace dudodu::accounts {
class AccountStore;
}

namespace dudodu::server {

class Session;
struct SessionContext;

// The sessions of one I/O thread. Jobs finished on the pool hand their results back through its
// mailbox; a result for a session that has ended meanwhile is dropped.
class SessionHost : public QObject {
    Q_OBJECT
  public:
    using Done = std::function<void(Session&)>;
    // How often the accounts of the open sessions are checked against the account store.
    static constexpr int kAccountCheckMs = 1000;

    SessionHost();
    ~SessionHost() override;

    // On the host's thread: serves a connection whose socket already belongs to this thread.
    void adopt(QSslSocket* socket, const SessionContext& context);
    // On the host's thread: ends every session ("server stopping").
    void closeAll();
    // Thread-safe: runs done on the session, on the host's thread.
    void post(quint64 session, Done done);

  signals:
    // A session from address has logged in.
    void sessionLoggedIn(const QHostAddress& address);
    // A session has ended and is gone; loggedIn tells whether it had logged in.
    void sessionGone(bool loggedIn, const QHostAddress& address);

  private:
    struct Peer {
        QHostAddress address;
        bool loggedIn = false;
    };

    void deliver();
    void remove(quint64 id);
    void checkAccounts();

    struct Entry {
        std::unique_ptr<Session> session;
        Peer peer;
    };
    std::unordered_map<quint64, Entry> m_sessions; // one look-up per result delivered
    QMutex m_mutex;
    std::vector<std::pair<quint64, Done>> m_mailbox;
    QTimer* m_accountCheck;
    QString m_accountsFolder;
    std::unique_ptr<accounts::AccountStore> m_store;
    // The store's data version at the last check that read every session's stamp.
    std::optional<qint64> m_checkedVersion;
};

} // namespace dudodu::server
