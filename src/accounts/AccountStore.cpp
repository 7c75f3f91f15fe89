// The account store file. Hash texts: libsodium's "$argon2id$v=19$m=…,t=…,p=…$salt$hash", or
// "pbkdf2-sha256$iterations$salt$hash" (base64) for hashes taken over from the earlier scheme.
#include "accounts/AccountStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <unistd.h>

namespace dudodu::accounts {
namespace {

// Prefix of hashes in the PBKDF2 form. The migration writes it, and verifyHash tests for it before
// splitting the text on '$' into exactly four fields.
const QString kLegacyPrefix = QStringLiteral("pbkdf2-sha256$");
const QString kArgonPrefix = QStringLiteral("$argon2id$");
// The one length for both the derived PBKDF2 key and the decoded stored hash. A stored hash that
// decodes to any other length is rejected before any derivation.
constexpr int kLegacyHashBytes = 32;
constexpr int kLegacySaltBytes = 16;

// Atomic because setHashLimits may change them while other threads hash. argonHash, needsRehash
// and dummyHash all read them, so raising them marks older hashes for rehash and makes the dummy
// hash be rebuilt.
std::atomic<unsigned long long> g_opsLimit{crypto_pwhash_OPSLIMIT_INTERACTIVE};
std::atomic<size_t> g_memLimit{crypto_pwhash_MEMLIMIT_INTERACTIVE};

// Each Argon2id run takes memLimit bytes: a login storm must not multiply that by the number of
// waiting logins, so hashes take turns.
struct HashTurns {
    QMutex mutex;
    QWaitCondition freed;
    // Slots default to the number of hardware threads, never fewer than one.
    int limit = qMax(1, QThread::idealThreadCount());
    int running = 0;
};
// A function-local static, so it is built on first use, and C++ makes that first construction
// thread-safe.
HashTurns& turns() {
    static HashTurns t;
    return t;
}
// A scoped slot. The constructor blocks until running is below limit and takes a slot; the
// destructor gives it back and wakes a waiter. Copying is deleted so each slot is released exactly
// once.
class HashTurn {
  public:
    HashTurn() {
        HashTurns& t = turns();
        QMutexLocker lock(&t.mutex);
        // A loop rather than a single test: a wakeup may be spurious, or setConcurrentHashes may
        // have lowered the limit meanwhile, so the condition is checked again.
        while (t.running >= t.limit)
            t.freed.wait(&t.mutex);
        ++t.running;
    }
    ~HashTurn() {
        HashTurns& t = turns();
        QMutexLocker lock(&t.mutex);
        --t.running;
        // One slot was freed, so waking one waiter is enough.
        t.freed.wakeOne();
    }
    HashTurn(const HashTurn&) = delete;
    HashTurn& operator=(const HashTurn&) = delete;
};

bool sodiumReady() {
    // sodium_init returns 0 on the first call, 1 if libsodium is already set up, and -1 on
    // failure, so >= 0 accepts both successes. It runs once per process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Returns an empty string on failure, and every caller takes empty as failure. With minimal set,
// it uses libsodium's lowest limits instead of the configured ones.
QString argonHash(const QString& password, bool minimal = false) {
    if (!sodiumReady()) return {};
    const QByteArray utf8 = password.toUtf8();
    // Zeroed so the output is NUL-terminated, and fromLatin1 reads up to that NUL.
    char out[crypto_pwhash_STRBYTES] = {};
    // The slot is taken only around the costly call and held until the function returns.
    HashTurn turn;
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()),
                          minimal ? crypto_pwhash_OPSLIMIT_MIN : g_opsLimit.load(),
                          minimal ? crypto_pwhash_MEMLIMIT_MIN : g_memLimit.load()) != 0)
        return {};
    return QString::fromLatin1(out);
}

// Produces kLegacyHashBytes bytes, so verifyHash can compare a fixed length.
QByteArray pbkdf2(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kLegacyHashBytes);
}

