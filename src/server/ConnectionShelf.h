// The embedded engine's connections, shared by the sessions of one restriction: the same kind of
// user, account and departments (login::restrictionKey). A session takes a connection for each batch
// and puts it back after, so that an account's sessions together keep as many connections as they
// run batches at once (at most max_batches_per_account) instead of one each: hundreds of sessions of
// a few accounts no longer keep hundreds of page caches and statement caches, each cold.
//
// Sharing changes nothing a session can do or see: a connection is restricted once, for its key, and
// serves only sessions of that key; a batch leaves nothing behind on it for the next (a transaction it
// left open is rolled back, there are no temporary tables, variables and @@rowcount live one batch).
// A connection whose batch was cancelled (its session ended) is closed rather than put back.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>

namespace dudodu::server {

class Backend;

class ConnectionShelf {
  public:
    // Opens one more connection restricted for a key; nullptr and the reason when it cannot.
    using Opener = std::function<std::unique_ptr<Backend>(QString* error)>;

    // keep: the idle connections kept per key; those put back beyond it are closed.
    explicit ConnectionShelf(int keep);
    ~ConnectionShelf();
    ConnectionShelf(const ConnectionShelf&) = delete;
    ConnectionShelf& operator=(const ConnectionShelf&) = delete;

    // A session's backend over the key's connections. first: the connection its login restricted
    // for key, put on the shelf; open: how to open another when every one of the key's is in use.
    // The key's connections are closed once the last of its sessions' backends is gone.
    std::unique_ptr<Backend> share(std::unique_ptr<Backend> first, const QString& key, Opener open);

    // The connections open for key, or for every key, in use or idle.
    int connections(const QString& key) const;
    int connections() const;

    struct Shelf;

  private:
    int m_keep;
    mutable QMutex m_mutex;
    QHash<QString, std::weak_ptr<Shelf>> m_shelves;
};

} // namespace dudodu::server
