// Writes through a real dudodu-server child process on loopback: a batch that writes waits its turn
// behind a long writer (and says so clearly when the wait runs out), and a transaction across two
// databases is all or nothing even when the server is killed in the middle of its commit.
#include "ChildServer.h"

#include "engine/EngineInternal.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace dudodu::test {
namespace {

// About 10^8 rows of arithmetic: a write transaction of several seconds.
QString longWriteBatch() {
    const QString digits = QStringLiteral(
        "(select 0 as d union all select 1 union all select 2 union all select 3 union all select 4 "
        "union all select 5 union all select 6 union all select 7 union all select 8 union all select 9)");
    QStringList from;
    for (int i = 0; i < 8; ++i)
        from << QStringLiteral("%1 t%2").arg(digits).arg(i);
    // The first insert commits on its own, so that others can see that the batch now writes.
    return QStringLiteral(
               "insert into VELM_DBASE..SEMESALARYGROUP (salary_id, descrip) values (9001, 'long')\n"
               "begin transaction\n"
               "update VELM_DBASE..SEMESALARYGROUP set descrip = (select cast(sum(t0.d * t1.d + "
               "t7.d) as varchar(20)) from %1) where salary_id = 9001\n"
               "commit transaction")
        .arg(from.join(QStringLiteral(" cross join ")));
}

// Short transactions on the other databases (and one more table of the same one).
QStringList shortWriteBatches() {
    QStringList batches;
    for (int i = 0; i < 2; ++i) {
        batches << QStringLiteral(
                       "begin transaction\ninsert into GADEP..RMR_Rent_master (rent_no, rent_dept) "
                       "values ('wait-%1', 'short')\ncommit transaction")
                       .arg(i);
        batches << QStringLiteral("begin transaction\ninsert into ACADEMIC..tb_Offset_SUBJECT (offset_id, "
                                  "subject_id1) values (%1, 'short')\ncommit transaction")
                       .arg(900100 + i);
        batches << QStringLiteral(
                       "insert into VELM_DBASE..SEMEEVALGROUP (eval_id, descrip) values (%1, 'short')")
                       .arg(9100 + i);
    }
    return batches;
}

// Starts the long writer in a thread of its own; returns once its first insert is visible, i.e. once
// it holds the turn to write.
struct LongWriter {
    TBatchReply reply;
    std::unique_ptr<QThread> thread;
    explicit LongWriter(const ChildServer& server) {
        thread.reset(QThread::create([this, &server] {
            auto connection = server.connect();
            if (!connection) {
                reply.error = QStringLiteral("login failed");
                return;
            }
            reply = connection->execute(longWriteBatch());
        }));
        thread->start();
    }
    ~LongWriter() { thread->wait(); }
};

bool waitUntilWriting(TTlsConnection& probe, const LongWriter& writer) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && writer.thread->isRunning()) {
        const TBatchReply seen = probe.execute(
            QStringLiteral("select count(*) from VELM_DBASE..SEMESALARYGROUP where salary_id = 9001"));
        if (seen.ok() && seen.results.value(0).rows.value(0).value(0).toLongLong() == 1) return true;
        QThread::msleep(20);
    }
    return false;
}

// Runs the batches at once, each on a connection of its own; their replies in order.
QList<TBatchReply> runTogether(const ChildServer& server, const QStringList& batches) {
    QList<TBatchReply> replies(batches.size());
    std::vector<std::unique_ptr<QThread>> threads;
    for (qsizetype i = 0; i < batches.size(); ++i) {
        threads.emplace_back(QThread::create([&, i] {
            auto connection = server.connect();
            if (!connection)
                replies[i].error = QStringLiteral("login failed");
            else
                replies[i] = connection->execute(batches[i]);
        }));
        threads.back()->start();
    }
    for (auto& t : threads)
        t->wait();
    return replies;
}

