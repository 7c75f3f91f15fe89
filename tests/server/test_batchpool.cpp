// The pool that runs logins and batches: first come first served, a stuck job does not hold up the
// others, and nothing already submitted is dropped when the pool goes.
#include "server/BatchPool.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <atomic>
#include <gtest/gtest.h>

namespace dudodu::server {
namespace {

// Polls until condition holds or 10 s pass.
template <typename Condition> bool eventually(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 10000) return false;
        QThread::msleep(5);
    }
    return true;
}

TEST(BatchPoolTest, JobsRunInTheOrderTheyCame) {
    QMutex mutex;
    QList<int> order;
    {
        BatchPool pool(1);
        for (int i = 0; i < 200; ++i)
            pool.submit([&, i] {
                QMutexLocker lock(&mutex);
                order << i;
            });
    }
    QList<int> expected;
    for (int i = 0; i < 200; ++i)
        expected << i;
    EXPECT_EQ(order, expected);
}

TEST(BatchPoolTest, AStuckJobDoesNotHoldUpTheOthers) {
    BatchPool pool(1);
    QSemaphore release;
    std::atomic<int> done = 0;
    pool.submit([&] { release.acquire(); }); // a writer waiting for a lock, say
    for (int i = 0; i < 20; ++i)
        pool.submit([&] { ++done; });
    EXPECT_TRUE(eventually([&] { return done == 20; })) << done << " of 20 ran";
    EXPECT_GE(pool.threadCount(), 2);
    release.release();
    // Once nothing is stuck, the extra thread leaves after its next job.
    pool.submit([] {});
    EXPECT_TRUE(eventually([&] {
        pool.submit([] {});
        return pool.threadCount() == 1;
    })) << pool.threadCount();
}

// One group's jobs (an account's batches) run at most perGroup at once however many it sends; the
// jobs of others go past those waiting, and the waiting ones run once one of their group ends.
TEST(BatchPoolTest, AGroupRunsAtMostItsShareOfJobs) {
    BatchPool pool(2, 2);
    QSemaphore release;
    std::atomic<int> running = 0, most = 0, others = 0;
    QMutex mutex;
    QList<int> order;
    for (int i = 0; i < 6; ++i)
        pool.submit(
            [&, i] {
                const int now = ++running;
                for (int seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
                }
                {
                    QMutexLocker lock(&mutex);
                    order << i;
                }
                release.acquire();
                --running;
            },
            QStringLiteral("attacker"));
    for (int i = 0; i < 10; ++i)
        pool.submit([&] { ++others; }, i % 2 ? QStringLiteral("office") : QString());
    EXPECT_TRUE(eventually([&] { return others == 10; })) << others << " of 10 ran";
    EXPECT_TRUE(eventually([&] { return running == 2; }));
    QThread::msleep(100); // time for a third to start, were it let
    EXPECT_EQ(running, 2);
    release.release(6);
    EXPECT_TRUE(eventually([&] {
        QMutexLocker lock(&mutex);
        return order.size() == 6 && running == 0;
    }));
    EXPECT_EQ(most, 2);
}

TEST(BatchPoolTest, SubmitTellsWhetherTheJobHasToWait) {
    BatchPool pool(1);
    // The worker starts idle: the first job need not wait.
    ASSERT_TRUE(eventually([&] {
        QSemaphore ran;
        const bool waits = pool.submit([&] { ran.release(); });
        ran.acquire();
        return !waits;
    }));
    QSemaphore release;
    QSemaphore started;
    pool.submit([&] {
        started.release();
        release.acquire();
    });
    started.acquire();
    // The only thread is busy: the next job waits (until the pool makes up for the stuck one).
    EXPECT_TRUE(pool.submit([] {}));
    release.release();
}

TEST(BatchPoolTest, EndingThePoolRunsWhatWasSubmitted) {
    std::atomic<int> done = 0;
    {
        BatchPool pool(2);
        for (int i = 0; i < 100; ++i)
            pool.submit([&] {
                QThread::usleep(100);
                ++done;
            });
    }
    EXPECT_EQ(done, 100);
}

} // namespace
} // namespace dudodu::server
