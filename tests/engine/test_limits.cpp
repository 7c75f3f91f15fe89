// Hostile batches: nesting that would run translation or execution out of stack, expressions that
// would grow without end, results too large to hold; each refused with a message naming the limit,
// while what the client sends still runs.
#include "engine/Engine.h"
#include "engine/Tokenizer.h"

#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

using namespace dudodu::engine;

namespace {

QString repeated(const char* piece, int n) {
    return QString::fromUtf8(piece).repeated(n);
}

// Parentheses around a value: select (((1))) as x.
QString parens(int n) {
    return QStringLiteral("select %1 1 %2 as x").arg(repeated("(", n), repeated(")", n));
}
// Scalar subqueries: select (select (select 1)) as x.
QString subqueries(int n) {
    return QStringLiteral("select %1 1 %2 as x").arg(repeated("(select ", n), repeated(")", n));
}
// Blocks: begin begin ... select 1 ... end end.
QString blocks(int n) {
    return repeated("begin ", n) + QStringLiteral("select 1 as x ") + repeated("end ", n);
}
// Ifs: if 1=1 if 1=1 ... select 1.
QString ifs(int n) {
    return repeated("if 1=1 ", n) + QStringLiteral("select 1 as x");
}
// Prefix operators: select - - - 1 / select 1 where not not not 1=1.
QString minuses(int n) {
    return QStringLiteral("select %1 1 as x").arg(repeated("- ", n));
}
QString nots(int n) {
    return QStringLiteral("select 1 as x where %1 1=1").arg(repeated("not ", n));
}

class Nesting : public ::testing::Test {
  protected:
    void SetUp() override {
        QString error;
        m_engine = Engine::create(m_dir.path(), &error);
        ASSERT_TRUE(m_engine) << error.toStdString();
    }
    QTemporaryDir m_dir;
    std::unique_ptr<Engine> m_engine;
};

struct Shape {
    const char* name;
    QString (*make)(int);
    int runs; // a depth that translates and runs (SQLite's own parser has a lower limit for some)
};

const Shape kShapes[] = {
    {"parentheses", parens, 20}, {"subqueries", subqueries, 8}, {"blocks", blocks, 100},
    {"ifs", ifs, 100},           {"minus signs", minuses, 20},  {"nots", nots, 20},
};

TEST_F(Nesting, ModerateNestingRuns) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const BatchResult r = m_engine->execute(s.make(s.runs));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        ASSERT_EQ(r.results.size(), 1);
        EXPECT_EQ(r.results[0].rows.value(0).value(0).toLongLong(), 1);
    }
    const BatchResult derived =
        m_engine->execute("select * from (select * from (select * from (select 7 as v) a) b) c");
    ASSERT_TRUE(derived.ok()) << derived.error.toStdString();
    EXPECT_EQ(derived.results.value(0).rows.value(0).value(0).toLongLong(), 7);
}

// The sizes of the probes that used to take the process down, and one level beyond the limit.
TEST_F(Nesting, HostileNestingIsRefusedAndTheEngineGoesOn) {
    for (const Shape& s : kShapes) {
        for (const int depth : {kMaxNesting + 1, 3000, 20000}) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(depth));
            const BatchResult r = m_engine->execute(s.make(depth));
            EXPECT_FALSE(r.ok());
            EXPECT_TRUE(r.error.contains(QStringLiteral("levels deep"))) << r.error.toStdString();
            EXPECT_TRUE(r.error.contains(QString::number(kMaxNesting))) << r.error.toStdString();
        }
    }
    QString deepFrom = QStringLiteral("select * from ") + repeated("(select * from ", 5000) +
                       QStringLiteral("(select 1 as v) t") + repeated(") t", 5000);
    const BatchResult derived = m_engine->execute(deepFrom);
    EXPECT_FALSE(derived.ok());
    EXPECT_TRUE(derived.error.contains(QStringLiteral("levels deep"))) << derived.error.toStdString();
    const BatchResult after = m_engine->execute("select 41 + 1 as x");
    ASSERT_TRUE(after.ok()) << after.error.toStdString();
    EXPECT_EQ(after.results.value(0).rows.value(0).value(0).toLongLong(), 42);
}