TEST(WriteTurnTest, ShortWritersWaitForALongWriterAndAllSucceed) {
    ChildServer server;
    // The long writer takes seconds, many more on a busy machine: no batch limit may end it here.
    ASSERT_TRUE(server.start({{QStringLiteral("max_batch_s"), 600}})) << server.error.toStdString();
    auto probe = server.connect();
    ASSERT_TRUE(probe);
    TBatchReply longReply;
    QList<TBatchReply> shortReplies;
    {
        LongWriter writer(server);
        ASSERT_TRUE(waitUntilWriting(*probe, writer)) << writer.reply.error.toStdString();
        // Readers are not held up by the writer.
        const TBatchReply read = probe->execute(QStringLiteral("select count(*) from VELM_DBASE..SUB_CLASS"));
        EXPECT_TRUE(read.ok()) << read.error.toStdString();
        shortReplies = runTogether(server, shortWriteBatches());
        writer.thread->wait();
        longReply = writer.reply;
    }
    EXPECT_TRUE(longReply.ok()) << longReply.error.toStdString();
    for (const TBatchReply& reply : shortReplies)
        EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
    const TBatchReply written = probe->execute(
        QStringLiteral("select (select count(*) from GADEP..RMR_Rent_master where rent_dept = 'short') + "
                       "(select count(*) from ACADEMIC..tb_Offset_SUBJECT where subject_id1 = 'short') + "
                       "(select count(*) from VELM_DBASE..SEMEEVALGROUP where descrip = 'short') as n"));
    EXPECT_EQ(written.results.value(0).rows.value(0).value(0).toLongLong(), shortWriteBatches().size());
}

// With a short wait, the writers behind the long one give up with a text that says why, write
// nothing, and leave the turn to those after them.
TEST(WriteTurnTest, AWaitThatRunsOutSaysSoAndWritesNothing) {
    ChildServer server;
    ASSERT_TRUE(server.start({{QStringLiteral("write_wait_s"), 1}, {QStringLiteral("max_batch_s"), 600}}))
        << server.error.toStdString();
    auto probe = server.connect();
    ASSERT_TRUE(probe);
    const QString twoDatabases = QStringLiteral(
        "begin transaction\ninsert into GADEP..RMR_Rent_master (rent_no, rent_dept) values ('late', 'late')\n"
        "insert into VELM_DBASE..SEMEEVALGROUP (eval_id, descrip) values (9200, 'late')\ncommit transaction");
    TBatchReply longReply;
    QList<TBatchReply> late;
    {
        LongWriter writer(server);
        ASSERT_TRUE(waitUntilWriting(*probe, writer)) << writer.reply.error.toStdString();
        late = runTogether(
            server, {twoDatabases, QStringLiteral("insert into ACADEMIC..tb_Offset_SUBJECT (offset_id, "
                                                  "subject_id1) values (900200, 'late')")});
        writer.thread->wait();
        longReply = writer.reply;
    }
    EXPECT_TRUE(longReply.ok()) << longReply.error.toStdString();
    for (const TBatchReply& reply : late) {
        EXPECT_FALSE(reply.ok());
        EXPECT_EQ(reply.error, QStringLiteral("The databases stayed busy with other writes for more than 1 "
                                              "seconds; the batch stopped before writing anything."));
    }
    const TBatchReply written = probe->execute(
        QStringLiteral("select (select count(*) from GADEP..RMR_Rent_master where rent_dept = 'late') + "
                       "(select count(*) from VELM_DBASE..SEMEEVALGROUP where descrip = 'late') + "
                       "(select count(*) from ACADEMIC..tb_Offset_SUBJECT where subject_id1 = 'late') as n"));
    EXPECT_EQ(written.results.value(0).rows.value(0).value(0).toLongLong(), 0);
    // The writers that gave up hold no place in the queue.
    const TBatchReply after = probe->execute(twoDatabases);
    EXPECT_TRUE(after.ok()) << after.error.toStdString();
}