// Chooses the scheme by prefix. A text with neither prefix matches no password.
bool verifyHash(const QString& stored, const QString& password) {
    if (stored.startsWith(kArgonPrefix)) {
        if (!sodiumReady()) return false;
        const QByteArray utf8 = password.toUtf8();
        const QByteArray hash = stored.toLatin1();
        HashTurn turn;
        return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
    }
    if (stored.startsWith(kLegacyPrefix)) {
        // For example, "pbkdf2-sha256$10000$c2FsdA==$…" splits into the prefix, "10000", the salt
        // and the hash. Base64 never contains '$', so a well-formed text gives exactly four parts.
        const QStringList parts = stored.split(u'$');
        if (parts.size() != 4) return false;
        bool ok = false;
        const int iterations = parts[1].toInt(&ok);
        const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
        const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
        // A count that is not a number or is non-positive, an empty salt, or a hash of the wrong
        // size is rejected without deriving anything.
        if (!ok || iterations <= 0 || salt.isEmpty() || expected.size() != kLegacyHashBytes) return false;
        const QByteArray derived = pbkdf2(password, salt, iterations);
        // sodium_memcmp takes the same time whatever the bytes, so timing does not show how much
        // of the hash matched.
        return sodium_memcmp(derived.constData(), expected.constData(), size_t(kLegacyHashBytes)) == 0;
    }
    return false;
}

// True when the hash is of the old scheme or made with lower limits than those now in force.
bool needsRehash(const QString& stored) {
    // "$argon2id$v=19$m=65536,t=2,p=1$salt$hash"
    const QStringList fields = stored.split(u'$');
    // Splitting the sample above gives "", "argon2id", "v=19", the parameters, the salt and the
    // hash: six fields. Any other shape, legacy hashes included, needs a rehash.
    if (fields.size() != 6 || fields[1] != QLatin1String("argon2id")) return true;
    quint64 memKiB = 0, ops = 0;
    for (const QString& param : fields[3].split(u',')) {
        if (param.startsWith(QLatin1String("m="))) memKiB = param.mid(2).toULongLong();
        if (param.startsWith(QLatin1String("t="))) ops = param.mid(2).toULongLong();
    }
    // m is in KiB while the limit is in bytes. Example: m=65536 gives 67108864 bytes, which is not
    // below a 64 MiB limit, but it is below a 128 MiB one. A missing m= or t= stays 0 and so
    // forces a rehash.
    return memKiB * 1024 < g_memLimit.load() || ops < g_opsLimit.load();
}

// A hash that no password matches in practice, verified for unknown accounts so that they take
// as long as known ones.
QString dummyHash() {
    static QMutex mutex;
    static QString hash;
    static unsigned long long ops = 0;
    static size_t mem = 0;
    QMutexLocker lock(&mutex);
    // Rebuilt when the limits change, so the dummy costs as much as a fresh hash. The mutex makes
    // concurrent callers wait rather than hash twice. If hashing fails, hash stays empty and the
    // next call tries again.
    if (hash.isEmpty() || ops != g_opsLimit.load() || mem != g_memLimit.load()) {
        ops = g_opsLimit.load();
        mem = g_memLimit.load();
        // 32 random bytes, base64-encoded, serve as a password that nobody knows.
        QByteArray random(32, Qt::Uninitialized);
        QRandomGenerator::system()->generate(random.begin(), random.end());
        hash = argonHash(QString::fromLatin1(random.toBase64()));
    }
    return hash;
}

// Finalizes its statement on scope exit; sqlite3_finalize on null does nothing. prepare fails when
// db is null, so queries on a store that failed to open just report no result.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
    bool prepare(sqlite3* db, const char* sql) {
        return db && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK;
    }
    void bind(int index, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because utf8 is destroyed when bind
        // returns.
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    QString text(int column) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    }
    QByteArray blob(int column) const {
        const void* data = sqlite3_column_blob(stmt, column);
        // A NULL or zero-length blob gives an empty array.
        return data ? QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt, column))
                    : QByteArray();
    }
};

