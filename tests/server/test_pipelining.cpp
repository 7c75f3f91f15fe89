// Requests sent ahead of their replies (a burst of reads) against a real dudodu-server on loopback:
// answered one by one in order, bounded, and a link lost in the middle fails what had no answer.
#include "LatencyProxy.h"
#include "ServerFixture.h"

#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::kDemoPassword;
using test::RawClient;
using test::TestServer;

QStringList NumberedReads(int n) {
    QStringList reads;
    for (int i = 1; i <= n; ++i)
        reads << QStringLiteral("select %1 as n").arg(i);
    return reads;
}

// More statements than the client lets travel at once and than the server lets wait: the client's
// window keeps within the server's limit, and every reply comes back to its statement.
TEST(PipeliningTest, ABurstLongerThanEveryLimitIsAnsweredInOrder) {
    TestServer server([](server::ServerConfig& config) { config.maxPipelined = 300; });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    auto connection = server.connection();
    ASSERT_TRUE(test::openAndWait(*connection, QStringLiteral("office"), kDemoPassword));
    const int n = 3 * TTlsConnection::kMaxAwaited + 7;
    QStringList reads = NumberedReads(n);
    reads[5] = QStringLiteral("select nosuchcolumn from VELM_DBASE..SEMESUBJECT");
    const QList<TBatchReply> replies = connection->executeBurst(reads);
    ASSERT_EQ(replies.size(), n);
    for (int i = 0; i < n; ++i) {
        if (i == 5) {
            EXPECT_FALSE(replies[i].ok()) << "the failing statement fails on its own";
            continue;
        }
        ASSERT_TRUE(replies[i].ok()) << i << replies[i].error.toStdString();
        EXPECT_EQ(replies[i].results.value(0).rows.value(0).value(0).toInt(), i + 1);
    }
    EXPECT_TRUE(connection->isActive());
}

// A client that sends more ahead than the server lets wait is told why and cut off; the others are
// served on.
TEST(PipeliningTest, AClientSendingTooMuchAheadIsEndedAndOthersAreServed) {
    TestServer server([](server::ServerConfig& config) { config.maxPipelined = 16; });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    RawClient raw(server);
    ASSERT_TRUE(raw.encrypted());
    ASSERT_TRUE(raw.logInAsOffice());
    QByteArray burst;
    for (const QString& read : NumberedReads(200))
        burst += protocol::encodeFrame(protocol::ExecuteRequest{read, true});
    raw.send(burst);
    ASSERT_TRUE(raw.waitForClose());
    const QList<protocol::Message> messages = raw.messages();
    ASSERT_FALSE(messages.isEmpty());
    const auto* closing = std::get_if<protocol::Closing>(&messages.last());
    ASSERT_TRUE(closing) << protocol::messageName(messages.last()).toStdString();
    EXPECT_EQ(closing->reason, QStringLiteral("client sends too many requests ahead of their replies"));
    EXPECT_LT(messages.size(), 1 + 16 + 2) << "the server did not run what it was sent beyond the limit";
    EXPECT_TRUE(server.waitForLog({QStringLiteral("error"), QStringLiteral("too many requests ahead")}));

    auto other = server.connection();
    ASSERT_TRUE(test::openAndWait(*other, QStringLiteral("CS__"), kDemoPassword));
    const TBatchReply reply = other->execute(QStringLiteral("select 1 as n"));
    EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
}

// The link breaks while the replies of a burst come back: those that arrived stand, the others
// carry the reason and an unknown result, and the connection reports itself lost.
TEST(PipeliningTest, ALinkLostInTheMiddleOfABurstFailsTheRestWithTheReason) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    bench::LatencyProxy proxy(server.port, 0);
    TTlsConnection connection(QStringLiteral("127.0.0.1"), proxy.port(), server.certificateFile);
    ASSERT_TRUE(test::openAndWait(connection, QStringLiteral("office"), kDemoPassword));
    QList<TConnectionFailure> failures;
    QObject::connect(&connection, &TConnection::failed,
                     [&failures](TConnectionFailure failure, bool) { failures << failure; });
    proxy.dropAfterServerBytes(proxy.serverBytes() + 4000);
    const QList<TBatchReply> replies = connection.executeBurst(NumberedReads(500));
    ASSERT_EQ(replies.size(), 500);
    int answered = 0;
    while (answered < replies.size() && replies[answered].ok())
        ++answered;
    EXPECT_GT(answered, 0);
    EXPECT_LT(answered, 500);
    for (int i = answered; i < replies.size(); ++i) {
        ASSERT_FALSE(replies[i].ok()) << i;
        EXPECT_TRUE(replies[i].error.endsWith(QStringLiteral("The statement's result is unknown.")))
            << replies[i].error.toStdString();
    }
    EXPECT_TRUE(replies[answered].error.startsWith(connection.lastError()));
    EXPECT_FALSE(connection.isActive());
    EXPECT_EQ(failures, QList<TConnectionFailure>{TConnectionFailure::Lost});
}

} // namespace
} // namespace dudodu