// Each transaction writes key k into a table of VELM_DBASE and into one of GADEP. The server is
// killed at a random moment while a client commits such transactions back to back; afterwards both
// databases hold the same keys and every file passes SQLite's integrity check. Many rounds.
TEST(AtomicCommitTest, KilledServerNeverLeavesOneDatabaseWritten) {
    ChildServer server;
    ASSERT_TRUE(server.error.isEmpty()) << server.error.toStdString();
    constexpr int kRounds = 25;
    qint64 next = 1;
    int killedMidRun = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(server.start()) << server.error.toStdString();
        {
            auto client = server.connect();
            ASSERT_TRUE(client);
            const TBatchReply first = client->execute(QStringLiteral("select 1 as x"));
            ASSERT_TRUE(first.ok()) << first.error.toStdString();
            const int delayMs = QRandomGenerator::global()->bounded(20, 400);
            const qint64 pid = server.pid();
            std::thread killer([pid, delayMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                ::kill(pid_t(pid), SIGKILL);
            });
            int committed = 0;
            for (bool alive = true; alive;) {
                // Several rows on each side make the commit write several pages of each file.
                QStringList batch{QStringLiteral("begin transaction")};
                for (int i = 0; i < 5; ++i, ++next) {
                    batch << QStringLiteral("insert into VELM_DBASE..SEMESUBJECT_GROUP (SUBJECT_GROUP, "
                                            "GROUP_TEXT) values (%1, '%2')")
                                 .arg(next)
                                 .arg(QString(200, u'g'));
                    batch << QStringLiteral("insert into GADEP..RMR_Rent_master (rent_no, rent_dept, rem) "
                                            "values ('atomic-%1', 'atomic', '%2')")
                                 .arg(next)
                                 .arg(QString(200, u'r'));
                }
                batch << QStringLiteral("commit transaction");
                alive = client->execute(batch.join(u'\n')).ok();
                if (alive) ++committed;
            }
            killer.join();
            if (committed > 0) ++killedMidRun;
        }
        server.waitUntilGone();

        QString error;
        auto engine = engine::Engine::open(server.folder, &error);
        ASSERT_TRUE(engine) << error.toStdString();
        sqlite3* db = engine::RawHandle(*engine);
        auto value = [db](const QString& sql) {
            sqlite3_stmt* st = nullptr;
            QString text;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            else
                text = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(st);
            return text;
        };
        const QString oneSided = value(QStringLiteral(
            "select count(*) from (select SUBJECT_GROUP as k from VELM_DBASE.SEMESUBJECT_GROUP where "
            "GROUP_TEXT "
            "like 'ggg%' except select cast(substr(rent_no, 8) as integer) from GADEP.RMR_Rent_master where "
            "rent_dept = 'atomic') union all select count(*) from (select cast(substr(rent_no, 8) as "
            "integer) "
            "from GADEP.RMR_Rent_master where rent_dept = 'atomic' except select SUBJECT_GROUP from "
            "VELM_DBASE.SEMESUBJECT_GROUP where GROUP_TEXT like 'ggg%') order by 1 desc limit 1"));
        EXPECT_EQ(oneSided, QStringLiteral("0")) << "keys written on one side only";
        for (const QString& name : engine::Engine::databaseNames())
            EXPECT_EQ(value(QStringLiteral("PRAGMA %1.integrity_check").arg(name)), QStringLiteral("ok"))
                << name.toStdString();
        // Go on after the last key that made it.
        next = value(QStringLiteral(
                         "select coalesce(max(SUBJECT_GROUP), 0) + 1 from VELM_DBASE.SEMESUBJECT_GROUP "
                         "where GROUP_TEXT like 'ggg%'"))
                   .toLongLong();
    }
    // Most rounds must have been killed while transactions were being committed.
    EXPECT_GT(killedMidRun, kRounds / 2);
}

} // namespace
} // namespace dudodu::test
