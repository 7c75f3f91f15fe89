#include "engine/Engine.h"

#include "engine/Catalog.h"
#include "engine/EngineInternal.h"
#include "engine/Interpreter.h"
#include "engine/RowBoundary.h"
#include "engine/Schema.h"
#include "engine/SqlFunctions.h"
#include "engine/Translator.h"
#include "engine/WriteGate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <list>
#include <sqlite3.h>
#include <string_view>
#include <unordered_map>

namespace dudodu::engine {

Program::~Program() {
    for (SqlText* t : sqlTexts)
        sqlite3_finalize(t->stmt);
}

namespace {

// Characters of batch shapes (their keys and SQLite texts) the translation cache may hold: a few
// huge batches must not keep their translations alive past this. A larger batch is not kept.
constexpr qsizetype kCacheChars = 4 * 1024 * 1024;

// The translation cache limit the environment asks for (DUDODU_TRANSLATION_CACHE), else the default.
int initialCacheLimit() {
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("DUDODU_TRANSLATION_CACHE", &ok);
    return ok && limit >= 0 ? limit : Engine::kDefaultTranslationCacheLimit;
}

QString lastError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool execPlain(sqlite3* db, const QString& sql, QString* error) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        if (error) *error = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        return false;
    }
    return true;
}

// The first value a statement returns, as text; empty on error.
QString firstValue(sqlite3* db, const QString& sql) {
    sqlite3_stmt* st = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return value;
}

// Pages a transaction may change before SQLite writes them to the file ahead of the commit (and
// locks readers out until then): about 100 MB with 4 KB pages, far beyond any ordinary batch.
constexpr int kCacheSpillPages = 25600;

// Virtual machine steps between two looks at whether the running batch has to stop: a few
// microseconds of work.
constexpr int kStopCheckSteps = 1000;

// Every statement of a translated batch, those inside blocks and ifs included.
qsizetype countStatements(const std::vector<std::unique_ptr<Statement>>& statements) {
    qsizetype n = 0;
    for (const auto& s : statements)
        if (s) n += 1 + countStatements(s->children);
    return n;
}

bool controlsTransactions(const std::vector<std::unique_ptr<Statement>>& statements) {
    for (const auto& s : statements)
        if (s && (s->type == Statement::BeginTran || s->type == Statement::Commit ||
                  s->type == Statement::Rollback || controlsTransactions(s->children)))
            return true;
    return false;
}

} // namespace

struct Engine::Impl {
    sqlite3* db = nullptr;
    QString dir;
    Catalog catalog;
    Clock clock;
    // The translation cache: the batch shapes used last, most recent at the front of the order.
    struct CacheEntry {
        std::shared_ptr<Program> program;
        std::list<QString>::iterator used;
        qsizetype chars = 0;
    };
    // Hashed with the standard library's string hash: about twice as fast as qHash's on the long
    // keys of the client's statements, which every statement pays. (The server's engines each
    // serve one account's sessions, so a batch crafted to collide slows only that account's.)
    struct ShapeHash {
        size_t operator()(const QString& key) const noexcept {
            return std::hash<std::u16string_view>()(
                std::u16string_view(reinterpret_cast<const char16_t*>(key.constData()), size_t(key.size())));
        }
    };
    std::unordered_map<QString, CacheEntry, ShapeHash> cache;
    std::list<QString> cacheOrder;
    qsizetype cacheChars = 0;
    int cacheLimit = initialCacheLimit();
    qint64 translations = 0;

    void clearCache() {
        cache.clear();
        cacheOrder.clear();
        cacheChars = 0;
    }

    void dropFromCache(std::unordered_map<QString, CacheEntry, ShapeHash>::iterator it) {
        cacheChars -= it->second.chars;
        cacheOrder.erase(it->second.used);
        cache.erase(it);
    }

