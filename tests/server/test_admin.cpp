// The administration side: the configuration file, and the account commands as a login sees them.
#include "ServerFixture.h"

#include "db/DataModule.h"
#include "engine/Engine.h"

#include <QFile>
#include <gtest/gtest.h>

namespace dudodu::test {
namespace {

// Each case writes its text as server.ini in one temporary folder and loads it. The single case
// with a null error must load and is checked field by field. Every other case must fail with an
// error that contains the given fragment, usually the key at fault.
TEST(ServerConfigTest, ReadsValuesAndRefusesBadOnes) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* text;
        // The fragment that the load error must contain.
        const char* error; // nullptr: valid
    };
    const Case cases[] = {
        {"complete",
         "[server]\nport=8443\ncertificate=c.pem\nkey=k.pem\nidle_timeout_s=60\nio_threads=3\nbatch_threads="
         "4\n"
         "max_pending_logins=7\nmax_pending_per_address=3\nhandshake_timeout_s=9\nmax_reply_rows=500\n"
         "max_reply_bytes=4096\nwrite_wait_s=120\nmax_batch_s=45\nmax_batch_bytes=2048\n"
         "max_batch_statements=50\nmax_value_bytes=8192\nmax_sessions_per_account=3\n"
         "max_batches_per_account=2\n"
         "[database]\nfolder=db\n",
         nullptr},
        {"no batch time", "[server]\ncertificate=c\nkey=k\nmax_batch_s=0\n[database]\nfolder=db\n",
         "max_batch_s"},
        {"no session per account",
         "[server]\ncertificate=c\nkey=k\nmax_sessions_per_account=0\n[database]\nfolder=db\n",
         "max_sessions_per_account"},
        {"batch text below a kilobyte",
         "[server]\ncertificate=c\nkey=k\nmax_batch_bytes=10\n[database]\nfolder=db\n", "max_batch_bytes"},
        {"no pending logins", "[server]\ncertificate=c\nkey=k\nmax_pending_logins=0\n[database]\nfolder=db\n",
         "max_pending_logins"},
        {"per-address cap not a number",
         "[server]\ncertificate=c\nkey=k\nmax_pending_per_address=many\n[database]\nfolder=db\n",
         "max_pending_per_address"},
        {"no handshake time",
         "[server]\ncertificate=c\nkey=k\nhandshake_timeout_s=0\n[database]\nfolder=db\n",
         "handshake_timeout_s"},
        {"no reply rows", "[server]\ncertificate=c\nkey=k\nmax_reply_rows=0\n[database]\nfolder=db\n",
         "max_reply_rows"},
        {"reply bytes below a kilobyte",
         "[server]\ncertificate=c\nkey=k\nmax_reply_bytes=100\n[database]\nfolder=db\n", "max_reply_bytes"},
        {"no write wait", "[server]\ncertificate=c\nkey=k\nwrite_wait_s=0\n[database]\nfolder=db\n",
         "write_wait_s"},
        {"negative thread count", "[server]\ncertificate=c\nkey=k\nbatch_threads=-2\n[database]\nfolder=db\n",
         "batch_threads"},
        {"no certificate", "[server]\nkey=k.pem\n[database]\nfolder=db\n", "certificate and key"},
        {"port out of range", "[server]\nport=70000\ncertificate=c\nkey=k\n[database]\nfolder=db\n", "port"},
        {"unknown backend", "[server]\ncertificate=c\nkey=k\n[database]\nbackend=oracle\nfolder=db\n",
         "oracle"},
        {"odbc without its string", "[server]\ncertificate=c\nkey=k\n[database]\nbackend=odbc\naccounts=a\n",
         "odbc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("server.ini"));
        // Truncate makes each case's text replace the previous one, so a shorter case does not
        // inherit the tail of a longer one.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.text);
        out.close();
        QString error;
        const auto config = server::ServerConfig::load(file, &error);
        // Loading must succeed exactly when the case expects it to; the loader's error is printed
        // on a mismatch.
        ASSERT_EQ(config.has_value(), c.error == nullptr) << error.toStdString();
        if (!config) {
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
            continue;
        }
        // Only the "complete" case reaches this point. Values given in seconds come back in
        // milliseconds: idle_timeout_s=60 gives 60000, and handshake_timeout_s=9 gives 9000.
        EXPECT_EQ(config->port, 8443);
        EXPECT_EQ(config->idleTimeoutMs, 60000);
        EXPECT_EQ(config->ioThreads, 3);
        EXPECT_EQ(config->batchThreads, 4);
        EXPECT_EQ(config->maxPendingLogins, 7);
        EXPECT_EQ(config->maxPendingPerAddress, 3);
        EXPECT_EQ(config->handshakeTimeoutMs, 9000);
        EXPECT_EQ(config->maxReplyRows, 500);
        EXPECT_EQ(config->maxReplyBytes, 4096);
        EXPECT_EQ(config->writeWaitMs, 120000);
        EXPECT_EQ(config->maxBatchMs, 45000);
        EXPECT_EQ(config->maxBatchBytes, 2048);
        EXPECT_EQ(config->maxBatchStatements, 50);
        EXPECT_EQ(config->maxValueBytes, 8192);
        EXPECT_EQ(config->maxSessionsPerAccount, 3);
        EXPECT_EQ(config->maxBatchesPerAccount, 2);
        // Relative paths are resolved against the configuration file's folder, so c.pem becomes
        // dir/c.pem. With only folder=db given, accountsFolder is also expected to be dir/db.
        EXPECT_EQ(config->certificateFile, dir.filePath(QStringLiteral("c.pem")));
        EXPECT_EQ(config->accountsFolder, dir.filePath(QStringLiteral("db")));
    }
}

TEST(AccountCommandTest, AddResetDisableAndEnableAsALoginSeesThem) {
    // The prepare step runs on the copied database before the server opens it. Returning false
    // leaves ok() false, so all four outcomes must hold: the first add succeeds, a duplicate add
    // fails, a reset for an unknown account fails, and adding with the password "short" fails.
    TestServer server(
        [](server::ServerConfig&) {},
        [](const QString& folder) {
            QString error;
            using server::AccountCommand;
            // The account store works on the folder while no server has it open. The new account
            // is a department's (a demo department without one), so that a login gets a session.
            return server::runAccountCommand(folder, AccountCommand::Add, QStringLiteral("LB__"),
                                             QStringLiteral("first-pass"), &error) &&
                   !server::runAccountCommand(folder, AccountCommand::Add, QStringLiteral("LB__"),
                                              QStringLiteral("other-pass"), &error) &&
                   !server::runAccountCommand(folder, AccountCommand::ResetPassword, QStringLiteral("ghost"),
                                              QStringLiteral("some-pass"), &error) &&
                   !server::runAccountCommand(folder, AccountCommand::Add, QStringLiteral("shortpw"),
                                              QStringLiteral("short"), &error);
        });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    // Each attempt uses a new data module over a new connection, so no session carries over from
    // one check to the next.
    auto login = [&](const QString& account, const QString& password) {
        TDM dm(server.connection());
        return dm.Connect(account, password);
    };
    using server::AccountCommand;
    QString error;
    EXPECT_TRUE(login(QStringLiteral("LB__"), QStringLiteral("first-pass")));
    // The commands run against the folder while the server has it open. The logins after each
    // command show that the server sees the change without a restart.
    ASSERT_TRUE(server::runAccountCommand(server.folder, AccountCommand::ResetPassword,
                                          QStringLiteral("LB__"), QStringLiteral("second-pass"), &error))
        << error.toStdString();
    EXPECT_FALSE(login(QStringLiteral("LB__"), QStringLiteral("first-pass")));
    EXPECT_TRUE(login(QStringLiteral("LB__"), QStringLiteral("second-pass")));
    ASSERT_TRUE(server::runAccountCommand(server.folder, AccountCommand::Disable, QStringLiteral("LB__"), {},
                                          &error));
    EXPECT_FALSE(login(QStringLiteral("LB__"), QStringLiteral("second-pass")));
    ASSERT_TRUE(
        server::runAccountCommand(server.folder, AccountCommand::Enable, QStringLiteral("LB__"), {}, &error));
    EXPECT_TRUE(login(QStringLiteral("LB__"), QStringLiteral("second-pass")));
    // Disabling an account that does not exist fails.
    EXPECT_FALSE(server::runAccountCommand(server.folder, AccountCommand::Disable, QStringLiteral("ghost"),
                                           {}, &error));
}

TEST(AccountCommandTest, RepeatedFailuresThrottleTheAccount) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    // i runs from 0 through kFreeFailures, which makes kFreeFailures + 1 wrong attempts, one more
    // than the throttle allows for free.
    for (int i = 0; i <= server::LoginThrottle::kFreeFailures; ++i) {
        TDM dm(server.connection());
        EXPECT_FALSE(dm.Connect(QStringLiteral("cssuser"), QStringLiteral("wrong-password")));
    }
    TDM dm(server.connection());
    EXPECT_FALSE(dm.Connect(QStringLiteral("cssuser"), kDemoPassword)); // the right one, too early
    // The refusal has to be the throttle's and not a password mismatch, which tells the two apart.
    EXPECT_TRUE(dm.DBCON().lastError().contains(QStringLiteral("Too many failed logins")))
        << dm.DBCON().lastError().toStdString();
    // The log is written on the server's side, so this polls for up to 5 s for a line that holds
    // both fragments.
    EXPECT_TRUE(server.waitForLog({QStringLiteral("login-throttled"), QStringLiteral("account=cssuser")}));
}

} // namespace
} // namespace dudodu::test
