#include "server/SessionHost.h"

#include "accounts/AccountStore.h"
#include "server/ServerConfig.h"
#include "server/Session.h"

#include <QHash>
#include <QSslSocket>
#include <atomic>

namespace dudodu::server {

SessionHost::SessionHost() : m_accountCheck(new QTimer(this)) {
    connect(m_accountCheck, &QTimer::timeout, this, &SessionHost::checkAccounts);
}

SessionHost::~SessionHost() = default;

void SessionHost::checkAccounts() {
    if (m_sessions.empty()) return;
    if (!m_store || !m_store->openError().isEmpty()) {
        m_store = accounts::AccountStore::open(m_accountsFolder);
        m_checkedVersion.reset();
    }
    if (!m_store->openError().isEmpty()) return; // sessions are not ended for a store that cannot be read
    // Nothing written to the store since the last whole check, and no login since: every session's
    // credential is as it was then. This runs on the thread that serves the sockets, every second.
    const std::optional<qint64> version = m_store->dataVersion();
    if (version && version == m_checkedVersion) return;
    // The sessions of one account share its stamp: one look-up per account, not per session.
    QHash<QString, std::optional<QString>> stamps;
    bool complete = true;
    for (auto& entry : m_sessions) {
        Session& session = *entry.second.session;
        if (!session.loggedIn()) continue;
        auto stamp = stamps.find(session.account());
        if (stamp == stamps.end())
            stamp = stamps.insert(session.account(), m_store->credentialStamp(session.account()));
        complete = complete && stamp->has_value();
        session.checkCredential(*stamp);
    }
    m_checkedVersion = complete ? version : std::nullopt;
}

void SessionHost::adopt(QSslSocket* socket, const SessionContext& context) {
    if (m_accountsFolder.isEmpty()) {
        m_accountsFolder = context.config->accountsFolder;
        m_accountCheck->start(kAccountCheckMs);
    }
    // Numbered across all I/O threads: the audit log tells sessions apart by their numbers.
    static std::atomic<quint64> nextId{1};
    const quint64 id = nextId.fetch_add(1, std::memory_order_relaxed);
    auto session = std::make_unique<Session>(std::unique_ptr<QSslSocket>(socket), context, this, id);
    // Queued: a session is not deleted inside its own signal.
    connect(session.get(), &Session::finished, this, [this, id] {
        QMetaObject::invokeMethod(
            this, [this, id] { remove(id); }, Qt::QueuedConnection);
    });
    Session* started = session.get();
    m_sessions.emplace(id, Entry{std::move(session), Peer{socket->peerAddress(), false}});
    started->start();
}

void SessionHost::closeAll() {
    m_accountCheck->stop(); // on its own thread, before the host leaves it
    auto sessions = std::move(m_sessions);
    m_sessions.clear();
    for (auto& entry : sessions) {
        entry.second.session.reset();
        emit sessionGone(entry.second.peer.loggedIn, entry.second.peer.address);
    }
}

void SessionHost::remove(quint64 id) {
    const auto found = m_sessions.find(id);
    if (found == m_sessions.end()) return;
    const Peer peer = found->second.peer;
    m_sessions.erase(found); // the session goes before the news of it
    emit sessionGone(peer.loggedIn, peer.address);
}

void SessionHost::post(quint64 session, Done done) {
    bool wake = false;
    {
        QMutexLocker lock(&m_mutex);
        wake = m_mailbox.empty();
        m_mailbox.emplace_back(session, std::move(done));
    }
    // One wake-up carries every result that arrives before the host gets to them.
    if (wake) QMetaObject::invokeMethod(this, &SessionHost::deliver, Qt::QueuedConnection);
}

void SessionHost::deliver() {
    std::vector<std::pair<quint64, Done>> results;
    {
        QMutexLocker lock(&m_mutex);
        results.swap(m_mailbox);
    }
    for (auto& [id, done] : results) {
        const auto found = m_sessions.find(id);
        if (found == m_sessions.end()) continue;
        done(*found->second.session);
        // A login finishes in a job's result: from then on the session no longer counts among
        // the connections waiting to log in.
        Peer& peer = found->second.peer;
        if (!peer.loggedIn && found->second.session->loggedIn()) {
            peer.loggedIn = true;
            // Its stamp was read at its login, perhaps before the store's last change was seen here.
            m_checkedVersion.reset();
            emit sessionLoggedIn(peer.address);
        }
    }
}

} // namespace dudodu::server
