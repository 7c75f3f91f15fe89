// Where a session's batches run: the embedded engine over a folder, or SQL Server through ODBC.
// One backend object is one database connection, or (ConnectionShelf) a session's share of the
// connections of its account.
#pragma once

#include "db/LoginRules.h"
#include "db/ResultTable.h"
#include "engine/Authorizer.h"
#include "engine/Engine.h"

#include <QString>
#include <memory>

namespace dudodu::engine {
class Engine;
}

namespace dudodu::server {

struct ServerConfig;

// What a batch wrote, for the audit log.
struct BatchWrite {
    bool wrote = false;      // it ran a statement that writes
    bool rolledBack = false; // a rollback undid some or all of it
};

class Backend {
  public:
    virtual ~Backend() = default;
    // Runs one batch. Never throws; an error is the reply's text. write, when given, learns what
    // the batch wrote.
    virtual TBatchReply execute(const QString& batch, BatchWrite* write = nullptr) = 0;
    // Limits the batches to what the decided login may do (db/LoginRules.h). The embedded engine
    // enforces the kind's table rights and row boundary itself; on SQL Server the session uses a
    // connection of the kind's database role (restrictedBackend), which this tells who it is
    // (SESSION_CONTEXT), read by the row-level security policies of deploy/sqlserver-row-security.sql.
    virtual bool restrict(const login::LoginDecision& decision, const QString& account, QString* error) = 0;
    // Bounds the rows of one batch's reply (ServerConfig's max_reply_rows and max_reply_bytes).
    virtual void setReplyLimits(engine::ReplyLimits limits) = 0;
    // Bounds one batch's time (ServerConfig's max_batch_s) and size.
    virtual void setBatchLimits(engine::BatchLimits limits) = 0;
    // Thread-safe: the session has ended; the batch now running stops within a moment (a
    // transaction it left open is rolled back), and any later one does not start.
    virtual void cancel() = 0;
};

// A backend over an engine that is already open.
std::unique_ptr<Backend> engineBackend(std::unique_ptr<engine::Engine> engine);

// The configured bounds on one batch.
engine::BatchLimits batchLimits(const ServerConfig& config);

// Opens the configured backend; nullptr and a clear reason when its database cannot be reached.
std::unique_ptr<Backend> openBackend(const ServerConfig& config, QString* error);
// The backend of a session of this kind of user, restricted to what the kind may do. For SQL Server
// with a connection string for the kind, a connection of its own; else backend, restricted.
// A curriculum-system user or a department account is also held to the rows of its departments
// (and to the editing period); the curriculum office is not.
std::unique_ptr<Backend> restrictedBackend(const ServerConfig& config, std::unique_ptr<Backend> backend,
                                           const login::LoginDecision& decision, const QString& account,
                                           QString* error);
// The statements that tell a SQL Server session its kind, account and departments.
QString SessionContextSql(engine::UserKind kind, const QStringList& departments, const QString& account);

// SQL Server through the ODBC driver manager (FreeTDS driver). Defined in OdbcBackend.cpp.
std::unique_ptr<Backend> openOdbcBackend(const QString& connectionString, QString* error);

} // namespace dudodu::server
