// The dudodu-server program itself under batches that would hold it: SIGTERM while batches run
// stops it (and rolls their transactions back), rather than wait for them to end.
#include "ChildServer.h"

#include "db/DataModule.h"

#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace dudodu::test {
namespace {

// A four-way cross join of the offerings inside a transaction that wrote a row first: hours of work.
const QString kEndlessWrite = QStringLiteral(
    "begin transaction\ninsert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,TCHER_NAME) "
    "values(799998,1,1,'sigterm')\nselect count(*) as n from VELM_DBASE..SEMESUBJECT a cross join "
    "VELM_DBASE..SEMESUBJECT b cross join VELM_DBASE..SEMESUBJECT c cross join VELM_DBASE..SEMESUBJECT d\n"
    "commit transaction");

TEST(LimitsChildTest, SigtermStopsTheServerWhileBatchesRun) {
    ChildServer server;
    ASSERT_TRUE(server.start()) << server.error.toStdString();
    std::vector<std::unique_ptr<QThread>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.emplace_back(QThread::create([&server] {
            if (auto connection = server.connect()) connection->execute(kEndlessWrite);
        }));
        clients.back()->start();
    }
    // The batches are running once the first one holds its turn to write.
    QElapsedTimer clock;
    clock.start();
    while (!server.log().contains(QStringLiteral("kind=")) && clock.elapsed() < 10000)
        QThread::msleep(20);
    QThread::msleep(500);
    clock.restart();
    ::kill(pid_t(server.pid()), SIGTERM);
    const bool exited = server.waitForExit(5000);
    const qint64 took = clock.elapsed();
    for (auto& client : clients)
        client->wait();
    ASSERT_TRUE(exited) << "still running " << took << " ms after SIGTERM";
    EXPECT_TRUE(server.log().contains(QStringLiteral("stopped")));

    QString error;
    auto engine = engine::Engine::open(server.folder, &error);
    ASSERT_TRUE(engine) << error.toStdString();
    const engine::BatchResult r = engine->execute(
        QStringLiteral("select count(*) from VELM_DBASE..SEMETEACHER where TCHER_NAME = 'sigterm'"));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.results.value(0).rows.value(0).value(0).toLongLong(), 0);
}

