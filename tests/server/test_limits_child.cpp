// The dudodu-server program itself under batches that would hold it: SIGTERM while batches run
// stops it (and rolls their transactions back), rather than wait for them to end.
#include "ChildServer.h"

#include "db/DataModule.h"

#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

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

} // namespace
} // namespace dudodu::test
