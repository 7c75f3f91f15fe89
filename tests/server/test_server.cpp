// A real dudodu-server on a loopback port: logins, the same answers as the embedded connection,
// errors, large results, atomic batches, and what a session may do before and after its login.
#include "ServerFixture.h"
#include "login/LoginSql.h"

#include "db/ConnectionSetting.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "db/Protocol.h"
#include "engine/Engine.h"
#include "engine/EngineInternal.h"

#include <QElapsedTimer>
#include <QSslSocket>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dudodu::test {
namespace {

// The SUBJECT_GROUP under which addBigGroup inserts its rows; LargeResultArrivesWhole expects
// exactly kBigRows rows back under this group.
constexpr int kBigGroup = 999999;
// Each generated row i gets seq i and TCHER_NO 10000 + i, so with 20000 rows the last row read
// back has TCHER_NO 30000 and seq 20000.
constexpr int kBigRows = 20000;

// Adds kBigRows teacher rows under one group, for the large-result test.
bool addBigGroup(const QString& folder) {
    QString error;
    auto engine = engine::Engine::open(folder, &error);
    // The recursive CTE counts i from 1 to kBigRows and inserts one row per i. The engine is
    // reached through its raw SQLite handle, so the table is named as schema.table
    // (VELM_DBASE.SEMETEACHER) rather than in the client's database..table form.
    const QByteArray sql =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO VELM_DBASE.SEMETEACHER (SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) "
                       "SELECT %2, i, 10000 + i, 'teacher ' || i FROM n")
            .arg(kBigRows)
            .arg(kBigGroup)
            .toUtf8();
    // The && short-circuits, so RawHandle is never called when the engine failed to open. Either
    // failure yields false and the error text is dropped.
    return engine &&
           sqlite3_exec(engine::RawHandle(*engine), sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// All TEST_F cases share one server started for the whole suite, so anything a test leaves in the
// data is seen by the tests after it.
class ServerTest : public ::testing::Test {
  protected:
    // The suite's server is built once, with addBigGroup handed to TestServer so the large-result
    // rows are available to the tests.
    static void SetUpTestSuite() { s_server = std::make_unique<TestServer>(nullptr, addBigGroup); }
    static void TearDownTestSuite() { s_server.reset(); }
    // Each test stops at once with the server's own error text when the shared server did not come
    // up, rather than failing later on a connection.
    void SetUp() override { ASSERT_TRUE(s_server->ok()) << s_server->error.toStdString(); }

    static TestServer& server() { return *s_server; }
    // A data module over a new TLS connection, logged in as account.
    static std::unique_ptr<TDM> loggedIn(const QString& account = QStringLiteral("office")) {
        auto dm = std::make_unique<TDM>(server().connection());
        // EXPECT rather than ASSERT, because gtest's ASSERT_* cannot be used in a function that
        // returns a value. A failed login is recorded, but the module is still returned and the
        // caller's later statements then fail.
        EXPECT_TRUE(dm->Connect(account, kDemoPassword)) << dm->DBCON().lastError().toStdString();
        return dm;
    }
    // Inline static storage holds the shared server between SetUpTestSuite and TearDownTestSuite.
    static inline std::unique_ptr<TestServer> s_server;
};

TEST_F(ServerTest, LoginIsAcceptedOnlyForTheRightPassword) {
    struct Case {
        const char* account;
        const char* password;
        bool accepted;
    };
    // There are two accepted accounts and three refusals: a wrong password, an unknown account,
    // and an empty account with an empty password.
    const Case cases[] = {{"office", "demo1234", true},
                          {"CS__", "demo1234", true},
                          {"office", "demo12345", false},
                          {"nobody", "demo1234", false},
                          {"", "", false}};
    // Refusal texts are collected in case order, so index 0 is the wrong password, 1 the unknown
    // account and 2 the empty login.
    QStringList refusals;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        // Each case gets a fresh module and connection, so one refusal cannot affect the next
        // case.
        TDM dm(server().connection());
        EXPECT_EQ(dm.Connect(QString::fromUtf8(c.account), QString::fromUtf8(c.password)), c.accepted);
        // A refused login must leave the connection inactive and the verified flag unset, not just
        // return false.
        EXPECT_EQ(dm.DBCON().isActive(), c.accepted);
        EXPECT_EQ(dm.FLoginVerified, c.accepted);
        if (!c.accepted) refusals << dm.DBCON().lastError();
    }
    // The verdict does not tell a wrong password from an unknown account.
    ASSERT_EQ(refusals.size(), 3);
    EXPECT_EQ(refusals[0], refusals[1]);
    EXPECT_EQ(refusals[1], refusals[2]);
    // "demo123" is a prefix of both the right and the wrong password used above, so this one check
    // keeps either from appearing in the server log.
    for (const QString& line : server().logLines())
        EXPECT_FALSE(line.contains(QStringLiteral("demo123"))) << line.toStdString();
}

// The client's one setting reaches the server, with the certificate it names.
TEST_F(ServerTest, SettingNamesTheServerAndItsCertificate) {
    QString error;
    const QString text =
        QStringLiteral("tls://127.0.0.1:%1?ca=%2").arg(server().port).arg(server().certificateFile);
    const auto setting = parseConnectionSetting(text, &error);
    ASSERT_TRUE(setting) << error.toStdString();
    EXPECT_EQ(setting->caFile, server().certificateFile);
    // The setting is written back with toString and parsed again; the round trip must keep the
    // certificate file.
    EXPECT_EQ(parseConnectionSetting(setting->toString(), &error)->caFile, server().certificateFile);
    // A setting that gives cert instead of ca does not parse.
    EXPECT_FALSE(parseConnectionSetting(QStringLiteral("tls://127.0.0.1:1?cert=x"), &error));
    auto connection = createConnection(*setting, &error);
    ASSERT_NE(connection, nullptr) << error.toStdString();
    // The address the connection reports leaves out the ca part.
    EXPECT_EQ(connection->serverAddress(), QStringLiteral("tls://127.0.0.1:%1").arg(server().port));
    TDM dm(std::move(connection));
    EXPECT_TRUE(dm.Connect(QStringLiteral("office"), kDemoPassword)) << dm.DBCON().lastError().toStdString();
}

TEST_F(ServerTest, UntrustedCertificateAndUnreachableServerGiveFalse) {
    // This connection is built without the certificate file, so it must reject the server's
    // certificate with an error that says it is not trusted.
    TDM systemCas(std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), server().port));
    EXPECT_FALSE(systemCas.Connect(QStringLiteral("office"), kDemoPassword));
    EXPECT_TRUE(systemCas.DBCON().lastError().contains(QStringLiteral("not trusted")))
        << systemCas.DBCON().lastError().toStdString();

    // A port that was free a moment ago: nothing listens there.
    QTcpServer probe;
    // Listening on port 0 lets the system choose a free port. Once the probe is closed, nothing
    // listens on that port.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    // The right certificate is given here, so the only failure left is the closed port, which must
    // report "Cannot connect".
    TDM unreachable(
        std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), closedPort, server().certificateFile));
    EXPECT_FALSE(unreachable.Connect(QStringLiteral("office"), kDemoPassword));
    EXPECT_TRUE(unreachable.DBCON().lastError().contains(QStringLiteral("Cannot connect")))
        << unreachable.DBCON().lastError().toStdString();
}

