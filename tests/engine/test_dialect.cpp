// The T-SQL dialect on the embedded engine: expression meaning, names, dates, refusals, caching.
#include "engine/Engine.h"
#include "engine/EngineInternal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace dudodu::engine;

namespace {

class Dialect : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        m_engine = Engine::create(m_dir.path(), &error);
        ASSERT_TRUE(m_engine) << error.toStdString();
        m_engine->setClock([] { return QDateTime(QDate(2026, 12, 11), QTime(10, 30)); });
        run("insert "
            "VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,SUBJECT_ID,DEPARTMENT,MUST,YEAR,SEMESTER,"
            "S_NAME,CREDIT,HOUR,LAB,status,program_id) "
            "values(115200001,115200001,'A1010001','CS__','必',115,2,"
            "'程式設計',3,3,0,2,NULL)\n"
            "insert "
            "VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,SUBJECT_ID,DEPARTMENT,MUST,YEAR,SEMESTER,"
            "S_NAME,CREDIT,HOUR,LAB,status,program_id) "
            "values(115200002,115200002,'A1010002','CS__','選',115,2,"
            "'資料結構',2.5,2,1,1,7)\n"
            "insert GADEP..RMR_Rent_list(room_id_no,rent_date,rent_time,rent_no) "
            "values(12,'2026/12/10',7,'1152A')\n"
            "insert GADEP..RMR_Rent_list(room_id_no,rent_date,rent_time,rent_no) "
            "values(12,'2026/12/11',7,'1152B')\n"
            "insert GADEP..RMR_Rent_list(room_id_no,rent_date,rent_time,rent_no) "
            "values(12,'2026-12-13',8,'1152C')");
    }

    BatchResult run(const QString& sql) {
        BatchResult r = m_engine->execute(sql);
        EXPECT_TRUE(r.ok()) << sql.toStdString() << "\n→ " << r.error.toStdString();
        return r;
    }

    QVariant scalar(const QString& sql) {
        const BatchResult r = run(sql);
        if (r.results.isEmpty() || r.results.last().rows.isEmpty())
            return QVariant(QStringLiteral("<no row>"));
        return r.results.last().rows.first().first();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Engine> m_engine;
};

struct ScalarCase {
    const char* name;
    const char* sql;
    QVariant expected; // invalid = NULL
};

