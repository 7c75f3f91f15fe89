// How the engine keeps its files: folders that earlier versions wrote in WAL mode open with every
// committed row (also those still in the log) and change over to rollback journals, which let one
// transaction commit across the databases at once.
#include "DemoFixture.h"
#include "engine/Engine.h"
#include "engine/EngineInternal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using dudodu::engine::Engine;

namespace {

QString firstValue(sqlite3* db, const QString& sql) {
    sqlite3_stmt* st = nullptr;
    QString text;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    else
        text = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return text;
}

TEST(StorageTest, WalFolderOpensWithItsLoggedRowsAndChangesOver) {
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("original"));
    const QString copy = dir.filePath(QStringLiteral("copy"));
    ASSERT_TRUE(QDir().mkpath(original) && QDir().mkpath(copy));
    QString error;
    ASSERT_TRUE(dudodu::test::copyDemoDatabase(original, &error)) << error.toStdString();

    // A row committed in WAL mode that is still in the log, as a program that stopped without
    // checkpointing leaves it: the files are copied while the writing connection is open.
    const QString gadep = QDir(original).filePath(Engine::fileName(QStringLiteral("GADEP")));
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(gadep.toUtf8().constData(), &writer), SQLITE_OK);
    EXPECT_EQ(firstValue(writer, QStringLiteral("PRAGMA journal_mode=WAL")), QStringLiteral("wal"));
    firstValue(writer, QStringLiteral("PRAGMA wal_autocheckpoint=0"));
    firstValue(writer,
               QStringLiteral("INSERT INTO RMR_Rent_master (rent_no, rent_dept) VALUES ('logged', 'wal')"));
    ASSERT_TRUE(QFileInfo(gadep + QStringLiteral("-wal")).size() > 0);
    for (const QString& file : dudodu::test::demoFiles())
        ASSERT_TRUE(QFile::copy(QDir(original).filePath(file), QDir(copy).filePath(file)));
    ASSERT_TRUE(
        QFile::copy(gadep + QStringLiteral("-wal"),
                    QDir(copy).filePath(Engine::fileName(QStringLiteral("GADEP")) + QStringLiteral("-wal"))));
    sqlite3_close(writer);

    {
        auto engine = Engine::open(copy, &error);
        ASSERT_TRUE(engine) << error.toStdString();
        const dudodu::engine::BatchResult read = engine->execute(
            QStringLiteral("select rent_dept from GADEP..RMR_Rent_master where rent_no = 'logged'"));
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_EQ(read.results.value(0).rows.value(0).value(0).toString(), QStringLiteral("wal"));
        sqlite3* db = dudodu::engine::RawHandle(*engine);
        for (const QString& name : Engine::databaseNames())
            EXPECT_EQ(firstValue(db, QStringLiteral("PRAGMA %1.journal_mode").arg(name)),
                      QStringLiteral("delete"))
                << name.toStdString();
        const dudodu::engine::BatchResult write = engine->execute(
            QStringLiteral("begin transaction\n"
                           "insert into GADEP..RMR_Rent_master (rent_no, rent_dept) values ('after', 'x')\n"
                           "insert into VELM_DBASE..SEMEEVALGROUP (eval_id, descrip) values (9300, 'after')\n"
                           "commit transaction"));
        EXPECT_TRUE(write.ok()) << write.error.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(
        QDir(copy).filePath(Engine::fileName(QStringLiteral("GADEP")) + QStringLiteral("-wal"))));
    // The file's header no longer asks for WAL (bytes 18 and 19: 1 for rollback journals, 2 for WAL).
    QFile header(QDir(copy).filePath(Engine::fileName(QStringLiteral("GADEP"))));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    EXPECT_EQ(header.read(20).mid(18).toHex(), QByteArray("0101"));
    EXPECT_TRUE(QFileInfo::exists(QDir(copy).filePath(QString::fromLatin1(Engine::kCommitFile))));
    auto again = Engine::open(copy, &error);
    ASSERT_TRUE(again) << error.toStdString();
    const dudodu::engine::BatchResult both = again->execute(QStringLiteral(
        "select (select count(*) from GADEP..RMR_Rent_master where rent_no in ('logged', 'after')) + "
        "(select count(*) from VELM_DBASE..SEMEEVALGROUP where eval_id = 9300) as n"));
    EXPECT_EQ(both.results.value(0).rows.value(0).value(0).toLongLong(), 3);
}

} // namespace
