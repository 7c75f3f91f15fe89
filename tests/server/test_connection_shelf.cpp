// Connections shared by the sessions of one restriction: a session's batches run only on connections
// made for its key, never on two threads at once, a cancelled batch's connection serves nobody
// again, and a key's connections close with its last session.
#include "engine/Engine.h"
#include "server/Backend.h"
#include "server/ConnectionShelf.h"

#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace dudodu::server {
namespace {

// What the fake connections saw, shared by all of them.
struct Ledger {
    QMutex mutex;
    int opened = 0;
    int closed = 0;
    int cancelled = 0;
    bool overlapped = false;       // a connection ran two batches at once
    std::vector<QString> wrongKey; // batches that ran on another key's connection
    std::set<int> used;            // the connections that ran a batch
};

// A connection made for one key. A batch "<key>" checks that it is the key's; "block" waits until
// the batch is cancelled (a long statement).
class FakeBackend : public Backend {
  public:
    FakeBackend(Ledger& ledger, QString key) : m_ledger(ledger), m_key(std::move(key)) {
        QMutexLocker lock(&m_ledger.mutex);
        m_id = ++m_ledger.opened;
    }
    ~FakeBackend() override {
        QMutexLocker lock(&m_ledger.mutex);
        ++m_ledger.closed;
    }

    TBatchReply execute(const QString& batch, BatchWrite*) override {
        TBatchReply reply;
        if (m_cancelled) {
            reply.error = engine::Engine::cancelledText();
            return reply;
        }
        if (m_running.exchange(true)) {
            QMutexLocker lock(&m_ledger.mutex);
            m_ledger.overlapped = true;
        }
        {
            QMutexLocker lock(&m_ledger.mutex);
            m_ledger.used.insert(m_id);
            if (batch != QStringLiteral("block") && batch != m_key) m_ledger.wrongKey.push_back(batch);
        }
        if (batch == QStringLiteral("block")) {
            started.release();
            while (!m_cancelled)
                QThread::msleep(1);
            reply.error = engine::Engine::cancelledText();
        } else {
            QThread::usleep(200); // long enough for other threads to come in meanwhile
            reply.rowsAffected = m_id;
            reply.error = m_limitsText;
        }
        m_running = false;
        return reply;
    }
    bool restrict(const login::LoginDecision&, const QString&, QString*) override { return true; }
    void setReplyLimits(engine::ReplyLimits limits) override {
        m_limitsText = QStringLiteral("rows %1").arg(limits.rows);
    }
    void setBatchLimits(engine::BatchLimits) override {}
    void cancel() override {
        if (!m_cancelled.exchange(true)) {
            QMutexLocker lock(&m_ledger.mutex);
            ++m_ledger.cancelled;
        }
    }

    static inline QSemaphore started{0}; // released as a "block" batch begins

  private:
    Ledger& m_ledger;
    QString m_key;
    int m_id = 0;
    QString m_limitsText;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_cancelled = false;
};

class ConnectionShelfTest : public ::testing::Test {
  protected:
    std::unique_ptr<Backend> session(const QString& key) {
        return shelf.share(std::make_unique<FakeBackend>(ledger, key), key, opener(key));
    }
    ConnectionShelf::Opener opener(const QString& key) {
        return [this, key](QString*) -> std::unique_ptr<Backend> {
            return std::make_unique<FakeBackend>(ledger, key);
        };
    }

    Ledger ledger;
    ConnectionShelf shelf{2};
};

TEST_F(ConnectionShelfTest, SessionsOfAKeyShareAFewConnectionsAndNeverAnotherKeys) {
    const QString keys[] = {QStringLiteral("1:a"), QStringLiteral("1:b"), QStringLiteral("2:ab")};
    std::vector<std::unique_ptr<Backend>> sessions;
    for (int i = 0; i < 12; ++i)
        sessions.push_back(session(keys[i % 3]));
    // Each login brought a connection; beyond two idle per key they were closed.
    for (const QString& key : keys)
        EXPECT_EQ(shelf.connections(key), 2) << key.toStdString();
    // Twelve threads, one per session, each running its key's batches at once with the others.
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < 12; ++i) {
        threads.emplace_back(QThread::create([&, i] {
            for (int n = 0; n < 50; ++n) {
                const TBatchReply reply = sessions[i]->execute(keys[i % 3]);
                EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
            }
        }));
        threads.back()->start();
    }
    for (auto& t : threads)
        t->wait();
    EXPECT_TRUE(ledger.wrongKey.empty()) << ledger.wrongKey.front().toStdString();
    EXPECT_FALSE(ledger.overlapped);
    // Four sessions per key ran at once: up to four connections each, two of them kept idle after.
    for (const QString& key : keys)
        EXPECT_EQ(shelf.connections(key), 2) << key.toStdString();
    EXPECT_LE(ledger.opened - ledger.closed, 6);