TEST_F(Dialect, ExpressionsHaveServerMeaning) {
    const ScalarCase cases[] = {
        {"text plus text joins", "select 'ab' + 'cd'", QStringLiteral("abcd")},
        {"numbers add", "select 1 + 2", qint64(3)},
        {"text column plus literal joins",
         "select S_NAME + MUST from VELM_DBASE..SEMESUBJECT where "
         "RSUBJ_SERNO=115200001",
         QStringLiteral("程式設計必")},
        {"integer column plus number adds",
         "select YEAR + 1 from VELM_DBASE..SEMESUBJECT where "
         "RSUBJ_SERNO=115200001",
         qint64(116)},
        {"digits text plus number converts", "select '41' + 1", qint64(42)},
        {"text plus NULL is NULL", "select 'x' + NULL", QVariant()},
        {"column plus NULL column is NULL",
         "select SUBJECT_ID + NOTE from VELM_DBASE..SEMESUBJECT where "
         "RSUBJ_SERNO=115200001",
         QVariant()},
        {"isnull replaces NULL",
         "select isnull(program_id,-1) from VELM_DBASE..SEMESUBJECT where "
         "RSUBJ_SERNO=115200001",
         qint64(-1)},
        {"isnull keeps value",
         "select isnull(program_id,-1) from VELM_DBASE..SEMESUBJECT where "
         "RSUBJ_SERNO=115200002",
         qint64(7)},
        {"convert number to varchar",
         "select convert(varchar(3),YEAR) + '/' + cast(CREDIT as varchar(4)) from "
         "VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115200002",
         QStringLiteral("115/2.5")},
        {"whole credit shows without fraction",
         "select cast(CREDIT as varchar(4)) from VELM_DBASE..SEMESUBJECT "
         "where RSUBJ_SERNO=115200001",
         QStringLiteral("3")},
        {"getdate as yyyy/mm/dd", "select convert(varchar(10), getdate(), 111)",
         QStringLiteral("2026/12/11")},
        {"weekday of a Sunday is 1", "select DatePart(weekday, '2026-12-13')", qint64(1)},
        {"weekday of a stored Sunday is 1",
         "select DatePart(weekday , rent_date) from GADEP..RMR_Rent_list where "
         "rent_no='1152C'",
         qint64(1)},
        {"integer column equals quoted number",
         "select count(*) from VELM_DBASE..SEMESUBJECT where YEAR='115' "
         "and SEMESTER='2'",
         qint64(2)},
        {"simple case compares integer with quoted number",
         "select case status when '1' then '停開' when '2' "
         "then '正常' end from VELM_DBASE..SEMESUBJECT where "
         "RSUBJ_SERNO=115200002",
         QStringLiteral("停開")},
        {"substring",
         "select substring(SUBJECT_ID,1,8) + 'Z' from VELM_DBASE..SEMESUBJECT where "
         "RSUBJ_SERNO=115200001",
         QStringLiteral("A1010001Z")},
        {"ltrim and replace", "select replace(ltrim('  碩士班一般組'),'碩士班一般組','一般組')",
         QStringLiteral("一般組")},
        {"names in any case and brackets",
         "select count(*) from [velm_dbase].[dbo].[semesubject] a join "
         "VELM_Dbase..SEMESUBJECT b on a.[RSUBJ_SERNO]=b.rsubj_serno",
         qint64(2)},
        {"text compares without case",
         "select count(*) from VELM_DBASE..SEMESUBJECT where SUBJECT_ID='a1010001'", qint64(1)},
        {"top with order", "select top 1 S_NAME from VELM_DBASE..SEMESUBJECT order by CREDIT",
         QStringLiteral("資料結構")},
        {"scalar subquery in a condition",
         "if (select count(*) from VELM_DBASE..SEMESUBJECT) > 1 select 'many' "
         "else select 'few'",
         QStringLiteral("many")},
        {"integer division truncates", "select 7 / 2", qint64(3)},
        {"division with a fraction", "select 7.0 / 2", 3.5},
        {"string_agg", "select STRING_AGG(MUST, '/') from (select MUST from VELM_DBASE..SEMESUBJECT) x",
         QStringLiteral("必/選")},
        // CHARINDEX counts from 1; a start below 1 counts as 1; 0 when not found; NULL in, NULL out.
        {"charindex match at position 1", "select charindex('ab', 'abcab')", qint64(1)},
        {"charindex counts characters",
         "select charindex('設計', S_NAME) from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115200001",
         qint64(3)},
        {"charindex ignores case", "select charindex('AB', 'xab')", qint64(2)},
        {"charindex start before a match", "select charindex('ab', 'abcab', 2)", qint64(4)},
        {"charindex start on a match", "select charindex('ab', 'abcab', 4)", qint64(4)},
        {"charindex start after the last match", "select charindex('ab', 'abcab', 5)", qint64(0)},
        {"charindex start 0 counts as 1", "select charindex('ab', 'abcab', 0)", qint64(1)},
        {"charindex negative start counts as 1", "select charindex('ab', 'abcab', -3)", qint64(1)},
        {"charindex not found", "select charindex('z', 'abcab')", qint64(0)},
        {"charindex start past the end", "select charindex('b', 'abcab', 9)", qint64(0)},
        {"charindex of NULL", "select charindex(NULL, 'abcab')", QVariant()},
        {"charindex in a NULL column",
         "select charindex('a', NOTE) from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115200001", QVariant()},
        {"charindex from a NULL start", "select charindex('a', 'abcab', NULL)", QVariant()},
    };
    for (const ScalarCase& c : cases)
        EXPECT_EQ(scalar(QString::fromUtf8(c.sql)), c.expected) << c.name;
}

