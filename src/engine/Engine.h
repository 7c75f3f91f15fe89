// The embedded T-SQL engine: the four databases as SQLite files attached under their server names,
// and an interpreter that runs the T-SQL batches the client sends with the server's meaning.
#pragma once

#include "engine/Authorizer.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

struct sqlite3;

namespace dudodu::engine {

enum class ColumnType { Unknown, Integer, Double, Text, Date };

// One row-returning statement's result. A NULL is an invalid QVariant; other values are
// qint64, double or QString. Dates are text in the canonical form "yyyy-MM-dd HH:mm:ss.zzz".
struct ResultSet {
    QStringList columns; // as the statement spells them (alias, or the column name as written)
    QList<ColumnType> types;
    QList<QVariantList> rows;
};

struct BatchResult {
    QList<ResultSet> results; // one per row-returning statement, in execution order
    // Empty on success. Otherwise the text the client reports: the last raiserror text when the
    // batch raised one, else the first statement error.
    QString error;
    QStringList errors;      // every error met while the batch ran, in order
    qint64 rowsAffected = 0; // rows changed by the batch's insert/update/delete statements
    bool wrote = false;      // the batch ran a statement that writes (or began a transaction)
    bool rolledBack = false; // a rollback undid some or all of what the batch wrote
    bool ok() const { return error.isEmpty(); }
};

// How large one batch's rows may grow (every result set together); 0 for no limit. A batch that
// goes beyond stops with an error naming the limit, and the rows of the result set that crossed
// it are dropped, so that a huge result cannot take the process's memory.
struct ReplyLimits {
    qint64 rows = 0;
    qint64 bytes = 0; // about the memory the values take

    // What one row takes, as counted against bytes.
    static qint64 rowBytes(const QVariantList& row);
    // The error text for a reply of this many rows and bytes; empty within the limits.
    QString exceeded(qint64 replyRows, qint64 replyBytes) const;
};

// Bounds on one batch; 0 for none. A batch past its time stops with an error naming the limit (a
// transaction it left open is rolled back); one of too many statements is refused before it runs;
// a statement that builds a longer text or blob fails.
struct BatchLimits {
    int timeMs = 0;
    int statements = 0; // every statement of the batch, those inside blocks and ifs included
    int valueBytes = 0; // the longest text or blob a statement may build (SQLite's length limit)
};

// One engine is one connection: use it from one thread at a time.
class Engine {
  public:
    // The database names as the statements write them, and their file names inside the folder.
    static const QStringList& databaseNames();
    static QString fileName(const QString& database); // e.g. "VELM_DBASE.sqlite"
    // The file beside them that commits a transaction across several of them at once (it holds no
    // tables); made on open when it is missing.
    static constexpr const char* kCommitFile = "commit.sqlite";
    // How long a batch waits by default for other batches' writes before it gives up.
    static constexpr int kDefaultWriteWaitMs = 60 * 1000;

    // Removes the super-journals of the commit file in dir (SQLite names them kCommitFile + "-mj…")
    // that no journal in dir names: a crash between a commit's last journal and its super-journal
    // leaves one behind for good. Those of the last minute stay, as they may be another program's
    // commit under way. Returns the files removed.
    static QStringList removeStaleSuperJournals(const QString& dir);

    // Opens the four database files in dir. Returns nullptr and a clear error text when the folder
    // or a file is missing, unreadable, not a database, or lacks the schema.
    static std::unique_ptr<Engine> open(const QString& dir, QString* error);
    // Creates dir (if needed) with four new database files holding the empty schema. Refuses a
    // folder that already holds database files.
    static std::unique_ptr<Engine> create(const QString& dir, QString* error);

    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one batch (statements separated by line breaks or ';'). Never throws.
    BatchResult execute(const QString& batch);

    // Restricts what batches may write to what kind of user may write (Authorizer.h); statements
    // beyond it fail with a text naming the table. Administrator (the default) lifts every limit.
    void setUserKind(UserKind kind);
    // Binds the batches to the rows a curriculum-system user or a department account may change
    // (RowBoundary.h): those of departments, and only while editing is open. A refused row ends its
    // batch with every change of the batch rolled back. Set once, after setUserKind; the other kinds
    // have no boundary.
    bool setRowBoundary(const QStringList& departments, const QString& account, QString* error);
    void setReplyLimits(ReplyLimits limits);
    void setBatchLimits(BatchLimits limits);
    // Thread-safe: stops the batch now running, within a moment, and every later one (the session
    // the engine served has ended). A commit already under way finishes, all of it or none; a
    // transaction left open is rolled back.
    void cancel();
    // The error of a batch stopped, or refused, because its session has ended.
    static QString cancelledText();
    // How long a batch that writes waits for the batches writing before it (in this process, in
    // the order they asked, and in other programs); past it, the batch stops with an error saying
    // so before it has written anything.
    void setWriteWait(int ms);
    UserKind userKind() const;

    QString folder() const;

    // Number of batch shapes held in the translation cache.
    int cachedTranslations() const;
    // Batches translated and prepared since the engine opened: every batch the cache did not serve.
    qint64 translations() const;
    // The translation cache keeps the shapes used last, at most this many (and their text within
    // a fixed size); 0 turns it off, every batch is then translated and prepared afresh. On by
    // default; DUDODU_TRANSLATION_CACHE=0 in the environment turns it off for diagnosing.
    void setTranslationCacheLimit(int shapes);
    static constexpr int kDefaultTranslationCacheLimit = 1000;

    // Re-reads the schema (after tables were created outside execute(), e.g. per-year tables) and
    // drops every cached translation.
    bool refreshSchema(QString* error);

    // The clock behind getdate(); tests fix it. An empty function restores the system clock.
    void setClock(std::function<QDateTime()> clock);

  private:
    struct Impl;
    explicit Engine(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
    friend sqlite3* RawHandle(Engine& engine); // engine/EngineInternal.h
};

} // namespace dudodu::engine