// Integer arithmetic at the edges of bigint and int: an overflow is the server's error, never a
// wrapped value (the fuzzer found the sum).
TEST_F(Nesting, ArithmeticOverflowIsRefused) {
    struct Case {
        const char* sql;
        const char* error; // empty: runs
    };
    const Case cases[] = {
        {"select '9223372036854775807' + 3 as x",
         "Arithmetic overflow error converting expression to data type bigint."},
        {"select '9223372036854775806' + 1 as x", ""},
        {"select (-9223372036854775807 - 1) / -1 as x",
         "Arithmetic overflow error converting expression to data type bigint."},
        {"select (-9223372036854775807 - 1) % -1 as x", ""},
        {"select dateadd(day, 9223372036854775807, '2027-01-01') as x",
         "Arithmetic overflow error converting expression to data type int."},
        {"select dateadd(day, 2, '2027-01-01') as x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const BatchResult r = m_engine->execute(QString::fromLatin1(c.sql));
        EXPECT_EQ(r.error.toStdString(), c.error);
    }
}

// a ^ b names each operand twice in SQLite's terms: a chain of them must not double the text per
// operand until memory runs out.
TEST_F(Nesting, XorChainIsRefusedBeforeItGrows) {
    const BatchResult small = m_engine->execute("select 5 ^ 3 ^ 1 as x");
    ASSERT_TRUE(small.ok()) << small.error.toStdString();
    EXPECT_EQ(small.results.value(0).rows.value(0).value(0).toLongLong(), 7);
    const BatchResult chain = m_engine->execute(QStringLiteral("select 1") + repeated(" ^ 1", 60) + " as x");
    EXPECT_FALSE(chain.ok());
    EXPECT_TRUE(chain.error.contains(QStringLiteral("characters"))) << chain.error.toStdString();
}

// A cross join of a few rows with itself grows fast: the reply stops at its limit, with the rows
// of the statement that crossed it dropped, and the rest of the batch does not run.
TEST_F(Nesting, ReplyStopsAtItsLimits) {
    const QString digits = QStringLiteral(
        "(select 0 as d union all select 1 union all select 2 union all select 3 union all select 4 "
        "union all select 5 union all select 6 union all select 7 union all select 8 union all select 9)");
    const QString thousand =
        QStringLiteral("select a.d + 10 * b.d + 100 * c.d as n, 'some text' as t from %1 a "
                       "cross join %1 b cross join %1 c")
            .arg(digits);
    struct Case {
        const char* name;
        ReplyLimits limits;
        bool ok;
        const char* names;
    };
    const Case cases[] = {
        {"no limits", {}, true, ""},
        {"rows enough", {2002, 0}, true, ""},
        {"too many rows", {1500, 0}, false, "max_reply_rows"},
        {"too many bytes", {0, 50 * 1000}, false, "max_reply_bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_engine->setReplyLimits(c.limits);
        const BatchResult r = m_engine->execute(QStringLiteral("select 1 as first\n") + thousand + u'\n' +
                                                thousand + QStringLiteral("\nselect 2 as last"));
        EXPECT_EQ(r.ok(), c.ok) << r.error.toStdString();
        if (c.ok) {
            ASSERT_EQ(r.results.size(), 4);
            EXPECT_EQ(r.results[1].rows.size(), 1000);
        } else {
            EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.names))) << r.error.toStdString();
            ASSERT_LE(r.results.size(), 2) << "the batch went on past the limit";
            EXPECT_EQ(r.results.value(0).columns.value(0), QStringLiteral("first"));
        }
    }
    m_engine->setReplyLimits({});
}

