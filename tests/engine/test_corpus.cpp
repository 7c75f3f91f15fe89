// Every statement shape the client sends, run on a copy of the demo database. The statements live
// as data in corpus/*.sql, or, where the client's own code composes them, are composed by that code
// (test_client_statements.cpp); each one must translate and run with T-SQL meaning and hand back the
// columns its caller reads, so a dialect gap shows up here before a window meets it.
//
// Values that depend on the generated data (serials, counts) are not written into the statements:
// "-- @value NAME = <SQLite select>" looks them up on the untouched copy with plain SQLite, and
// "{NAME}" in a statement, a row count or an error text stands for the first column of its first row.
// A count looked up this way is an oracle for the translated statement.
#include "engine/Corpus.h"
#include "engine/DemoFixture.h"
#include "engine/Engine.h"
#include "engine/EngineInternal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <ostream>

using dudodu::engine::BatchResult;
using dudodu::engine::Engine;
using dudodu::engine::ResultSet;
using dudodu::test::CorpusCase;
using dudodu::test::CorpusValues;

namespace {

struct CorpusValue {
    QString name;
    QString sql;
    QString location;
};

struct CorpusData {
    QList<CorpusValue> values; // in file order; later ones may use earlier ones
    QList<CorpusCase> cases;
    QStringList problems; // malformed headers, duplicate names, unreadable files
};

bool applyAttribute(CorpusCase& c, const QString& attribute) {
    const int colon = attribute.indexOf(QLatin1Char(':'));
    const QString key = (colon < 0 ? attribute : attribute.left(colon)).trimmed();
    const QString value = colon < 0 ? QString() : attribute.mid(colon + 1).trimmed();
    if (key == QLatin1String("columns")) {
        if (value == QLatin1String("-")) {
            c.returnsRows = false;
            return true;
        }
        for (const QString& column : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (column.trimmed() == QLatin1String("..."))
                c.moreColumns = true;
            else
                c.columns << column.trimmed();
        }
        return !c.columns.isEmpty();
    }
    if (key == QLatin1String("rows")) {
        static const QRegularExpression form(QStringLiteral("^(>0|\\d+|\\{[A-Z0-9_]+\\})$"));
        c.rows = value;
        return form.match(value).hasMatch();
    }
    if (key == QLatin1String("after")) {
        c.after = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return !c.after.isEmpty();
    }
    if (key == QLatin1String("error")) {
        c.expectError = true;
        c.errorText = value;
        return true;
    }
    return false;
}

} // namespace

namespace dudodu::test {

void PrintTo(const CorpusCase& c, std::ostream* os) {
    *os << c.name.toStdString();
}

QString CorpusValues::text(const char* name) const {
    const auto value = m_values.constFind(QLatin1String(name));
    if (value != m_values.constEnd()) return *value;
    *m_missing << QLatin1String(name);
    return QString();
}

void ApplyCorpusAttributes(CorpusCase& c, const QString& attributes, QStringList* problems) {
    bool hasColumns = false;
    for (const QString& attribute : attributes.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        hasColumns = hasColumns || attribute.trimmed().startsWith(QLatin1String("columns"));
        if (!applyAttribute(c, attribute.trimmed()))
            *problems << c.location + QStringLiteral(": bad attribute '%1'").arg(attribute);
    }
    if (!hasColumns && !c.expectError) *problems << c.location + QStringLiteral(": no columns attribute");
}

} // namespace dudodu::test