// Everything a statement returns - names, kinds, values, NULLs, several row sets, affected rows -
// is the same through the server as on the embedded connection.
TEST_F(ServerTest, StatementsAnswerAsOnTheEmbeddedConnection) {
    auto dm = loggedIn();
    TEmbeddedConnection embedded(server().folder);
    // The embedded connection opens the server's own folder and serves as the reference answer for
    // every statement.
    ASSERT_TRUE(openAndWait(embedded, QStringLiteral("office"), kDemoPassword));
    // This picks the department, year and semester with the most subjects, so the wide statement
    // below returns many rows.
    const TBatchReply top = embedded.execute("select top 1 DEPARTMENT, YEAR, SEMESTER, count(*) from "
                                             "VELM_DBASE..SEMESUBJECT group by DEPARTMENT, YEAR, "
                                             "SEMESTER order by count(*) desc");
    // Checked before indexing, so dep[0..2] exist.
    ASSERT_TRUE(top.ok() && !top.results.isEmpty() && !top.results[0].rows.isEmpty());
    const QVariantList dep = top.results[0].rows[0];
    // The statements cover a wide real query, literal kinds with a NULL and an escaped quote, two
    // selects in one batch that give two result sets, an update for the affected-row count, and a
    // count with no matching rows. The update sets CDIOITEM to its own value, so the shared data
    // stays the same.
    const QStringList statements = {
        QStringLiteral(
            "SELECT RSUBJ_SERNO,SUBJECT_GROUP, DEPYR_CODE, SUBJECT_ID,MUST,DEPARTMENT,YEAR,SEMESTER,"
            "SUBJ_MODE,LIMIT,S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,WORK_PLACE,NOTE,isnull(program_id,-1) "
            "as program_id, isnull(FromDEP,'') as FromDEP FROM VELM_DBASE..SEMESUBJECT\nwhere "
            "DEPARTMENT='%1'\n and YEAR=%2 and SEMESTER=%3\nORDER BY SUBSTRING(WORK_PLACE,1,1) "
            "DESC,SUBSTRING(WORK_PLACE,2,100),subject_id")
            .arg(dep[0].toString())
            .arg(dep[1].toInt())
            .arg(dep[2].toInt()),
        QStringLiteral("select null as n, 1.5 as d, 'x''y' as t, 3 as i"),
        QStringLiteral(
            "select top 3 CLASS_ID, LOCATION from VELM_DBASE..sub_class order by CLASS_ID\n"
            "select top 2 rent_no, ask_date, rent_start_date from GADEP..RMR_Rent_master order by rent_no"),
        QStringLiteral("update VELM_DBASE..SEMECDIOITEM set CDIOITEM=CDIOITEM where SYSNO=9"),
        QStringLiteral("select count(*) as n from VELM_DBASE..SEMESUBJECT where DEPARTMENT='nobody'"),
    };
    for (const QString& sql : statements) {
        SCOPED_TRACE(sql.toStdString());
        const TBatchReply local = embedded.execute(sql);
        const TBatchReply remote = dm->DBCON().execute(sql);
        ASSERT_TRUE(local.ok()) << local.error.toStdString();
        // The local reply is already known to be ok, so the remote reply must also carry an empty
        // error.
        EXPECT_EQ(remote.error, local.error);
        EXPECT_EQ(remote.rowsAffected, local.rowsAffected);
        ASSERT_EQ(remote.results.size(), local.results.size());
        for (qsizetype i = 0; i < local.results.size(); ++i) {
            EXPECT_EQ(remote.results[i].fieldNames, local.results[i].fieldNames);
            EXPECT_EQ(remote.results[i].fieldTypes, local.results[i].fieldTypes);
            ASSERT_EQ(remote.results[i].rows.size(), local.results[i].rows.size());
            for (qsizetype r = 0; r < local.results[i].rows.size(); ++r) {
                ASSERT_EQ(remote.results[i].rows[r].size(), local.results[i].rows[r].size()) << "row " << r;
                for (qsizetype c = 0; c < local.results[i].rows[r].size(); ++c) {
                    const QVariant& a = local.results[i].rows[r][c];
                    const QVariant& b = remote.results[i].rows[r][c];
                    // Validity and type id are compared apart from the value, because QVariant
                    // equality alone can match values of different types.
                    EXPECT_EQ(a.isValid(), b.isValid());
                    EXPECT_EQ(a.typeId(), b.typeId()) << "row " << r << " column " << c;
                    EXPECT_EQ(a, b) << "row " << r << " column " << c;
                }
            }
        }
    }
    // The dataset layer reads the remote rows as it reads local ones.
    TQueryDataSet& q = dm->query1();
    // The dataset is closed and its SQL cleared first, so no earlier text stays in the statement
    // it opens.
    q.close();
    q.clearSQL();
    q.addSQL(DepartmentAccountSql(QStringLiteral("CS__")));
    q.open();
    // The account query for CS__ must yield exactly one row whose CLASS_ID is CS__.
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("CLASS_ID")).asString(), QStringLiteral("CS__"));
}

