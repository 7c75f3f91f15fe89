// The ODBC backend against a real ODBC driver: the SQLite driver under unixODBC, on a file of this
// test. It checks what the backend itself does (connecting, column types, NULLs, UTF-16 text both
// ways, error texts, reply limits), not SQL Server's dialect.
#include "ServerFixture.h"

#include "db/DataModule.h"
#include "server/Backend.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dudodu::test {
namespace {

// Installed with libsqliteodbc (the test command installs it).
bool sqliteDriverInstalled() {
    QProcess odbcinst;
    odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-d")});
    return odbcinst.waitForFinished(10000) && odbcinst.readAllStandardOutput().contains("[SQLite3]");
}

class OdbcBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!sqliteDriverInstalled())
            GTEST_SKIP() << "the SQLite3 ODBC driver (libsqliteodbc) is not installed";
        file = dir.filePath(QStringLiteral("odbc.sqlite"));
        QString error;
        backend = server::openOdbcBackend(connectionString(file), &error);
        ASSERT_TRUE(backend) << error.toStdString();
        run(QStringLiteral("create table t (i integer, r double, s varchar(50), d datetime)"));
    }
    static QString connectionString(const QString& database) {
        return QStringLiteral("DRIVER=SQLite3;Database=%1").arg(database);
    }
    TBatchReply run(const QString& batch) {
        TBatchReply reply = backend->execute(batch);
        EXPECT_TRUE(reply.ok()) << batch.toStdString() << ": " << reply.error.toStdString();
        return reply;
    }

    QTemporaryDir dir;
    QString file;
    std::unique_ptr<server::Backend> backend;
};

TEST_F(OdbcBackendTest, ConnectionsThatCannotBeMadeAreRefusedWithTheDriversReason) {
    const QString refused[] = {
        connectionString(dir.filePath(QStringLiteral("no/such/folder/x.sqlite"))),
        QStringLiteral("DRIVER=NoSuchOdbcDriver;Database=x"),
    };
    for (const QString& connection : refused) {
        SCOPED_TRACE(connection.toStdString());
        QString error;
        EXPECT_FALSE(server::openOdbcBackend(connection, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot connect to SQL Server through ODBC: ")))
            << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("no diagnostic"))) << error.toStdString();
    }
}

// Every column type the client reads, a row of NULLs, and Chinese text written through the batch
// text and read back (and stored as the same characters, as another program sees them).
TEST_F(OdbcBackendTest, RowsOfEveryTypeWithNullsAndChineseText) {
    const QString chinese = QStringLiteral("課務組：開課資料「測試」");
    run(QStringLiteral("insert into t values (42, 2.5, '%1', '2024-01-02 03:04:05.000')").arg(chinese));
    run(QStringLiteral("insert into t values (null, null, null, null)"));
    const TBatchReply reply = run(QStringLiteral("select i, r, s, d from t order by i desc"));
    ASSERT_EQ(reply.results.size(), 1);
    const TResultTable& table = reply.results[0];
    EXPECT_EQ(table.fieldNames, QStringList({"i", "r", "s", "d"}));
    EXPECT_EQ(table.fieldTypes, QList<TFieldType>({TFieldType::Integer, TFieldType::Float, TFieldType::String,
                                                   TFieldType::DateTime}));
    ASSERT_EQ(table.rows.size(), 2);
    const QVariantList& row = table.rows[0];
    EXPECT_EQ(row[0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(row[0].toLongLong(), 42);
    EXPECT_EQ(row[1].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(row[1].toDouble(), 2.5);
    EXPECT_EQ(row[2].toString(), chinese);
    EXPECT_EQ(row[3].toString(), QStringLiteral("2024-01-02 03:04:05.000"));
    for (const QVariant& value : table.rows[1])
        EXPECT_FALSE(value.isValid());

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "select s from t where i = 42", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), chinese);
    sqlite3_finalize(st);
    sqlite3_close(raw);
}

TEST_F(OdbcBackendTest, AStatementErrorIsTheDriversTextWithoutItsPrefixes) {
    const TBatchReply reply = backend->execute(QStringLiteral("select * from no_such_table"));
    EXPECT_FALSE(reply.ok());
    EXPECT_TRUE(reply.error.startsWith(QStringLiteral("no such table: no_such_table")))
        << reply.error.toStdString();
    run(QStringLiteral("select 1 as x")); // the connection goes on
}

// Rows and text longer than one fetch chunk come whole; past the reply limits the batch stops with
// the limit's name, and the connection serves the next batch.
TEST_F(OdbcBackendTest, LargeResultsWithinTheLimitsAndPastThem) {
    const QString many =
        QStringLiteral("with recursive n(k) as (select 1 union all select k + 1 from n where k < 30000) "
                       "select k, '%1' || k as s from n")
            .arg(QString(50, u'字'));
    backend->setReplyLimits({100000, 64 * 1024 * 1024});
    TBatchReply reply = run(many);
    ASSERT_EQ(reply.results.value(0).rows.size(), 30000);
    EXPECT_EQ(reply.results[0].rows.last()[1].toString(), QString(50, u'字') + QStringLiteral("30000"));
    const QString longText = QString(5000, u'長') + QStringLiteral("end");
    run(QStringLiteral("insert into t (i, s) values (7, '%1')").arg(longText));
    reply = run(QStringLiteral("select s from t where i = 7"));
    EXPECT_EQ(reply.results.value(0).rows.value(0).value(0).toString(), longText);

    backend->setReplyLimits({1000, 64 * 1024 * 1024});
    reply = backend->execute(many);
    EXPECT_FALSE(reply.ok());
    EXPECT_TRUE(reply.error.contains(QStringLiteral("max_reply_rows"))) << reply.error.toStdString();
    run(QStringLiteral("select 1 as x"));
}

// Through a dudodu-server whose backend is this driver. The login checks are T-SQL that names
// tables as db..table, which SQLite cannot run: the login is refused with the driver's own text,
// and the server logs it.
TEST_F(OdbcBackendTest, ALoginTheDriverCannotCheckIsRefusedWithItsText) {
    TestServer server([this](server::ServerConfig& c) {
        c.backend = server::ServerConfig::Backend::Odbc;
        c.odbcConnection = connectionString(file);
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    TDM client(server.connection());
    EXPECT_FALSE(client.Connect(QStringLiteral("office"), kDemoPassword));
    EXPECT_EQ(client.DBCON().lastError(),
              QStringLiteral("The server cannot reach its database: near \".\": syntax error (1)"));
    EXPECT_TRUE(server.waitForLog({QStringLiteral("error"), QStringLiteral("syntax error")}));
}

} // namespace
} // namespace dudodu::test