    // Keeps p for its shape, dropping the least recently used shapes past the limits.
    void keep(const QString& key, const std::shared_ptr<Program>& p) {
        qsizetype chars = key.size();
        for (const SqlText* t : p->sqlTexts)
            chars += t->sql.size();
        if (cacheLimit <= 0 || chars > kCacheChars) return;
        while (!cacheOrder.empty() &&
               (cache.size() >= size_t(cacheLimit) || cacheChars + chars > kCacheChars))
            dropFromCache(cache.find(cacheOrder.back()));
        cacheOrder.push_front(key);
        cache.emplace(key, CacheEntry{p, cacheOrder.begin(), chars});
        cacheChars += chars;
    }
    Authorizer authorizer;
    RowBoundary boundary;
    ReplyLimits replyLimits;
    std::shared_ptr<WriteGate> writeGate;
    int writeWaitMs = kDefaultWriteWaitMs;
    BatchLimits batchLimits;
    BatchStop stop;
    QElapsedTimer busySince; // the lock wait of the statement now running

    // SQLite's progress handler: a batch stops inside a long statement too.
    static int progress(void* self) { return static_cast<Impl*>(self)->stop.now() ? 1 : 0; }

    // SQLite's busy handler: waits for another connection's lock up to writeWaitMs, as a busy timeout
    // would, but gives up as soon as the batch has to stop.
    static int busy(void* self, int count) {
        Impl* d = static_cast<Impl*>(self);
        if (count == 0) d->busySince.start();
        const qint64 left = d->writeWaitMs - d->busySince.elapsed();
        if (left <= 0 || d->stop.now()) return 0;
        QThread::msleep(ulong(std::min<qint64>({left, count + 1, 20})));
        return 1;
    }

    ~Impl() {
        clearCache(); // finalises the prepared statements before the connection closes
        if (db) sqlite3_close_v2(db);
    }

    // Opens the folder's commit file as the main database and attaches the four database files;
    // create says whether they may be new.
    //
    // One transaction often writes two databases (an offering and its room rentals). SQLite commits
    // such a transaction atomically across the files, crash or not, only with rollback journals and
    // a main database that is a real file: it then writes a super-journal beside the main file that
    // ties the files' journals together. (In WAL mode, or with an in-memory main database, each file
    // commits on its own and a crash can keep one side.) The commit file holds no tables.
    bool attach(const QString& folder, bool create, QString* error) {
        dir = QDir(folder).absolutePath();
        const QString mainPath = QDir(dir).filePath(Engine::kCommitFile);
        // No connection mutex: an engine is used from one thread at a time (cancel() only calls
        // sqlite3_interrupt, which may come from any thread), and the mutex cost a lock and an
        // unlock on every value read from a row.
        if (sqlite3_open_v2(mainPath.toUtf8().constData(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            *error = QStringLiteral("Cannot open the database file %1: %2").arg(mainPath, lastError(db));
            return false;
        }
        sqlite3_busy_handler(db, &Impl::busy, this);
        sqlite3_progress_handler(db, kStopCheckSteps, &Impl::progress, this);
        sqlite3_extended_result_codes(db, 1);
        // A name in double quotes is a name, as on the server: SQLite would otherwise read an unknown
        // column as a text literal and return it for every row instead of failing.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        for (const QString& name : Engine::databaseNames()) {
            const QString path = QDir(dir).filePath(Engine::fileName(name));
            QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
            uri += create ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw");
            sqlite3_stmt* st = nullptr;
            const QByteArray sql = QStringLiteral("ATTACH ?1 AS %1").arg(name).toUtf8();
            const QByteArray uriUtf8 = uri.toUtf8();
            int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            if (rc == SQLITE_OK) {
                sqlite3_bind_text(st, 1, uriUtf8.constData(), -1, SQLITE_TRANSIENT);
                rc = sqlite3_step(st);
            }
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) {
                *error = QStringLiteral("Cannot open the database file %1: %2").arg(path, lastError(db));
                return false;
            }
            // Folders written in WAL mode by earlier versions change over here: SQLite moves the
            // log's pages into the file first.
            const QString mode = firstValue(db, QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(name));
            if (mode.compare(QStringLiteral("delete"), Qt::CaseInsensitive) != 0) {
                *error = QStringLiteral("The database file %1 cannot be read: %2")
                             .arg(path, mode.isEmpty() ? lastError(db)
                                                       : QStringLiteral("it stays in %1 mode").arg(mode));
                return false;
            }
            execPlain(db, QStringLiteral("PRAGMA %1.cache_spill=%2").arg(name).arg(kCacheSpillPages),
                      nullptr);
        }
        if (!registerSqlFunctions(db, &clock, error)) return false;
        writeGate = WriteGate::forFolder(dir);
        return true;
    }

