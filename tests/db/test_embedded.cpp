/*
 * Runs the embedded connection on a real database folder, made fresh for each test inside a
 * temporary directory. SetUp creates the engine's folder and one account. setUp(sql) writes
 * fixture rows through a separately opened engine before any connection under test opens. The
 * tests cover logins decided by the account store, batches and raised error text reaching
 * TDBError, and which tables and rows each kind of account may change. They also cover a folder
 * that does not exist and the parsing of connection setting text.
 */
#include "db/FakeConnection.h"
#include "login/LoginSql.h"

#include "accounts/AccountStore.h"
#include "base/Errors.h"
#include "db/ConnectionSetting.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "engine/Engine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

// A fresh database folder with one account.
class EmbeddedTest : public ::testing::Test {
  protected:
    // The engine made here goes out of scope when SetUp ends; only the folder it created stays.
    // The password holds a single quote, and every login in these tests uses it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("db"));
        QString error;
        auto engine = engine::Engine::create(folder, &error);
        ASSERT_TRUE(engine) << error.toStdString();
        ASSERT_TRUE(accounts::AccountStore::open(folder)->setPassword(QStringLiteral("IM__"),
                                                                      QStringLiteral("pa'ss"), &error))
            << error.toStdString();
    }
    // Runs sql on the folder as its administrator.
    void setUp(const QString& sql) {
        // An ASSERT here ends only this helper, so a test that calls it carries on after a failed
        // setup, though the failure is still recorded.
        QString error;
        auto engine = engine::Engine::open(folder, &error);
        ASSERT_TRUE(engine) << error.toStdString();
        const auto result = engine->execute(sql);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
    }
    // The error text of batch on connection, empty when it ran.
    static QString Refusal(TConnection& connection, const QString& batch) {
        // Here a refused batch shows up as the reply's error field, not as an exception.
        return connection.execute(batch).error;
    }

    // The directory, and everything under folder, is removed when the fixture is destroyed.
    QTemporaryDir dir;
    QString folder;
};

TEST_F(EmbeddedTest, TheAccountStoreDecidesTheLogin) {
    TDM dm(std::make_unique<TEmbeddedConnection>(folder));
    // A wrong password and an unknown account both fail and leave the connection inactive; only
    // the right pair opens it.
    EXPECT_FALSE(dm.Connect(QStringLiteral("IM__"), QStringLiteral("wrong")));
    EXPECT_FALSE(dm.DBCON().isActive());
    EXPECT_FALSE(dm.Connect(QStringLiteral("nobody"), QStringLiteral("pa'ss")));
    EXPECT_TRUE(dm.Connect(QStringLiteral("IM__"), QStringLiteral("pa'ss")));
    EXPECT_TRUE(dm.DBCON().isActive());
    dm.DBCON().close();
    EXPECT_FALSE(dm.DBCON().isActive());
}

TEST_F(EmbeddedTest, RunsBatchesAndRaisesTheEnginesErrorText) {
    setUp(QStringLiteral(
        "insert VELM_DBASE..SUBJSELE_CONFIG(ITEM_NAME, ITEM_VALUE) values('課程設計學年', '101')"));
    TDM dm(std::make_unique<TEmbeddedConnection>(folder));
    ASSERT_TRUE(dm.Connect(QStringLiteral("IM__"), QStringLiteral("pa'ss")));
    TQueryDataSet& query = dm.query1();
    // The config item written through setUp is read back through the logged-in connection.
    query.setSQL(ConfigItemSql(QStringLiteral("課程設計學年")));
    query.open();
    ASSERT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query.field(0).asString(), QStringLiteral("101"));
    query.close();

    // The raised text must appear inside the error message; contains() lets the engine add text
    // around it.
    query.setSQL(QStringLiteral("raiserror('[SUBJ] 無法新增開課資料', 16, 1)"));
    try {
        query.execSQL();
        FAIL() << "the raised error did not reach the client";
    } catch (const TDBError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("[SUBJ] 無法新增開課資料"))) << error.what();
    }
}

