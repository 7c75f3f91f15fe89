// One account against a real server on loopback, trying to hold it: batches that would run for
// hours, clients that leave in the middle of a batch. Each is stopped, leaves the tables as they
// were, and the server goes on serving others.
#include "ServerFixture.h"

#include "db/DataModule.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace dudodu::test {
namespace {

// Rows of a table that one batch of each case below would change, as one number.
const QString kTouched =
    QStringLiteral("select (select count(*) from VELM_DBASE..SEMETEACHER where TCHER_NAME = 'limits') + "
                   "(select count(*) from VELM_DBASE..SEMESUBJECT where S_NAME = 'limits') as n");

// A four-way cross join of the offerings: far more rows than any batch could go through.
QString crossJoin(const QString& select) {
    return select +
           QStringLiteral(" from VELM_DBASE..SEMESUBJECT a cross join VELM_DBASE..SEMESUBJECT b "
                          "cross join VELM_DBASE..SEMESUBJECT c cross join VELM_DBASE..SEMESUBJECT d");
}

qint64 number(TDM& client, const QString& sql) {
    const TBatchReply r = client.DBCON().execute(sql);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return r.results.value(0).rows.value(0).value(0).toLongLong();
}

// A batch that would run for hours stops at max_batch_s with an error naming it; what it wrote in
// its transaction is rolled back, and the databases take other writes right afterwards (a
// transaction held open by a never-ending batch does not block them for good).
TEST(LimitsTest, ABatchStopsAtItsTimeLimit) {
    TestServer server([](server::ServerConfig& c) { c.maxBatchMs = 1000; });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    TDM attacker(server.connection());
    ASSERT_TRUE(attacker.Connect(QStringLiteral("office"), kDemoPassword));
    const struct {
        const char* name;
        QString batch;
    } cases[] = {
        {"cross join", crossJoin(QStringLiteral("select count(*) as n"))},
        {"cross join in a transaction that wrote",
         QStringLiteral(
             "begin transaction\ninsert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,TCHER_NAME) "
             "values(799999,1,1,'limits')\nupdate VELM_DBASE..SEMESUBJECT set S_NAME = 'limits' "
             "where RSUBJ_SERNO = (") +
             crossJoin(QStringLiteral("select count(*)")) + QStringLiteral(")\ncommit transaction")},
        {"a statement that waits on its own read",
         QStringLiteral("begin transaction\ninsert "
                        "VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,"
                        "TCHER_NO,TCHER_NAME) values(799999,2,2,'"
                        "limits')\n") +
             crossJoin(QStringLiteral("select max(a.S_NAME) as x")) + QStringLiteral("\ncommit transaction")},
    };
    TDM other(server.connection());
    ASSERT_TRUE(other.Connect(QStringLiteral("programmer"), kDemoPassword));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer clock;
        clock.start();
        const TBatchReply stopped = attacker.DBCON().execute(c.batch);
        EXPECT_FALSE(stopped.ok());
        EXPECT_EQ(stopped.error, QStringLiteral("The batch ran longer than the server's limit of 1 seconds "
                                                "(max_batch_s) and was stopped."));
        EXPECT_LT(clock.elapsed(), 10000) << "stopped, but long after its limit";
        EXPECT_EQ(number(other, kTouched), 0);
        const TBatchReply write = other.DBCON().execute(
            QStringLiteral("insert VELM_DBASE..SEMESALARYGROUP(salary_id, descrip) values(%1, 'after')")
                .arg(9300 + (&c - cases)));
        EXPECT_TRUE(write.ok()) << write.error.toStdString();
        EXPECT_EQ(number(attacker, QStringLiteral("select 7 as n")), 7) << "the session ended";
    }
}