    bool checkSchema(QString* error) {
        for (const QString& name : Engine::databaseNames()) {
            sqlite3_stmt* st = nullptr;
            const QByteArray sql = QStringLiteral("PRAGMA %1.user_version").arg(name).toUtf8();
            int version = -1;
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                version = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
            if (version != schema::kVersion) {
                *error = QStringLiteral("The database file %1 does not hold this program's database (schema "
                                        "version %2, expected %3).")
                             .arg(QDir(dir).filePath(Engine::fileName(name)))
                             .arg(version)
                             .arg(schema::kVersion);
                return false;
            }
        }
        return catalog.load(db, Engine::databaseNames(), error);
    }

    // Translated and prepared program for a batch (text, whose shape and literals are in batch),
    // from the cache when its shape was seen before.
    std::shared_ptr<Program> program(const QString& text, const TokenizedBatch& batch, QString* error) {
        if (auto it = cache.find(batch.key); it != cache.end()) {
            bool same = true;
            for (const auto& [index, text] : it->second.program->syntaxLiterals)
                if (index >= batch.literals.size() || batch.literals[index] != text) same = false;
            if (same) {
                cacheOrder.splice(cacheOrder.begin(), cacheOrder, it->second.used);
                return it->second.program;
            }
            dropFromCache(it); // the same shape with other lengths or counts: translated anew
        }
        // Only a batch that has to be translated needs its tokens.
        const TokenizedBatch tokens = tokenize(text);
        ++translations;
        std::shared_ptr<Program> p(translate(tokens, catalog, error).release());
        if (!p) return nullptr;
        if (const qsizetype n = countStatements(p->statements);
            batchLimits.statements > 0 && n > batchLimits.statements) {
            *error = QStringLiteral("The batch has %1 statements, more than the server's limit of %2 "
                                    "(max_batch_statements).")
                         .arg(n)
                         .arg(batchLimits.statements);
            return nullptr;
        }
        for (SqlText* t : p->sqlTexts) {
            const QByteArray sql = t->sql.toUtf8();
            authorizer.denial.clear();
            if (sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &t->stmt,
                                   nullptr) != SQLITE_OK) {
                *error = authorizer.denial.isEmpty() ? serverErrorText(lastError(db)) : authorizer.denial;
                return nullptr;
            }
        }
        p->readsOnly = p->sqlTexts.size() > 1 && !controlsTransactions(p->statements) &&
                       std::all_of(p->sqlTexts.begin(), p->sqlTexts.end(),
                                   [](const SqlText* t) { return sqlite3_stmt_readonly(t->stmt) != 0; });
        keep(batch.key, p);
        return p;
    }
};

const QStringList& Engine::databaseNames() {
    static const QStringList names = {QStringLiteral("VELM_DBASE"), QStringLiteral("VELMCC_DB"),
                                      QStringLiteral("GADEP"), QStringLiteral("ACADEMIC")};
    return names;
}

QString Engine::fileName(const QString& database) {
    return database + QStringLiteral(".sqlite");
}