TEST_F(ServerTest, ServerErrorTextReachesTheClient) {
    auto dm = loggedIn();
    TEmbeddedConnection embedded(server().folder);
    ASSERT_TRUE(openAndWait(embedded, QStringLiteral("office"), kDemoPassword));
    // These are an unknown table and a raiserror with non-ASCII text. Each must fail remotely with
    // the very text the embedded connection gives.
    for (const QString& sql : {QStringLiteral("select nothing from VELM_DBASE..NO_SUCH_TABLE"),
                               QStringLiteral("raiserror('自訂錯誤 text', 16, 1)")}) {
        const TBatchReply remote = dm->DBCON().execute(sql);
        EXPECT_FALSE(remote.ok());
        EXPECT_EQ(remote.error, embedded.execute(sql).error);
    }
    EXPECT_TRUE(dm->DBCON().isActive()); // an error ends nothing
    // The failure is logged with the account, but the statement text (here the table name) must
    // never appear in any log line.
    EXPECT_TRUE(server().waitForLog({QStringLiteral("statement-error"), QStringLiteral("account=office")}));
    for (const QString& line : server().logLines())
        EXPECT_FALSE(line.contains(QStringLiteral("NO_SUCH_TABLE"))) << line.toStdString();
}

TEST_F(ServerTest, LargeResultArrivesWhole) {
    auto dm = loggedIn();
    const TBatchReply reply =
        dm->DBCON().execute(QStringLiteral("select TCHER_NO, TCHER_NAME, seq from VELM_DBASE..SEMETEACHER "
                                           "where SUBJECT_GROUP=%1 order by seq")
                                .arg(kBigGroup));
    ASSERT_TRUE(reply.ok()) << reply.error.toStdString();
    ASSERT_EQ(reply.results.size(), 1);
    const auto& rows = reply.results[0].rows;
    ASSERT_EQ(rows.size(), kBigRows);
    EXPECT_EQ(rows.first()[1].toString(), QStringLiteral("teacher 1"));
    // This relies on order by seq: the last row is i = 20000, so its TCHER_NO is 10000 + 20000 =
    // 30000.
    EXPECT_EQ(rows.last()[0].toLongLong(), 10000 + kBigRows);
    EXPECT_EQ(rows.last()[2].toLongLong(), kBigRows);
    // Without rows wanted, the same statement brings none back.
    auto* tls = qobject_cast<TTlsConnection*>(&dm->DBCON());
    ASSERT_NE(tls, nullptr);
    // The statement runs and reports success, but asking for no rows leaves the result list empty
    // even though 20000 rows match.
    const TBatchReply bare = tls->executeWithoutRows(
        QStringLiteral("select seq from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=%1").arg(kBigGroup));
    EXPECT_TRUE(bare.ok());
    EXPECT_TRUE(bare.results.isEmpty());
}

