// Salted PBKDF2-SHA256 password hashes in VELMCC_DB.account_password. The iteration count is
// stored per row so that it can be raised later without invalidating existing hashes.
#include "engine/Accounts.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <sqlite3.h>

namespace dudodu::engine {
namespace {

constexpr int kIterations = 20000; // a login stays well below 100 ms
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// The password is hashed as UTF-8, and the output length is kHashBytes, the exact length
// verifyPassword demands of a stored hash.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kHashBytes);
}

// Compares without stopping at the first difference, so the time does not tell how much matched.
bool equalConstantTime(const QByteArray& a, const QByteArray& b) {
    // A length mismatch returns at once; only the byte contents are compared in constant time.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Reads the blob before its size, the order SQLite asks for; a NULL column or a zero-length blob
// gives an empty array, which verifyPassword rejects.
QByteArray blobColumn(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    return data ? QByteArray(static_cast<const char*>(data), size) : QByteArray();
}

// Finalizes its statement on every return path; finalizing a null statement, as after a failed
// prepare, does nothing.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

} // namespace

bool AccountStore::setPassword(const QString& user, const QString& password, QString* error) {
    if (user.trimmed().isEmpty()) {
        if (error) *error = QStringLiteral("account name is empty");
        return false;
    }
    // A fresh random salt on each call, so storing the same password twice gives different hashes.
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = derive(password, salt, kIterations);

    Statement s;
    // Inserts a new account, or overwrites salt, hash and iterations of an existing one; the
    // update leaves a disabled flag on the row as it is.
    const char* sql =
        "INSERT INTO VELMCC_DB.account_password (u_id, salt, hash, iterations) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (u_id) DO UPDATE SET salt = excluded.salt, hash = excluded.hash, "
        "iterations = excluded.iterations";
    // A failed prepare leaves rc other than SQLITE_DONE, so it is reported through the same error
    // path as a failed step.
    int rc = sqlite3_prepare_v2(m_db, sql, -1, &s.stmt, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray name = user.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the local buffers may go away before
        // the step.
        sqlite3_bind_text(s.stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(s.stmt, 2, salt.constData(), int(salt.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(s.stmt, 3, hash.constData(), int(hash.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s.stmt, 4, kIterations);
        rc = sqlite3_step(s.stmt);
    }
    if (rc != SQLITE_DONE) {
        if (error) *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

bool AccountStore::verifyPassword(const QString& user, const QString& password) {
    Statement s;
    // Folders made before accounts could be disabled lack the column: their accounts are enabled.
    if (sqlite3_prepare_v2(
            m_db, "SELECT salt, hash, iterations, disabled FROM VELMCC_DB.account_password WHERE u_id = ?1",
            -1, &s.stmt, nullptr) != SQLITE_OK &&
        sqlite3_prepare_v2(m_db,
                           "SELECT salt, hash, iterations, 0 FROM VELMCC_DB.account_password WHERE u_id = ?1",
                           -1, &s.stmt, nullptr) != SQLITE_OK)
        return false;
    const QByteArray name = user.toUtf8();
    sqlite3_bind_text(s.stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.stmt) != SQLITE_ROW) {
        // The same work as for a known account, so the time does not tell which accounts exist.
        derive(password, QByteArray(kSaltBytes, '\0'), kIterations);
        return false;
    }
    const QByteArray salt = blobColumn(s.stmt, 0);
    const QByteArray stored = blobColumn(s.stmt, 1);
    // The count comes from the row, so hashes stored with an earlier count still verify after
    // kIterations changes.
    const int iterations = sqlite3_column_int(s.stmt, 2);
    const bool disabled = sqlite3_column_int(s.stmt, 3) != 0;
    // A row with no salt, a hash of the wrong length or a count that is not positive never
    // matches.
    if (salt.isEmpty() || stored.size() != kHashBytes || iterations <= 0) return false;
    const bool matches = equalConstantTime(derive(password, salt, iterations), stored);
    // The hash is derived for a disabled account too, so disabling adds no timing difference; the
    // flag only overrides a match.
    return matches && !disabled;
}

// Ignores the disabled flag: a disabled account still exists.
bool AccountStore::exists(const QString& user) {
    Statement s;
    if (sqlite3_prepare_v2(m_db, "SELECT 1 FROM VELMCC_DB.account_password WHERE u_id = ?1", -1, &s.stmt,
                           nullptr) != SQLITE_OK)
        return false;
    const QByteArray name = user.toUtf8();
    sqlite3_bind_text(s.stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s.stmt) == SQLITE_ROW;
}

bool AccountStore::setDisabled(const QString& user, bool disabled, QString* error) {
    {
        // The probe prepares only when the disabled column exists; otherwise the column is added
        // with default 0, which leaves every existing account enabled. The inner block finalizes
        // the probe before the update runs.
        Statement probe;
        if (sqlite3_prepare_v2(m_db, "SELECT disabled FROM VELMCC_DB.account_password LIMIT 0", -1,
                               &probe.stmt, nullptr) != SQLITE_OK &&
            sqlite3_exec(
                m_db, "ALTER TABLE VELMCC_DB.account_password ADD COLUMN disabled INTEGER NOT NULL DEFAULT 0",
                nullptr, nullptr, nullptr) != SQLITE_OK) {
            if (error) *error = QString::fromUtf8(sqlite3_errmsg(m_db));
            return false;
        }
    }
    Statement s;
    int rc = sqlite3_prepare_v2(m_db, "UPDATE VELMCC_DB.account_password SET disabled = ?2 WHERE u_id = ?1",
                                -1, &s.stmt, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray name = user.toUtf8();
        sqlite3_bind_text(s.stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s.stmt, 2, disabled ? 1 : 0);
        rc = sqlite3_step(s.stmt);
    }
    if (rc != SQLITE_DONE) {
        if (error) *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    // No row matched the name, so there is no such account; setting an account to the state it
    // already has still changes one row and succeeds.
    if (sqlite3_changes(m_db) == 0) {
        if (error) *error = QStringLiteral("there is no account %1").arg(user);
        return false;
    }
    return true;
}

} // namespace dudodu::engine