namespace {

// A file holds cases, each a header line "-- @case name | columns: A,B | rows: >0 | error: text |
// after: other_case" followed by the statement's lines up to the next header, and value lines
// "-- @value NAME = sql".
// Other lines starting with "--" are notes of the corpus and not sent; blank lines around a
// statement are dropped, blanks inside lines are kept as they are.
void readCorpusFile(const QString& path, CorpusData& corpus) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        corpus.problems << QStringLiteral("%1: %2").arg(path, file.errorString());
        return;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    static const QRegularExpression header(QStringLiteral("^-- @case\\s+([A-Za-z0-9_]+)\\s*(\\|.*)?$"));
    static const QRegularExpression valueLine(QStringLiteral("^-- @value\\s+([A-Z0-9_]+)\\s*=\\s*(\\S.*)$"));
    CorpusCase* current = nullptr;
    QStringList body;
    auto finish = [&] {
        if (!current) return;
        while (!body.isEmpty() && body.last().trimmed().isEmpty())
            body.removeLast();
        while (!body.isEmpty() && body.first().trimmed().isEmpty())
            body.removeFirst();
        current->sql = body.join(QLatin1Char('\n'));
        if (current->sql.isEmpty()) corpus.problems << current->location + QStringLiteral(": no statement");
        body.clear();
    };
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QRegularExpressionMatch m = header.match(line);
        const QRegularExpressionMatch v = valueLine.match(line);
        if (v.hasMatch()) {
            corpus.values << CorpusValue{v.captured(1), v.captured(2),
                                         QStringLiteral("%1:%2").arg(QFileInfo(path).fileName()).arg(i + 1)};
        } else if (m.hasMatch()) {
            finish();
            CorpusCase c;
            c.name = m.captured(1);
            c.location = QStringLiteral("%1:%2").arg(QFileInfo(path).fileName()).arg(i + 1);
            c.file = QFileInfo(path).fileName();
            dudodu::test::ApplyCorpusAttributes(c, m.captured(2), &corpus.problems);
            corpus.cases << c;
            current = &corpus.cases.last();
        } else if (line.startsWith(QLatin1String("--"))) {
            if (line.startsWith(QLatin1String("-- @")))
                corpus.problems << QStringLiteral("%1:%2: malformed header").arg(path).arg(i + 1);
        } else if (current) {
            body << line;
        } else if (!line.trimmed().isEmpty()) {
            corpus.problems << QStringLiteral("%1:%2: text before the first case").arg(path).arg(i + 1);
        }
    }
    finish();
}

// The file's cases with the composed cases of that file (taken out of composed): a composed case runs
// before the first file case that names it in "after:", the others after the file's cases.
QList<CorpusCase> mergeComposed(const QList<CorpusCase>& fileCases, const QString& file,
                                QList<CorpusCase>& composed) {
    QList<CorpusCase> pending;
    for (auto it = composed.begin(); it != composed.end();) {
        if (it->file == file) {
            pending << *it;
            it = composed.erase(it);
        } else {
            ++it;
        }
    }
    QList<CorpusCase> merged;
    for (const CorpusCase& c : fileCases) {
        qsizetype last = -1;
        for (qsizetype i = 0; i < pending.size(); ++i)
            if (c.after.contains(pending.at(i).name)) last = i;
        merged << pending.mid(0, last + 1) << c;
        pending.remove(0, last + 1);
    }
    return merged << pending;
}

// The least privileged kind of user whose windows send a file's statements: each case runs as that
// kind, so the corpus also shows that a session's permissions allow what the client sends. A
// department's cases run as the account of EDU_ (whose offerings the write cases change), with the
// row boundary its server session has.
dudodu::engine::UserKind senderKind(const QString& file) {
    static const QStringList office = {
        QStringLiteral("combine.sql"),           QStringLiteral("inspection.sql"),
        QStringLiteral("subject_code.sql"),      QStringLiteral("write_combine.sql"),
        QStringLiteral("write_maintenance.sql"), QStringLiteral("write_subject_code.sql")};
    return office.contains(file) ? dudodu::engine::UserKind::CurriculumOffice
                                 : dudodu::engine::UserKind::Department;
}

