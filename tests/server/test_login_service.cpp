// The server's login policy without a socket: which logins get a session, with which identity and
// kind, what a refused client is told, what the throttle counts and what the log says.
#include "accounts/AccountStore.h"
#include "db/Connection.h"
#include "db/LoginRules.h"
#include "db/Protocol.h"
#include "engine/DemoFixture.h"
#include "login/LoginRoles.h"
#include "server/Backend.h"
#include "server/LoginService.h"
#include "server/LoginThrottle.h"
#include "server/ServerConfig.h"
#include "server/ServerLog.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace dudodu::test {
namespace {

using engine::UserKind;
using server::LoginThrottle;

const QString kPassword = QStringLiteral("demo1234");
const QString kPeer = QStringLiteral("10.0.0.1");
const QString kAddress = QStringLiteral("10.0.0.1:5000");

struct Case {
    const char* name = nullptr;
    QString account = {};
    QString password = {};
    // Failed logins of the account from the peer before this one (more than kFreeFailures locks it).
    int failuresBefore = LoginThrottle::kFreeFailures;
    // Changes the copied demo folder or the configuration before the login.
    std::function<void(const QString& folder, server::ServerConfig&)> prepare = {};
    bool accepted = false;
    // Accepted: the kind of the session, and a write that kind may not do, refused naming the table.
    UserKind kind = UserKind::Department;
    const char* forbiddenWrite = nullptr;
    const char* forbiddenTable = nullptr;
    // Refused: the client's text (its beginning when refusalIsPrefix), and the end of the session.
    QString refusal = {};
    bool refusalIsPrefix = false;
    QString endReason = {};
    bool endIsError = false;
    // The failures of the account the throttle holds after the login: kept, cleared by the right
    // password, or one more.
    int failuresAfter = 0;
    QString logStart = {}; // the beginning of the one line the login writes, after its time stamp
};

class LoginServiceTest : public ::testing::Test {
  protected:
    // The demo's accounts carry hashes of libsodium's least cost; with the same limits in force a
    // login does not replace them.
    static void SetUpTestSuite() { accounts::AccountStore::setHashLimits(0, 0); }
};

TEST_F(LoginServiceTest, DecidesEachLoginByThrottleStoreAndRules) {
    constexpr int kFree = LoginThrottle::kFreeFailures;
    const auto disable = [](const QString& folder, server::ServerConfig&) {
        QString error;
        ASSERT_TRUE(accounts::AccountStore::open(folder)->setDisabled(QStringLiteral("CS__"), true, &error))
            << error.toStdString();
    };
    const auto storeUnreadable = [](const QString& folder, server::ServerConfig& config) {
        // A file where the store's folder should be: the store cannot be made there.
        config.accountsFolder =
            QDir(folder).filePath(engine::Engine::fileName(engine::Engine::databaseNames().first()));
    };
    const auto noDatabase = [](const QString& folder, server::ServerConfig& config) {
        config.databaseFolder = QDir(folder).filePath(QStringLiteral("missing"));
    };
    const Case cases[] = {
        {.name = "office",
         .account = QStringLiteral("office"),
         .password = kPassword,
         .accepted = true,
         .kind = UserKind::CurriculumOffice,
         .forbiddenWrite = "update VELMCC_DB..user_data set p_status='1' where 1=0",
         .forbiddenTable = "user_data",
         .logStart = QStringLiteral("login account=office addr=10.0.0.1:5000 kind=")},
        {.name = "system user",
         .account = QStringLiteral("cssuser"),
         .password = kPassword,
         .accepted = true,
         .kind = UserKind::SystemUser,
         .forbiddenWrite = "delete VELM_DBASE..SEMECDIOSUBITEM where 1=0",
         .forbiddenTable = "SEMECDIOSUBITEM",
         .logStart = QStringLiteral("login account=cssuser addr=10.0.0.1:5000 kind=")},
        {.name = "department, name padded",
         .account = QStringLiteral(" CS__ "),
         .password = kPassword,
         .accepted = true,
         .kind = UserKind::Department,
         .forbiddenWrite = "update VELM_DBASE..SEMECDIOITEM set CDIOITEM=CDIOITEM where 1=0",
         .forbiddenTable = "SEMECDIOITEM",
         .logStart = QStringLiteral("login account=CS__ addr=10.0.0.1:5000 kind=")},
        {.name = "wrong password",
         .account = QStringLiteral("office"),
         .password = QStringLiteral("demo12345"),
         .refusal = TConnection::accountRefusedText(),
         .endReason = QStringLiteral("login refused"),
         .failuresAfter = kFree + 1,
         .logStart = QStringLiteral("login-refused account=office addr=10.0.0.1:5000")},
        {.name = "unknown account",
         .account = QStringLiteral("nobody"),
         .password = kPassword,
         .refusal = TConnection::accountRefusedText(),
         .endReason = QStringLiteral("login refused"),
         .failuresAfter = kFree + 1,
         .logStart = QStringLiteral("login-refused account=nobody addr=10.0.0.1:5000")},
        {.name = "disabled account",
         .account = QStringLiteral("CS__"),
         .password = kPassword,
         .prepare = disable,
         .refusal = TConnection::accountRefusedText(),
         .endReason = QStringLiteral("login refused"),
         .failuresAfter = kFree + 1,
         .logStart = QStringLiteral("login-refused account=CS__ addr=10.0.0.1:5000")},
        // The right password, too early: refused unchecked, and the refusal is no further failure.
        {.name = "throttled",
         .account = QStringLiteral("office"),
         .password = kPassword,
         .failuresBefore = kFree + 1,
         .refusal = LoginThrottle::refusalText(1000), // the first lock's wait
         .endReason = QStringLiteral("login throttled"),
         .failuresAfter = kFree + 1,
         .logStart = QStringLiteral("login-throttled account=office addr=10.0.0.1:5000")},
        // A right password without a right to the program: no session, but no failed password either.
        {.name = "no role",
         .account = QStringLiteral("norole"),
         .password = kPassword,
         .refusal = login::NoRightText(),
         .endReason = QStringLiteral("no right to use the program"),
         .logStart = QStringLiteral("login-no-right account=norole addr=10.0.0.1:5000")},
        {.name = "system user without grants",
         .account = QStringLiteral("cssnogrant"),
         .password = kPassword,
         .refusal = login::NoProgramRightText(),
         .endReason = QStringLiteral("no right to use the program"),
         .logStart = QStringLiteral("login-no-right account=cssnogrant addr=10.0.0.1:5000")},
        {.name = "an institute is no department account",
         .account = QStringLiteral("CM__"),
         .password = kPassword,
         .refusal = login::NoRightText(),
         .endReason = QStringLiteral("no right to use the program"),
         .logStart = QStringLiteral("login-no-right account=CM__ addr=10.0.0.1:5000")},
        // The server failing is not the client failing: nothing is counted against the account.
        {.name = "account store unreadable",
         .account = QStringLiteral("office"),
         .password = kPassword,
         .prepare = storeUnreadable,
         .refusal = QStringLiteral("The server cannot check accounts now."),
         .endReason = QStringLiteral("account store unavailable"),
         .endIsError = true,
         .failuresAfter = kFree,
         .logStart = QStringLiteral("error addr=10.0.0.1:5000 account store: ")},
        {.name = "database missing",
         .account = QStringLiteral("office"),
         .password = kPassword,
         .prepare = noDatabase,
         .refusal = QStringLiteral("The server cannot reach its database: "),
         .refusalIsPrefix = true,
         .endReason = QStringLiteral("database unavailable"),
         .endIsError = true,
         .logStart = QStringLiteral("error account=office addr=10.0.0.1:5000 database: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QString error;
        ASSERT_TRUE(copyDemoDatabase(dir.path(), &error)) << error.toStdString();
        server::ServerConfig config;
        config.databaseFolder = config.accountsFolder = dir.path();
        if (c.prepare) c.prepare(dir.path(), config);
        const auto clock = [] { return qint64(1'000'000); };
        LoginThrottle throttle;
        throttle.setClock(clock);
        for (int i = 0; i < c.failuresBefore; ++i)
            throttle.recordFailure(c.account, kPeer);
        QStringList log;
        server::ServerLog serverLog([&](const QString& line) { log << line; });
        server::LoginService service(config, throttle, serverLog);

        const server::LoginOutcome outcome = service.login(
            protocol::LoginRequest{c.account, c.password, QStringLiteral("dudodu"), QStringLiteral("1.0")},
            kPeer, kAddress);

        EXPECT_EQ(outcome.accepted, c.accepted);
        EXPECT_EQ(bool(outcome.backend), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(outcome.account, c.account.trimmed());
            EXPECT_EQ(outcome.kind, c.kind);
            // The stamp the session compares with the store's to notice a reset or a disabling.
            EXPECT_FALSE(outcome.stamp.isEmpty());
            EXPECT_EQ(outcome.stamp, accounts::AccountStore::open(config.accountsFolder)
                                         ->credentialStamp(outcome.account)
                                         .value_or(QString()));
            EXPECT_TRUE(outcome.refusal.isEmpty());
            if (outcome.backend) {
                const TBatchReply reply = outcome.backend->execute(QString::fromUtf8(c.forbiddenWrite));
                EXPECT_FALSE(reply.ok());
                EXPECT_TRUE(reply.error.contains(QString::fromUtf8(c.forbiddenTable)))
                    << reply.error.toStdString();
            }
        } else {
            if (c.refusalIsPrefix)
                EXPECT_TRUE(outcome.refusal.startsWith(c.refusal)) << outcome.refusal.toStdString();
            else
                EXPECT_EQ(outcome.refusal, c.refusal);
            EXPECT_EQ(outcome.endReason, c.endReason);
            EXPECT_EQ(outcome.endIsError, c.endIsError);
            EXPECT_TRUE(outcome.account.isEmpty());
        }
        // The throttle acts as one holding failuresAfter failures: after one more on each, their waits
        // tell 0, kFree and kFree + 1 apart.
        LoginThrottle expected;
        expected.setClock(clock);
        for (int i = 0; i < c.failuresAfter; ++i)
            expected.recordFailure(c.account, kPeer);
        throttle.recordFailure(c.account, kPeer);
        expected.recordFailure(c.account, kPeer);
        EXPECT_EQ(throttle.waitMs(c.account, kPeer), expected.waitMs(c.account, kPeer));
        ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
        EXPECT_TRUE(log.first().section(u' ', 1).startsWith(c.logStart))
            << log.first().toStdString();               // after the time
        EXPECT_FALSE(log.first().contains(c.password)); // passwords never reach the log
    }
}

// Sessions share restricted connections by this key: equal for logins that restrictEngine holds to
// the same, different for any difference it makes.
TEST(RestrictionKeyTest, TellsEveryRestrictionApart) {
    const auto decision = [](UserKind kind, QStringList departments, bool allowed = true) {
        login::LoginDecision d;
        d.allowed = allowed;
        d.kind = kind;
        d.departments = std::move(departments);
        return d;
    };
    const QString cs = QStringLiteral("CS__"), gc = QStringLiteral("GC__");
    const QString base = login::restrictionKey(decision(UserKind::Department, {cs}), cs);
    EXPECT_EQ(login::restrictionKey(decision(UserKind::Department, {cs}), cs), base);
    struct Case {
        const char* name;
        login::LoginDecision decision;
        QString account;
    };
    const Case differ[] = {
        {"another account", decision(UserKind::Department, {cs}), QStringLiteral("cs__")},
        {"another kind", decision(UserKind::SystemUser, {cs}), cs},
        {"another department", decision(UserKind::Department, {gc}), cs},
        {"one more department", decision(UserKind::Department, {cs, gc}), cs},
        {"no department", decision(UserKind::Department, {}), cs},
        {"refused", decision(UserKind::Department, {cs}, false), cs},
        // Texts that a plain join would run together.
        {"a department in the account", decision(UserKind::Department, {}), QStringLiteral("CS__CS__")},
        {"a separator in the account", decision(UserKind::Department, {}), QStringLiteral("CS__\n4:CS__")},
    };
    for (const Case& c : differ)
        EXPECT_NE(login::restrictionKey(c.decision, c.account), base) << c.name;
    // A refused login writes nothing whatever it was: one key with the department account of none.
    EXPECT_EQ(login::restrictionKey(decision(UserKind::CurriculumOffice, {}, false), cs),
              login::restrictionKey(decision(UserKind::Department, {}), cs));
    // The office is not bound to departments: they make no difference to what it may do.
    EXPECT_EQ(login::restrictionKey(decision(UserKind::CurriculumOffice, {cs}), cs),
              login::restrictionKey(decision(UserKind::CurriculumOffice, {}), cs));
}

} // namespace
} // namespace dudodu::test