// generation starts at 1 and is raised by each password or disabled change; credentialStamp
// returns it.
const char* const kCreateTable = "CREATE TABLE IF NOT EXISTS account ("
                                 " u_id TEXT PRIMARY KEY,"
                                 " hash TEXT NOT NULL,"
                                 " disabled INTEGER NOT NULL DEFAULT 0,"
                                 " generation INTEGER NOT NULL DEFAULT 1)";

// Moves the rows of the earlier store (a table of the account database, readable by batches) into
// this file, then drops that table with its pages overwritten. Accounts already here win.
bool migrateLegacyStore(sqlite3* store, const QString& folder, QString* error) {
    const QString legacyFile = QDir(folder).filePath(QStringLiteral("VELMCC_DB.sqlite"));
    if (!QFile::exists(legacyFile)) return true;
    sqlite3* legacy = nullptr;
    // Closes the legacy connection on every return; sqlite3_close_v2 on null is harmless.
    const auto close = qScopeGuard([&] { sqlite3_close_v2(legacy); });
    if (sqlite3_open_v2(QFile::encodeName(legacyFile).constData(), &legacy, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        return true; // not ours to judge: the engine reports an unusable database file
    sqlite3_busy_timeout(legacy, 5000);
    {
        Statement probe;
        // Without the table there is nothing to move. This also holds after a successful
        // migration, since the table was dropped, so later opens skip the work.
        if (!probe.prepare(legacy,
                           "SELECT 1 FROM sqlite_master WHERE type='table' AND name='account_password'") ||
            sqlite3_step(probe.stmt) != SQLITE_ROW)
            return true;
    }
    Statement rows;
    // Tables made before accounts could be disabled lack the column: their accounts are enabled.
    if (!rows.prepare(legacy, "SELECT u_id, salt, hash, iterations, disabled FROM account_password") &&
        !rows.prepare(legacy, "SELECT u_id, salt, hash, iterations, 0 FROM account_password")) {
        *error = QString::fromUtf8(sqlite3_errmsg(legacy));
        return false;
    }
    // Takes the write lock at once, so all copied rows commit together or not at all.
    if (sqlite3_exec(store, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(store));
        return false;
    }
    Statement insert;
    bool ok =
        insert.prepare(store, "INSERT OR IGNORE INTO account (u_id, hash, disabled) VALUES (?1, ?2, ?3)");
    while (ok && sqlite3_step(rows.stmt) == SQLITE_ROW) {
        // Rebuilds the row in the legacy text form, e.g. 10000 iterations gives
        // "pbkdf2-sha256$10000$<salt b64>$<hash b64>". verifyHash checks such a hash, and the
        // first good login replaces it with Argon2id.
        const QString hash = kLegacyPrefix + QString::number(sqlite3_column_int(rows.stmt, 3)) + u'$' +
                             QString::fromLatin1(rows.blob(1).toBase64()) + u'$' +
                             QString::fromLatin1(rows.blob(2).toBase64());
        insert.bind(1, rows.text(0));
        insert.bind(2, hash);
        // Any nonzero legacy value becomes 1.
        sqlite3_bind_int(insert.stmt, 3, sqlite3_column_int(rows.stmt, 4) != 0 ? 1 : 0);
        ok = sqlite3_step(insert.stmt) == SQLITE_DONE;
        // Reset so the same insert runs for the next row; the new bindings replace the old.
        sqlite3_reset(insert.stmt);
    }
    if (!ok || sqlite3_exec(store, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(store));
        // Nothing is kept and the legacy table is untouched, so the next open tries again.
        sqlite3_exec(store, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    // Finalized before the DROP: SQLite refuses to drop a table that a pending statement is still
    // reading.
    sqlite3_finalize(rows.stmt);
    rows.stmt = nullptr;
    // Makes SQLite overwrite the freed pages, so the old hashes do not stay in the file.
    sqlite3_exec(legacy, "PRAGMA secure_delete = ON", nullptr, nullptr, nullptr);
    if (sqlite3_exec(legacy, "DROP TABLE account_password", nullptr, nullptr, nullptr) != SQLITE_OK) {
        *error = QStringLiteral("The accounts were copied, but the old table cannot be removed from %1: %2")
                     .arg(legacyFile, QString::fromUtf8(sqlite3_errmsg(legacy)));
        // A retry on a later open is harmless: INSERT OR IGNORE skips rows already copied and the
        // DROP is tried again.
        return false;
    }
    return true;
}

} // namespace

QString AccountStore::fileName() {
    return QStringLiteral("accounts.sqlite");
}

// Always returns an object. On failure m_db is null and m_openError holds the reason, which
// setPassword and setDisabled report. Migration failure is caught by its error text, not its
// return value.
std::unique_ptr<AccountStore> AccountStore::open(const QString& folder) {
    std::unique_ptr<AccountStore> store(new AccountStore);
    const QString path = QDir(folder).filePath(fileName());
    const QByteArray native = QFile::encodeName(path);
    // Made with the owner's rights only before SQLite writes a byte; journals take the same mode.
    if (const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0)
        ::close(fd);
    // Also narrows the rights of a store file that already existed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QString error;
    // FULLMUTEX serializes use of the one connection across threads.
    if (sqlite3_open_v2(native.constData(), &store->m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails; it is read for the message and
        // closed below.
        error = QString::fromUtf8(sqlite3_errmsg(store->m_db));
    } else {
        sqlite3_busy_timeout(store->m_db, 5000);
        char* err = nullptr;
        if (sqlite3_exec(store->m_db, kCreateTable, nullptr, nullptr, &err) != SQLITE_OK) {
            error = QString::fromUtf8(err ? err : sqlite3_errmsg(store->m_db));
            sqlite3_free(err);
        } else {
            migrateLegacyStore(store->m_db, folder, &error);
        }
    }
    if (!error.isEmpty()) {
        store->m_openError = QStringLiteral("The account store %1 cannot be used: %2").arg(path, error);
        sqlite3_close_v2(store->m_db);
        store->m_db = nullptr;
    }
    return store;
}

AccountStore::~AccountStore() {
    sqlite3_close_v2(m_db);
}

bool AccountStore::setPassword(const QString& user, const QString& password, QString* error, HashCost cost) {
    // Blank names are refused, but the name is stored as given, untrimmed.
    if (user.trimmed().isEmpty()) {
        if (error) *error = QStringLiteral("account name is empty");
        return false;
    }
    if (!m_db) {
        if (error) *error = m_openError;
        return false;
    }
    const QString hash = argonHash(password, cost == HashCost::Minimal);
    if (hash.isEmpty()) {
        if (error) *error = QStringLiteral("the password cannot be hashed (out of memory?)");
        return false;
    }
    Statement s;
    // Upsert: a new account starts at generation 1. An existing one gets the new hash and
    // generation + 1, and its disabled flag is kept.
    if (s.prepare(m_db, "INSERT INTO account (u_id, hash) VALUES (?1, ?2) ON CONFLICT (u_id) DO UPDATE SET "
                        "hash = excluded.hash, generation = generation + 1")) {
        s.bind(1, user);
        s.bind(2, hash);
        if (sqlite3_step(s.stmt) == SQLITE_DONE) return true;
    }
    if (error) *error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return false;
}

bool AccountStore::verifyPassword(const QString& user, const QString& password) {
    QString stored;
    // Starts true so that a failed read never counts as an enabled account.
    bool disabled = true;
    {
        Statement s;
        if (s.prepare(m_db, "SELECT hash, disabled FROM account WHERE u_id = ?1")) {
            s.bind(1, user);
            if (sqlite3_step(s.stmt) == SQLITE_ROW) {
                stored = s.text(0);
                disabled = sqlite3_column_int(s.stmt, 1) != 0;
            }
        }
    }
    // Also taken when the store is closed or the query fails, since prepare then fails and stored
    // stays empty.
    if (stored.isEmpty()) {
        // The same work as for a known account, so the time does not tell which accounts exist.
        verifyHash(dummyHash(), password);
        return false;
    }
    const bool matches = verifyHash(stored, password);
    // A disabled account still verifies its hash first, so its timing matches an enabled one.
    if (!matches || disabled) {
        // A hash of an earlier kind (PBKDF2, a demo account's cheap one) costs far less than
        // Argon2id: the work is made up, so that the time tells neither which accounts exist nor
        // which have never logged in.
        if (needsRehash(stored)) verifyHash(dummyHash(), password);
        return false;
    }
    if (needsRehash(stored)) {
        const QString fresh = argonHash(password);
        Statement s;
        // Unless the password was changed meanwhile; a new hash is no new credential.
        if (!fresh.isEmpty() &&
            s.prepare(m_db, "UPDATE account SET hash = ?2 WHERE u_id = ?1 AND hash = ?3")) {
            s.bind(1, user);
            s.bind(2, fresh);
            s.bind(3, stored);
            sqlite3_step(s.stmt);
        }
    }
    return true;
}

// False both when there is no such account and when the query fails.
bool AccountStore::exists(const QString& user) {
    Statement s;
    if (!s.prepare(m_db, "SELECT 1 FROM account WHERE u_id = ?1")) return false;
    s.bind(1, user);
    return sqlite3_step(s.stmt) == SQLITE_ROW;
}

// Raising generation changes credentialStamp, so a stamp read before this call no longer matches.
bool AccountStore::setDisabled(const QString& user, bool disabled, QString* error) {
    if (!m_db) {
        if (error) *error = m_openError;
        return false;
    }
    Statement s;
    if (!s.prepare(m_db, "UPDATE account SET disabled = ?2, generation = generation + 1 WHERE u_id = ?1")) {
        if (error) *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    s.bind(1, user);
    sqlite3_bind_int(s.stmt, 2, disabled ? 1 : 0);
    if (sqlite3_step(s.stmt) != SQLITE_DONE) {
        if (error) *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    // Zero changes means no row has that u_id. Setting the value it already had still counts as a
    // change and still raises generation.
    if (sqlite3_changes(m_db) == 0) {
        if (error) *error = QStringLiteral("there is no account %1").arg(user);
        return false;
    }
    return true;
}

// Three outcomes: the generation as text (e.g. "3"), an empty string when no enabled account has
// that name, and nullopt when the query fails, which includes a closed store.
std::optional<QString> AccountStore::credentialStamp(const QString& user) {
    Statement s;
    if (!s.prepare(m_db, "SELECT generation FROM account WHERE u_id = ?1 AND disabled = 0"))
        return std::nullopt;
    s.bind(1, user);
    switch (sqlite3_step(s.stmt)) {
    case SQLITE_ROW:
        return s.text(0);
    case SQLITE_DONE:
        return QString();
    default:
        return std::nullopt;
    }
}

// SQLite changes this value when another connection commits to the file, not for this connection's
// own commits. nullopt means it could not be read.
std::optional<qint64> AccountStore::dataVersion() {
    Statement s;
    if (!s.prepare(m_db, "PRAGMA data_version") || sqlite3_step(s.stmt) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(s.stmt, 0);
}

// Empty both for an unknown account and on error.
QString AccountStore::storedHash(const QString& user) {
    Statement s;
    if (!s.prepare(m_db, "SELECT hash FROM account WHERE u_id = ?1")) return {};
    s.bind(1, user);
    return sqlite3_step(s.stmt) == SQLITE_ROW ? s.text(0) : QString();
}

// Clamped to libsodium's minimums, so zero means the minimum. Hashes made under lower limits are
// upgraded at their next good login.
void AccountStore::setHashLimits(unsigned long long opsLimit, size_t memLimit) {
    g_opsLimit = qMax<unsigned long long>(opsLimit, crypto_pwhash_OPSLIMIT_MIN);
    g_memLimit = qMax<size_t>(memLimit, crypto_pwhash_MEMLIMIT_MIN);
}

void AccountStore::setConcurrentHashes(int count) {
    HashTurns& t = turns();
    QMutexLocker lock(&t.mutex);
    t.limit = qMax(1, count);
    // Wakes every waiter so each checks again against a raised limit. Lowering the limit stops no
    // running hash; new ones wait until running drops below it.
    t.freed.wakeAll();
}

} // namespace dudodu::accounts