// The bounds a server sets on one batch: time, statements, the length of a built value. A batch
// past its time, or cancelled from another thread while it runs, stops with a text that says
// which, and what its transaction wrote is rolled back; once cancelled, the engine runs no batch
// any more. The others leave the engine as it was.
TEST_F(Nesting, BatchesStopAtTheirBounds) {
    const QString digits = QStringLiteral(
        "(select 0 as d union all select 1 union all select 2 union all select 3 union all select 4 "
        "union all select 5 union all select 6 union all select 7 union all select 8 union all select 9)");
    QStringList tables;
    for (int i = 0; i < 9; ++i)
        tables << QStringLiteral("%1 t%2").arg(digits).arg(i);
    // 10^9 rows inside a transaction that wrote a row first.
    const QString endless =
        QStringLiteral("begin transaction\ninsert into VELM_DBASE..SEMESALARYGROUP (salary_id, "
                       "descrip) values (9001, 'bounds')\nselect count(*) as n from %1\n"
                       "commit transaction")
            .arg(tables.join(QStringLiteral(" cross join ")));
    QString grown = QStringLiteral("'aaaa'");
    for (int i = 0; i < 6; ++i)
        grown = QStringLiteral("replace(%1, 'a', 'aaaaaaaaaa')").arg(grown);
    struct Case {
        const char* name;
        BatchLimits limits;
        QString batch;
        bool cancel;
        const char* error;
    };
    const Case cases[] = {
        {"time",
         {300, 0, 0},
         endless,
         false,
         "The batch ran longer than the server's limit of 0.3 seconds (max_batch_s) and was stopped."},
        {"statements",
         {0, 3, 0},
         QStringLiteral("select 1 as a\nif 1=1 begin select 2 as b end"),
         false,
         "The batch has 4 statements, more than the server's limit of 3 (max_batch_statements)."},
        {"value",
         {0, 0, 100000},
         QStringLiteral("select %1 as t").arg(grown),
         false,
         "The statement built a text or value longer than the server's limit of 100000 bytes "
         "(max_value_bytes)."},
        {"cancelled", {}, endless, true, "The batch was cancelled: its session has ended."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_engine->setBatchLimits(c.limits);
        std::unique_ptr<QThread> canceller;
        if (c.cancel) {
            canceller.reset(QThread::create([this] {
                QThread::msleep(200);
                m_engine->cancel();
            }));
            canceller->start();
        }
        const BatchResult r = m_engine->execute(c.batch);
        if (canceller) canceller->wait();
        EXPECT_EQ(r.error.toStdString(), c.error);
        m_engine->setBatchLimits({});
        if (c.cancel) {
            EXPECT_EQ(m_engine->execute(QStringLiteral("select 1 as x")).error.toStdString(), c.error);
        }
        // Another connection, as the cancelled engine runs nothing any more.
        QString error;
        const auto other = Engine::open(m_dir.path(), &error);
        ASSERT_TRUE(other) << error.toStdString();
        const BatchResult left =
            other->execute(QStringLiteral("select count(*) from VELM_DBASE..SEMESALARYGROUP"));
        ASSERT_TRUE(left.ok()) << left.error.toStdString();
        EXPECT_EQ(left.results.value(0).rows.value(0).value(0).toLongLong(), 0);
    }
}

// Three sessions of one folder in one process, as the server runs them. While one reads for a long
// time, a writer waits for it without shutting the others out (another session's read is answered
// meanwhile) and commits once the reader is gone; a writer whose wait runs out first says that it
// waited for reads, and nothing of it stays.
TEST(ReadersAndWriters, ALongReaderHoldsUpTheWriterAlone) {
    QTemporaryDir dir;
    QString error;
    const auto writer = Engine::create(dir.path(), &error);
    ASSERT_TRUE(writer) << error.toStdString();
    const auto reader = Engine::open(dir.path(), &error);
    const auto other = Engine::open(dir.path(), &error);
    ASSERT_TRUE(reader && other) << error.toStdString();
    reader->setBatchLimits({1500, 0, 0});
    const QString digits = QStringLiteral(
        "(select 0 as d union all select 1 union all select 2 union all select 3 union all select 4 "
        "union all select 5 union all select 6 union all select 7 union all select 8 union all select 9)");
    QStringList tables{QStringLiteral("VELM_DBASE..SEMESALARYGROUP g")};
    for (int i = 0; i < 9; ++i)
        tables << QStringLiteral("%1 t%2").arg(digits).arg(i);
    const QString endless =
        QStringLiteral("select count(*) as n from %1").arg(tables.join(QStringLiteral(" cross join ")));
    ASSERT_TRUE(writer
                    ->execute(QStringLiteral(
                        "insert into VELM_DBASE..SEMESALARYGROUP (salary_id, descrip) values (1, 'a')"))
                    .ok());
    const struct {
        int writeWaitMs;
        bool written;
    } cases[] = {{5000, true}, {300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writeWaitMs);
        writer->setWriteWait(c.writeWaitMs);
        std::atomic<bool> readerDone = false;
        BatchResult read, write;
        std::unique_ptr<QThread> readerThread(QThread::create([&] {
            read = reader->execute(endless);
            readerDone = true;
        }));
        readerThread->start();
        QThread::msleep(300);
        const QString insert =
            QStringLiteral("insert into VELM_DBASE..SEMESALARYGROUP (salary_id, descrip) values (%1, 'gate')")
                .arg(c.writeWaitMs);
        std::unique_ptr<QThread> writerThread(QThread::create([&] { write = writer->execute(insert); }));
        writerThread->start();
        QThread::msleep(100);
        const BatchResult meanwhile =
            other->execute(QStringLiteral("select count(*) from VELM_DBASE..SEMESALARYGROUP"));
        EXPECT_TRUE(meanwhile.ok()) << meanwhile.error.toStdString();
        EXPECT_FALSE(readerDone) << "the read waited for the writer, which waited for the long reader";
        readerThread->wait();
        writerThread->wait();
        EXPECT_TRUE(read.error.contains(QStringLiteral("max_batch_s"))) << read.error.toStdString();
        if (c.written) {
            EXPECT_TRUE(write.ok()) << write.error.toStdString();
            EXPECT_EQ(write.rowsAffected, 1);
        } else {
            EXPECT_EQ(
                write.error.toStdString(),
                "The databases stayed busy with other batches' reads for more than 0.3 seconds; the batch "
                "stopped, and its unfinished change was rolled back.");
        }
        const BatchResult stored = other->execute(
            QStringLiteral("select count(*) from VELM_DBASE..SEMESALARYGROUP where salary_id = %1")
                .arg(c.writeWaitMs));
        EXPECT_EQ(stored.results.value(0).rows.value(0).value(0).toLongLong(), c.written ? 1 : 0);
    }
}

// Unbalanced closing parentheses do not lower the count: ")))(((" still counts every opening one.
TEST(Tokenizer, CountsOpenParenthesesOnly) {
    EXPECT_TRUE(tokenize(repeated(")", 500) + repeated("(", kMaxNesting)).error.isEmpty());
    EXPECT_FALSE(tokenize(repeated(")", 500) + repeated("(", kMaxNesting + 1)).error.isEmpty());
    EXPECT_TRUE(tokenize(repeated("(1)", 5000)).error.isEmpty()); // many, but side by side
}

} // namespace