Engine::Engine(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Engine::~Engine() = default;

QStringList Engine::removeStaleSuperJournals(const QString& dir) {
    // A journal names its super-journal in a record at its end (the name, its length, a checksum
    // and a magic number); the tail is read, not the pages before it.
    constexpr qint64 kTailBytes = 8192;
    constexpr qint64 kUnderWayMs = 60 * 1000;
    const QDir folder(dir);
    const QFileInfoList supers =
        folder.entryInfoList({QString::fromLatin1(kCommitFile) + QStringLiteral("-mj*")}, QDir::Files);
    if (supers.isEmpty()) return {};
    QList<QByteArray> tails;
    for (const QFileInfo& journal : folder.entryInfoList({QStringLiteral("*-journal")}, QDir::Files)) {
        QFile file(journal.filePath());
        if (!file.open(QIODevice::ReadOnly)) return {}; // one that cannot be read might name any of them
        file.seek(qMax<qint64>(0, file.size() - kTailBytes));
        tails << file.readAll();
    }
    QStringList removed;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& super : supers) {
        const QByteArray name = super.fileName().toUtf8();
        const bool named = std::any_of(tails.begin(), tails.end(),
                                       [&name](const QByteArray& tail) { return tail.contains(name); });
        if (named || super.lastModified().toUTC().msecsTo(now) < kUnderWayMs) continue;
        if (QFile::remove(super.filePath())) removed << super.fileName();
    }
    return removed;
}

std::unique_ptr<Engine> Engine::open(const QString& dir, QString* error) {
    QString err;
    const QFileInfo folder(dir);
    if (dir.isEmpty() || !folder.isDir()) {
        err = QStringLiteral("The database folder %1 does not exist.").arg(dir);
    } else {
        for (const QString& name : databaseNames()) {
            const QFileInfo file(QDir(dir).filePath(fileName(name)));
            if (!file.isFile()) {
                err = QStringLiteral("The database file %1 is missing.").arg(file.filePath());
                break;
            }
        }
    }
    auto impl = std::make_unique<Impl>();
    if (err.isEmpty() && impl->attach(dir, false, &err) && impl->checkSchema(&err))
        return std::unique_ptr<Engine>(new Engine(std::move(impl)));
    if (error) *error = err;
    return nullptr;
}

std::unique_ptr<Engine> Engine::create(const QString& dir, QString* error) {
    QString err;
    if (!QDir().mkpath(dir)) {
        err = QStringLiteral("Cannot create the database folder %1.").arg(dir);
    } else {
        for (const QString& name : databaseNames())
            if (QFileInfo::exists(QDir(dir).filePath(fileName(name))))
                err = QStringLiteral("The folder %1 already holds a database.").arg(dir);
    }
    auto impl = std::make_unique<Impl>();
    if (err.isEmpty() && impl->attach(dir, true, &err)) {
        if (schema::createAll(impl->db, &err) && impl->checkSchema(&err))
            return std::unique_ptr<Engine>(new Engine(std::move(impl)));
    }
    if (error) *error = err;
    return nullptr;
}

BatchResult Engine::execute(const QString& batch) {
    BatchResult result;
    auto refuse = [&result](const QString& error) {
        result.error = error;
        result.errors << error;
        return result;
    };
    if (d->stop.cancelled.load()) return refuse(cancelledText());
    d->stop.deadline = d->batchLimits.timeMs > 0 ? QDeadlineTimer(d->batchLimits.timeMs)
                                                 : QDeadlineTimer(QDeadlineTimer::Forever);
    try {
        const TokenizedBatch tokens = tokenize(batch, TokenDetail::ShapeOnly);
        if (!tokens.error.isEmpty()) return refuse(tokens.error);
        QString error;
        const std::shared_ptr<Program> program = d->program(batch, tokens, &error);
        if (!program) return refuse(error);
        WriteTurn turn(d->writeGate.get(), d->writeWaitMs, &d->stop);
        RowBoundary* boundary = nullptr;
        if (d->boundary.active()) {
            boundary = &d->boundary;
            boundary->startBatch();
        }
        Interpreter(d->db, tokens, result, d->replyLimits, &turn, &d->stop, boundary).run(*program);
    } catch (const std::bad_alloc&) {
        // Tokens and translation of a batch too large for the memory left (the interpreter handles
        // its own): the batch fails, the program goes on.
        result = BatchResult();
        return refuse(QStringLiteral("The server ran out of memory for this batch; it was stopped."));
    }
    return result;
}

