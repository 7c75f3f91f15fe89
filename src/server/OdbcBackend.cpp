// SQL Server through the ODBC driver manager (unixODBC with the FreeTDS driver). The T-SQL text goes
// to the server unchanged; its messages come back as the reply's error text.
#include "server/Backend.h"

#ifdef DUDODU_HAVE_ODBC

#include <QMutex>
#include <QScopeGuard>
#include <sql.h>
#include <sqlext.h>

namespace dudodu::server {

namespace {

// The wide buffers below are read through reinterpret_cast as char16_t, which holds only when
// SQLWCHAR is two bytes.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "ODBC wide characters must be UTF-16");

// The diagnostic texts of a handle, without the driver's "[vendor][component]" prefixes.
QString diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
    QStringList texts;
    // Records are numbered from 1; the loop stops at the first record the driver does not return,
    // so a handle with no records gives the fallback text.
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR state[6] = {}, text[1024] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        const SQLRETURN rc =
            SQLGetDiagRecW(type, handle, i, state, &native, text, SQLSMALLINT(std::size(text)), &length);
        if (!SQL_SUCCEEDED(rc)) break;
        // length is in characters and may exceed the buffer when the message was cut; it is capped
        // at 1023, the buffer less its terminator.
        QString message = QString::fromUtf16(reinterpret_cast<const char16_t*>(text),
                                             qMin<int>(length, std::size(text) - 1));
        // Strips each leading bracketed tag in turn, e.g. "[a][b]Invalid object" becomes "Invalid
        // object"; an unclosed '[' stops the stripping.
        while (message.startsWith(u'[')) {
            const qsizetype close = message.indexOf(u']');
            if (close < 0) break;
            message.remove(0, close + 1);
        }
        texts << message.trimmed();
    }
    return texts.isEmpty() ? QStringLiteral("no diagnostic from the ODBC driver")
                           : texts.join(QStringLiteral("; "));
}

// BIT is read as an integer and DECIMAL and NUMERIC as doubles; dates are typed DateTime, but
// value() still reads them as text because it has branches only for Integer and Float.
TFieldType fieldType(SQLSMALLINT type) {
    switch (type) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_BIT:
        return TFieldType::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return TFieldType::Float;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        return TFieldType::DateTime;
    default:
        return TFieldType::String;
    }
}

class OdbcBackend : public Backend {
  public:
    ~OdbcBackend() override {
        // The connection is disconnected before its handle is freed, and the environment is freed
        // last because the connection handle was allocated from it.
        if (m_dbc) {
            SQLDisconnect(m_dbc);
            SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        }
        if (m_env) SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }

    bool connect(const QString& connectionString, QString* error) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env)) ||
            !SQL_SUCCEEDED(
                SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
            !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc))) {
            *error = QStringLiteral("The ODBC driver manager cannot be initialised.");
            return false;
        }
        // Login and connection timeouts of 5 seconds.
        SQLSetConnectAttr(m_dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(5), 0);
        SQLSetConnectAttr(m_dbc, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(5), 0);
        std::u16string text = connectionString.toStdU16String();
        // SQL_DRIVER_NOPROMPT makes the driver fail instead of asking for missing connection
        // details.
        const SQLRETURN rc = SQLDriverConnectW(m_dbc, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                               SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(rc)) {
            *error = QStringLiteral("Cannot connect to SQL Server through ODBC: %1")
                         .arg(diagnostics(SQL_HANDLE_DBC, m_dbc));
            // The failed connection handle is freed and nulled so the destructor does not
            // disconnect it; the environment is left for the destructor.
            SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
            m_dbc = nullptr;
            return false;
        }
        return true;
    }

    void setReplyLimits(engine::ReplyLimits limits) override { m_limits = limits; }
    void setBatchLimits(engine::BatchLimits limits) override { m_batchLimits = limits; }

    void cancel() override {
        // SQLCancel may come from another thread while the statement runs.
        QMutexLocker lock(&m_running);
        m_cancelled = true;
        if (m_stmt) SQLCancel(m_stmt);
    }

    bool restrict(const login::LoginDecision& decision, const QString& account, QString* error) override {
        const TBatchReply reply =
            execute(SessionContextSql(decision.kind, decision.departments, account), nullptr);
        if (!reply.ok()) *error = QStringLiteral("Cannot set the session's context: ") + reply.error;
        return reply.ok();
    }

    TBatchReply execute(const QString& batch, BatchWrite* write) override {
        // SQL Server does not say more: a batch that reports changed rows wrote.
        const auto noteWrite = qScopeGuard([&] {
            if (write) *write = {m_lastRows > 0, false};
        });
        m_lastRows = 0;
        TBatchReply reply;
        // Row and byte counts are reset once per batch, so the reply limits apply to all its
        // result sets together.
        m_replyRows = m_replyBytes = 0;
        SQLHSTMT stmt = nullptr;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt))) {
            reply.error = diagnostics(SQL_HANDLE_DBC, m_dbc);
            return reply;
        }
        {
            QMutexLocker lock(&m_running);
            // Checked under the same lock that cancel() takes: a cancel before this point refuses
            // the batch, and one after it finds m_stmt and cancels the statement.
            if (m_cancelled) {
                SQLFreeHandle(SQL_HANDLE_STMT, stmt);
                reply.error = engine::Engine::cancelledText();
                return reply;
            }
            m_stmt = stmt;
        }
        // SQL Server's own statement timeout, in whole seconds.
        if (m_batchLimits.timeMs > 0)
            SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT,
                           reinterpret_cast<SQLPOINTER>(SQLULEN((m_batchLimits.timeMs + 999) / 1000)), 0);
        std::u16string text = batch.toStdU16String();
        SQLRETURN rc = SQLExecDirectW(stmt, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS);
        // Each result of the batch is read in turn; an error or a result that readResult stops on
        // ends the loop, and SQL_NO_DATA means there are no more results.
        while (rc != SQL_NO_DATA) {
            if (rc == SQL_ERROR) {
                reply.error = diagnostics(SQL_HANDLE_STMT, stmt);
                break;
            }
            if (!readResult(stmt, &reply)) break;
            rc = SQLMoreResults(stmt);
        }
        {
            QMutexLocker lock(&m_running);
            // Cleared before the handle is freed, so a late cancel() cannot reach a freed
            // statement.
            m_stmt = nullptr;
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        m_lastRows = reply.rowsAffected;
        return reply;
    }

  private:
    bool readResult(SQLHSTMT stmt, TBatchReply* reply) {
        SQLSMALLINT columns = 0;
        SQLNumResultCols(stmt, &columns);
        // A statement with no columns returns a count of changed rows instead; a count of -1 or 0
        // adds nothing.
        if (columns == 0) {
            SQLLEN count = 0;
            if (SQL_SUCCEEDED(SQLRowCount(stmt, &count)) && count > 0) reply->rowsAffected += count;
            return true;
        }
        TResultTable table;
        for (SQLUSMALLINT c = 1; c <= columns; ++c) {
            SQLWCHAR name[256] = {};
            SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            SQLDescribeColW(stmt, c, name, SQLSMALLINT(std::size(name)), &length, &type, &size, &digits,
                            &nullable);
            // The driver's name length is capped at 255 characters, the buffer less its
            // terminator.
            table.fieldNames << QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                                   qMin<int>(length, 255));
            table.fieldTypes << fieldType(type);
        }
        SQLRETURN rc;
        while (SQL_SUCCEEDED(rc = SQLFetch(stmt))) {
            QVariantList row;
            for (SQLUSMALLINT c = 1; c <= columns; ++c)
                row << value(stmt, c, table.fieldTypes[c - 1]);
            ++m_replyRows;
            m_replyBytes += engine::ReplyLimits::rowBytes(row);
            // Checked after each fetched row and before it is stored, so the row that passes the
            // limit is not kept.
            if (const QString past = m_limits.exceeded(m_replyRows, m_replyBytes); !past.isEmpty()) {
                reply->error = past; // the rest of the batch is cancelled with the statement
                SQLCancel(stmt);
                return false;
            }
            table.rows << row;
        }
        // A fetch loop that ends in an error drops the table it was reading.
        if (rc == SQL_ERROR) {
            reply->error = diagnostics(SQL_HANDLE_STMT, stmt);
            return false;
        }
        reply->results << table;
        return true;
    }

    static QVariant value(SQLHSTMT stmt, SQLUSMALLINT column, TFieldType type) {
        SQLLEN indicator = 0;
        if (type == TFieldType::Integer) {
            SQLBIGINT v = 0;
            SQLGetData(stmt, column, SQL_C_SBIGINT, &v, 0, &indicator);
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(qint64(v));
        }
        if (type == TFieldType::Float) {
            double v = 0;
            SQLGetData(stmt, column, SQL_C_DOUBLE, &v, 0, &indicator);
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(v);
        }
        // Text (dates too) in chunks: a truncated chunk reports SQL_SUCCESS_WITH_INFO.
        QString text;
        SQLWCHAR chunk[2048];
        for (;;) {
            // The length is passed in bytes; a value that does not fit reports its full remaining
            // size in indicator, or SQL_NO_TOTAL.
            const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_WCHAR, chunk, sizeof chunk, &indicator);
            if (!SQL_SUCCEEDED(rc) || indicator == SQL_NULL_DATA) break;
            // A chunk that was cut holds 2047 characters plus a terminator; otherwise indicator /
            // 2 characters. For a 5000-character value, 2047 characters are read, then 2047 more,
            // then 906, and the last call returns SQL_SUCCESS.
            const qsizetype chars =
                (indicator == SQL_NO_TOTAL || qsizetype(indicator) >= qsizetype(sizeof chunk))
                    ? qsizetype(std::size(chunk) - 1)
                    : qsizetype(indicator / sizeof(SQLWCHAR));
            text += QString::fromUtf16(reinterpret_cast<const char16_t*>(chunk), chars);
            if (rc == SQL_SUCCESS) break;
        }
        return indicator == SQL_NULL_DATA ? QVariant() : QVariant(text);
    }

    SQLHENV m_env = nullptr;
    SQLHDBC m_dbc = nullptr;
    engine::ReplyLimits m_limits;
    qint64 m_lastRows = 0;
    engine::BatchLimits m_batchLimits;
    QMutex m_running;          // guards the two below, which cancel() reads from another thread
    SQLHSTMT m_stmt = nullptr; // the statement of the batch now running
    bool m_cancelled = false;
    qint64 m_replyRows = 0, m_replyBytes = 0;
};

} // namespace

std::unique_ptr<Backend> openOdbcBackend(const QString& connectionString, QString* error) {
    auto backend = std::make_unique<OdbcBackend>();
    // On failure connect has filled error, and the half-set-up backend is destroyed when it goes
    // out of scope.
    if (!backend->connect(connectionString, error)) return nullptr;
    return backend;
}

} // namespace dudodu::server

#else

namespace dudodu::server {

// Without ODBC support, every call fails with the same text.
std::unique_ptr<Backend> openOdbcBackend(const QString&, QString* error) {
    *error = QStringLiteral(
        "This dudodu-server was built without ODBC support (install unixodbc-dev and rebuild).");
    return nullptr;
}

} // namespace dudodu::server

#endif
