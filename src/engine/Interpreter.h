// Runs a translated batch with the server's batch semantics: a failing statement sets @@error and
// the batch goes on; raiserror reports its text; rollback/return end what the error block says;
// a transaction still open when the batch ends is rolled back.
#pragma once

#include "engine/Engine.h"
#include "engine/Program.h"
#include "engine/RowBoundary.h"
#include "engine/Tokenizer.h"
#include "engine/WriteGate.h"

#include <QHash>

struct sqlite3;

namespace dudodu::engine {

class Interpreter {
  public:
    // writeTurn: taken before the batch's first write (none: the batch writes without waiting).
    // stop: polled between statements; the engine's SQLite handlers poll it within them.
    // boundary: the session's row boundary, if any; the batch's writes then form one transaction,
    // which a refused row rolls back whole.
    Interpreter(sqlite3* db, const TokenizedBatch& batch, BatchResult& result, ReplyLimits limits = {},
                WriteTurn* writeTurn = nullptr, const BatchStop* stop = nullptr,
                RowBoundary* boundary = nullptr)
        : m_db(db), m_batch(batch), m_result(result), m_limits(limits), m_writeTurn(writeTurn), m_stop(stop),
          m_boundary(boundary) {}
    void run(const Program& program);

  private:
    struct Variable {
        Kind kind = Kind::Unknown;
        int length = 0;
        QVariant value;
    };

    void runList(const std::vector<std::unique_ptr<Statement>>& statements);
    void exec(const Statement& s);
    bool bind(const SqlText& text);
    // Steps a row-returning statement; calls onRow(sqlite3_stmt*) for each row. False on error
    // (recorded).
    template <typename OnRow> bool query(const SqlText& text, OnRow&& onRow);
    bool change(const SqlText& text);
    bool plain(const char* sql);
    // The batch's own BEGIN/COMMIT/ROLLBACK: savepoints inside the batch transaction of a bounded
    // session, plain transactions otherwise.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();
    // Ends the batch transaction of a bounded session: committed, or rolled back after a refusal.
    void endBatchTransaction();
    // Rolls the connection's transaction back without a word to the batch; a stop that lands on the
    // rollback itself must not keep the transaction open, so once more if the first one fails.
    void dropTransaction();
    void statementError(const QString& message, int code);
    // Waits for this batch's turn to write; when the wait runs out, records why and stops the batch.
    bool takeWriteTurn();
    bool commitWhenReadersGone();
    // The error text of a statement that found the databases locked past the wait: by other writes
    // while it waited for its turn, by other batches' reads once it held the turn.
    QString lockedText() const;
    // A statement failed with this SQLite code: records the error, and stops the batch when it was
    // stopped (cancelled, out of time) or found the databases locked while holding its turn.
    void failed(int code, const QString& sqliteMessage);
    // Stops the batch with the reason its BatchStop gives; during a wait, says which.
    void stopBatch(const QString& during = {});
    void assign(const QString& name, const QVariant& value);
    static QVariant columnValue(sqlite3_stmt* st, int i);
    // The rows a statement returned, with its columns' names and types.
    ResultSet resultOf(const SqlText& text, QList<QVariantList>&& rows);
    // Counts a row of the reply against the limits; sets m_replyFull past them.
    void countReplyRow(const QVariantList& row);

    sqlite3* m_db;
    const TokenizedBatch& m_batch;
    BatchResult& m_result;
    QHash<QString, Variable> m_vars;
    int m_error = 0;
    qint64 m_rowcount = 0;
    int m_trancount = 0;
    bool m_returned = false;
    int m_depth = 0; // blocks and ifs now open (the translator already bounds them)
    ReplyLimits m_limits;
    WriteTurn* m_writeTurn;
    const BatchStop* m_stop;
    RowBoundary* m_boundary;
    bool m_batchTransaction = false; // a bounded session's batch holds its transaction
    qint64 m_replyRows = 0, m_replyBytes = 0;
    QString m_replyFull; // the error once the reply has reached a limit: the batch stops there
    QString m_raised;
    QString m_stopped; // why the batch was stopped: the error the client is told
};

// Server-style text for an SQLite error message (e.g. "no such column: x" → "Invalid column name 'x'.").
QString serverErrorText(const QString& sqliteMessage);

} // namespace dudodu::engine