// The connection holds each account to what dudodu-server allows it: the kind's table rights and
// its departments' rows. An account the rules refuse still opens (its login window tells it why)
// but writes nothing.
TEST_F(EmbeddedTest, EachKindOfAccountIsHeldAsTheServerHoldsIt) {
    // Seeds two departments, a writable modification setting, the account clerk with ident 7 and a
    // role, and one offering in each department. The account nobody gets no user row and no role
    // row.
    setUp(QStringLiteral(
        "insert VELM_DBASE..SUB_CLASS(CLASS_ID, NAME, DEP_LEVEL, DEP_SER) values('IM__', '資管系', 10, 1)\n"
        "insert VELM_DBASE..SUB_CLASS(CLASS_ID, NAME, DEP_LEVEL, DEP_SER) values('GC__', '通識中心', 10, 2)\n"
        "insert VELM_DBASE..SUBJSELE_CONFIG(ITEM_NAME, ITEM_VALUE) values('課程設計資料修改設定', '讀寫')\n"
        "insert VELMCC_DB..user_data(u_id, ident) values('clerk', 7)\n"
        "insert VELMCC_DB..user_role(ident, role_name) values(7, '課務組')\n"
        "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER) "
        "values(1, 1, 'IM__1001A', 'IM__', 115, 2)\n"
        "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER) "
        "values(2, 2, 'GC__1001A', 'GC__', 115, 2)"));
    // Only passwords are added here; IM__ already has one from SetUp.
    for (const char* account : {"clerk", "nobody"}) {
        QString error;
        ASSERT_TRUE(accounts::AccountStore::open(folder)->setPassword(QString::fromLatin1(account),
                                                                      QStringLiteral("pa'ss"), &error))
            << error.toStdString();
    }
    const QString ownRow = QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='x' where RSUBJ_SERNO=1");
    const QString otherRow =
        QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='x' where RSUBJ_SERNO=2");
    const QString codeTable =
        QStringLiteral("insert VELM_DBASE..SEMESALARYGROUP(salary_id, descrip) values(99, 'x')");
    const QString settings = QStringLiteral(
        "update VELM_DBASE..SUBJSELE_CONFIG set ITEM_VALUE='唯讀' where ITEM_NAME='課程設計資料修改設定'");
    // The full refusal a department account gets when it touches another department's row.
    const QString notOwn =
        QStringLiteral("Permission denied: a department account may change only rows of its own "
                       "department (IM__); the row of VELM_DBASE..SEMESUBJECT belongs to the "
                       "department GC__.");
    struct Case {
        const char* account;
        QString batch;
        QString refusal; // a text the refusal holds; empty: it ran
    };
    // IM__ may change its own department's row, but not GC__'s row or the SEMESALARYGROUP table.
    // clerk may change both of those but not the settings table. nobody may read, but its update
    // of the IM__ row is refused.
    const Case cases[] = {
        {"IM__", ownRow, {}},
        {"IM__", otherRow, notOwn},
        {"IM__", codeTable, "may not change the table VELM_DBASE..SEMESALARYGROUP"},
        {"clerk", otherRow, {}}, // the curriculum office is bound to no department
        {"clerk", codeTable, {}},
        {"clerk", settings, "may not change the table VELM_DBASE..SUBJSELE_CONFIG"},
        {"nobody", QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT"), {}},
        {"nobody", ownRow, "the row of VELM_DBASE..SEMESUBJECT belongs to the department IM__"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + ": " + c.batch.toStdString());
        // Each case opens its own connection on the folder; the assert shows that accounts whose
        // writes are refused still open.
        TEmbeddedConnection connection(folder);
        connection.open(QString::fromLatin1(c.account), QStringLiteral("pa'ss"));
        ASSERT_TRUE(connection.isActive()) << connection.lastError().toStdString();
        const QString refusal = Refusal(connection, c.batch);
        if (c.refusal.isEmpty())
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.contains(c.refusal)) << refusal.toStdString();
    }
}

// A folder that does not exist fails Connect with a non-empty error, and a query on the
// unconnected module raises instead of running.
TEST_F(EmbeddedTest, AMissingFolderIsAnUnreachableServer) {
    TDM dm(std::make_unique<TEmbeddedConnection>(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(dm.Connect(QStringLiteral("IM__"), QStringLiteral("pa'ss")));
    EXPECT_FALSE(dm.DBCON().lastError().isEmpty());
    dm.query1().setSQL(QStringLiteral("select 1"));
    EXPECT_THROW(dm.query1().open(), TDBError);
}

TEST(ConnectionSettingTest, ParsesBothKindsAndRefusesTheRest) {
    struct Case {
        QString text;
        bool valid;
        TConnectionSetting::Kind kind;
        QString host;
        int port;
    };
    // A tls text without a port gets 443, and brackets around an IPv6 address are dropped from
    // host. An empty folder, an empty host, port 99999, another scheme and a bare path are each
    // refused with error text.
    const Case cases[] = {
        {"embedded:/data/dudodu", true, TConnectionSetting::Kind::Embedded, "", 0},
        {"tls://db.example.edu:8443", true, TConnectionSetting::Kind::Tls, "db.example.edu", 8443},
        {"tls://db.example.edu", true, TConnectionSetting::Kind::Tls, "db.example.edu", 443},
        {"tls://[::1]:9443", true, TConnectionSetting::Kind::Tls, "::1", 9443},
        {"embedded:", false, {}, "", 0},
        {"tls://:443", false, {}, "", 0},
        {"tls://host:99999", false, {}, "", 0},
        {"http://host:80", false, {}, "", 0},
        {"/data/dudodu", false, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString error;
        const auto setting = parseConnectionSetting(c.text, &error);
        ASSERT_EQ(setting.has_value(), c.valid);
        if (!c.valid) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(setting->kind, c.kind);
        if (c.kind == TConnectionSetting::Kind::Tls) {
            EXPECT_EQ(setting->host, c.host);
            EXPECT_EQ(setting->port, c.port);
        } else {
            // Every valid embedded case in the table names /data/dudodu, so the folder is compared
            // with that constant.
            EXPECT_EQ(setting->folder, QStringLiteral("/data/dudodu"));
        }
    }
}

} // namespace
} // namespace dudodu
