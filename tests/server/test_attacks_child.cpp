// What an attacker holding one department's password (or a curriculum-system user's, or even the
// office's) tried against the server, run against the dudodu-server program itself in a child
// process on loopback: every attack is refused or bounded, the tables are as they were afterwards,
// and the server goes on serving the others.
#include "ChildServer.h"
#include "DatabaseFiles.h"

#include "model/OfferingBatches.h"
#include "model/OfferingSql.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace dudodu::test {
namespace {

// A four-way cross join of the offerings: far more rows than any batch could go through.
QString crossJoin(const QString& select) {
    return select +
           QStringLiteral(" from VELM_DBASE..SEMESUBJECT a cross join VELM_DBASE..SEMESUBJECT b "
                          "cross join VELM_DBASE..SEMESUBJECT c cross join VELM_DBASE..SEMESUBJECT d");
}

// One server for the suite (starting one copies the demo database), with a short batch time limit
// and write wait so that the held batches end quickly.
class AttackChildTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_server = new ChildServer;
        if (!s_server->start({{QStringLiteral("max_batch_s"), 2}, {QStringLiteral("write_wait_s"), 2}}))
            s_error = s_server->error;
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(s_error.isEmpty()) << s_error.toStdString();
        ASSERT_TRUE(s_server->running());
        files = std::make_unique<Files>(s_server->folder);
        files->setEditing(QStringLiteral("讀寫"));
    }
    void TearDown() override { files->setEditing(QStringLiteral("讀寫")); }

    // A fresh office session logs in and reads.
    static void expectServing() {
        auto office = s_server->connect();
        ASSERT_TRUE(office) << "the office cannot log in; the server log ends:\n"
                            << s_server->log().right(3000).toStdString();
        const TBatchReply r = office->execute(QStringLiteral("select 7 as n"));
        EXPECT_EQ(r.results.value(0).rows.value(0).value(0).toInt(), 7) << r.error.toStdString();
    }

    static inline ChildServer* s_server = nullptr;
    static inline QString s_error;
    std::unique_ptr<Files> files;
};