    // The key's connections close with its last session, and a new login of it starts afresh.
    const int closedBefore = ledger.closed;
    for (int i = 0; i < 12; i += 3)
        sessions[i].reset();
    EXPECT_EQ(shelf.connections(keys[0]), 0);
    EXPECT_EQ(ledger.closed - closedBefore, 2);
    auto again = session(keys[0]);
    EXPECT_EQ(shelf.connections(keys[0]), 1);
    EXPECT_TRUE(again->execute(keys[0]).ok());
}

TEST_F(ConnectionShelfTest, ACancelledBatchsConnectionServesNoOtherSession) {
    auto ending = session(QStringLiteral("k"));
    auto other = session(QStringLiteral("k"));
    // Before any batch a cancel stops nothing and closes nothing.
    auto idle = session(QStringLiteral("k"));
    idle->cancel();
    EXPECT_EQ(ledger.cancelled, 0);
    EXPECT_EQ(idle->execute(QStringLiteral("k")).error, engine::Engine::cancelledText());

    std::unique_ptr<QThread> running(QThread::create([&] { ending->execute(QStringLiteral("block")); }));
    running->start();
    FakeBackend::started.acquire();
    const int closedBefore = ledger.closed;
    ending->cancel();
    running->wait();
    EXPECT_EQ(ledger.cancelled, 1);
    EXPECT_EQ(ledger.closed - closedBefore, 1); // not put back
    // Its later batches are refused without a connection; the other session goes on.
    EXPECT_EQ(ending->execute(QStringLiteral("k")).error, engine::Engine::cancelledText());
    for (int n = 0; n < 5; ++n)
        EXPECT_TRUE(other->execute(QStringLiteral("k")).ok());
}

TEST_F(ConnectionShelfTest, AConnectionThatCannotBeOpenedFailsTheBatchOnly) {
    bool failing = true;
    const QString key = QStringLiteral("k");
    const auto login = [&] {
        return shelf.share(std::make_unique<FakeBackend>(ledger, key), key,
                           [&](QString* error) -> std::unique_ptr<Backend> {
                               if (failing) {
                                   *error = QStringLiteral("disk gone");
                                   return nullptr;
                               }
                               return std::make_unique<FakeBackend>(ledger, key);
                           });
    };
    std::unique_ptr<Backend> sessions[] = {login(), login(), login()};
    EXPECT_EQ(shelf.connections(key), 2);
    // Both connections held by long batches: a third batch at once needs one more.
    std::vector<std::unique_ptr<QThread>> blocked;
    for (int i = 0; i < 2; ++i) {
        blocked.emplace_back(QThread::create([&, i] { sessions[i]->execute(QStringLiteral("block")); }));
        blocked.back()->start();
        FakeBackend::started.acquire();
    }
    EXPECT_EQ(sessions[2]->execute(key).error,
              QStringLiteral("The server cannot reach its database: disk gone"));
    EXPECT_EQ(shelf.connections(key), 2);
    failing = false;
    EXPECT_TRUE(sessions[2]->execute(key).ok());
    EXPECT_EQ(shelf.connections(key), 3);
    for (int i = 0; i < 2; ++i) {
        sessions[i]->cancel();
        blocked[i]->wait();
    }
    EXPECT_EQ(shelf.connections(key), 1);
}

TEST_F(ConnectionShelfTest, LimitsGivenThroughOneSessionHoldForEveryConnectionOfItsKey) {
    const QString key = QStringLiteral("k");
    auto one = session(key);
    auto two = session(key);
    auto elsewhere = session(QStringLiteral("other"));
    one->setReplyLimits({7, 0});
    EXPECT_EQ(two->execute(key).error, QStringLiteral("rows 7"));
    // The other connection too, while the first is held by a long batch.
    std::unique_ptr<QThread> running(QThread::create([&] { one->execute(QStringLiteral("block")); }));
    running->start();
    FakeBackend::started.acquire();
    EXPECT_EQ(two->execute(key).error, QStringLiteral("rows 7"));
    EXPECT_EQ(ledger.used.size(), 2u);
    one->cancel();
    running->wait();
    EXPECT_TRUE(elsewhere->execute(QStringLiteral("other")).ok());
}

} // namespace
} // namespace dudodu::server