TEST_F(ServerTest, RaisedErrorRollsTheWholeBatchBack) {
    auto dm = loggedIn();
    const QString count =
        QStringLiteral("select count(*) from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=424242");
    // After the insert, the count test is always true, so the raiserror branch runs and rolls
    // back. The reply's error must be exactly the raised text, and 424242 must afterwards have no
    // rows.
    const QString batch =
        QStringList{
            QStringLiteral("begin transaction"),
            QStringLiteral("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,seq,TCHER_NO,TCHER_NAME) "
                           "values(424242,1,1,'a')"),
            QStringLiteral("if @@error<>0 begin rollback transaction return end"),
            QStringLiteral(
                "if (select count(*) from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=424242) > 0"),
            QStringLiteral("begin raiserror('已有教師資料。', 16, 1) rollback transaction return end"),
            QStringLiteral("commit transaction")}
            .join(u'\n');
    const TBatchReply reply = dm->DBCON().execute(batch);
    EXPECT_EQ(reply.error, QStringLiteral("已有教師資料。"));
    const TBatchReply after = dm->DBCON().execute(count);
    ASSERT_TRUE(after.ok()) << after.error.toStdString();
    EXPECT_EQ(after.results.value(0).rows.value(0).value(0).toLongLong(), 0);
}

TEST_F(ServerTest, SessionBeforeLoginCanDoNothing) {
    // RawClient speaks the frame protocol directly and never logs in.
    RawClient raw(server());
    ASSERT_TRUE(raw.encrypted()) << raw.socket.errorString().toStdString();
    // A delete is sent before any login. The server must answer with a single Closing message that
    // names the reason, then close the socket.
    raw.send(protocol::encodeFrame(protocol::ExecuteRequest{
        QStringLiteral("delete VELM_DBASE..SUB_CLASS where CLASS_ID='CS__'"), true}));
    ASSERT_TRUE(raw.waitForClose());
    const QList<protocol::Message> replies = raw.messages();
    ASSERT_EQ(replies.size(), 1);
    const auto* closing = std::get_if<protocol::Closing>(&replies[0]);
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->reason.contains(QStringLiteral("before login"))) << closing->reason.toStdString();
    EXPECT_TRUE(server().waitForLog({QStringLiteral("error"), QStringLiteral("before login")}));

    // A session that does log in still finds the CS__ row, which shows the early delete never ran.
    auto dm = loggedIn();
    const TBatchReply still = dm->DBCON().execute(
        QStringLiteral("select CLASS_ID from VELM_DBASE..SUB_CLASS where CLASS_ID='CS__'"));
    ASSERT_TRUE(still.ok());
    EXPECT_EQ(still.results.value(0).rows.size(), 1);
}

