// Fifty clients at once, each loading a department's course list and writing small batches: no
// error, no lost write, and the database files intact afterwards. Requests sent at once are answered
// in order, and a batch whose client hangs up right after sending it leaves all of its transaction
// or none of it.
#include "ServerFixture.h"
#include "db/DataModule.h"
#include "model/OfferingSql.h"

#include "engine/Engine.h"
#include "engine/EngineInternal.h"

#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dudodu::test {
namespace {

// Each client writes under its own subject group, kFirstGroup + client. The hang-up test uses
// kFirstGroup - 1, so the counts never mix.
constexpr int kClients = 50;
constexpr int kWritesPerClient = 3;
constexpr int kFirstGroup = 800000;

TEST(ConcurrencyTest, FiftyClientsReadAndWriteTogether) {
    // Fifty people of the office, sharing its two accounts.
    TestServer server([](server::ServerConfig& c) { c.maxSessionsPerAccount = kClients; });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    QString error;
    // Opens the engine directly on the server's folder, to pick test data and to check results
    // without going through the server.
    auto engine = engine::Engine::open(server.folder, &error);
    ASSERT_TRUE(engine) << error.toStdString();
    // Picks the department, year and semester with the most offerings, so every client loads the
    // largest list there is.
    const engine::BatchResult dep =
        engine->execute("select top 1 DEPARTMENT, YEAR, SEMESTER from VELM_DBASE..SEMESUBJECT group by "
                        "DEPARTMENT, YEAR, SEMESTER "
                        "order by count(*) desc");
    ASSERT_TRUE(dep.ok() && !dep.results.value(0).rows.isEmpty());
    const QVariantList d = dep.results[0].rows[0];
    const QString list =
        QStringLiteral("SELECT RSUBJ_SERNO,SUBJECT_GROUP,SUBJECT_ID,S_NAME,CREDIT,WORK_PLACE FROM "
                       "VELM_DBASE..SEMESUBJECT\nwhere DEPARTMENT='%1'\n and YEAR=%2 and SEMESTER=%3\n"
                       "ORDER BY SUBSTRING(WORK_PLACE,1,1) DESC,SUBSTRING(WORK_PLACE,2,100),subject_id")
            .arg(d[0].toString())
            .arg(d[1].toInt())
            .arg(d[2].toInt());

    QMutex mutex;
    QStringList errors;
    int listsLoaded = 0;
    auto report = [&](const QString& text) {
        QMutexLocker lock(&mutex);
        errors << text;
    };
    std::vector<std::unique_ptr<QThread>> clients;
    for (int client = 0; client < kClients; ++client) {
        // Each thread has its own connection. Even clients log in as programmer and odd clients as
        // office, so both accounts carry 25 sessions at once.
        clients.emplace_back(QThread::create([&, client] {
            TTlsConnection connection(QStringLiteral("127.0.0.1"), server.port, server.certificateFile);
            const QString account = client % 2 ? QStringLiteral("office") : QStringLiteral("programmer");
            if (!openAndWait(connection, account, kDemoPassword))
                return report(QStringLiteral("client %1: %2").arg(client).arg(connection.lastError()));
            const TBatchReply rows = connection.execute(list);
            if (!rows.ok() || rows.results.isEmpty()) return report(rows.error);
            // For each listed offering, loads its teachers and rooms as well, using the group in
            // column 1.
            for (const QVariantList& row : rows.results[0].rows) {
                const QString group = row[1].toString();
                for (const QString& sql :
                     {OfferingTeachersSql(group.toInt()), OfferingRoomsSql(group.toInt())}) {
                    const TBatchReply r = connection.execute(sql);
                    if (!r.ok()) return report(r.error);
                }
            }
            {
                QMutexLocker lock(&mutex);
                ++listsLoaded;
            }
            // Each write is its own transaction. Client 7, for example, inserts group 800007 with
            // seq 1 to 3 and teacher numbers 71 to 73, so no two rows collide.
            for (int k = 1; k <= kWritesPerClient; ++k) {
                const TBatchReply w = connection.execute(
                    QStringLiteral(
                        "begin transaction\ninsert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,"
                        "TCHER_NAME) values(%1,%2,%3,'concurrent')\nif @@error<>0 begin rollback "
                        "transaction return end\ncommit transaction")
                        .arg(kFirstGroup + client)
                        .arg(k)
                        .arg(client * 10 + k));
                if (!w.ok()) return report(w.error);
            }
        }));
        clients.back()->start();
    }
    for (auto& thread : clients)
        thread->wait();

    // The errors list, filled under the mutex by every client thread, must be empty.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(listsLoaded, kClients);
    const engine::BatchResult written = engine->execute(
        QStringLiteral(
            "select count(*) from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP>=%1 and SUBJECT_GROUP<%2")
            .arg(kFirstGroup)
            .arg(kFirstGroup + kClients));
    ASSERT_TRUE(written.ok()) << written.error.toStdString();
    // 50 clients times 3 writes gives 150 rows. Any lost write makes the count smaller.
    EXPECT_EQ(written.results.value(0).rows.value(0).value(0).toLongLong(), kClients * kWritesPerClient);
    // Runs SQLite's integrity check on each database the engine names. Each must report "ok".
    for (const QString& name : engine::Engine::databaseNames()) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QStringLiteral("PRAGMA %1.integrity_check").arg(name).toUtf8();
        ASSERT_EQ(sqlite3_prepare_v2(engine::RawHandle(*engine), sql.constData(), -1, &st, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") << name.toStdString();
        sqlite3_finalize(st);
    }
}

// Requests sent back to back, without waiting, are answered one after the other in their order.
TEST(ConcurrencyTest, RequestsSentAtOnceAreAnsweredInOrder) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    RawClient raw(server);
    ASSERT_TRUE(raw.encrypted());
    // The login and five selects go out in a single send, without waiting for any reply.
    QByteArray burst =
        protocol::encodeFrame(protocol::LoginRequest{QStringLiteral("office"), kDemoPassword, {}, {}});
    for (int i = 1; i <= 5; ++i)
        burst +=
            protocol::encodeFrame(protocol::ExecuteRequest{QStringLiteral("select %1 as n").arg(i), true});
    raw.send(burst);
    QElapsedTimer clock;
    clock.start();
    // Reads until six replies can be parsed from the received bytes, or until five seconds pass.
    while (raw.messages().size() < 6 && clock.elapsed() < 5000) {
        raw.socket.waitForReadyRead(100);
        raw.received += raw.socket.readAll();
    }
    const QList<protocol::Message> replies = raw.messages();
    ASSERT_EQ(replies.size(), 6);
    ASSERT_TRUE(std::holds_alternative<protocol::LoginVerdict>(replies[0]));
    EXPECT_TRUE(std::get<protocol::LoginVerdict>(replies[0]).accepted);
    for (int i = 1; i <= 5; ++i) {
        const auto* reply = std::get_if<TBatchReply>(&replies[i]);
        ASSERT_TRUE(reply && reply->ok() && !reply->results.isEmpty()) << i;
        // The i-th batch reply must carry i, which shows the replies came back in the order the
        // requests were sent.
        EXPECT_EQ(reply->results[0].rows.value(0).value(0).toInt(), i);
    }
}

// A client that leaves cancels its batch (LimitsTest); a batch whose client hangs up just after
// sending it may have committed already or may be stopped, but never leaves half of its transaction.
TEST(ConcurrencyTest, ABatchWhoseClientHungUpLeavesAllOrNothing) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    RawClient raw(server);
    ASSERT_TRUE(raw.encrypted());
    ASSERT_TRUE(raw.logInAsOffice());
    // A two-insert transaction, after which the client hangs up at once without reading the reply.
    raw.send(protocol::encodeFrame(protocol::ExecuteRequest{
        QStringLiteral(
            "begin transaction\ninsert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,TCHER_NAME) "
            "values(%1,1,1,'gone')\ninsert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,"
            "TCHER_NAME) values(%1,2,2,'gone')\ncommit transaction")
            .arg(kFirstGroup - 1),
        true}));
    raw.socket.waitForBytesWritten(1000);
    raw.socket.disconnectFromHost();
    // The server must have noticed the hang-up before the later writer starts.
    ASSERT_TRUE(server.waitForLog({QStringLiteral("session-end"), QStringLiteral("client disconnected")}));

    // Writers take their turns in arrival order: once a later writer is through, the batch is over.
    TDM later(server.connection());
    ASSERT_TRUE(later.Connect(QStringLiteral("programmer"), kDemoPassword));
    const TBatchReply write = later.DBCON().execute(
        QStringLiteral("insert VELM_DBASE..SEMESALARYGROUP(salary_id, descrip) values(9400, 'later')"));
    ASSERT_TRUE(write.ok()) << write.error.toStdString();
    const TBatchReply r = later.DBCON().execute(
        QStringLiteral("select count(*) from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=%1")
            .arg(kFirstGroup - 1));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const qint64 rows = r.results.value(0).rows.value(0).value(0).toLongLong();
    // Zero rows means the batch was stopped, and two means it committed. One row would mean the
    // transaction was split.
    EXPECT_TRUE(rows == 0 || rows == 2) << rows << " rows: half of the transaction stayed";
}

} // namespace
} // namespace dudodu::test
