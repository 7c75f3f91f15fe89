#include "engine/Interpreter.h"

#include <QScopeGuard>

#include <cmath>
#include <optional>
#include <sqlite3.h>

namespace dudodu::engine {

namespace {

// Error numbers the server uses for the failures clients test with @@error.
constexpr int kErrDuplicateKey = 2627;
constexpr int kErrNullNotAllowed = 515;
constexpr int kErrConversion = 245;
constexpr int kErrNoBeginTransaction = 3902;
constexpr int kErrNoBeginRollback = 3903;
constexpr int kErrUser = 50000;

int errorNumber(int sqliteCode, const QString& message) {
    if ((sqliteCode & 0xff) == SQLITE_CONSTRAINT) {
        if (sqliteCode == SQLITE_CONSTRAINT_NOTNULL) return kErrNullNotAllowed;
        return kErrDuplicateKey;
    }
    if (message.startsWith(QStringLiteral("Conversion failed")) ||
        message.startsWith(QStringLiteral("Error converting")))
        return kErrConversion;
    return kErrUser;
}

ColumnType declaredType(sqlite3_stmt* st, int i) {
    if (const char* decl = sqlite3_column_decltype(st, i)) {
        switch (Catalog::kindOfDeclaredType(QString::fromUtf8(decl))) {
        case Kind::Int:
            return ColumnType::Integer;
        case Kind::Real:
            return ColumnType::Double;
        case Kind::Text:
            return ColumnType::Text;
        case Kind::Date:
            return ColumnType::Date;
        default:
            break;
        }
    }
    return ColumnType::Unknown;
}

// The type of an expression column: that of its first value that is not null.
ColumnType typeOfValues(const QList<QVariantList>& rows, int i) {
    for (const QVariantList& row : rows) {
        const QVariant& v = row[i];
        if (!v.isValid()) continue;
        switch (v.typeId()) {
        case QMetaType::LongLong:
            return ColumnType::Integer;
        case QMetaType::Double:
            return ColumnType::Double;
        default:
            return ColumnType::Text;
        }
    }
    return ColumnType::Unknown;
}

// The value of an integer literal's digits; none when it does not fit in 64 bits (it is bound as
// a double then, as the server reads such a number as a decimal).
std::optional<qint64> integerOf(QStringView digits) {
    // Up to 18 ASCII digits cannot overflow: read directly, the common case by far.
    if (digits.isEmpty() || digits.size() > 18) {
        bool ok = false;
        const qint64 n = digits.toLongLong(&ok);
        return ok ? std::optional(n) : std::nullopt;
    }
    qint64 n = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            bool ok = false;
            const qint64 m = digits.toLongLong(&ok);
            return ok ? std::optional(m) : std::nullopt;
        }
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// Reads the statement's column names and declared types once per preparation: SQLite prepares it
// anew when the schema changed under it, and the columns may have changed with it.
void describe(const SqlText& text) {
    sqlite3_stmt* st = text.stmt;
    const int prepared = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (prepared == text.describedAt) return;
    const int n = sqlite3_column_count(st);
    text.columns.clear();
    text.declaredTypes.clear();
    for (int i = 0; i < n; ++i) {
        text.columns << QString::fromUtf8(sqlite3_column_name(st, i));
        text.declaredTypes << declaredType(st, i);
    }
    text.describedAt = prepared;
}

QVariant convertTo(const QVariant& v, Kind kind, int length) {
    if (!v.isValid()) return v;
    switch (kind) {
    case Kind::Int:
        if (v.typeId() == QMetaType::Double) return QVariant(qint64(std::trunc(v.toDouble())));
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const QString t = v.toString().trimmed();
            const qint64 i = t.isEmpty() ? 0 : t.toLongLong(&ok);
            return (ok || t.isEmpty()) ? QVariant(i) : QVariant();
        }
        return v;
    case Kind::Real:
        return QVariant(v.toDouble());
    case Kind::Text: {
        QString t = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15) : v.toString();
        if (length > 0 && t.size() > length) t.truncate(length);
        return QVariant(t);
    }
    default:
        return v;
    }
}

} // namespace

