/*
 * Adapts the embedded engine to the Backend interface and picks and configures a session's backend
 * from ServerConfig. openBackend opens ODBC or the engine over a folder and applies the reply and
 * batch limits; restrictedBackend then narrows it to the login's kind, either in place or on a
 * connection of the kind's own. SessionContextSql builds the statements that give a SQL Server
 * session its kind, account and departments.
 */
#include "server/Backend.h"

#include "base/SqlText.h"
#include "db/EngineReply.h"
#include "engine/Engine.h"
#include "server/ServerConfig.h"

namespace dudodu::server {

namespace {

class EngineBackend : public Backend {
  public:
    explicit EngineBackend(std::unique_ptr<engine::Engine> engine) : m_engine(std::move(engine)) {}

    // write is filled from the result before the result is moved into the reply.
    TBatchReply execute(const QString& batch, BatchWrite* write) override {
        engine::BatchResult result = m_engine->execute(batch);
        if (write) *write = {result.wrote, result.rolledBack};
        return toBatchReply(std::move(result));
    }
    bool restrict(const login::LoginDecision& decision, const QString& account, QString* error) override {
        return login::restrictEngine(*m_engine, decision, account, error);
    }
    void setReplyLimits(engine::ReplyLimits limits) override { m_engine->setReplyLimits(limits); }
    void setBatchLimits(engine::BatchLimits limits) override { m_engine->setBatchLimits(limits); }
    void cancel() override { m_engine->cancel(); }

  private:
    std::unique_ptr<engine::Engine> m_engine;
};

} // namespace

std::unique_ptr<Backend> engineBackend(std::unique_ptr<engine::Engine> engine) {
    return std::make_unique<EngineBackend>(std::move(engine));
}

engine::BatchLimits batchLimits(const ServerConfig& config) {
    engine::BatchLimits limits;
    limits.timeMs = config.maxBatchMs;
    limits.statements = config.maxBatchStatements;
    limits.valueBytes = config.maxValueBytes;
    return limits;
}

// The engine gets its write wait before it is wrapped. When neither open succeeds, the result is
// nullptr and the open function has set error; the limits are applied to whichever backend opened.
std::unique_ptr<Backend> openBackend(const ServerConfig& config, QString* error) {
    std::unique_ptr<Backend> backend;
    if (config.backend == ServerConfig::Backend::Odbc) {
        backend = openOdbcBackend(config.odbcConnection, error);
    } else if (auto engine = engine::Engine::open(config.databaseFolder, error)) {
        engine->setWriteWait(config.writeWaitMs);
        backend = engineBackend(std::move(engine));
    }
    if (backend) {
        backend->setReplyLimits({config.maxReplyRows, config.maxReplyBytes});
        backend->setBatchLimits(batchLimits(config));
    }
    return backend;
}

std::unique_ptr<Backend> restrictedBackend(const ServerConfig& config, std::unique_ptr<Backend> backend,
                                           const login::LoginDecision& decision, const QString& account,
                                           QString* error) {
    // The office, the system user and any other kind each map to their own connection string.
    if (config.backend == ServerConfig::Backend::Odbc) {
        const engine::UserKind kind = decision.kind;
        const QString& connection = kind == engine::UserKind::CurriculumOffice ? config.odbcOffice
                                    : kind == engine::UserKind::SystemUser     ? config.odbcSystemUser
                                                                               : config.odbcDepartment;
        // Without a login of the kind's own, the session keeps the one connection string's rights.
        if (connection.isEmpty()) return backend;
        // A new connection gets the same limits as the first; once own is returned, the backend
        // passed in is destroyed with its parameter. A failed open returns nullptr with error set.
        auto own = openOdbcBackend(connection, error);
        if (own) {
            own->setReplyLimits({config.maxReplyRows, config.maxReplyBytes});
            own->setBatchLimits(batchLimits(config));
        }
        // The kind's own login is the SQL Server deployment, whose policies read the session.
        if (own && !own->restrict(decision, account, error)) return nullptr;
        return own;
    }
    // The embedded engine is restricted in place and handed back.
    if (!backend->restrict(decision, account, error)) return nullptr;
    return backend;
}

// Each value is quoted with SqlQuote and set read-only, so a later batch of the same session
// cannot change it. Departments {"CS", "MA"} give ",CS,MA,", and an empty list gives ",,". The
// three statements are joined with ";\n" into one batch.
QString SessionContextSql(engine::UserKind kind, const QStringList& departments, const QString& account) {
    const QString kindName = kind == engine::UserKind::CurriculumOffice ? QStringLiteral("office")
                             : kind == engine::UserKind::SystemUser     ? QStringLiteral("system_user")
                                                                        : QStringLiteral("department");
    const auto set = [](const char* key, const QString& value) {
        return QStringLiteral("EXEC sp_set_session_context @key=N'%1', @value=N%2, @read_only=1")
            .arg(QLatin1String(key), SqlQuote(value));
    };
    // The list is bracketed by commas so that a policy finds ',CS__,' in it and never a part of a code.
    return QStringList{
        set("dudodu_kind", kindName), set("dudodu_account", account.trimmed()),
        set("dudodu_departments", QLatin1Char(',') + departments.join(QLatin1Char(',')) + QLatin1Char(','))}
        .join(QStringLiteral(";\n"));
}

} // namespace dudodu::server
