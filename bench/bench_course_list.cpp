// The course-list statement sequence of the largest demo department: one list query, then per
// offering its teacher query and its room query, as the client sends them. Measured through the
// engine (tokenize, cached translation, bind, step) and as raw prepared SQLite running the engine's
// own translation of the same statements, so the ratio shows what the translation layer costs; and
// with each offering's two queries in one batch, which takes the files' locks once.
//
// Uses the demo database in $DUDODU_BENCH_DB, or creates one at scale 1 in a temporary folder.
#include "BenchDemo.h"
#include "engine/EngineInternal.h"
#include "engine/Translator.h"
#include "model/OfferingSql.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace dudodu::engine;

namespace {

struct Fixture {
    QTemporaryDir temp;
    std::unique_ptr<Engine> engine;
    QString department;
    int year = 0, semester = 0;
    int offerings = 0;

    Fixture() {
        const QString dir = dudodu::bench::demoFolder(temp);
        QString error;
        engine = Engine::open(dir, &error);
        if (!engine) qFatal("open: %s", qPrintable(error));
        const dudodu::bench::Department d = dudodu::bench::largestDepartment(*engine);
        department = d.code;
        year = d.year;
        semester = d.semester;
        offerings = d.offerings;
    }

    QString listQuery() const { return dudodu::bench::listQuery({department, year, semester, offerings}); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The statements go to the engine as the client composes them; composing them is the client's
// work, not the engine's, so it happens once ahead of the timed runs (as the raw side binds the
// values it took from the list without composing text).
void BM_CourseListThroughEngine(benchmark::State& state) {
    Fixture& f = fixture();
    const QString list = f.listQuery();
    QHash<qint64, std::pair<QString, QString>> statements;
    const BatchResult offerings = f.engine->execute(list);
    for (const QVariantList& row : offerings.results[0].rows) {
        const qint64 g = row[1].toLongLong();
        statements.insert(g, {dudodu::OfferingTeachersSql(g), dudodu::OfferingRoomsSql(g)});
    }
    for (auto _ : state) {
        const BatchResult r = f.engine->execute(list);
        for (const QVariantList& row : r.results[0].rows) {
            const auto& [teachers, rooms] = *statements.constFind(row[1].toLongLong());
            benchmark::DoNotOptimize(f.engine->execute(teachers));
            benchmark::DoNotOptimize(f.engine->execute(rooms));
        }
    }
    state.counters["offerings"] = f.offerings;
}

// The same sequence with each offering's two queries in one batch: a batch that only reads takes
// the files' locks once, so this shows what taking them for every statement costs.
void BM_CourseListOfferingReadsInOneBatch(benchmark::State& state) {
    Fixture& f = fixture();
    const QString list = f.listQuery();
    QHash<qint64, QString> batches;
    const BatchResult offerings = f.engine->execute(list);
    for (const QVariantList& row : offerings.results[0].rows) {
        const qint64 g = row[1].toLongLong();
        batches.insert(g, dudodu::OfferingTeachersSql(g) + u'\n' + dudodu::OfferingRoomsSql(g));
    }
    for (auto _ : state) {
        const BatchResult r = f.engine->execute(list);
        for (const QVariantList& row : r.results[0].rows)
            benchmark::DoNotOptimize(f.engine->execute(*batches.constFind(row[1].toLongLong())));
    }
    state.counters["offerings"] = f.offerings;
}

// One of the client's statements as the engine translates it: SQLite text whose placeholders take
// the statement's literals; `group` is the index of the literal that carries the subject group.
struct Translation {
    QByteArray sql;
    QList<Binding> bindings;
    QStringList literals;
    int group = -1;
};

// Translates statement(sentinel) and finds the literal the sentinel group went into.
Translation translated(const Catalog& catalog, const std::function<QString(qint64)>& statement) {
    constexpr qint64 kSentinel = 987654321;
    const QString sql = statement(kSentinel);
    const TokenizedBatch batch = tokenize(sql);
    QString error;
    const std::unique_ptr<Program> program = translate(batch, catalog, &error);
    if (!program || program->statements.size() != 1 || program->statements[0]->type != Statement::Query)
        qFatal("translation: %s", qPrintable(error));
    const SqlText& text = program->statements[0]->text;
    QStringList literals;
    for (const QStringView literal : batch.literals)
        literals << literal.toString();
    return {text.sql.toUtf8(), text.bindings, literals, int(literals.indexOf(QString::number(kSentinel)))};
}

// Binds the literals as the engine's interpreter does.
void bindLiterals(sqlite3_stmt* st, const Translation& t, const QStringList& literals) {
    sqlite3_reset(st);
    for (int i = 0; i < t.bindings.size(); ++i) {
        const Binding& b = t.bindings[i];
        const QString& literal = literals[b.literal];
        if (b.literalKind == Kind::Text) {
            const QByteArray utf8 = literal.toUtf8();
            sqlite3_bind_text(st, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else if (b.literalKind == Kind::Int) {
            sqlite3_bind_int64(st, i + 1, b.negate ? -literal.toLongLong() : literal.toLongLong());
        } else {
            sqlite3_bind_double(st, i + 1, b.negate ? -literal.toDouble() : literal.toDouble());
        }
    }
}

// The same rows fetched with the engine's own SQLite translations of the same statements, prepared
// once: what is left is the cost of tokenizing, looking up the cached translation and the interpreter.
void BM_CourseListRawSqlite(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3* db = RawHandle(*f.engine);
    Catalog catalog;
    QString error;
    if (!catalog.load(db, Engine::databaseNames(), &error)) qFatal("catalog: %s", qPrintable(error));
    const QString listText = f.listQuery();
    const Translation list = translated(catalog, [&](qint64) { return listText; });
    const Translation teachers = translated(catalog, [](qint64 g) { return dudodu::OfferingTeachersSql(g); });
    const Translation rooms = translated(catalog, [](qint64 g) { return dudodu::OfferingRoomsSql(g); });
    if (teachers.group < 0 || rooms.group < 0) qFatal("no group literal in the offering statements");
    sqlite3_stmt *listStmt = nullptr, *teachersStmt = nullptr, *roomsStmt = nullptr;
    for (const auto& [t, st] :
         {std::pair{&list, &listStmt}, {&teachers, &teachersStmt}, {&rooms, &roomsStmt}})
        if (sqlite3_prepare_v2(db, t->sql.constData(), int(t->sql.size()), st, nullptr) != SQLITE_OK)
            qFatal("prepare: %s", sqlite3_errmsg(db));
    auto drain = [](sqlite3_stmt* st) {
        int n = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i, ++n)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
        sqlite3_reset(st);
        return n;
    };
    QStringList teacherLiterals = teachers.literals;
    QStringList roomLiterals = rooms.literals;
    for (auto _ : state) {
        bindLiterals(listStmt, list, list.literals);
        QList<qint64> groups;
        while (sqlite3_step(listStmt) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(listStmt); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(listStmt, i));
            groups << sqlite3_column_int64(listStmt, 1);
        }
        sqlite3_reset(listStmt);
        for (qint64 g : groups) {
            teacherLiterals[teachers.group] = roomLiterals[rooms.group] = QString::number(g);
            bindLiterals(teachersStmt, teachers, teacherLiterals);
            drain(teachersStmt);
            bindLiterals(roomsStmt, rooms, roomLiterals);
            drain(roomsStmt);
        }
    }
    sqlite3_finalize(listStmt);
    sqlite3_finalize(teachersStmt);
    sqlite3_finalize(roomsStmt);
    state.counters["offerings"] = f.offerings;
}

// One small statement (an offering's rooms) over and over: the engine's cost per statement.
void BM_RoomQueryThroughEngine(benchmark::State& state) {
    Fixture& f = fixture();
    const qint64 g = f.engine->execute(f.listQuery()).results[0].rows[0][1].toLongLong();
    const QString sql = dudodu::OfferingRoomsSql(g);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.engine->execute(sql));
}

void BM_RoomQueryRawSqlite(benchmark::State& state) {
    Fixture& f = fixture();
    const qint64 g = f.engine->execute(f.listQuery()).results[0].rows[0][1].toLongLong();
    sqlite3* db = RawHandle(*f.engine);
    Catalog catalog;
    QString error;
    if (!catalog.load(db, Engine::databaseNames(), &error)) qFatal("catalog: %s", qPrintable(error));
    const Translation rooms = translated(catalog, [g](qint64) { return dudodu::OfferingRoomsSql(g); });
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, rooms.sql.constData(), int(rooms.sql.size()), &st, nullptr) != SQLITE_OK)
        qFatal("prepare: %s", sqlite3_errmsg(db));
    for (auto _ : state) {
        bindLiterals(st, rooms, rooms.literals);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

} // namespace

BENCHMARK(BM_CourseListThroughEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourseListRawSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourseListOfferingReadsInOneBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomQueryThroughEngine);
BENCHMARK(BM_RoomQueryRawSqlite);
BENCHMARK_MAIN();