QString serverErrorText(const QString& m) {
    static const QString noColumn = QStringLiteral("no such column: ");
    static const QString noTable = QStringLiteral("no such table: ");
    if (m.startsWith(noColumn))
        return QStringLiteral("Invalid column name '%1'.").arg(m.mid(noColumn.size()).section(u'.', -1));
    if (m.startsWith(noTable)) return QStringLiteral("Invalid object name '%1'.").arg(m.mid(noTable.size()));
    if (m.startsWith(QStringLiteral("ambiguous column name: ")))
        return QStringLiteral("Ambiguous column name '%1'.").arg(m.section(u' ', -1));
    return m;
}

QVariant Interpreter::columnValue(sqlite3_stmt* st, int i) {
    // The column's value is looked up once and read through it: each sqlite3_column_*() call
    // would look it up again. (The connection is used by this thread alone.)
    sqlite3_value* v = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_BLOB: {
        const void* blob = sqlite3_value_blob(v);
        return QVariant(QByteArray(static_cast<const char*>(blob), sqlite3_value_bytes(v)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return QVariant(QString::fromUtf8(text, sqlite3_value_bytes(v)));
    }
    }
}

void Interpreter::statementError(const QString& message, int code) {
    m_error = code;
    m_rowcount = 0;
    m_result.errors.append(message);
    // Some failures (disk full, I/O) make SQLite roll the whole transaction back by itself.
    if ((m_trancount > 0 || m_batchTransaction) && sqlite3_get_autocommit(m_db)) {
        m_trancount = 0;
        if (m_batchTransaction) m_returned = true; // what the batch wrote is gone; it stops here
        m_batchTransaction = false;
        m_result.rolledBack = true;
    }
}

QString Interpreter::lockedText() const {
    const double seconds = (m_writeTurn ? m_writeTurn->waitMs() : 0) / 1000.0;
    if (m_writeTurn && m_writeTurn->held())
        return QStringLiteral("The databases stayed busy with other batches' reads for more than %1 seconds; "
                              "the batch stopped, and its unfinished change was rolled back.")
            .arg(seconds);
    return QStringLiteral("The databases stayed busy with other writes for more than %1 seconds; the batch "
                          "stopped before writing anything.")
        .arg(seconds);
}

void Interpreter::stopBatch(const QString& during) {
    if (!m_stopped.isEmpty()) return;
    if (m_stop && m_stop->cancelled.load())
        m_stopped = Engine::cancelledText();
    else
        m_stopped =
            QStringLiteral("The batch ran longer than the server's limit of %1 seconds (max_batch_s)%2 "
                           "and was stopped.")
                .arg(m_stop ? m_stop->limitMs / 1000.0 : 0)
                .arg(during);
    statementError(m_stopped, kErrUser);
    m_returned = true;
}

void Interpreter::failed(int code, const QString& sqliteMessage) {
    const bool busy = (code & 0xff) == SQLITE_BUSY;
    if ((m_stop && m_stop->now()) || (code & 0xff) == SQLITE_INTERRUPT) {
        const bool waiting = busy && m_writeTurn;
        stopBatch(!waiting              ? QString()
                  : m_writeTurn->held() ? QStringLiteral(" while it waited for other batches' reads")
                                        : QStringLiteral(" while it waited for other writes"));
        return;
    }
    if ((code & 0xff) == SQLITE_TOOBIG) {
        statementError(QStringLiteral("The statement built a text or value longer than the server's limit of "
                                      "%1 bytes (max_value_bytes).")
                           .arg(sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, -1)),
                       kErrUser);
        return;
    }
    // Another batch (or program) held the files locked for the whole wait.
    const QString msg = busy ? lockedText() : serverErrorText(sqliteMessage);
    statementError(msg, errorNumber(code, msg));
    // Holding the turn, a writer found readers in its way for the whole wait: later writes would wait
    // as long again.
    if (busy && m_writeTurn && m_writeTurn->held()) m_returned = true;
}

bool Interpreter::takeWriteTurn() {
    if (m_writeTurn && !m_writeTurn->take()) {
        if (m_stop && m_stop->now()) {
            stopBatch(QStringLiteral(" while it waited for other writes"));
            return false;
        }
        statementError(lockedText(), kErrUser);
        m_returned = true; // every later write would wait as long again
        return false;
    }
    m_result.wrote = true;
    // A bounded session's batch writes all or nothing: a row refused late must take back what the
    // statements before it wrote, whether or not they were inside the batch's own transaction.
    if (m_boundary && !m_batchTransaction) {
        if (!plain("BEGIN IMMEDIATE")) {
            m_returned = true;
            return false;
        }
        m_batchTransaction = true;
    }
    return true;
}