TEST_F(ServerTest, SessionsAreLoggedWithoutSecrets) {
    {
        // The inner block destroys the module after close, so the session has ended before the log
        // is searched.
        auto dm = loggedIn(QStringLiteral("GC__"));
        dm->DBCON().execute(
            QStringLiteral("select CLASS_ID from VELM_DBASE..SUB_CLASS where CLASS_ID='GC__'"));
        dm->DBCON().close();
    }
    // The start line carries the client address. The end line carries the account, the duration
    // and the reason the session ended.
    EXPECT_TRUE(server().waitForLog({QStringLiteral("session-start"), QStringLiteral("addr=127.0.0.1")}));
    EXPECT_TRUE(server().waitForLog({QStringLiteral("session-end"), QStringLiteral("account=GC__"),
                                     QStringLiteral("duration="), QStringLiteral("client disconnected")}));
    // Every log line is scanned: neither the password nor any statement text (here CLASS_ID) may
    // appear in it.
    for (const QString& line : server().logLines()) {
        EXPECT_FALSE(line.contains(kDemoPassword)) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("CLASS_ID"))) << line.toStdString();
    }
}

// Servers of their own: stopped under a client, and with a short idle timeout.
TEST(ServerLifetimeTest, LostConnectionFailsTheNextStatementClearly) {
    // This test has a server of its own, since stopping the shared one would break the other
    // tests.
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    TDM dm(server.connection());
    ASSERT_TRUE(dm.Connect(QStringLiteral("office"), kDemoPassword)) << dm.DBCON().lastError().toStdString();
    // The server is stopped under a logged-in client. The next statement must fail, mark the
    // connection inactive and mention the server, and the statement after that must report not
    // connected.
    server.stop();
    const TBatchReply reply = dm.DBCON().execute(QStringLiteral("select 1 as one"));
    EXPECT_FALSE(reply.ok());
    EXPECT_FALSE(dm.DBCON().isActive());
    EXPECT_TRUE(reply.error.contains(QStringLiteral("server"))) << reply.error.toStdString();
    // And the one after that says it is not connected.
    EXPECT_TRUE(dm.DBCON().execute(QStringLiteral("select 1 as one")).error.contains(notConnectedText()));
}

