// Malformed, truncated, oversized and unknown frames each end only their own session, with the
// reason logged, while another session keeps being served.
#include "ServerFixture.h"

#include "db/DataModule.h"

#include <QCborMap>
#include <QCborValue>
#include <QtEndian>
#include <gtest/gtest.h>

namespace dudodu::test {
namespace {

// The server's frame limit for this test. The "oversized after login" case announces kMaxFrame + 1
// bytes, so it goes over the limit by exactly one byte.
constexpr qsizetype kMaxFrame = 64 * 1024;
// What an unfinished frame carries: it must never run.
const QString kDeleteAll = QStringLiteral("delete VELM_DBASE..SUB_CLASS");

// Builds only the six-byte frame header: a four-byte big-endian length, then one version byte and
// one flags byte. No payload follows, so a large length announces bytes that never arrive.
QByteArray header(quint32 length, quint8 version = protocol::kVersion, quint8 flags = 0) {
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes + char(version) + char(flags);
}
// The length counts the version and flags bytes as well as the payload, hence the + 2. A
// three-byte payload gives a length of 5.
QByteArray rawFrame(const QByteArray& payload, quint8 version = protocol::kVersion, quint8 flags = 0) {
    return header(quint32(payload.size() + 2), version, flags) + payload;
}

TEST(BadInputTest, BadFramesEndOnlyTheirSession) {
    // A low limit lets the oversized cases announce too much with a header alone.
    TestServer server([](server::ServerConfig& c) { c.maxFrameBytes = kMaxFrame; });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    // A second, logged-in session that is queried after each case. It shows that only the
    // offending session ended and that the server still serves others.
    TDM bystander(server.connection());
    ASSERT_TRUE(bystander.Connect(QStringLiteral("programmer"), kDemoPassword));

    // One valid login frame, used both to log in before a case and as the "second login" case
    // itself.
    const QByteArray login =
        protocol::encodeFrame(protocol::LoginRequest{QStringLiteral("office"), kDemoPassword, {}, {}});
    struct Case {
        const char* name;
        bool loggedIn;     // send a valid login first
        QByteArray bytes;  // then these
        bool clientCloses; // a truncated frame: the client gives up, the server must notice
        const char* logged;
    };
    // For each case, the logged text must appear in the session-end log entry. The truncated case
    // drops the last three bytes of a delete request, so the server only ever holds part of that
    // frame.
    const Case cases[] = {
        {"garbage before login", false, QByteArray("GET / HTTP/1.1\r\n\r\n"), false, "bad frame"},
        {"oversized before login", false, header(1024 * 1024), false, "exceeds the limit"},
        {"oversized after login", true, header(quint32(kMaxFrame + 1)), false, "exceeds the limit"},
        {"other version", true, rawFrame(QCborValue(QCborMap{{QStringLiteral("t"), 3}}).toCbor(), 9), false,
         "version 9"},
        {"not CBOR", true, rawFrame("\xff\xfe\xfd"), false, "not valid CBOR"},
        {"unknown message type", true, rawFrame(QCborValue(QCborMap{{QStringLiteral("t"), 77}}).toCbor()),
         false, "unknown message type 77"},
        {"message only a server sends", true, protocol::encodeFrame(protocol::LoginVerdict{true, {}}), false,
         "unexpected login verdict"},
        {"second login", true, login, false, "unexpected login"},
        {"truncated frame", true,
         protocol::encodeFrame(protocol::ExecuteRequest{kDeleteAll, true}).chopped(3), true,
         "client disconnected"},
        {"corrupt compressed payload", true, rawFrame(QByteArray("\x00\x00\x00\x10garbagegarbage", 18), 1, 1),
         false, "corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh encrypted connection, so a session that one case closed cannot
        // affect the next case.
        RawClient raw(server);
        ASSERT_TRUE(raw.encrypted());
        if (c.loggedIn) {
            raw.send(login);
            // Waits for the login reply, so the bad bytes reach a session that is already logged
            // in.
            ASSERT_TRUE(raw.socket.waitForReadyRead(5000));
        }
        raw.send(c.bytes);
        if (c.clientCloses) {
            // Lets the partial frame reach the server before hanging up. The server must then end
            // the session on the disconnect instead of waiting for the rest of the frame.
            raw.socket.waitForBytesWritten(1000);
            raw.socket.disconnectFromHost();
        }
        EXPECT_TRUE(raw.waitForClose()) << "the server kept the session open";
        EXPECT_TRUE(server.waitForLog({QStringLiteral("session-end"), QString::fromUtf8(c.logged)}));
        // The bystander is still served, and the table the truncated frame targets still has rows.
        const TBatchReply still =
            bystander.DBCON().execute(QStringLiteral("select count(*) from VELM_DBASE..SUB_CLASS"));
        ASSERT_TRUE(still.ok()) << still.error.toStdString();
        EXPECT_GT(still.results.value(0).rows.value(0).value(0).toLongLong(), 0) << "part of a frame was run";
    }
}

// A connection that never finishes its TLS handshake or never logs in is dropped.
TEST(BadInputTest, SilentConnectionsAreDropped) {
    TestServer server([](server::ServerConfig& c) {
        c.loginTimeoutMs = 300;
        c.handshakeTimeoutMs = 300;
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    // This plain TCP socket never starts TLS, so it tests the handshake timeout. The encrypted
    // client below completes TLS but never logs in, so it tests the login timeout.
    QTcpSocket plain;
    plain.connectToHost(QHostAddress::LocalHost, server.port);
    ASSERT_TRUE(plain.waitForConnected(5000));
    RawClient silent(server);
    ASSERT_TRUE(silent.encrypted());
    EXPECT_TRUE(silent.waitForClose());
    EXPECT_TRUE(server.waitForLog({QStringLiteral("session-end"), QStringLiteral("no login in time")}));
    QElapsedTimer clock;
    clock.start();
    // No log reason is checked for the plain socket, so its disconnect is polled directly, for at
    // most five seconds.
    while (plain.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < 5000)
        plain.waitForDisconnected(100);
    EXPECT_EQ(plain.state(), QAbstractSocket::UnconnectedState);
}

} // namespace
} // namespace dudodu::test
