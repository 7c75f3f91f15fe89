/*
 * Decides one login in a fixed order and turns each refusal into a LoginOutcome carrying the
 * client's text and a reason for the log. The throttle is asked before the account store is even
 * opened, so a throttled attempt never has its password checked. A wrong password counts as a
 * failure and a right one as a success before the database is touched. A fresh backend then runs
 * the login rules and, when they allow, is restricted; with the embedded engine and a shelf, that
 * backend is handed to the shelf in exchange for a shared one.
 */
#include "server/LoginService.h"

#include "accounts/AccountStore.h"
#include "db/Connection.h"
#include "db/LoginRules.h"
#include "db/Protocol.h"
#include "server/Backend.h"
#include "server/ConnectionShelf.h"
#include "server/LoginThrottle.h"
#include "server/ServerConfig.h"
#include "server/ServerLog.h"

namespace dudodu::server {

namespace {
// Builds a refused outcome: accepted stays false and no backend is set; isError marks that the
// server could not decide rather than refused.
LoginOutcome refused(const QString& text, const QString& reason, bool isError = false) {
    LoginOutcome outcome;
    outcome.refusal = text;
    outcome.endReason = reason;
    outcome.endIsError = isError;
    return outcome;
}
} // namespace

LoginService::LoginService(const ServerConfig& config, LoginThrottle& throttle, ServerLog& log,
                           ConnectionShelf* shelf)
    : m_config(config), m_throttle(throttle), m_log(log), m_shelf(shelf) {}

LoginOutcome LoginService::login(const protocol::LoginRequest& request, const QString& peer,
                                 const QString& address) {
    const QString account = request.account.trimmed();
    // A positive wait refuses at once; the client is told whole seconds rounded up, e.g. 1500 ms
    // gives "2 s".
    if (const qint64 wait = m_throttle.waitMs(account, peer); wait > 0) {
        m_log.writeLimited(
            QStringLiteral("login-throttled account=%1 addr=%2").arg(logName(account), address));
        return refused(LoginThrottle::refusalText(wait), QStringLiteral("login throttled"));
    }
    const std::unique_ptr<accounts::AccountStore> store =
        accounts::AccountStore::open(m_config.accountsFolder);
    if (!store->openError().isEmpty()) {
        m_log.write(QStringLiteral("error addr=%1 account store: %2").arg(address, store->openError()));
        return refused(QStringLiteral("The server cannot check accounts now."),
                       QStringLiteral("account store unavailable"), true);
    }
    if (!store->verifyPassword(account, request.password)) {
        m_throttle.recordFailure(account, peer);
        m_log.writeLimited(QStringLiteral("login-refused account=%1 addr=%2").arg(logName(account), address));
        // One text for a wrong password and an unknown or disabled account: it tells nothing.
        return refused(TConnection::accountRefusedText(), QStringLiteral("login refused"));
    }
    m_throttle.recordSuccess(account, peer);
    // An account with no stamp in the store leaves the outcome's stamp empty.
    const QString stamp = store->credentialStamp(account).value_or(QString());
    const QString who = whoText(account, address);

    QString error;
    std::unique_ptr<Backend> backend = openBackend(m_config, &error);
    login::LoginDecision decision;
    if (backend) {
        // The rules run their statements through this connection; their read error replaces error,
        // so a failed read ends at the database check below even though backend is set.
        decision = login::decideLogin([&](const QString& sql) { return backend->execute(sql); }, account);
        error = decision.error;
    }
    // Only an allowed decision is restricted; restrictedBackend may return null and fill error.
    if (backend && decision.allowed)
        backend = restrictedBackend(m_config, std::move(backend), decision, account, &error);
    // The database check comes before the refusal check, so a decision that could not be read
    // reports the database error, not a refusal.
    if (!backend || !error.isEmpty()) {
        m_log.write(QStringLiteral("error %1 database: %2").arg(who, error));
        return refused(QStringLiteral("The server cannot reach its database: ") + error,
                       QStringLiteral("database unavailable"), true);
    }
    if (!decision.allowed) {
        // The same refusal as the client's login window gives; no session for the account.
        m_log.write(QStringLiteral("login-no-right %1").arg(who));
        return refused(decision.refusal, QStringLiteral("no right to use the program"));
    }
    if (m_shelf && m_config.backend == ServerConfig::Backend::Embedded) {
        // Another connection of the key is opened as this one was: the same rules, restricted the same.
        backend = m_shelf->share(
            std::move(backend), login::restrictionKey(decision, account),
            [config = m_config, decision, account](QString* why) {
                std::unique_ptr<Backend> more = openBackend(config, why);
                return more ? restrictedBackend(config, std::move(more), decision, account, why) : nullptr;
            });
    }
    m_log.write(QStringLiteral("login %1 kind=%2 app=%3 version=%4")
                    .arg(who, engine::userKindName(decision.kind), logName(request.application),
                         logName(request.version)));
    LoginOutcome outcome;
    outcome.accepted = true;
    outcome.account = account;
    outcome.kind = decision.kind;
    outcome.departments = decision.departments;
    outcome.stamp = stamp;
    outcome.backend = std::move(backend);
    return outcome;
}

} // namespace dudodu::server