TEST_F(Dialect, DatesCompareWithTheFormsClientsSend) {
    // Stored dates keep one canonical form whatever form was inserted.
    EXPECT_EQ(scalar("select rent_date from GADEP..RMR_Rent_list where rent_no='1152A'"),
              QVariant(QStringLiteral("2026-12-10 00:00:00.000")));
    const ScalarCase cases[] = {
        {"between convert(...,111) and a slash date",
         "select count(*) from GADEP..RMR_Rent_list where rent_date BETWEEN ( "
         "convert(varchar(10),getdate(),111 ) ) "
         "AND '2026/12/31'",
         qint64(2)},
        {"equals a dash date", "select count(*) from GADEP..RMR_Rent_list where rent_date='2026-12-10'",
         qint64(1)},
        {"compares with a date from another column",
         "select count(*) from GADEP..RMR_Rent_list a where a.rent_date >= (select min(rent_date) from "
         "GADEP..RMR_Rent_list)",
         qint64(3)},
    };
    for (const ScalarCase& c : cases)
        EXPECT_EQ(scalar(QString::fromUtf8(c.sql)), c.expected) << c.name;
    const BatchResult bad =
        m_engine->execute("select count(*) from GADEP..RMR_Rent_list where rent_date='soon'");
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.error.contains("Conversion failed")) << bad.error.toStdString();
}

TEST_F(Dialect, RuntimeFailuresAreErrorsNotNulls) {
    const char* cases[] = {"select 1/0", "select 5 % 0", "select convert(int, 'abc')",
                           "select DatePart(weekday, 'not a date')"};
    for (const char* sql : cases) {
        const BatchResult r = m_engine->execute(QString::fromUtf8(sql));
        EXPECT_FALSE(r.ok()) << sql;
        EXPECT_TRUE(r.results.isEmpty()) << sql;
    }
}

TEST_F(Dialect, ResultColumnsAreNamedAsTheStatementSpellsThem) {
    const BatchResult r =
        run("select a.year, S_NAME as 名稱, case DatePart(weekday , '2026-12-14')-1 when 0 then 7 else "
            "DatePart(weekday , '2026-12-14')-1 end as 星期, isnull(FromYear,0) as FromYear, count(*) "
            "from VELM_DBASE..SEMESUBJECT a where RSUBJ_SERNO=115200001 group by a.year, S_NAME, FromYear");
    ASSERT_EQ(r.results.size(), 1);
    EXPECT_EQ(r.results[0].columns, QStringList({"year", "名稱", "星期", "FromYear", ""}));
    ASSERT_EQ(r.results[0].rows.size(), 1);
    EXPECT_EQ(r.results[0].rows[0].value(2), QVariant(qint64(1))); // Monday
    EXPECT_EQ(r.results[0].types.value(0), ColumnType::Integer);
}

TEST_F(Dialect, TextWithQuotesRoundTrips) {
    run("update VELM_DBASE..SEMESUBJECT set NOTE='O''Brien''s ''quoted'' note' where RSUBJ_SERNO=115200001");
    EXPECT_EQ(scalar("select NOTE from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115200001"),
              QVariant(QStringLiteral("O'Brien's 'quoted' note")));
}

