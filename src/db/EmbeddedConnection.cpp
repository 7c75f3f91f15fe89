/*
 * Runs batches against an engine opened in this process from the folder. open() goes in steps:
 * open the engine, check the password in the folder's account store, decide and apply the
 * account's login restriction, and only then keep the engine and report it active; close() drops
 * the engine. Every verdict, failure and activation signal of an open is emitted before open()
 * returns.
 */
#include "db/EmbeddedConnection.h"

#include "accounts/AccountStore.h"
#include "db/EngineReply.h"
#include "db/LoginRules.h"
#include "engine/Engine.h"

namespace dudodu {

QString notConnectedText() {
    return QStringLiteral("尚未連線到資料庫 (not connected)");
}

TEmbeddedConnection::TEmbeddedConnection(QString folder, QObject* parent)
    : TConnection(parent), m_folder(std::move(folder)) {}

TEmbeddedConnection::~TEmbeddedConnection() = default;

void TEmbeddedConnection::open(const QString& user, const QString& password) {
    // A reopen first drops the old engine, which emits activeChanged(false).
    close();
    setLastError({});
    QString error;
    auto engine = engine::Engine::open(m_folder, &error);
    if (!engine) {
        setLastError(error, TConnectionFailure::Other);
        emit failed(TConnectionFailure::Other, false);
        return;
    }
    if (!accounts::AccountStore::open(engine->folder())->verifyPassword(user, password)) {
        setLastError(accountRefusedText(), TConnectionFailure::Refused);
        emit loginVerdict(false);
        return;
    }
    // The server's rules and restriction for the account. A login they refuse still opens, held to
    // reading, so that the login window tells the refusal in its own words and closes it.
    const QString account = user.trimmed();
    // The rules are read through the engine directly, before it is stored, so they run before any
    // restriction is set.
    const login::LoginDecision decision =
        login::decideLogin([&](const QString& sql) { return toBatchReply(engine->execute(sql)); }, account);
    if (!login::restrictEngine(*engine, decision, account, &error)) {
        setLastError(error, TConnectionFailure::Other);
        emit failed(TConnectionFailure::Other, false);
        return;
    }
    emit loginVerdict(true);
    // The engine is kept only after the restriction is applied, so isActive() stays false until
    // then and a failed step frees it.
    m_engine = std::move(engine);
    emit activeChanged(true);
}

void TEmbeddedConnection::close() {
    if (!m_engine) return;
    m_engine.reset();
    emit activeChanged(false);
}

TBatchReply TEmbeddedConnection::execute(const QString& batch) {
    if (!m_engine) {
        TBatchReply reply;
        reply.error = notConnectedText();
        return reply;
    }
    return toBatchReply(m_engine->execute(batch));
}

QString TEmbeddedConnection::serverAddress() const {
    return QStringLiteral("embedded:") + m_folder;
}

} // namespace dudodu
