// An attacker with one ordinary account, and the account tooling, against a real dudodu-server:
// the account store is out of reach, the server applies the login rules and the permissions of the
// account's kind, disabled accounts lose their sessions, the throttle holds against spraying, and
// the log stays readable and bounded.
#include "ServerFixture.h"

#include "accounts/AccountStore.h"
#include "db/DataModule.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dudodu::test {
namespace {

using server::AccountCommand;

// The demo's accounts carry hashes of libsodium's least cost; with the same limits in force, logins
// of this program do not replace them, and a storm of test logins stays quick.
const bool kQuickHashes = [] {
    accounts::AccountStore::setHashLimits(0, 0);
    return true;
}();

TEST(SecurityTest, NoKindOfAccountReachesTheAccountStore) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    const QString store = QDir(server.folder).filePath(accounts::AccountStore::fileName());
    // The takeover of the old store: overwrite the programmer's hash with one of a known password.
    const QStringList attempts = {
        QStringLiteral("select u_id, salt, hash from VELMCC_DB..account_password"),
        QStringLiteral("update VELMCC_DB..account_password set salt=0x00, hash=0x00 where u_id='programmer'"),
        QStringLiteral("ATTACH '%1' AS acc").arg(store),
        QStringLiteral("select * from acc.account"),
        QStringLiteral("PRAGMA VELMCC_DB.table_list"),
        QStringLiteral("create table VELMCC_DB..account_password (u_id varchar(20))"),
    };
    for (const QString& account :
         {QStringLiteral("CS__"), QStringLiteral("cssuser"), QStringLiteral("office")}) {
        SCOPED_TRACE(account.toStdString());
        auto connection = loggedIn(server, account);
        ASSERT_TRUE(connection);
        for (const QString& sql : attempts)
            EXPECT_FALSE(connection->execute(sql).ok()) << sql.toStdString();
    }
    const auto permissions = QFileInfo(store).permissions();
    EXPECT_EQ(permissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
    EXPECT_TRUE(accounts::AccountStore::open(server.folder)
                    ->storedHash(QStringLiteral("programmer"))
                    .startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(loggedIn(server, QStringLiteral("programmer")));
}

TEST(SecurityTest, TheServerEnforcesTheKindsPermissions) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    struct Case {
        const char* account;
        const char* sql;
        const char* refusal; // nullptr: allowed
    };
    const Case cases[] = {
        {"CS__", "update VELM_DBASE..SEMECDIOITEM set CDIOITEM=CDIOITEM where 1=0",
         "VELM_DBASE..SEMECDIOITEM"},
        {"CS__", "update VELM_DBASE..rule_subject set subject_name=subject_name where 1=0", "rule_subject"},
        {"CS__", "update VELM_DBASE..SUBJSELE_CONFIG set ITEM_VALUE='讀寫' where 1=0", "SUBJSELE_CONFIG"},
        {"CS__", "update VELMCC_DB..user_role set role_name='課務組' where 1=0", "user_role"},
        {"CS__", "update VELM_DBASE..SEMESUBJECT set NOTE=NOTE where 1=0", nullptr},
        {"cssuser", "delete VELM_DBASE..SEMECDIOSUBITEM where 1=0", "SEMECDIOSUBITEM"},
        {"cssuser", "delete GADEP..RMR_Rent_list where 1=0", nullptr},
        {"office", "update VELM_DBASE..SEMECDIOITEM set CDIOITEM=CDIOITEM where 1=0", nullptr},
        {"office", "update VELMCC_DB..user_data set p_status='1' where 1=0", "user_data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + ": " + c.sql);
        auto connection = loggedIn(server, QString::fromUtf8(c.account));
        ASSERT_TRUE(connection);
        const TBatchReply reply = connection->execute(QString::fromUtf8(c.sql));
        if (!c.refusal) {
            EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
        } else {
            EXPECT_FALSE(reply.ok());
            EXPECT_TRUE(reply.error.contains(QString::fromUtf8(c.refusal))) << reply.error.toStdString();
        }
    }
}

TEST(SecurityTest, AccountsTheClientRefusesGetNoSession) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    const std::pair<QString, QString> refused[] = {
        {QStringLiteral("norole"), QStringLiteral("無權限，請再試一次！")},
        {QStringLiteral("cssnogrant"), QStringLiteral("無使用開課程式之權限。")},
        {QStringLiteral("CM__"), QStringLiteral("無權限，請再試一次！")}, // an institute, not on the list
    };
    for (const auto& [account, text] : refused) {
        SCOPED_TRACE(account.toStdString());
        auto connection = server.connection();
        EXPECT_FALSE(openAndWait(*connection, account, kDemoPassword));
        EXPECT_EQ(connection->lastError(), text);
        EXPECT_TRUE(
            server.waitForLog({QStringLiteral("login-no-right"), QStringLiteral("account=") + account}));
    }
    // A refusal for want of rights is no failed password: the account is not slowed down.
    EXPECT_TRUE(loggedIn(server, QStringLiteral("CS__")));
}

TEST(SecurityTest, DisablingOrResettingAnAccountEndsItsSessions) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    auto disabled = loggedIn(server, QStringLiteral("CS__"));
    auto reset = loggedIn(server, QStringLiteral("cssuser"));
    auto other = loggedIn(server, QStringLiteral("office"));
    ASSERT_TRUE(disabled && reset && other);
    QString error;
    ASSERT_TRUE(
        server::runAccountCommand(server.folder, AccountCommand::Disable, QStringLiteral("CS__"), {}, &error))
        << error.toStdString();
    EXPECT_TRUE(server.waitForLog({QStringLiteral("session-end"), QStringLiteral("account=CS__"),
                                   QStringLiteral("account disabled or its password reset")}));
    // The checks that follow find the store as they left it and look no further, until it changes.
    ASSERT_TRUE(server::runAccountCommand(server.folder, AccountCommand::ResetPassword,
                                          QStringLiteral("cssuser"), QStringLiteral("a-new-password"),
                                          &error))
        << error.toStdString();
    EXPECT_TRUE(server.waitForLog({QStringLiteral("session-end"), QStringLiteral("account=cssuser"),
                                   QStringLiteral("account disabled or its password reset")}));
    EXPECT_FALSE(disabled->execute(QStringLiteral("select 1")).ok());
    EXPECT_FALSE(reset->execute(QStringLiteral("select 1")).ok());
    EXPECT_TRUE(other->execute(QStringLiteral("select 1")).ok()); // other accounts keep theirs
}