TEST_F(Dialect, UnsupportedConstructsAreRefusedByNameAndNothingRuns) {
    struct Refusal {
        const char* sql;
        const char* named;
    };
    const Refusal cases[] = {
        {"while 1=1 select 1", "WHILE"},
        {"select dbo.no_such_function(1)", "no_such_function"},
        {"select * into #t from VELM_DBASE..SEMESUBJECT", "INTO"},
        {"select top 10 percent * from VELM_DBASE..SEMESUBJECT", "PERCENT"},
        {"exec VELM_DBASE..no_such_proc 1", "no_such_proc"},
        {"select @undeclared", "@undeclared"},
        {"select 'unterminated", "Unclosed quotation mark"},
        {"select 1 from VELM_DBASE..NO_SUCH_TABLE", "NO_SUCH_TABLE"},
        // Not read as the text 'NO_SUCH_COLUMN' on every row.
        {"select NO_SUCH_COLUMN from VELM_DBASE..SEMESUBJECT", "Invalid column name 'NO_SUCH_COLUMN'"},
        {"select [NO_SUCH_COLUMN] from VELM_DBASE..SEMESUBJECT", "Invalid column name 'NO_SUCH_COLUMN'"},
    };
    for (const Refusal& c : cases) {
        // The refused statement follows a valid delete: the delete must not run either.
        const BatchResult r =
            m_engine->execute(QStringLiteral("delete VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115200001\n") +
                              QString::fromUtf8(c.sql));
        EXPECT_FALSE(r.ok()) << c.sql;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.named))) << c.sql << " → " << r.error.toStdString();
        EXPECT_EQ(scalar("select count(*) from VELM_DBASE..SEMESUBJECT"), QVariant(qint64(2))) << c.sql;
    }
}

TEST_F(Dialect, SameShapeReusesTheTranslationWithItsOwnValues) {
    const int before = m_engine->cachedTranslations();
    EXPECT_EQ(scalar("select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115200001"),
              QVariant(QStringLiteral("程式設計")));
    EXPECT_EQ(scalar("select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115200002"),
              QVariant(QStringLiteral("資料結構")));
    EXPECT_EQ(m_engine->cachedTranslations(), before + 1);
    // A length is part of the statement's shape, not a value: each keeps its own meaning.
    EXPECT_EQ(scalar("select convert(varchar(2), 'abcdef')"), QVariant(QStringLiteral("ab")));
    EXPECT_EQ(scalar("select convert(varchar(4), 'abcdef')"), QVariant(QStringLiteral("abcd")));
}

