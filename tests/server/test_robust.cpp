// Hostile and heavy clients against a real server on loopback: batches nested to overflow a stack,
// connections that drop or babble in their handshake, connections that never log in. Each probe
// must leave the server serving everyone else.
#include "ServerFixture.h"

#include "db/DataModule.h"
#include "engine/Tokenizer.h"

#include <QCborStreamWriter>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace dudodu::test {
namespace {

// A login over a raw TLS socket from a chosen loopback address; true when the server accepts it.
bool loginFrom(const TestServer& server, const QHostAddress& from) {
    QSslSocket socket;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslCertificate::fromPath(server.certificateFile));
    socket.setSslConfiguration(config);
    if (!socket.bind(from)) return false;
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port);
    if (!socket.waitForEncrypted(5000)) return false;
    socket.write(
        protocol::encodeFrame(protocol::LoginRequest{QStringLiteral("office"), kDemoPassword, {}, {}}));
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(100);
        received += socket.readAll();
        QByteArrayView rest(received);
        for (;;) {
            const protocol::Decoded d = protocol::decodeFrame(rest, protocol::kClientMaxFrameBytes);
            if (d.status != protocol::Decoded::Status::Frame) break;
            if (const auto* verdict = std::get_if<protocol::LoginVerdict>(&d.message))
                return verdict->accepted;
            rest = rest.sliced(d.consumed);
        }
    }
    return false;
}

TEST(RobustTest, NestedBatchIsRefusedAndTheServerGoesOn) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    TDM client(server.connection());
    ASSERT_TRUE(client.Connect(QStringLiteral("programmer"), kDemoPassword));
    const QString batches[] = {
        QStringLiteral("select %1 1 %2 as x").arg(QString(10000, u'('), QString(10000, u')')),
        QStringLiteral("select 1 as x where ") + QStringLiteral("not ").repeated(10000) +
            QStringLiteral("1=1"),
        QStringLiteral("begin ").repeated(20000) + QStringLiteral("select 1 as x ") +
            QStringLiteral("end ").repeated(20000),
    };
    for (const QString& batch : batches) {
        const TBatchReply refused = client.DBCON().execute(batch);
        EXPECT_FALSE(refused.ok());
        EXPECT_TRUE(refused.error.contains(QString::number(engine::kMaxNesting)))
            << refused.error.toStdString();
        const TBatchReply still =
            client.DBCON().execute(QStringLiteral("select count(*) from VELM_DBASE..SUB_CLASS"));
        ASSERT_TRUE(still.ok()) << still.error.toStdString();
    }
}

// A reply past max_reply_rows or max_reply_bytes fails with a text naming the limit; the session
// goes on.
TEST(RobustTest, RepliesStopAtTheirLimits) {
    TestServer server([](server::ServerConfig& c) {
        c.maxReplyRows = 500;
        c.maxReplyBytes = 1024 * 1024;
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    TDM client(server.connection());
    ASSERT_TRUE(client.Connect(QStringLiteral("programmer"), kDemoPassword));
    const QString digits = QStringLiteral(
        "(select 0 as d union all select 1 union all select 2 union all select 3 union all select 4 "
        "union all select 5 union all select 6 union all select 7 union all select 8 union all select 9)");
    const struct {
        QString batch;
        const char* names;
    } cases[] = {
        {QStringLiteral("select a.d from %1 a cross join %1 b cross join %1 c").arg(digits),
         "max_reply_rows"},
        {QStringLiteral("select '%2' as t from %1 a cross join %1 b cross join %1 c where a.d < 4")
             .arg(digits, QString(3000, u'x')),
         "max_reply_bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        const TBatchReply refused = client.DBCON().execute(c.batch);
        EXPECT_FALSE(refused.ok());
        EXPECT_TRUE(refused.error.contains(QString::fromUtf8(c.names))) << refused.error.toStdString();
        const TBatchReply still =
            client.DBCON().execute(QStringLiteral("select count(*) from VELM_DBASE..SUB_CLASS"));
        ASSERT_TRUE(still.ok()) << still.error.toStdString();
    }
}

// Plain TCP connections that close in the handshake or send noise instead of a ClientHello: the
// listener goes on accepting, and each one is logged and let go.
TEST(RobustTest, AbortedHandshakesDoNotStopTheListener) {
    TestServer server([](server::ServerConfig& c) { c.maxPendingPerAddress = 100; });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 50; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server.port);
        ASSERT_TRUE(socket->waitForConnected(5000));
        if (i % 2) {
            QByteArray noise(300, '\0');
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.data()), 75);
            socket->write(noise);
            socket->waitForBytesWritten(1000);
        }
        socket->abort();
        sockets.push_back(std::move(socket));
    }
    TDM client(server.connection());
    EXPECT_TRUE(client.Connect(QStringLiteral("programmer"), kDemoPassword))
        << client.ConnectError().toStdString();
    EXPECT_TRUE(server.waitForLog({QStringLiteral("before login")}));
}

// A connection that never starts its handshake is closed after the handshake timeout.
TEST(RobustTest, SilentHandshakeTimesOut) {
    TestServer server([](server::ServerConfig& c) { c.handshakeTimeoutMs = 300; });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, server.port);
    ASSERT_TRUE(silent.waitForConnected(5000));
    QElapsedTimer clock;
    clock.start();
    while (silent.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < 5000)
        silent.waitForDisconnected(100);
    EXPECT_EQ(silent.state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(server.waitForLog({QStringLiteral("no TLS handshake in time")}));
}