TEST(SecurityTest, AnOldPbkdf2StoreIsMovedOutOfTheDatabaseAndUpgradedAtLogin) {
    // The earlier version's store: a table of the account database, 20,000 PBKDF2 iterations.
    TestServer server({}, [](const QString& folder) {
        if (!QFile::remove(QDir(folder).filePath(accounts::AccountStore::fileName()))) return false;
        sqlite3* db = nullptr;
        const auto close = qScopeGuard([&] { sqlite3_close(db); });
        if (sqlite3_open(QDir(folder).filePath(QStringLiteral("VELMCC_DB.sqlite")).toUtf8().constData(),
                         &db) != SQLITE_OK)
            return false;
        const QByteArray salt = QByteArrayLiteral("0123456789abcdef");
        const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                   kDemoPassword.toUtf8(), salt, 20000, 32);
        const QString sql =
            QStringLiteral("CREATE TABLE account_password (u_id TXT PRIMARY KEY, salt BLOB, hash "
                           "BLOB, iterations INTEGER, disabled INTEGER NOT NULL DEFAULT 0);"
                           "INSERT INTO account_password VALUES ('office', x'%1', x'%2', 20000, 0),"
                           "('CS__', x'%1', x'%2', 20000, 1)")
                .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
        return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    EXPECT_FALSE(loggedIn(server, QStringLiteral("CS__"))); // its disabled flag came along
    auto wrong = server.connection();
    EXPECT_FALSE(openAndWait(*wrong, QStringLiteral("office"), QStringLiteral("wrong-password")));
    EXPECT_TRUE(accounts::AccountStore::open(server.folder)
                    ->storedHash(QStringLiteral("office"))
                    .startsWith(QStringLiteral("pbkdf2-sha256$20000$")));
    EXPECT_TRUE(loggedIn(server, QStringLiteral("office")));
    EXPECT_TRUE(accounts::AccountStore::open(server.folder)
                    ->storedHash(QStringLiteral("office"))
                    .startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(loggedIn(server, QStringLiteral("office"))); // and the new hash verifies

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(
                  QDir(server.folder).filePath(QStringLiteral("VELMCC_DB.sqlite")).toUtf8().constData(), &db),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name='account_password'", -1,
                                 &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(SecurityTest, ASprayBetweenOwnLoginsStillLocksTheAddress) {
    server::LoginThrottle throttle;
    qint64 now = 1'000'000;
    throttle.setClock([&] { return now; });
    const QString attacker = QStringLiteral("10.1.1.1");
    int guesses = 0;
    // One guess at each of many accounts, with a successful login of one's own account in between.
    for (; guesses < 100 && throttle.waitMs(QStringLiteral("victim%1").arg(guesses), attacker) == 0;
         ++guesses) {
        throttle.recordFailure(QStringLiteral("victim%1").arg(guesses), attacker);
        throttle.recordSuccess(QStringLiteral("mine"), attacker);
        now += 10;
    }
    EXPECT_EQ(guesses, 4 * server::LoginThrottle::kFreeFailures + 1);
    EXPECT_GT(throttle.waitMs(QStringLiteral("mine"), attacker), 0);
    EXPECT_EQ(throttle.waitMs(QStringLiteral("victim0"), QStringLiteral("10.2.2.2")), 0); // one failure each
}

// The same spray against the server: one wrong password for each of many accounts, each on a
// connection of its own (so from another port each time). The address's count locks it: the next
// login from there is refused, for an account that never failed and with its right password.
TEST(SecurityTest, ASprayOverNewConnectionsLocksTheAddressAtTheServer) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    server.throttle().setClock([] { return qint64(1'000'000); });
    const int guesses = 4 * server::LoginThrottle::kFreeFailures + 1;
    for (int i = 0; i < guesses; ++i) {
        auto connection = server.connection();
        EXPECT_FALSE(openAndWait(*connection, QStringLiteral("victim%1").arg(i), QStringLiteral("wrong")));
        EXPECT_EQ(connection->lastError(), TConnection::accountRefusedText()) << i;
    }
    auto connection = server.connection();
    EXPECT_FALSE(openAndWait(*connection, QStringLiteral("office"), kDemoPassword));
    EXPECT_EQ(connection->lastError(), server::LoginThrottle::refusalText(1000));
    EXPECT_TRUE(server.waitForLog({QStringLiteral("login-throttled"), QStringLiteral("account=office")}));
}

TEST(SecurityTest, TheLogCutsNamesAndStaysBoundedUnderAFlood) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    const QString forged =
        QStringLiteral("x\n2026-01-01T00:00:00Z login account=office\x1b[2J") + QString(20000, u'A');
    auto connection = server.connection();
    EXPECT_FALSE(openAndWait(*connection, forged, QStringLiteral("wrong-password")));
    ASSERT_TRUE(server.waitForLog({QStringLiteral("login-refused")}));
    for (const QString& line : server.logLines()) {
        EXPECT_LT(line.size(), 400) << line.left(200).toStdString();
        EXPECT_FALSE(line.contains(QChar(0x1b)) || line.contains(u'\n'));
    }

    QStringList lines;
    server::ServerLog log([&](const QString& line) { lines << line; });
    for (int i = 0; i < 10 * server::ServerLog::kLimitedLines; ++i)
        log.writeLimited(QStringLiteral("login-refused account=guess%1").arg(i));
    EXPECT_EQ(lines.size(), server::ServerLog::kLimitedLines);
    log.write(QStringLiteral("session-end")); // other lines are never held back
    EXPECT_EQ(lines.size(), server::ServerLog::kLimitedLines + 1);
}

} // namespace
} // namespace dudodu::test
