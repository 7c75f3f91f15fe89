#include "server/ConnectionShelf.h"

#include "engine/Engine.h"
#include "server/Backend.h"

#include <optional>
#include <vector>

namespace dudodu::server {

struct ConnectionShelf::Shelf {
    struct Item {
        std::unique_ptr<Backend> backend;
        int generation = 0; // the limits it was last given
    };

    Shelf(Opener opener, int keep) : open(std::move(opener)), keep(keep) {}

    // An idle connection (the one used last: its caches are the warmest) or a new one; false and
    // the reason when none could be opened.
    bool take(Item* item, QString* error) {
        std::optional<engine::ReplyLimits> reply;
        std::optional<engine::BatchLimits> batch;
        {
            QMutexLocker lock(&mutex);
            if (!idle.empty()) {
                *item = std::move(idle.back());
                idle.pop_back();
            }
            ++inUse;
            if (item->backend && item->generation == generation) return true;
            reply = replyLimits;
            batch = batchLimits;
            item->generation = generation;
        }
        if (!item->backend) item->backend = open(error);
        if (!item->backend) {
            QMutexLocker lock(&mutex);
            --inUse;
            return false;
        }
        if (reply) item->backend->setReplyLimits(*reply);
        if (batch) item->backend->setBatchLimits(*batch);
        return true;
    }

    // A connection back from a batch: kept for the next, or closed (outside the lock) when enough
    // are idle or its batch was cancelled.
    void giveBack(Item item, bool keepIt) {
        QMutexLocker lock(&mutex);
        --inUse;
        if (keepIt && int(idle.size()) < keep) idle.push_back(std::move(item));
        lock.unlock();
    }

    int connections() {
        QMutexLocker lock(&mutex);
        return inUse + int(idle.size());
    }

    const Opener open;
    const int keep;
    QMutex mutex;
    std::vector<Item> idle;
    int inUse = 0;
    // Limits given through a session's backend hold for every connection of the key; each
    // connection takes them on before its next batch.
    std::optional<engine::ReplyLimits> replyLimits;
    std::optional<engine::BatchLimits> batchLimits;
    int generation = 0;
};

namespace {

class SharedBackend : public Backend {
  public:
    explicit SharedBackend(std::shared_ptr<ConnectionShelf::Shelf> shelf) : m_shelf(std::move(shelf)) {}

    TBatchReply execute(const QString& batch, BatchWrite* write) override {
        TBatchReply reply;
        ConnectionShelf::Shelf::Item item;
        if (cancelled()) {
            reply.error = engine::Engine::cancelledText();
            return reply;
        }
        if (!m_shelf->take(&item, &reply.error)) {
            reply.error = QStringLiteral("The server cannot reach its database: ") + reply.error;
            return reply;
        }
        {
            QMutexLocker lock(&m_mutex);
            if (m_cancelled) {
                lock.unlock();
                m_shelf->giveBack(std::move(item), true); // it ran nothing
                reply.error = engine::Engine::cancelledText();
                return reply;
            }
            m_current = item.backend.get();
        }
        reply = item.backend->execute(batch, write);
        bool stopped;
        {
            QMutexLocker lock(&m_mutex);
            m_current = nullptr;
            stopped = m_cancelled;
        }
        // A cancelled engine refuses every later batch: it serves no other session.
        m_shelf->giveBack(std::move(item), !stopped);
        return reply;
    }

    bool restrict(const login::LoginDecision&, const QString&, QString* error) override {
        *error = QStringLiteral("The session's connections are already restricted.");
        return false;
    }

    void setReplyLimits(engine::ReplyLimits limits) override {
        QMutexLocker lock(&m_shelf->mutex);
        m_shelf->replyLimits = limits;
        ++m_shelf->generation;
    }

    void setBatchLimits(engine::BatchLimits limits) override {
        QMutexLocker lock(&m_shelf->mutex);
        m_shelf->batchLimits = limits;
        ++m_shelf->generation;
    }

    void cancel() override {
        QMutexLocker lock(&m_mutex);
        m_cancelled = true;
        if (m_current) m_current->cancel();
    }

  private:
    bool cancelled() {
        QMutexLocker lock(&m_mutex);
        return m_cancelled;
    }

    std::shared_ptr<ConnectionShelf::Shelf> m_shelf;
    QMutex m_mutex;
    Backend* m_current = nullptr; // the connection of the batch now running
    bool m_cancelled = false;
};

} // namespace

ConnectionShelf::ConnectionShelf(int keep) : m_keep(qMax(1, keep)) {}

ConnectionShelf::~ConnectionShelf() = default;

std::unique_ptr<Backend> ConnectionShelf::share(std::unique_ptr<Backend> first, const QString& key,
                                                Opener open) {
    std::shared_ptr<Shelf> shelf;
    {
        QMutexLocker lock(&m_mutex);
        // The keys whose sessions have all gone; there are no more of them than accounts.
        for (auto it = m_shelves.begin(); it != m_shelves.end();)
            it = it->expired() ? m_shelves.erase(it) : std::next(it);
        shelf = m_shelves.value(key).lock();
        if (!shelf) {
            shelf = std::make_shared<Shelf>(std::move(open), m_keep);
            m_shelves.insert(key, shelf);
        }
    }
    {
        QMutexLocker lock(&shelf->mutex);
        ++shelf->inUse; // as if taken, so that giveBack counts it right
    }
    shelf->giveBack(Shelf::Item{std::move(first), 0}, true);
    return std::make_unique<SharedBackend>(shelf);
}

int ConnectionShelf::connections(const QString& key) const {
    std::shared_ptr<Shelf> shelf;
    {
        QMutexLocker lock(&m_mutex);
        shelf = m_shelves.value(key).lock();
    }
    return shelf ? shelf->connections() : 0;
}

int ConnectionShelf::connections() const {
    std::vector<std::shared_ptr<Shelf>> shelves;
    {
        QMutexLocker lock(&m_mutex);
        for (const std::weak_ptr<Shelf>& shelf : m_shelves)
            if (auto held = shelf.lock()) shelves.push_back(std::move(held));
    }
    int open = 0;
    for (const auto& shelf : shelves)
        open += shelf->connections();
    return open;
}

} // namespace dudodu::server
