// What the data module tells about a connection that could not be opened or ended by itself: the
// cause the login names, without waiting the whole login time for a failure already known.
#include "db/DataModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

// Fails every open after a moment, or accepts it and can later drop the session.
class TFailingConnection : public TConnection {
  public:
    // What every open reports; None accepts the login at once.
    TConnectionFailure failure = TConnectionFailure::Unreachable;

    void open(const QString&, const QString&) override {
        // Accepting emits the verdict, then marks the session active and announces the change.
        if (failure == TConnectionFailure::None) {
            emit loginVerdict(true);
            m_active = true;
            emit activeChanged(true);
            return;
        }
        // Any other failure arrives 50 ms later through failed, with wasActive false, long before
        // the login wait runs out.
        QTimer::singleShot(50, this, [this] { fail(QStringLiteral("no route to host"), false); });
    }
    void close() override {
        // Closing an inactive session emits nothing.
        if (!m_active) return;
        m_active = false;
        emit activeChanged(false);
    }
    bool isActive() const override { return m_active; }
    TBatchReply execute(const QString&) override { return {}; }
    QString serverAddress() const override { return QStringLiteral("tls://db.example.edu:443"); }

    // Ends an open session from the server side: the session goes inactive first, then the cause
    // is stored and failed is emitted with wasActive true.
    void drop(TConnectionFailure why) {
        m_active = false;
        emit activeChanged(false);
        setLastError(QStringLiteral("server stopping"), why);
        emit failed(why, true);
    }

  private:
    void fail(const QString& text, bool wasActive) {
        setLastError(text, failure);
        emit failed(failure, wasActive);
    }
    bool m_active = false;
};

TEST(ConnectFailureTest, AFailureEndsTheWaitAtOnceAndIsNamed) {
    auto owned = std::make_unique<TFailingConnection>();
    TDM dm(std::move(owned));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(dm.Connect(QStringLiteral("IM__"), QStringLiteral("secret")));
    // The failed signal must end Connect's wait; finishing in under half of kConnectWaitMs shows
    // the timeout was not sat out.
    EXPECT_LT(clock.elapsed(), TDM::kConnectWaitMs / 2);
    EXPECT_EQ(dm.ConnectFailure(), TConnectionFailure::Unreachable);
    EXPECT_EQ(dm.ConnectError(), QStringLiteral("no route to host"));
}

TEST(ConnectFailureTest, OnlyALostSessionIsReportedAsLost) {
    auto owned = std::make_unique<TFailingConnection>();
    TFailingConnection& connection = *owned;
    TDM dm(std::move(owned));
    int lost = 0;
    // Counts connectionLost emissions; a failed open and a deliberate close must not add to it.
    QObject::connect(&dm, &TDM::connectionLost, [&] { ++lost; });

    EXPECT_FALSE(dm.Connect(QStringLiteral("IM__"), QStringLiteral("secret"))); // a failed open
    connection.failure = TConnectionFailure::None;
    ASSERT_TRUE(dm.Connect(QStringLiteral("IM__"), QStringLiteral("secret")));
    EXPECT_EQ(dm.ConnectFailure(), TConnectionFailure::None);
    dm.DBCON().close(); // closing on purpose
    EXPECT_EQ(lost, 0);

    ASSERT_TRUE(dm.Connect(QStringLiteral("IM__"), QStringLiteral("secret")));
    // Only this drop of a live session counts as lost.
    connection.drop(TConnectionFailure::ServerStopped);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(dm.DBCON().lastFailure(), TConnectionFailure::ServerStopped);
}

TEST(ConnectFailureTest, NoAnswerInTimeIsALoginTimeout) {
    // Never answers the login at all, so only Connect's own timeout can end the wait.
    class TSilent : public TFailingConnection {
        void open(const QString&, const QString&) override {}
    };
    TDM dm(std::make_unique<TSilent>());
    EXPECT_FALSE(dm.Connect(QStringLiteral("IM__"), QStringLiteral("secret")));
    EXPECT_EQ(dm.ConnectFailure(), TConnectionFailure::LoginTimeout);
    // The timeout message includes the server address.
    EXPECT_TRUE(dm.ConnectError().contains(QStringLiteral("tls://db.example.edu:443")));
}

} // namespace
} // namespace dudodu