// Batches that would rewrite other departments, run for hours or take the memory: each is refused
// with a text naming why, nothing of it stays, the attacker's session still reads and the server
// serves a new session.
TEST_F(AttackChildTest, EveryBatchAttackIsRefusedOrBounded) {
    const QString cs = offeringOf(*files, QStringLiteral("CS__"));
    const QString gc = offeringOf(*files, QStringLiteral("GC__"));
    const QString edu = offeringOf(*files, QStringLiteral("EDU_"));
    ASSERT_FALSE(cs.isEmpty() || gc.isEmpty() || edu.isEmpty());
    QString grown = QStringLiteral("'aaaa'");
    for (int i = 0; i < 9; ++i)
        grown = QStringLiteral("replace(%1, 'a', 'aaaaaaaaaa')").arg(grown);
    QStringList items;
    for (int i = 0; i < 1'750'000; ++i)
        items << QString::number(1'000'000 + i);
    struct Case {
        const char* account;
        QString sql;
        const char* refusal;   // a fragment the refusal names
        bool readOnly = false; // editing set to "唯讀" first
    };
    const Case cases[] = {
        // Another department's rows, through every table a department writes.
        {"CS__",
         QStringLiteral("update VELM_DBASE..SEMESUBJECT set S_NAME=N'…', status=1 where DEPARTMENT='GC__'"),
         "department GC__"},
        {"CS__", QStringLiteral("delete from VELM_DBASE..SEMESUBJECT where DEPARTMENT='TH__'"),
         "department TH__"},
        {"CS__",
         QStringLiteral("delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP in (select SUBJECT_GROUP from "
                        "VELM_DBASE..SEMESUBJECT where DEPARTMENT='GC__')"),
         "department GC__"},
        {"CS__", QStringLiteral("delete from GADEP..RMR_Rent_list"), "Permission denied"},
        {"CS__", QStringLiteral("delete from GADEP..RMR_Rent_master"), "Permission denied"},
        {"CS__", QStringLiteral("delete from VELM_DBASE..SUBJSELE_CURRENT"), "course selections"},
        {"CS__", QStringLiteral("update VELM_DBASE..SUBJSELE_HISTORY set sub_score='A+'"),
         "course selections"},
        {"CS__",
         QStringLiteral(
             "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,SUBJECT_ID,DEPARTMENT,YEAR,SEMESTER,"
             "cr_userid,md_userid) values(115299990,115299990,'GC__9999A','GC__',115,2,'GC__','GC__')"),
         "department GC__"},
        {"CS__",
         QStringLiteral("update VELM_DBASE..SEMESUBJECT set md_userid='GC__' where RSUBJ_SERNO=%1").arg(cs),
         "creator"},
        {"cssuser",
         QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='x' where RSUBJ_SERNO=%1").arg(edu),
         "department EDU_"},
        {"cssuser", dudodu::DeleteOfferingBatch(edu.toLongLong(), edu.toLongLong()), "department EDU_"},
        {"CS__", QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='x' where DEPARTMENT='CS__'"),
         "editing is closed", true},
        {"cssuser", dudodu::StatusUpdateSql(1, gc.toLongLong()), "editing is closed", true},
        // Batches that would run for hours: stopped at the time limit, their writes rolled back.
        {"CS__", crossJoin(QStringLiteral("select count(*) as n")), "max_batch_s"},
        {"office",
         QStringLiteral(
             "begin transaction\nupdate VELM_DBASE..SEMESUBJECT set NOTE='held' where RSUBJ_SERNO=%1\n")
                 .arg(gc) +
             crossJoin(QStringLiteral("select count(*) as n")) + QStringLiteral("\ncommit transaction"),
         "max_batch_s"},
        // Batches built to take the memory: a value grown to gigabytes, a 14 MB in-list, 1.4
        // million statements, ten thousand and one statements.
        {"CS__", QStringLiteral("select %1 as x").arg(grown), "max_value_bytes"},
        {"CS__",
         QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO in (%1)")
             .arg(items.join(u',')),
         "max_batch_bytes"},
        {"CS__", QStringLiteral("select 1;").repeated(1'400'000), "max_batch_bytes"},
        {"CS__", QStringLiteral("select 1;").repeated(10'001), "max_batch_statements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + ": " + c.sql.left(160).toStdString());
        files->setEditing(c.readOnly ? QStringLiteral("唯讀") : QStringLiteral("讀寫"));
        auto connection = s_server->connectAs(QString::fromUtf8(c.account));
        ASSERT_TRUE(connection);
        const QByteArray before = files->contents();
        const TBatchReply reply = connection->execute(c.sql);
        EXPECT_TRUE(reply.error.contains(QString::fromUtf8(c.refusal))) << reply.error.toStdString();
        EXPECT_EQ(files->contents(), before);
        EXPECT_TRUE(connection->execute(QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT")).ok())
            << "the attacker's session ended";
        ASSERT_TRUE(s_server->running());
    }
    expectServing();
    // Each kind still writes its own rows.
    files->setEditing(QStringLiteral("讀寫"));
    for (const auto& [account, serial] :
         {std::pair{"CS__", cs}, std::pair{"cssuser", gc}, std::pair{"office", edu}}) {
        SCOPED_TRACE(account);
        auto connection = s_server->connectAs(QString::fromUtf8(account));
        ASSERT_TRUE(connection);
        const TBatchReply reply = connection->execute(dudodu::StatusUpdateSql(3, serial.toLongLong()));
        EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
        EXPECT_EQ(reply.rowsAffected, 1);
    }
}

// A client that closes its socket in the middle of a batch that wrote: the server cancels the batch
// (its log says so), rolls it back and serves the next writer.
TEST_F(AttackChildTest, ALeavingClientsBatchIsCancelled) {
    const QString cs = offeringOf(*files, QStringLiteral("CS__"));
    const QByteArray before = files->contents();
    RawClient raw(s_server->port, s_server->certificate);
    ASSERT_TRUE(raw.encrypted());
    ASSERT_EQ(raw.logIn(QStringLiteral("CS__"), kDemoPassword), QString());
    raw.send(protocol::encodeFrame(protocol::ExecuteRequest{
        QStringLiteral(
            "begin transaction\nupdate VELM_DBASE..SEMESUBJECT set NOTE='left' where RSUBJ_SERNO=%1\n")
                .arg(cs) +
            crossJoin(QStringLiteral("select count(*) as n")) + QStringLiteral("\ncommit transaction"),
        true}));
    raw.socket.waitForBytesWritten(1000);
    QThread::msleep(300); // the batch runs
    raw.socket.abort();
    QElapsedTimer clock;
    clock.start();
    while (!s_server->log().contains(QStringLiteral("batch-cancelled")) && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_TRUE(s_server->log().contains(QStringLiteral("batch-cancelled")));
    auto next = s_server->connectAs(QStringLiteral("CS__"));
    ASSERT_TRUE(next);
    EXPECT_EQ(files->contents(), before);
    const TBatchReply write = next->execute(dudodu::StatusUpdateSql(3, cs.toLongLong()));
    EXPECT_TRUE(write.ok()) << write.error.toStdString();
}

// While a reader holds the databases for its whole time limit, new logins and other sessions'
// reads are answered at once, and a writer in its way waits at most write_wait_s and says that it
// waited for reads; the reader is stopped at the limit.
TEST_F(AttackChildTest, ALongReaderHoldsUpNoOneElse) {
    const QString cs = offeringOf(*files, QStringLiteral("CS__"));
    std::atomic<bool> readerDone = false;
    TBatchReply read;
    std::unique_ptr<QThread> reader(QThread::create([&] {
        if (auto connection = s_server->connectAs(QStringLiteral("GC__")))
            read = connection->execute(crossJoin(QStringLiteral("select count(*) as n")));
        readerDone = true;
    }));
    reader->start();
    QThread::msleep(300);
    TBatchReply write;
    std::unique_ptr<QThread> writer(QThread::create([&] {
        if (auto connection = s_server->connectAs(QStringLiteral("CS__")))
            write = connection->execute(dudodu::StatusUpdateSql(2, cs.toLongLong()));
    }));
    writer->start();
    QThread::msleep(200);
    {
        auto office = s_server->connect();
        ASSERT_TRUE(office);
        EXPECT_TRUE(office->execute(QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT")).ok());
        EXPECT_FALSE(readerDone) << "the login and read waited for the long reader";
    }
    reader->wait();
    writer->wait();
    EXPECT_TRUE(read.error.contains(QStringLiteral("max_batch_s"))) << read.error.toStdString();
    if (!write.ok()) {
        EXPECT_TRUE(write.error.contains(QStringLiteral("reads"))) << write.error.toStdString();
    }
}

// Forty sessions of one account, each running batches that would last hours, one after the other:
// the account gets its share of sessions and the others are refused saying why; the office logs in
// and is answered while the account's batches run.
TEST_F(AttackChildTest, OneAccountCannotTakeTheServer) {
    constexpr int kAttackers = 40;
    std::atomic<int> loggedIn = 0, refused = 0, other = 0;
    std::atomic<bool> release = false;
    std::vector<std::unique_ptr<QThread>> attackers;
    for (int i = 0; i < kAttackers; ++i) {
        attackers.emplace_back(QThread::create([&] {
            TTlsConnection connection(QStringLiteral("127.0.0.1"), s_server->port, s_server->certificate);
            // Patient: forty password checks on a busy machine take a while.
            if (openAndWait(connection, QStringLiteral("CS__"), kDemoPassword, 60000)) {
                ++loggedIn;
                while (!release)
                    connection.execute(crossJoin(QStringLiteral("select count(*) as n")));
            } else if (connection.lastError().contains(QStringLiteral("max_sessions_per_account"))) {
                ++refused;
            } else {
                ++other;
            }
        }));
        attackers.back()->start();
    }
    QElapsedTimer clock;
    clock.start();
    while (loggedIn + refused + other < kAttackers && clock.elapsed() < 90000)
        QThread::msleep(10);
    EXPECT_EQ(loggedIn, 8);
    EXPECT_EQ(refused, kAttackers - 8);
    EXPECT_EQ(other, 0);
    expectServing();
    release = true;
    for (auto& attacker : attackers)
        attacker->wait();
}

// Wrong passwords for the office sent from another address lock the account there (and anywhere
// it never logged in from), but not at the address the office has logged in from before.
TEST_F(AttackChildTest, WrongPasswordsDoNotLockTheOfficeOutOfItsOwnAddress) {
    ASSERT_TRUE(s_server->connect()) << "the office's first login";
    for (int i = 0; i < 12; ++i) {
        RawClient attacker(s_server->port, s_server->certificate, QHostAddress(QStringLiteral("127.0.0.2")));
        ASSERT_TRUE(attacker.encrypted());
        EXPECT_FALSE(attacker.logIn(QStringLiteral("office"), QStringLiteral("guess%1").arg(i)).isEmpty());
    }
    RawClient elsewhere(s_server->port, s_server->certificate, QHostAddress(QStringLiteral("127.0.0.3")));
    ASSERT_TRUE(elsewhere.encrypted());
    EXPECT_FALSE(elsewhere.logIn(QStringLiteral("office"), kDemoPassword).isEmpty())
        << "the account is not held anywhere";
    expectServing();
}

} // namespace
} // namespace dudodu::test