bool Interpreter::beginTransaction() {
    return plain(m_batchTransaction ? "SAVEPOINT dudodu_tran" : "BEGIN IMMEDIATE");
}

// The commit of a transaction this batch holds the write turn for: only once no other batch of the
// process reads (see WriteGate), so that SQLite never shuts new readers out while a long one runs.
bool Interpreter::commitWhenReadersGone() {
    if (m_writeTurn && !m_writeTurn->readyToCommit()) {
        if (m_stop && m_stop->now()) {
            stopBatch(QStringLiteral(" while it waited for other batches' reads"));
        } else {
            statementError(lockedText(), kErrUser);
            m_returned = true; // every later commit would wait as long again
        }
        return false;
    }
    const bool committed = plain("COMMIT");
    if (m_writeTurn) m_writeTurn->commitDone();
    return committed;
}

bool Interpreter::commitTransaction() {
    if (m_batchTransaction) return plain("RELEASE dudodu_tran");
    if (commitWhenReadersGone()) return true;
    plain("ROLLBACK");
    m_result.rolledBack = true;
    return false;
}

void Interpreter::rollbackTransaction() {
    m_result.rolledBack = true;
    if (m_batchTransaction) {
        plain("ROLLBACK TO dudodu_tran");
        plain("RELEASE dudodu_tran");
    } else {
        plain("ROLLBACK");
    }
}

void Interpreter::endBatchTransaction() {
    if (!m_batchTransaction) return;
    m_batchTransaction = false;
    // A refused row, or a batch stopped on the way, takes back everything the batch wrote.
    if (m_boundary->refusal().isEmpty() && m_stopped.isEmpty() && commitWhenReadersGone()) return;
    dropTransaction();
    m_result.rolledBack = true;
}