const CorpusData& corpus() {
    static const CorpusData loaded = [] {
        CorpusData c;
        const QDir dir(QStringLiteral(DUDODU_CORPUS_DIR));
        const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        if (files.isEmpty()) c.problems << QStringLiteral("no corpus files in ") + dir.path();
        QList<CorpusCase> composed = dudodu::test::ClientStatementCases(&c.problems);
        for (const QString& file : files) {
            CorpusData read;
            readCorpusFile(dir.filePath(file), read);
            c.values << read.values;
            c.problems << read.problems;
            c.cases << mergeComposed(read.cases, file, composed);
        }
        for (const CorpusCase& left : composed)
            c.problems << left.location + QStringLiteral(": no corpus file ") + left.file;
        QSet<QString> names;
        for (const CorpusValue& one : c.values) {
            if (names.contains(one.name))
                c.problems << one.location + QStringLiteral(": duplicate value name ") + one.name;
            names.insert(one.name);
        }
        names.clear();
        for (const CorpusCase& one : c.cases) {
            if (names.contains(one.name))
                c.problems << one.location + QStringLiteral(": duplicate case name ") + one.name;
            for (const QString& earlier : one.after)
                if (!names.contains(earlier))
                    c.problems << one.location + QStringLiteral(": 'after' names no earlier case ") + earlier;
            names.insert(one.name);
        }
        return c;
    }();
    return loaded;
}

std::string describe(const QStringList& list) {
    return list.join(QLatin1Char(',')).toStdString();
}