// Under an address-space limit, batches whose rows need more memory than is left (every reply
// limit lifted) fail with an error: the server, its other sessions and the tables stay, and the
// databases take writes again; the server's memory goes back down.
TEST(LimitsChildTest, RunningOutOfMemoryEndsTheBatchNotTheServer) {
    ChildServer server;
    ASSERT_TRUE(server.start({{QStringLiteral("max_reply_bytes"), QStringLiteral("1099511627776")},
                              {QStringLiteral("max_reply_rows"), QStringLiteral("1000000000")},
                              {QStringLiteral("write_wait_s"), 20}},
                             [] {
                                 const rlim_t bytes = rlim_t(3) << 30;
                                 const rlimit limit{bytes, bytes};
                                 ::setrlimit(RLIMIT_AS, &limit);
                             }))
        << server.error.toStdString();
    auto bystander = server.connect();
    ASSERT_TRUE(bystander);
    // About 400 KB of text per row, ten rows for every offering: gigabytes of reply.
    QString grown = QStringLiteral("'aaaa'");
    for (int i = 0; i < 5; ++i)
        grown = QStringLiteral("replace(%1, 'a', 'aaaaaaaaaa')").arg(grown);
    const QString digits = QStringLiteral(
        "(select 0 as d union all select 1 union all select 2 union all select 3 union all select 4 union all "
        "select 5 union all select 6 union all select 7 union all select 8 union all select 9)");
    auto huge = [&](int seq) {
        return QStringLiteral("begin transaction\ninsert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,"
                              "TCHER_NAME) values(799998,%1,1,'memory')\nselect %2 as t, S_NAME from "
                              "VELM_DBASE..SEMESUBJECT cross join %3 digits\ncommit transaction")
            .arg(QString::number(seq), grown, digits);
    };
    QList<TBatchReply> replies(2);
    std::vector<std::unique_ptr<QThread>> clients;
    for (int i = 0; i < 2; ++i) {
        clients.emplace_back(QThread::create([&, i] {
            if (auto connection = server.connect()) replies[i] = connection->execute(huge(i + 1));
        }));
        clients.back()->start();
    }
    for (auto& client : clients)
        client->wait();
    for (const TBatchReply& reply : replies)
        EXPECT_EQ(reply.error,
                  QStringLiteral("The server ran out of memory for this batch; it was stopped."));
    ASSERT_TRUE(server.running());
    // The memory they took went back to the system.
    QFile status(QStringLiteral("/proc/%1/status").arg(server.pid()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s*(\\d+) kB"));
    const qint64 residentMb =
        rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong() / 1024;
    EXPECT_LT(residentMb, 512) << "the server kept " << residentMb << " MB";
    const TBatchReply still = bystander->execute(
        QStringLiteral("select count(*) from VELM_DBASE..SEMETEACHER where TCHER_NAME = 'memory'"));
    ASSERT_TRUE(still.ok()) << still.error.toStdString();
    EXPECT_EQ(still.results.value(0).rows.value(0).value(0).toLongLong(), 0);
    // No transaction of theirs stayed open to hold the databases.
    const TBatchReply write = bystander->execute(
        QStringLiteral("insert VELM_DBASE..SEMESALARYGROUP(salary_id, descrip) values(9500, 'after')"));
    EXPECT_TRUE(write.ok()) << write.error.toStdString();
}

QFile::Permissions ownerOnly(bool folder) {
    return QFile::ReadOwner | QFile::WriteOwner | (folder ? QFile::ExeOwner : QFile::Permissions());
}
// The owner's, the group's and the others' rights (not what the test's user may do).
QFile::Permissions modeOf(const QString& path) {
    return QFileInfo(path).permissions() & QFile::Permissions(0x7077);
}

// Started under umask 000 on a folder whose files anyone may read (an earlier start under 022, a
// copy): the folder and every file in it, the log and the key end up the server's user's alone, and
// so do the files written while batches run. A super-journal that no journal names and that is
// not new is removed at the start; one a journal names, and a new one, stay.
TEST(LimitsChildTest, FilesArePrivateAndStaleSuperJournalsGo) {
    ChildServer server;
    ASSERT_TRUE(server.error.isEmpty()) << server.error.toStdString();
    const QDir folder(server.folder);
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QFile::setPermissions(server.folder, everyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    auto write = [&](const QString& name, const QByteArray& bytes, qint64 ageS) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageS), QFileDevice::FileModificationTime);
    };
    write(QStringLiteral("commit.sqlite-mj0A1B2C3D"), "VELM_DBASE.sqlite-journal", 7200);
    write(QStringLiteral("commit.sqlite-mj11111111"), "GADEP.sqlite-journal", 7200);
    write(QStringLiteral("other.sqlite-journal"),
          QByteArray(100, '\0') + folder.filePath("commit.sqlite-mj11111111").toUtf8(), 7200);
    write(QStringLiteral("commit.sqlite-mj22222222"), "ACADEMIC.sqlite-journal", 0);
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
        QFile::setPermissions(file.filePath(), everyone);
    ASSERT_TRUE(server.start({}, [] { ::umask(0); })) << server.error.toStdString();
    {
        auto client = server.connect();
        ASSERT_TRUE(client);
        const TBatchReply written = client->execute(QStringLiteral(
            "begin transaction\ninsert into GADEP..RMR_Rent_master (rent_no, rent_dept) values ('modes', 'modes')\n"
            "insert into VELM_DBASE..SEMEEVALGROUP (eval_id, descrip) values (9600, 'modes')\ncommit transaction"));
        ASSERT_TRUE(written.ok()) << written.error.toStdString();
    }
    EXPECT_FALSE(folder.exists(QStringLiteral("commit.sqlite-mj0A1B2C3D")));
    EXPECT_TRUE(folder.exists(QStringLiteral("commit.sqlite-mj11111111")));
    EXPECT_TRUE(folder.exists(QStringLiteral("commit.sqlite-mj22222222")));
    EXPECT_TRUE(
        server.log().contains(QStringLiteral("removed the stale super-journal commit.sqlite-mj0A1B2C3D")));
    EXPECT_EQ(modeOf(server.folder), ownerOnly(true));
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
        EXPECT_EQ(modeOf(file.filePath()), ownerOnly(false)) << file.fileName().toStdString();
    const QString dir = QFileInfo(server.folder).path();
    EXPECT_EQ(modeOf(dir + QStringLiteral("/server.log")), ownerOnly(false));
    EXPECT_EQ(modeOf(dir + QStringLiteral("/server.key")), ownerOnly(false));
}

} // namespace
} // namespace dudodu::test