// 300 connections from one address that never log in (half of them finish the handshake, half do
// not even start it) take at most that address's share; a client from another address logs in,
// and once they are gone the first address may log in again.
TEST(RobustTest, IdleConnectionsFromOneAddressDoNotLockOthersOut) {
    TestServer server([](server::ServerConfig& c) {
        c.maxSessions = 200;
        c.maxPendingLogins = 32;
        c.maxPendingPerAddress = 8;
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslCertificate::fromPath(server.certificateFile));
    std::vector<std::unique_ptr<QSslSocket>> idle;
    for (int i = 0; i < 300; ++i) {
        auto socket = std::make_unique<QSslSocket>();
        socket->setSslConfiguration(config);
        if (i % 2)
            socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port);
        else
            socket->connectToHost(QHostAddress::LocalHost, server.port);
        idle.push_back(std::move(socket));
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(server.waitForLog({QStringLiteral("refused"), QStringLiteral("from this address")}));
    EXPECT_TRUE(loginFrom(server, QHostAddress(QStringLiteral("127.0.0.2"))));
    idle.clear();
    clock.restart();
    bool again = false;
    while (!again && clock.elapsed() < 10000)
        again = loginFrom(server, QHostAddress::LocalHost);
    EXPECT_TRUE(again);
}

// A compressed frame: the 4-byte size and zlib stream qCompress writes are the protocol's.
QByteArray compressedFrame(const QByteArray& payload) {
    const QByteArray body = qCompress(payload, 9);
    QByteArray frame(4, '\0');
    qToBigEndian(quint32(body.size() + 2), frame.data());
    return frame + char(protocol::kVersion) + char(1) + body;
}

// An execute request with n empty arrays under a key the server does not know.
QByteArray executeWithNestedBulk(qsizetype n) {
    QByteArray payload;
    QCborStreamWriter w(&payload);
    w.startMap(4);
    w.append(QLatin1StringView("t"));
    w.append(int(protocol::MessageType::Execute));
    w.append(QLatin1StringView("b"));
    w.append(QLatin1StringView("select 42 as x"));
    w.append(QLatin1StringView("w"));
    w.append(true);
    w.append(QLatin1StringView("zz"));
    w.startArray(quint64(n));
    for (qsizetype i = 0; i < n; ++i) {
        w.startArray(0);
        w.endArray();
    }
    w.endArray();
    w.endMap();
    return payload;
}

// A result (which no client sends) of n one-column rows of nulls.
QByteArray resultOfNullRows(qsizetype n) {
    QByteArray payload;
    QCborStreamWriter w(&payload);
    w.startMap(4);
    w.append(QLatin1StringView("t"));
    w.append(int(protocol::MessageType::Result));
    w.append(QLatin1StringView("e"));
    w.append(QLatin1StringView(""));
    w.append(QLatin1StringView("r"));
    w.append(0);
    w.append(QLatin1StringView("s"));
    w.startArray(1);
    w.startMap(3);
    w.append(QLatin1StringView("f"));
    w.startArray(1);
    w.append(QLatin1StringView("a"));
    w.endArray();
    w.append(QLatin1StringView("k"));
    w.startArray(1);
    w.append(0);
    w.endArray();
    w.append(QLatin1StringView("d"));
    w.startArray(quint64(n));
    for (qsizetype i = 0; i < n; ++i) {
        w.startArray(1);
        w.append(nullptr);
        w.endArray();
    }
    w.endArray();
    w.endMap();
    w.endArray();
    w.endMap();
    return payload;
}

qint64 peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Frames of a few kilobytes that inflate to millions of tiny values: the server decodes them
// without building each value (or refuses them by their count), so its memory stays near the
// frame limit, and it goes on serving.
TEST(RobustTest, InflatingFramesStayWithinTheirLimit) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    const QByteArray login =
        protocol::encodeFrame(protocol::LoginRequest{QStringLiteral("office"), kDemoPassword, {}, {}});
    const qint64 before = peakMegabytes();
    {
        RawClient raw(server);
        ASSERT_TRUE(raw.encrypted());
        raw.send(login);
        const QByteArray frame = compressedFrame(executeWithNestedBulk(8'000'000));
        ASSERT_LT(frame.size(), 64 * 1024);
        raw.send(frame);
        QElapsedTimer clock;
        clock.start();
        const protocol::Message* reply = nullptr;
        QList<protocol::Message> messages;
        while (!reply && clock.elapsed() < 30000 && raw.socket.state() == QAbstractSocket::ConnectedState) {
            raw.socket.waitForReadyRead(100);
            raw.received += raw.socket.readAll();
            messages = raw.messages();
            for (const protocol::Message& m : messages)
                if (std::holds_alternative<TBatchReply>(m)) reply = &m;
        }
        ASSERT_TRUE(reply) << "no reply to the request";
        const TBatchReply& result = std::get<TBatchReply>(*reply);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(result.results.value(0).rows.value(0).value(0).toLongLong(), 42);
    }
    {
        RawClient raw(server);
        ASSERT_TRUE(raw.encrypted());
        raw.send(login);
        ASSERT_TRUE(raw.socket.waitForReadyRead(5000));
        raw.send(compressedFrame(resultOfNullRows(7'000'000)));
        EXPECT_TRUE(raw.waitForClose());
        EXPECT_TRUE(server.waitForLog({QStringLiteral("session-end"), QStringLiteral("more values")}));
    }
    EXPECT_LT(peakMegabytes() - before, 400) << "decoding took far more memory than the frame limit";
    TDM bystander(server.connection());
    EXPECT_TRUE(bystander.Connect(QStringLiteral("programmer"), kDemoPassword));
}

} // namespace
} // namespace dudodu::test