// Replaces every {NAME} by its value; names without a value are collected in missing.
QString resolve(const QString& text, const QHash<QString, QString>& values, QStringList* missing) {
    static const QRegularExpression reference(QStringLiteral("\\{([A-Z0-9_]+)\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const auto value = values.constFind(m.captured(1));
        if (value == values.constEnd())
            *missing << m.captured(1);
        else
            out += *value;
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

// The statement of a case: composed by the client's code, or the corpus text with its values.
QString statementOf(const CorpusCase& c, const QHash<QString, QString>& values, QStringList* missing) {
    if (c.compose) return c.compose(CorpusValues(values, missing));
    return resolve(c.sql, values, missing);
}

// First column of the first row of a plain SQLite query, as text.
bool lookUp(sqlite3* db, const QString& sql, QString* value, QString* error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    const int rc = sqlite3_step(stmt);
    const bool found = rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL;
    if (found)
        *value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    else
        *error = rc == SQLITE_ROW || rc == SQLITE_DONE ? QStringLiteral("no value in the demo data")
                                                       : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return found;
}

TEST(CorpusFiles, AreWellFormed) {
    EXPECT_TRUE(corpus().problems.isEmpty()) << describe(corpus().problems);
    EXPECT_FALSE(corpus().cases.isEmpty());
}

// Cases run in file order on one copy of the demo database; write cases pick rows no other case
// reads. A case that reads what another wrote names it with "after:", so that it also holds when
// run alone (ctest runs every case in a process of its own); the order is not meant to be shuffled.
class CorpusStatement : public ::testing::TestWithParam<CorpusCase> {
  protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<QTemporaryDir>();
        QString error;
        if (s_dir->isValid() && dudodu::test::copyDemoDatabase(s_dir->path(), &error))
            s_engine = Engine::open(s_dir->path(), &error);
        if (s_engine) s_engine->setUserKind(dudodu::engine::UserKind::CurriculumOffice);
        if (s_engine) s_department = Engine::open(s_dir->path(), &error);
        if (s_department) {
            s_department->setUserKind(dudodu::engine::UserKind::Department);
            if (!s_department->setRowBoundary({QStringLiteral("EDU_")}, QStringLiteral("EDU_"), &error))
                s_engine.reset();
        }
        s_setupError = error;
        if (!s_engine) return;
        // Looked up before any case writes.
        for (const CorpusValue& v : corpus().values) {
            QStringList missing;
            const QString sql = resolve(v.sql, s_values, &missing);
            QString value;
            QString problem =
                missing.isEmpty() ? QString() : QStringLiteral("uses unknown ") + missing.join(',');
            if (problem.isEmpty() && lookUp(dudodu::engine::RawHandle(*s_engine), sql, &value, &problem))
                s_values.insert(v.name, value);
            else
                s_valueErrors << QStringLiteral("%1 (%2): %3").arg(v.name, v.location, problem);
        }
    }
    static void TearDownTestSuite() {
        s_department.reset();
        s_engine.reset();
        s_dir.reset();
        s_values.clear();
        s_valueErrors.clear();
        s_ran.clear();
    }

    // Runs the cases named in c.after (and theirs) that have not run on this copy yet.
    static void runPrerequisites(const CorpusCase& c) {
        for (const QString& name : c.after) {
            for (const CorpusCase& earlier : corpus().cases) {
                if (earlier.name != name || s_ran.contains(name)) continue;
                runPrerequisites(earlier);
                QStringList missing;
                sender(earlier.file).execute(statementOf(earlier, s_values, &missing));
                s_ran.insert(name);
            }
        }
    }

    static Engine& sender(const QString& file) {
        return senderKind(file) == dudodu::engine::UserKind::CurriculumOffice ? *s_engine : *s_department;
    }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static std::unique_ptr<Engine> s_engine;     // the curriculum office
    static std::unique_ptr<Engine> s_department; // the account of EDU_
    static QString s_setupError;
    static QHash<QString, QString> s_values;
    static QStringList s_valueErrors;
    static QSet<QString> s_ran; // cases already run on this copy
};

std::unique_ptr<QTemporaryDir> CorpusStatement::s_dir;
std::unique_ptr<Engine> CorpusStatement::s_engine;
std::unique_ptr<Engine> CorpusStatement::s_department;
QString CorpusStatement::s_setupError;
QHash<QString, QString> CorpusStatement::s_values;
QStringList CorpusStatement::s_valueErrors;
QSet<QString> CorpusStatement::s_ran;

TEST_P(CorpusStatement, RunsWithExpectedColumns) {
    const CorpusCase& c = GetParam();
    ASSERT_TRUE(s_engine) << "demo database: " << s_setupError.toStdString();
    SCOPED_TRACE(c.location.toStdString());
    QStringList missing;
    const QString sql = statementOf(c, s_values, &missing);
    const QString rows = resolve(c.rows, s_values, &missing);
    const QString errorText = resolve(c.errorText, s_values, &missing);
    ASSERT_TRUE(missing.isEmpty()) << "values not found: " << describe(missing) << "; "
                                   << describe(s_valueErrors);
    runPrerequisites(c);
    const BatchResult r = sender(c.file).execute(sql);
    s_ran.insert(c.name);

    if (c.expectError) {
        EXPECT_FALSE(r.ok()) << "the statement should fail";
        if (!errorText.isEmpty()) {
            EXPECT_EQ(r.error.toStdString(), errorText.toStdString());
        }
        return;
    }
    ASSERT_TRUE(r.ok()) << "engine error: " << r.error.toStdString();
    if (!c.returnsRows) {
        EXPECT_TRUE(r.results.isEmpty())
            << "unexpected result set with columns " << describe(r.results.value(0).columns);
        return;
    }
    ASSERT_FALSE(r.results.isEmpty()) << "no result set";
    const ResultSet& last = r.results.last();
    if (c.moreColumns) {
        for (const QString& name : c.columns) {
            EXPECT_TRUE(name == QLatin1String("?") || last.columns.contains(name))
                << "missing column " << name.toStdString() << " in " << describe(last.columns);
        }
    } else {
        bool same = last.columns.size() == c.columns.size();
        for (int i = 0; same && i < c.columns.size(); ++i)
            same = c.columns.at(i) == QLatin1String("?") || c.columns.at(i) == last.columns.at(i);
        EXPECT_TRUE(same) << "columns " << describe(last.columns) << ", expected " << describe(c.columns);
    }
    if (rows == QLatin1String(">0")) {
        EXPECT_GT(last.rows.size(), 0) << "no rows on the demo data";
    } else if (!rows.isEmpty()) {
        EXPECT_EQ(last.rows.size(), rows.toInt()) << "row count";
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusStatement, ::testing::ValuesIn(corpus().cases),
                         [](const ::testing::TestParamInfo<CorpusCase>& info) {
                             return info.param.name.toStdString();
                         });

} // namespace

namespace {

// The curriculum office and the department account on a demo copy of their own, with the
// translation cache at the given limit (0: off) and a fixed clock.
struct CorpusCopy {
    QTemporaryDir dir;
    std::unique_ptr<Engine> office, department;
    QString error;

    explicit CorpusCopy(int cacheLimit) {
        if (!dir.isValid() || !dudodu::test::copyDemoDatabase(dir.path(), &error)) return;
        office = Engine::open(dir.path(), &error);
        department = office ? Engine::open(dir.path(), &error) : nullptr;
        if (!department) return;
        office->setUserKind(dudodu::engine::UserKind::CurriculumOffice);
        department->setUserKind(dudodu::engine::UserKind::Department);
        if (!department->setRowBoundary({QStringLiteral("EDU_")}, QStringLiteral("EDU_"), &error)) {
            department.reset();
            return;
        }
        for (Engine* e : {office.get(), department.get()}) {
            e->setTranslationCacheLimit(cacheLimit);
            e->setClock([] { return QDateTime(QDate(2026, 12, 11), QTime(10, 30)); });
        }
    }
    Engine& sender(const QString& file) {
        return senderKind(file) == dudodu::engine::UserKind::CurriculumOffice ? *office : *department;
    }
};

// Everything of a batch's outcome a caller can read, value types included.
std::string outcome(const BatchResult& r) {
    QStringList out{r.error, r.errors.join(u'|'), QString::number(r.rowsAffected),
                    QString::number(int(r.wrote)) + QString::number(int(r.rolledBack))};
    for (const ResultSet& rs : r.results) {
        out << rs.columns.join(u',');
        QStringList types;
        for (const dudodu::engine::ColumnType t : rs.types)
            types << QString::number(int(t));
        out << types.join(u',');
        for (const QVariantList& row : rs.rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << QString::fromLatin1(v.typeName()) + u':' +
                             (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17)
                                                              : v.toString());
            out << cells.join(u',');
        }
    }
    return out.join(u'\n').toStdString();
}

// Every corpus case, sent twice in a row (the second time its shape is cached), gives the same
// rows, types and errors on a copy with the translation cache as on one without it. The cases run
// in file order as in CorpusStatement, so the writes and the reads after them match on both copies.
TEST(CorpusCache, EveryCaseGivesTheSameOutcomeWithTheCacheOnAndOff) {
    ASSERT_TRUE(corpus().problems.isEmpty()) << describe(corpus().problems);
    CorpusCopy on(Engine::kDefaultTranslationCacheLimit), off(0);
    ASSERT_TRUE(on.department && off.department) << on.error.toStdString() << off.error.toStdString();
    QHash<QString, QString> values;
    for (const CorpusValue& v : corpus().values) {
        QStringList missing;
        QString value, problem;
        if (lookUp(dudodu::engine::RawHandle(*on.office), resolve(v.sql, values, &missing), &value, &problem))
            values.insert(v.name, value);
    }
    for (const CorpusCase& c : corpus().cases) {
        QStringList missing;
        const QString sql = statementOf(c, values, &missing);
        if (!missing.isEmpty()) continue; // CorpusStatement reports it
        for (const char* pass : {"first", "second"}) {
            const std::string withCache = outcome(on.sender(c.file).execute(sql));
            const std::string without = outcome(off.sender(c.file).execute(sql));
            EXPECT_EQ(withCache, without)
                << c.location.toStdString() << " " << c.name.toStdString() << ", " << pass << " run";
        }
    }
    EXPECT_GT(on.office->cachedTranslations() + on.department->cachedTranslations(), 0);
    EXPECT_EQ(off.office->cachedTranslations() + off.department->cachedTranslations(), 0);
}

} // namespace