// Statements of one shape but for a literal the translation depends on: each keeps its own
// meaning, whichever of them ran (and was cached) before it.
TEST_F(Dialect, LiteralsThatShapeTheTranslationAreNotSharedBetweenStatements) {
    struct ShapeCase {
        const char* sql;
        const char* column; // the first column's name
        int rows;
        QVariant first; // the first row's first value
    };
    const char* subjects = " from VELM_DBASE..SEMESUBJECT ";
    const QString top1 = QStringLiteral("select top 1 S_NAME%1order by RSUBJ_SERNO").arg(subjects);
    const QString top2 = QStringLiteral("select top 2 S_NAME%1order by RSUBJ_SERNO").arg(subjects);
    const ShapeCase cases[] = {
        {"select 7.0 / 2", "", 1, 3.5},
        {"select 7 / 2", "", 1, qint64(3)},
        {"select 7e0 / 2", "", 1, 3.5},
        {"select 1 + 2", "", 1, qint64(3)},
        {"select '1' + '2'", "", 1, QStringLiteral("12")},
        {"select N'1' + '2'", "", 1, QStringLiteral("12")},
        {"select N'程' + N'式'", "", 1, QStringLiteral("程式")},
        {"select 1 as 'first'", "first", 1, qint64(1)},
        {"select 1 as 'second'", "second", 1, qint64(1)},
        {"select 1 'third'", "third", 1, qint64(1)},
        {"select 1 'fourth'", "fourth", 1, qint64(1)},
        {"select 'fifth' = 1", "fifth", 1, qint64(1)},
        {"select 'sixth' = 1", "sixth", 1, qint64(1)},
        {"select S_NAME from VELM_DBASE..SEMESUBJECT where SUBJECT_ID like 'A101%' order by 1", "S_NAME", 2,
         QStringLiteral("程式設計")},
        {"select S_NAME from VELM_DBASE..SEMESUBJECT where SUBJECT_ID like '%2' order by 1", "S_NAME", 1,
         QStringLiteral("資料結構")},
        {"select S_NAME from VELM_DBASE..SEMESUBJECT where SUBJECT_ID like 'A1010001' order by 1", "S_NAME",
         1, QStringLiteral("程式設計")},
        {"select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO in (115200002) order by 1", "S_NAME",
         1, QStringLiteral("資料結構")},
        {"select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO in (115200002, 115200001) order by 1",
         "S_NAME", 2, QStringLiteral("程式設計")},
        {"select S_NAME, CREDIT from VELM_DBASE..SEMESUBJECT order by 1", "S_NAME", 2,
         QStringLiteral("程式設計")},
        {"select S_NAME, CREDIT from VELM_DBASE..SEMESUBJECT order by 2", "S_NAME", 2,
         QStringLiteral("資料結構")},
        {"select convert(varchar(2), 'abcdef')", "", 1, QStringLiteral("ab")},
        {"select convert(varchar(4), 'abcdef')", "", 1, QStringLiteral("abcd")},
        // Literals are bound from the batch text: doubled quotes undoubled, long numbers whole.
        {"select 'it''s' + 'x'", "", 1, QStringLiteral("it'sx")},
        {"select 'ab' + ''''", "", 1, QStringLiteral("ab'")},
        {"select '' + N'程''式'", "", 1, QStringLiteral("程'式")},
        {"select 123456789012345678 + 1", "", 1, qint64(123456789012345679)},
        {"select 9223372036854775807 - 1", "", 1, qint64(9223372036854775806)},
        {"select 92233720368547758070 / 10", "", 1, 9223372036854775807.0},
    };
    // Twice over: the second time every shape has been cached by a statement before it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ShapeCase& c : cases) {
            SCOPED_TRACE(c.sql);
            const BatchResult r = run(QString::fromUtf8(c.sql));
            ASSERT_EQ(r.results.size(), 1);
            if (*c.column) {
                EXPECT_EQ(r.results[0].columns.value(0), QString::fromUtf8(c.column));
            }
            ASSERT_EQ(r.results[0].rows.size(), c.rows);
            EXPECT_EQ(r.results[0].rows[0][0], c.first);
        }
        for (const auto& [sql, rows] : {std::pair{top1, 1}, {top2, 2}, {top1, 1}})
            EXPECT_EQ(run(sql).results.value(0).rows.size(), rows) << sql.toStdString();
    }
}

// A million distinct shapes through the cache at its default limit: it never keeps more than the
// limit, and the memory of the process stays where it was once the cache had filled.
TEST_F(Dialect, AMillionDistinctShapesLeaveTheMemoryBounded) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer makes each statement slower, and holds freed memory back for a while: the
    // resident memory says nothing there (its leak check does instead).
    constexpr int kShapes = 100'000;
    constexpr bool kResidentMemoryTells = false;
#else
    constexpr int kShapes = 1'000'000;
    constexpr bool kResidentMemoryTells = true;
#endif
    const auto residentKiB = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return qint64(-1);
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return qint64(-1);
    };
    qint64 filled = 0;
    int largest = 0;
    for (int i = 0; i < kShapes; ++i) {
        const BatchResult r = m_engine->execute(QStringLiteral("select %1 as c%1").arg(i));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        largest = std::max(largest, m_engine->cachedTranslations());
        if (i == 2 * Engine::kDefaultTranslationCacheLimit) filled = residentKiB();
    }
    EXPECT_EQ(largest, Engine::kDefaultTranslationCacheLimit);
    if (kResidentMemoryTells) {
        ASSERT_GT(filled, 0);
        EXPECT_LT(residentKiB() - filled, 16 * 1024) << "KiB grown after the cache had filled";
    }
}