void Engine::setBatchLimits(BatchLimits limits) {
    d->batchLimits = limits;
    d->stop.limitMs = limits.timeMs;
    // SQLite's own limit applies to every string and blob a statement builds (replace(), ||,
    // zeroblob()) as well as to values bound to it; 0 leaves SQLite's default.
    sqlite3_limit(d->db, SQLITE_LIMIT_LENGTH,
                  limits.valueBytes > 0 ? limits.valueBytes : std::numeric_limits<int>::max());
    d->clearCache(); // statement counts were checked when the batches were translated
}

QString Engine::cancelledText() {
    return QStringLiteral("The batch was cancelled: its session has ended.");
}

void Engine::cancel() {
    d->stop.cancelled.store(true);
    // Also a statement SQLite runs without stepping its machine (a sort, say).
    sqlite3_interrupt(d->db);
}

void Engine::setUserKind(UserKind kind) {
    if (kind == d->authorizer.kind) return;
    d->authorizer.kind = kind;
    sqlite3_set_authorizer(d->db, kind == UserKind::Administrator ? nullptr : &Authorizer::callback,
                           &d->authorizer);
    d->clearCache(); // statements prepared under the previous kind were authorised for it
}

bool Engine::setRowBoundary(const QStringList& departments, const QString& account, QString* error) {
    const UserKind kind = d->authorizer.kind;
    if (kind != UserKind::SystemUser && kind != UserKind::Department) {
        *error = QStringLiteral("Only a curriculum-system user or a department account has a row boundary.");
        return false;
    }
    ++d->authorizer.bypass; // the boundary's own triggers are schema the sessions may not make
    const bool ok = d->boundary.install(d->db, kind, departments, account, error);
    --d->authorizer.bypass;
    d->clearCache();
    return ok;
}

qint64 ReplyLimits::rowBytes(const QVariantList& row) {
    qint64 bytes = 24;
    for (const QVariant& cell : row)
        bytes += 16 + (cell.typeId() == QMetaType::QString
                           ? 2 * static_cast<const QString*>(cell.constData())->size()
                           : 0);
    return bytes;
}

QString ReplyLimits::exceeded(qint64 replyRows, qint64 replyBytes) const {
    if (rows > 0 && replyRows > rows)
        return QStringLiteral("The reply exceeds the server's limit of %1 rows (max_reply_rows).").arg(rows);
    if (bytes > 0 && replyBytes > bytes)
        return QStringLiteral("The reply exceeds the server's limit of %1 bytes (max_reply_bytes).")
            .arg(bytes);
    return {};
}

void Engine::setWriteWait(int ms) {
    d->writeWaitMs = ms;
}

void Engine::setReplyLimits(ReplyLimits limits) {
    d->replyLimits = limits;
}

UserKind Engine::userKind() const {
    return d->authorizer.kind;
}

sqlite3* RawHandle(Engine& engine) {
    return engine.d->db;
}

QString Engine::folder() const {
    return d->dir;
}
int Engine::cachedTranslations() const {
    return int(d->cache.size());
}

qint64 Engine::translations() const {
    return d->translations;
}

void Engine::setTranslationCacheLimit(int shapes) {
    d->cacheLimit = shapes;
    d->clearCache();
}

bool Engine::refreshSchema(QString* error) {
    d->clearCache();
    ++d->authorizer.bypass; // the catalogue reads the schema with PRAGMA
    const bool ok = d->catalog.load(d->db, databaseNames(), error);
    --d->authorizer.bypass;
    return ok;
}

void Engine::setClock(std::function<QDateTime()> clock) {
    d->clock = std::move(clock);
}

} // namespace dudodu::engine