void Interpreter::dropTransaction() {
    if (sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Interpreter::bind(const SqlText& text) {
    sqlite3_stmt* st = text.stmt;
    // Every placeholder is bound below, so earlier values need no clearing first.
    sqlite3_reset(st);
    for (int i = 0; i < text.bindings.size(); ++i) {
        const Binding& b = text.bindings[i];
        int rc = SQLITE_OK;
        if (b.literal >= 0) {
            const QStringView lit = m_batch.literals[b.literal];
            if (b.literalKind == Kind::Text) {
                const QByteArray utf8 = lit.toUtf8();
                rc = sqlite3_bind_text(st, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            } else if (const std::optional<qint64> n =
                           b.literalKind == Kind::Int ? integerOf(lit) : std::nullopt) {
                rc = sqlite3_bind_int64(st, i + 1, b.negate ? -*n : *n);
            } else {
                rc = sqlite3_bind_double(st, i + 1, b.negate ? -lit.toDouble() : lit.toDouble());
            }
        } else {
            QVariant v;
            if (b.variable == u"@@error")
                v = qint64(m_error);
            else if (b.variable == u"@@rowcount")
                v = m_rowcount;
            else if (b.variable == u"@@trancount")
                v = qint64(m_trancount);
            else
                v = m_vars.value(b.variable).value;
            if (!v.isValid()) {
                rc = sqlite3_bind_null(st, i + 1);
            } else if (v.typeId() == QMetaType::LongLong) {
                rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
            } else if (v.typeId() == QMetaType::Double) {
                rc = sqlite3_bind_double(st, i + 1, v.toDouble());
            } else {
                const QByteArray utf8 = v.toString().toUtf8();
                rc = sqlite3_bind_text(st, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK) {
            statementError(QString::fromUtf8(sqlite3_errmsg(m_db)), kErrUser);
            return false;
        }
    }
    return true;
}

template <typename OnRow> bool Interpreter::query(const SqlText& text, OnRow&& onRow) {
    sqlite3_stmt* st = text.stmt;
    const bool writes = !sqlite3_stmt_readonly(st);
    if (writes && !takeWriteTurn()) return false;
    if (!bind(text)) return false;
    // A write outside any transaction would commit inside its own step, with new readers shut out
    // until the readers in its way end: it gets a transaction of its own, committed once they have.
    const bool ownTransaction = writes && m_writeTurn && sqlite3_get_autocommit(m_db);
    if (ownTransaction && !plain("BEGIN IMMEDIATE")) return false;
    const auto dropOwn = [&] {
        if (ownTransaction && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    qint64 rows = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        onRow(st);
        ++rows;
        if (!m_replyFull.isEmpty()) break;
    }
    if (!m_replyFull.isEmpty()) {
        sqlite3_reset(st);
        dropOwn();
        statementError(m_replyFull, kErrUser);
        m_returned = true;
        return false;
    }
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(m_db);
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_reset(st);
        dropOwn();
        failed(code, message);
        // A refused row ends the batch; run() rolls back everything it wrote.
        if (m_boundary && !m_boundary->refusal().isEmpty()) m_returned = true;
        return false;
    }
    sqlite3_reset(st);
    if (ownTransaction && !commitWhenReadersGone()) {
        dropOwn();
        return false;
    }
    m_error = 0;
    m_rowcount = rows;
    return true;
}

bool Interpreter::change(const SqlText& text) {
    if (!query(text, [](sqlite3_stmt*) {})) return false;
    m_rowcount = sqlite3_changes64(m_db);
    m_result.rowsAffected += m_rowcount;
    return true;
}

bool Interpreter::plain(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(m_db);
        const QString message = QString::fromUtf8(err ? err : sqlite3_errmsg(m_db));
        sqlite3_free(err);
        failed(code, message);
        return false;
    }
    return true;
}

void Interpreter::assign(const QString& name, const QVariant& value) {
    auto it = m_vars.find(name);
    if (it == m_vars.end()) return;
    it->value = convertTo(value, it->kind, it->length);
}

ResultSet Interpreter::resultOf(const SqlText& text, QList<QVariantList>&& rows) {
    describe(text);
    ResultSet rs;
    rs.columns = text.columns;
    if (text.declaredTypes.contains(ColumnType::Unknown)) {
        rs.types.reserve(text.declaredTypes.size());
        for (int i = 0; i < text.declaredTypes.size(); ++i)
            rs.types << (text.declaredTypes[i] == ColumnType::Unknown ? typeOfValues(rows, i)
                                                                      : text.declaredTypes[i]);
    } else {
        rs.types = text.declaredTypes; // shared
    }
    rs.rows = std::move(rows);
    return rs;
}

void Interpreter::countReplyRow(const QVariantList& row) {
    ++m_replyRows;
    m_replyBytes += ReplyLimits::rowBytes(row);
    m_replyFull = m_limits.exceeded(m_replyRows, m_replyBytes);
}

void Interpreter::exec(const Statement& s) {
    // Blocks and ifs recurse; a program nested deeper than any translated batch can be is refused
    // rather than run to the end of the stack.
    if (m_depth >= kMaxNesting) {
        statementError(QStringLiteral("The batch nests blocks more than %1 levels deep.").arg(kMaxNesting),
                       kErrUser);
        m_returned = true;
        return;
    }
    ++m_depth;
    const auto leave = qScopeGuard([this] { --m_depth; });
    switch (s.type) {
    case Statement::Query:
    case Statement::Exec: {
        QList<QVariantList> rows;
        const bool ok = query(s.text, [&](sqlite3_stmt* st) {
            // Read at each row: SQLite prepares the statement anew at its first step when the
            // schema changed under it.
            const int n = sqlite3_column_count(st);
            QVariantList row(n);
            QVariant* cells = row.data();
            for (int i = 0; i < n; ++i)
                cells[i] = columnValue(st, i);
            countReplyRow(row);
            rows.emplaceBack(std::move(row));
        });
        if (ok) m_result.results.append(resultOf(s.text, std::move(rows)));
        break;
    }
    case Statement::Change:
        change(s.text);
        break;
    case Statement::AssignSelect:
    case Statement::SetVar: {
        QVariantList last;
        bool any = false;
        const bool ok = query(s.text, [&](sqlite3_stmt* st) {
            last.clear();
            for (int i = 0; i < s.targets.size(); ++i)
                last.append(columnValue(st, i));
            any = true;
        });
        if (ok && any)
            for (int i = 0; i < s.targets.size(); ++i)
                assign(s.targets[i], last[i]);
        break;
    }
    case Statement::Declare:
        for (int i = 0; i < s.targets.size(); ++i)
            m_vars.insert(s.targets[i], Variable{s.targetKinds[i], s.targetLengths[i], QVariant()});
        break;
    case Statement::If: {
        qint64 truth = 0;
        query(s.text, [&](sqlite3_stmt* st) { truth = sqlite3_column_int64(st, 0); });
        if (truth)
            exec(*s.children[0]);
        else if (s.children.size() > 1)
            exec(*s.children[1]);
        break;
    }
    case Statement::Block:
        runList(s.children);
        break;
    case Statement::BeginTran:
        if (m_trancount == 0 && (!takeWriteTurn() || !beginTransaction())) break;
        ++m_trancount;
        m_error = 0;
        m_rowcount = 0;
        break;
    case Statement::Commit:
        if (m_trancount == 0) {
            statementError(
                QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."),
                kErrNoBeginTransaction);
            break;
        }
        if (--m_trancount == 0 && !commitTransaction()) break;
        m_error = 0;
        m_rowcount = 0;
        break;
    case Statement::Rollback:
        if (m_trancount == 0) {
            statementError(QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN "
                                          "TRANSACTION."),
                           kErrNoBeginRollback);
            break;
        }
        m_trancount = 0;
        rollbackTransaction();
        m_error = 0;
        m_rowcount = 0;
        break;
    case Statement::Raiserror: {
        QString message;
        if (!query(s.text, [&](sqlite3_stmt* st) { message = columnValue(st, 0).toString(); })) break;
        const int severity =
            s.severityLiteral >= 0 ? m_batch.literals[s.severityLiteral].toInt() : s.severity;
        m_rowcount = 0;
        if (severity > 10) {
            m_raised = message;
            m_result.errors.append(message);
            m_error = kErrUser;
        }
        if (severity >= 20) m_returned = true;
        break;
    }
    case Statement::Return:
        m_returned = true;
        break;
    }
}

void Interpreter::runList(const std::vector<std::unique_ptr<Statement>>& statements) {
    for (const auto& s : statements) {
        if (!m_returned && m_stop && m_stop->now()) stopBatch();
        if (m_returned) return;
        exec(*s);
    }
}

void Interpreter::run(const Program& program) {
    // The statements of a batch that only reads share one read transaction. Outside a transaction
    // SQLite takes the files' locks again for every statement and, each time, looks for a crashed
    // writer's journal and reads whether another connection changed the file; within one they are
    // needed once per batch. No writer commits between the statements then, so they see one state.
    const bool oneRead = program.readsOnly && sqlite3_get_autocommit(m_db) &&
                         sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    try {
        runList(program.statements);
    } catch (const std::bad_alloc&) {
        // Out of memory in the middle of a statement: its rows go, the statement is let go (a
        // statement left stepping would keep its read lock), and the batch ends here.
        m_result.results.clear();
        for (SqlText* text : program.sqlTexts)
            sqlite3_reset(text->stmt);
        m_stopped = QStringLiteral("The server ran out of memory for this batch; it was stopped.");
        statementError(m_stopped, kErrUser);
    }
    // Ending a transaction that only read cannot lose anything. Should a stop land on the commit,
    // a rollback lets the locks go.
    if (oneRead && !sqlite3_get_autocommit(m_db) &&
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        dropTransaction();
    if (m_trancount > 0 || (!m_batchTransaction && !sqlite3_get_autocommit(m_db))) {
        // A batch may not leave its transaction open on the connection: nothing half-written stays.
        rollbackTransaction();
        // A stop that lands on the rollback itself must not keep the transaction open.
        if (!m_batchTransaction && !sqlite3_get_autocommit(m_db)) dropTransaction();
        m_trancount = 0;
        m_result.errors.append(
            QStringLiteral("The batch ended inside a transaction; the transaction was rolled back."));
    }
    endBatchTransaction();
    if (m_boundary && !m_boundary->refusal().isEmpty())
        m_result.error = m_boundary->refusal(); // before any text an error block raised after it
    else if (!m_stopped.isEmpty())
        m_result.error = m_stopped;
    else if (!m_raised.isEmpty())
        m_result.error = m_raised;
    else if (!m_result.errors.isEmpty())
        m_result.error = m_result.errors.first();
}

} // namespace dudodu::engine