// A cached statement that SQLite prepares anew after another connection changed the table names
// the columns the table has now.
TEST_F(Dialect, CachedStatementDescribesItsColumnsAgainAfterTheSchemaChanged) {
    const QString sql = QStringLiteral("select * from GADEP..RMR_Rent_list where rent_no = '1152A'");
    const QStringList before = run(sql).results.value(0).columns;
    ASSERT_FALSE(before.isEmpty());
    {
        QString error;
        std::unique_ptr<Engine> other = Engine::open(m_dir.path(), &error);
        ASSERT_TRUE(other) << error.toStdString();
        ASSERT_EQ(sqlite3_exec(RawHandle(*other), "alter table GADEP.RMR_Rent_list add column note text",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    const BatchResult after = run(sql);
    ASSERT_EQ(after.results.size(), 1);
    EXPECT_EQ(after.results[0].columns, before + QStringList{QStringLiteral("note")});
    ASSERT_EQ(after.results[0].rows.size(), 1);
    EXPECT_EQ(after.results[0].rows[0].size(), before.size() + 1);
    EXPECT_EQ(after.results[0].types.size(), before.size() + 1);
}

// The cache keeps the shapes used last, never more than its limit however many pass through it,
// and a batch too large to keep runs without being kept.
TEST_F(Dialect, TranslationCacheKeepsTheShapesUsedLastWithinItsBounds) {
    m_engine->setTranslationCacheLimit(20);
    const QString often =
        QStringLiteral("select S_NAME from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115200001");
    const qint64 before = m_engine->translations();
    constexpr int kShapes = 3000;
    int largest = 0;
    for (int i = 0; i < kShapes; ++i) {
        EXPECT_EQ(scalar(QStringLiteral("select %1 as c%1").arg(i)), QVariant(qint64(i)));
        if (i % 10 == 0) {
            EXPECT_EQ(scalar(often), QVariant(QStringLiteral("程式設計")));
        }
        largest = std::max(largest, m_engine->cachedTranslations());
    }
    EXPECT_EQ(largest, 20);
    // Each distinct shape was translated once, the one used all along only the first time.
    EXPECT_EQ(m_engine->translations() - before, kShapes + 1);

    const int kept = m_engine->cachedTranslations();
    const QString huge = QStringLiteral("select 1 /*") + QString(5'000'000, u'x') + QStringLiteral("*/");
    EXPECT_EQ(scalar(huge), QVariant(qint64(1)));
    EXPECT_EQ(scalar(huge), QVariant(qint64(1)));
    EXPECT_EQ(m_engine->cachedTranslations(), kept);

    // Off: every batch is translated again, and nothing is kept.
    m_engine->setTranslationCacheLimit(0);
    const qint64 offFrom = m_engine->translations();
    EXPECT_EQ(scalar(often), QVariant(QStringLiteral("程式設計")));
    EXPECT_EQ(scalar(often), QVariant(QStringLiteral("程式設計")));
    EXPECT_EQ(m_engine->translations() - offFrom, 2);
    EXPECT_EQ(m_engine->cachedTranslations(), 0);
}

} // namespace

// Opening folders that do not hold a database fails with a clear message.
TEST(EngineOpen, MissingOrCorruptFolderGivesClearError) {
    QString error;
    EXPECT_EQ(Engine::open(QStringLiteral("/nonexistent/dudodu"), &error), nullptr);
    EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();

    QTemporaryDir dir;
    error.clear();
    EXPECT_EQ(Engine::open(dir.path(), &error), nullptr);
    EXPECT_TRUE(error.contains("missing")) << error.toStdString();

    ASSERT_TRUE(Engine::create(dir.path(), &error)) << error.toStdString();
    {
        QFile f(QDir(dir.path()).filePath(Engine::fileName(QStringLiteral("GADEP"))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, 'x'));
    }
    QFile::remove(QDir(dir.path()).filePath(Engine::fileName(QStringLiteral("GADEP")) + "-wal"));
    QFile::remove(QDir(dir.path()).filePath(Engine::fileName(QStringLiteral("GADEP")) + "-shm"));
    error.clear();
    EXPECT_EQ(Engine::open(dir.path(), &error), nullptr);
    EXPECT_TRUE(error.contains("GADEP")) << error.toStdString();

    error.clear();
    EXPECT_EQ(Engine::create(dir.path(), &error), nullptr);
    EXPECT_TRUE(error.contains("already holds")) << error.toStdString();
}
