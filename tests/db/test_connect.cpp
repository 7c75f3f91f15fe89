/*
 * Checks that TDM::Connect reports each login outcome of a TFakeConnection as a plain true or
 * false. It must never throw and never leave a refused session active. Each test builds the
 * connection and keeps a reference to it before moving ownership into the TDM, so the test can
 * still steer and inspect it. Further tests cover a reconnect closing the previous session and a
 * login the server announced as queued.
 */
#include "db/FakeConnection.h"

#include "db/DataModule.h"

#include <gtest/gtest.h>

namespace dudodu {
namespace {

using Login = test::TFakeConnection::Login;

// One login behaviour and whether Connect must report success for it; name labels the generated
// test.
struct ConnectCase {
    const char* name;
    Login login;
    bool connected;
};

class ConnectTest : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(ConnectTest, ReturnsTheVerdictAndNeverThrows) {
    auto owned = std::make_unique<test::TFakeConnection>();
    test::TFakeConnection& connection = *owned;
    connection.login = GetParam().login;
    TDM dm(std::move(owned));

    // Starts at the opposite of the expected verdict, so an assignment skipped by a throw fails
    // the check.
    bool connected = !GetParam().connected;
    EXPECT_NO_THROW(connected = dm.Connect(QStringLiteral("IM__"), QStringLiteral("secret")));
    EXPECT_EQ(connected, GetParam().connected);
    // A refused or timed-out login leaves no session open behind it.
    EXPECT_EQ(connection.isActive(), GetParam().connected);
}

INSTANTIATE_TEST_SUITE_P(
    Logins, ConnectTest,
    ::testing::Values(ConnectCase{"RefusedBeforeActive", Login::RefuseAtOnce, false},
                      ConnectCase{"ActiveAtOnce", Login::AcceptAtOnce, true},
                      ConnectCase{"ActiveBeforeAnyVerdict", Login::ActiveWithoutVerdict, true},
                      ConnectCase{"ActiveAfterAWhile", Login::AcceptLater, true},
                      ConnectCase{"WrongPasswordReportedLater", Login::RefuseLater, false},
                      ConnectCase{"UnreachableServer", Login::Never, false},
                      ConnectCase{"SocketThrows", Login::Throw, false}),
    [](const ::testing::TestParamInfo<ConnectCase>& info) { return std::string(info.param.name); });

TEST(ConnectSessionTest, ASecondConnectClosesTheFirstSession) {
    auto owned = std::make_unique<test::TFakeConnection>();
    test::TFakeConnection& connection = *owned;
    TDM dm(std::move(owned));
    ASSERT_TRUE(dm.Connect(QStringLiteral("a"), QStringLiteral("b")));
    const int closesBefore = connection.closes;
    // A refused second login must still have closed the first session and cleared FLoginVerified.
    connection.login = Login::RefuseAtOnce;
    EXPECT_FALSE(dm.Connect(QStringLiteral("a"), QStringLiteral("wrong")));
    EXPECT_GT(connection.closes, closesBefore);
    EXPECT_FALSE(connection.isActive());
    EXPECT_FALSE(dm.FLoginVerified);
}

TEST(ConnectSessionTest, AQueuedLoginIsWaitedForBeyondTheUsualWait) {
    // A verdict that comes after the usual wait: only a server that said it queued the login is
    // waited for.
    for (const bool queued : {false, true}) {
        auto owned = std::make_unique<test::TFakeConnection>();
        test::TFakeConnection& connection = *owned;
        connection.login = Login::AcceptLater;
        // The verdict comes 700 ms past the usual wait, so only a wait extended by the queue
        // notice can see it.
        connection.laterMs = TDM::kConnectWaitMs + 700;
        connection.announceQueue = queued;
        TDM dm(std::move(owned));
        EXPECT_EQ(dm.Connect(QStringLiteral("a"), QStringLiteral("b")), queued);
        EXPECT_EQ(connection.isActive(), queued);
    }
}

} // namespace
} // namespace dudodu