// A writer that holds its turn but finds a long reader in its way at the commit says that it waited
// for reads (not for other writes), and writes nothing.
TEST(LimitsTest, AWriterBehindALongReaderSaysItWaitedForReads) {
    TestServer server([](server::ServerConfig& c) {
        c.maxBatchMs = 4000;
        c.writeWaitMs = 1000;
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    TBatchReply read;
    std::unique_ptr<QThread> reader(QThread::create([&] {
        TDM client(server.connection());
        if (client.Connect(QStringLiteral("office"), kDemoPassword))
            read = client.DBCON().execute(crossJoin(QStringLiteral("select count(*) as n")));
    }));
    reader->start();
    TDM writer(server.connection());
    ASSERT_TRUE(writer.Connect(QStringLiteral("programmer"), kDemoPassword));
    QThread::msleep(500);
    const TBatchReply write = writer.DBCON().execute(
        QStringLiteral("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,TCHER_NAME) "
                       "values(799999,1,1,'limits')"));
    reader->wait();
    EXPECT_EQ(write.error,
              QStringLiteral("The databases stayed busy with other batches' reads for more than 1 "
                             "seconds; the batch stopped, and its unfinished change was rolled "
                             "back."));
    EXPECT_TRUE(read.error.contains(QStringLiteral("max_batch_s"))) << read.error.toStdString();
    EXPECT_EQ(number(writer, kTouched), 0);
}

// A client that closes its socket in the middle of a write batch: the server stops the batch
// within a moment (the log says so), rolls its transaction back and serves the next writer.
TEST(LimitsTest, AClientThatLeavesCancelsItsBatch) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    RawClient raw(server);
    ASSERT_TRUE(raw.encrypted());
    ASSERT_TRUE(raw.logInAsOffice());
    raw.send(protocol::encodeFrame(protocol::ExecuteRequest{
        QStringLiteral(
            "begin transaction\ninsert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,TCHER_NAME) "
            "values(799999,1,1,'limits')\nupdate VELM_DBASE..SEMESUBJECT set S_NAME = 'limits' where "
            "RSUBJ_SERNO = (") +
            crossJoin(QStringLiteral("select count(*)")) + QStringLiteral(")\ncommit transaction"),
        true}));
    raw.socket.waitForBytesWritten(1000);
    QThread::msleep(300); // the batch runs
    QElapsedTimer clock;
    clock.start();
    raw.socket.abort();
    ASSERT_TRUE(server.waitForLog({QStringLiteral("batch-cancelled"), QStringLiteral("office")}, 5000));
    EXPECT_LT(clock.elapsed(), 5000);
    TDM next(server.connection());
    ASSERT_TRUE(next.Connect(QStringLiteral("programmer"), kDemoPassword));
    EXPECT_EQ(number(next, kTouched), 0);
    const TBatchReply write = next.DBCON().execute(QStringLiteral(
        "begin transaction\ninsert VELM_DBASE..SEMESALARYGROUP(salary_id, descrip) values(9310, 'next')\n"
        "commit transaction"));
    EXPECT_TRUE(write.ok()) << write.error.toStdString();
}

// Batches built to take the server's memory: a text past max_batch_bytes, more statements than
// max_batch_statements (both refused before anything runs), a value grown by nested replace()
// past max_value_bytes (its statement fails, and the batch's error handling rolls it back). The
// session and the server go on.
TEST(LimitsTest, BatchesThatWouldTakeTheMemoryAreBounded) {
    TestServer server([](server::ServerConfig& c) {
        c.maxBatchBytes = 64 * 1024;
        c.maxBatchStatements = 100;
        c.maxValueBytes = 1024 * 1024;
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    TDM attacker(server.connection());
    ASSERT_TRUE(attacker.Connect(QStringLiteral("office"), kDemoPassword));
    QString grown = QStringLiteral("'aaaa'");
    for (int i = 0; i < 8; ++i)
        grown = QStringLiteral("replace(%1, 'a', 'aaaaaaaaaa')").arg(grown);
    QStringList items;
    for (int i = 0; i < 8000; ++i)
        items << QStringLiteral("'%1'").arg(i, 6, 10, QLatin1Char('0'));
    const struct {
        const char* name;
        QString statement;
        QString error;
    } cases[] = {
        {"long text", QStringLiteral("select 1 as x where 'x' in (%1)").arg(items.join(u',')),
         QStringLiteral("The batch is longer than the server's limit of 65536 bytes (max_batch_bytes).")},
        {"many statements", QStringLiteral("select 1 as x\n").repeated(120),
         QStringLiteral("The batch has 123 statements, more than the server's limit of 100 "
                        "(max_batch_statements).")},
        {"grown value",
         QStringLiteral(
             "update VELM_DBASE..SEMESUBJECT set S_NAME = %1 where RSUBJ_SERNO = (select min(RSUBJ_SERNO) from VELM_DBASE..SEMESUBJECT)\n"
             "if @@error<>0 begin rollback transaction return end")
             .arg(grown),
         QStringLiteral("The statement built a text or value longer than the server's limit of 1048576 bytes "
                        "(max_value_bytes).")},
    };
    const qint64 names = number(attacker, QStringLiteral("select sum(len(S_NAME)) as n from "
                                                         "VELM_DBASE..SEMESUBJECT"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TBatchReply refused = attacker.DBCON().execute(
            QStringLiteral("begin transaction\ninsert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,"
                           "TCHER_NAME) values(799999,1,1,'limits')\n%1\ncommit transaction")
                .arg(c.statement));
        EXPECT_EQ(refused.error, c.error);
        EXPECT_EQ(number(attacker, kTouched), 0);
        EXPECT_EQ(number(attacker, QStringLiteral("select sum(len(S_NAME)) as n from "
                                                  "VELM_DBASE..SEMESUBJECT")),
                  names);
    }
    TDM other(server.connection());
    ASSERT_TRUE(other.Connect(QStringLiteral("programmer"), kDemoPassword));
    EXPECT_EQ(number(other, QStringLiteral("select 7 as n")), 7);
}

// One account holds at most max_sessions_per_account sessions: the next login of it is refused with
// a text that says why, while the office still logs in and works; once one of them ends, the
// account may log in again.
TEST(LimitsTest, OneAccountCannotTakeEverySession) {
    TestServer server([](server::ServerConfig& c) {
        c.maxSessions = 12;
        c.maxSessionsPerAccount = 8;
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    std::vector<std::unique_ptr<TDM>> held;
    for (int i = 0; i < 8; ++i) {
        held.push_back(std::make_unique<TDM>(server.connection()));
        ASSERT_TRUE(held.back()->Connect(QStringLiteral("CS__"), kDemoPassword)) << i;
    }
    TDM ninth(server.connection());
    EXPECT_FALSE(ninth.Connect(QStringLiteral("CS__"), kDemoPassword));
    EXPECT_EQ(ninth.ConnectError(),
              QStringLiteral("The account CS__ already has 8 sessions open, as many as the "
                             "server allows for one account (max_sessions_per_account)."));
    TDM office(server.connection());
    ASSERT_TRUE(office.Connect(QStringLiteral("office"), kDemoPassword))
        << office.ConnectError().toStdString();
    EXPECT_EQ(number(office, QStringLiteral("select 7 as n")), 7);
    for (auto& session : held)
        EXPECT_EQ(number(*session, QStringLiteral("select 8 as n")), 8) << "a held session was dropped";
    held.pop_back();
    QElapsedTimer clock;
    clock.start();
    bool again = false;
    while (!again && clock.elapsed() < 10000) {
        TDM another(server.connection());
        again = another.Connect(QStringLiteral("CS__"), kDemoPassword);
    }
    EXPECT_TRUE(again) << "the ended session still counts";
}

// Forty sessions of one account, each to run a batch that would last hours, on a server of one
// batch thread (the pool adds at most 32 for stuck batches): the account gets its share of
// sessions, the others are refused, and the office logs in and gets its answers while the
// account's batches run.
TEST(LimitsTest, WhileOneAccountRunsEndlessBatchesTheOfficeWorks) {
    TestServer server([](server::ServerConfig& c) {
        c.batchThreads = 1;
        c.maxBatchMs = 2000;
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    constexpr int kAttackers = 40;
    std::atomic<int> loggedIn = 0, refused = 0, finished = 0;
    std::vector<std::unique_ptr<QThread>> attackers;
    for (int i = 0; i < kAttackers; ++i) {
        attackers.emplace_back(QThread::create([&] {
            TTlsConnection connection(QStringLiteral("127.0.0.1"), server.port, server.certificateFile);
            if (openAndWait(connection, QStringLiteral("CS__"), kDemoPassword)) {
                ++loggedIn;
                connection.execute(crossJoin(QStringLiteral("select count(*) as n")));
                ++finished;
            } else {
                ++refused;
            }
        }));
        attackers.back()->start();
    }
    QElapsedTimer clock;
    clock.start();
    while (loggedIn + refused < kAttackers && clock.elapsed() < 20000)
        QThread::msleep(10);
    EXPECT_EQ(loggedIn, 8);
    EXPECT_EQ(refused, kAttackers - 8);
    TDM office(server.connection());
    ASSERT_TRUE(office.Connect(QStringLiteral("office"), kDemoPassword))
        << office.ConnectError().toStdString();
    EXPECT_EQ(number(office, QStringLiteral("select count(*) from VELM_DBASE..SUB_CLASS where 1=0")), 0);
    EXPECT_LT(finished, 8) << "the office waited for the account's batches";
    for (auto& attacker : attackers)
        attacker->wait();
}

} // namespace
} // namespace dudodu::test