// Many sessions of one account keep no more connections than its batches can use at once; each
// session still reads, and once they have all gone so have the connections.
TEST(ServerLifetimeTest, SessionsOfOneAccountShareAFewConnections) {
    TestServer server([](server::ServerConfig& c) {
        // Limits are 12 sessions and 2 concurrent batches per account.
        c.maxSessionsPerAccount = 12;
        c.maxBatchesPerAccount = 2;
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    std::vector<std::unique_ptr<TTlsConnection>> sessions;
    for (int i = 0; i < 12; ++i) {
        // When i % 3 is 0 (i = 0, 3, 6, 9) the session logs in as CS__, otherwise as office,
        // giving 4 and 8 sessions. Both counts are within the limit of 12.
        sessions.push_back(loggedIn(server, i % 3 ? QStringLiteral("office") : QStringLiteral("CS__")));
        ASSERT_TRUE(sessions.back());
    }
    for (int round = 0; round < 3; ++round)
        for (auto& session : sessions) {
            const TBatchReply reply =
                session->execute(QStringLiteral("select count(*) as n from VELM_DBASE..SEMESUBJECT"));
            ASSERT_TRUE(reply.ok()) << reply.error.toStdString();
        }
    // Two accounts, at most two batches of each at once.
    EXPECT_GE(server.sharedConnections(), 2);
    EXPECT_LE(server.sharedConnections(), 4);
    // Dropping every session must release the shared connections. The loop polls every 20 ms for
    // up to 5 seconds, then expects none left.
    sessions.clear();
    QElapsedTimer clock;
    clock.start();
    while (server.sharedConnections() > 0 && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(server.sharedConnections(), 0);
}

TEST(ServerLifetimeTest, IdleSessionTimesOut) {
    // Sessions end after 600 ms without traffic.
    TestServer server([](server::ServerConfig& c) { c.idleTimeoutMs = 600; });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    TDM dm(server.connection());
    ASSERT_TRUE(dm.Connect(QStringLiteral("office"), kDemoPassword));
    // A session that keeps sending outlives its idle limit several times over.
    QElapsedTimer active;
    active.start();
    // For 2 s a statement is sent about every 50 ms, far inside the 600 ms limit, so every one
    // must succeed. After the loop the session goes idle until the log shows the idle timeout.
    while (active.elapsed() < 2000) {
        ASSERT_TRUE(dm.DBCON().execute(QStringLiteral("select 1 as one")).ok()) << active.elapsed() << " ms";
        QThread::msleep(50);
    }
    EXPECT_TRUE(server.waitForLog({QStringLiteral("session-end"), QStringLiteral("idle timeout")}));
    const TBatchReply reply = dm.DBCON().execute(QStringLiteral("select 1 as one"));
    EXPECT_FALSE(reply.ok());
    // The client's error text must name the idle timeout as the reason the session ended.
    EXPECT_TRUE(reply.error.contains(QStringLiteral("idle timeout"))) << reply.error.toStdString();
}

TEST(ServerLifetimeTest, OdbcBackendWithoutServerRefusesLoginClearly) {
    // The ODBC backend points at port 1, where no database answers. The server itself still
    // starts, but a login must be refused with a clear text, and the server log must record a
    // database error.
    TestServer server([](server::ServerConfig& c) {
        c.backend = server::ServerConfig::Backend::Odbc;
        c.odbcConnection =
            QStringLiteral("DRIVER=FreeTDS;SERVER=127.0.0.1;PORT=1;TDS_Version=7.4;UID=sa;PWD=x");
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    TDM dm(server.connection());
    EXPECT_FALSE(dm.Connect(QStringLiteral("office"), kDemoPassword));
    EXPECT_TRUE(dm.DBCON().lastError().contains(QStringLiteral("cannot reach its database")))
        << dm.DBCON().lastError().toStdString();
    EXPECT_TRUE(server.waitForLog({QStringLiteral("error"), QStringLiteral("database")}));
}

} // namespace
} // namespace dudodu::test
