// How the engine keeps its files: folders that earlier versions wrote in WAL mode open with every
// committed row (also those still in the log) and change over to rollback journals, which let one
// transaction commit across the databases at once; a batch that only reads takes the files' locks
// once.
#include "DemoFixture.h"
#include "engine/Engine.h"
#include "engine/EngineInternal.h"

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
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

// The default VFS under another name, made the default for its lifetime, counting the existence
// checks SQLite makes whenever it takes a database's read lock anew (a crashed writer's journal, a
// WAL log): engines opened meanwhile use it for all their files.
class AccessCountingVfs {
  public:
    AccessCountingVfs() : m_real(sqlite3_vfs_find(nullptr)), m_vfs(*m_real) {
        m_vfs.zName = "dudodu_access_counting";
        m_vfs.pNext = nullptr;
        m_vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
            s_checks.fetch_add(1);
            sqlite3_vfs* real = sqlite3_vfs_find("unix");
            return real->xAccess(real, name, flags, out);
        };
        sqlite3_vfs_register(&m_vfs, 1);
        s_checks = 0;
    }
    ~AccessCountingVfs() {
        sqlite3_vfs_register(m_real, 1);
        sqlite3_vfs_unregister(&m_vfs);
    }
    AccessCountingVfs(const AccessCountingVfs&) = delete;
    AccessCountingVfs& operator=(const AccessCountingVfs&) = delete;
    int take() { return s_checks.exchange(0); }

  private:
    static inline std::atomic<int> s_checks{0};
    sqlite3_vfs* m_real;
    sqlite3_vfs m_vfs;
};

TEST(StorageTest, ABatchThatOnlyReadsTakesTheLocksOnceAndLeavesNoTransaction) {
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(dudodu::test::copyDemoDatabase(dir.path(), &error)) << error.toStdString();
    ASSERT_STREQ(sqlite3_vfs_find(nullptr)->zName, "unix");
    AccessCountingVfs vfs;
    auto engine = Engine::open(dir.path(), &error);
    ASSERT_TRUE(engine) << error.toStdString();
    sqlite3* db = dudodu::engine::RawHandle(*engine);
    const QString read = QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT\n");
    const QString write =
        QStringLiteral("update VELM_DBASE..SEMEEVALGROUP set descrip = descrip where 1 = 0\n");
    // Each batch runs once before it is counted: its first run translates and prepares it.
    auto checks = [&](const QString& batch) {
        EXPECT_TRUE(engine->execute(batch).ok());
        vfs.take();
        const dudodu::engine::BatchResult r = engine->execute(batch);
        EXPECT_TRUE(r.ok()) << batch.toStdString() << r.error.toStdString();
        EXPECT_TRUE(sqlite3_get_autocommit(db)) << batch.toStdString();
        return vfs.take();
    };
    const int once = checks(read);
    ASSERT_GT(once, 0);
    EXPECT_EQ(checks(read + read + read), once);
    // A batch that writes keeps every statement's own transaction, the reads' included.
    const int writing = checks(write);
    EXPECT_EQ(checks(read + write + read), 2 * once + writing);

    // The statements still see no transaction of the batch's own, and an error in one of them
    // leaves the rest running.
    const dudodu::engine::BatchResult r =
        engine->execute(QStringLiteral("select @@trancount\nselect 1 / 0\n") + read);
    EXPECT_EQ(r.results.value(0).rows.value(0).value(0).toLongLong(), 0);
    EXPECT_EQ(r.errors, QStringList{QStringLiteral("Divide by zero error encountered.")});
    EXPECT_EQ(r.results.size(), 2);
    EXPECT_TRUE(sqlite3_get_autocommit(db));

    // Nothing of the read stays locked: another connection writes at once.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(dir.path()).filePath(Engine::fileName(QStringLiteral("VELM_DBASE"))).toUtf8(),
                           &other),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "UPDATE SEMEEVALGROUP SET descrip = descrip", nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);
}

} // namespace
