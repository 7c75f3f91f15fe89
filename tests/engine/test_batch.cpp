// Batch semantics: transactions, error blocks, statements that fail without one, variables.
#include "engine/Engine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

using namespace dudodu::engine;

namespace {

// Each test gets its own engine, created over an empty temporary folder, with one teacher row
// already in it: group 1, teacher number 101, seq 1, name 甲. The tests rely on that row in two
// ways: insertTeacher(1, 1, ...) collides with it on the key, and names() always starts with 甲
// unless a batch deletes it.
class Batch : public ::testing::Test {
  protected:
    void SetUp() override {
        QString error;
        // The ASSERTs in SetUp stop the test before its body when creation or the seed insert
        // fails, so the test bodies can assume both worked.
        m_engine = Engine::create(m_dir.path(), &error);
        ASSERT_TRUE(m_engine) << error.toStdString();
        ASSERT_TRUE(m_engine->execute(insertTeacher(1, 1, "甲")).ok());
    }

    // The teacher number is 100 + seq, so insertTeacher(1, 1, "x") sends values(1,101,'x',1), the
    // same key as the seed row. The name is placed between the quotes exactly as given.
    static QString insertTeacher(int group, int seq, const char* name) {
        return QStringLiteral("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) "
                              "values(%1,%2,'%3',%4)")
            .arg(group)
            .arg(100 + seq)
            .arg(QString::fromUtf8(name))
            .arg(seq);
    }

    // Builds the check the client puts after each write: when @@error is not zero it raises a
    // severity-16 error, rolls back and returns. The key goes in brackets so a test can tell which
    // block fired; errorBlock("K2") raises "[K2]無法新增教師資料。".
    static QString errorBlock(const char* key) {
        return QStringLiteral("if @@error<>0\nbegin\n   raiserror ('[%1]無法新增教師資料。', 16, 1)\n   "
                              "rollback\n   return\nend")
            .arg(QString::fromUtf8(key));
    }

    // Returns every teacher name ordered by group, then seq. EXPECT is used rather than ASSERT
    // because an ASSERT cannot be used in a function that returns a value.
    QStringList names() {
        const BatchResult r =
            m_engine->execute("select TCHER_NAME from VELM_DBASE..SEMETEACHER order by SUBJECT_GROUP, seq");
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        QStringList out;
        // value(0) yields an empty result when the batch returned no result set, so the loop then
        // runs zero times and the list stays empty.
        for (const QVariantList& row : r.results.value(0).rows)
            out << row[0].toString();
        return out;
    }

    // m_dir is declared before m_engine, so the engine is destroyed first and the folder is
    // removed only after the engine is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<Engine> m_engine;
};

// Trace: 乙 goes in, the duplicate of the seed fails, and the K2 block raises its text, rolls back
// 乙 and returns before 丙 and the commit. Only the seed row is left.
TEST_F(Batch, ErrorBlockRollsBackTheWholeBatchAndReportsItsText) {
    const QString batch =
        QStringList{"begin transaction",         insertTeacher(2, 1, "乙"), errorBlock("K1"),
                    insertTeacher(1, 1, "重複"), errorBlock("K2"), // duplicate key: the block fires
                    insertTeacher(3, 1, "丙"),   errorBlock("K3"),          "commit transaction"}
            .join('\n');
    const BatchResult r = m_engine->execute(batch);
    EXPECT_EQ(r.error, QStringLiteral("[K2]無法新增教師資料。"));
    EXPECT_EQ(names(), QStringList({"甲"}));
}

// With no check after the failing insert, the batch goes on and the commit keeps 乙 and 丙. The one
// failure still appears in errors.
TEST_F(Batch, FailingStatementWithoutErrorBlockLetsTheRestCommit) {
    const QString batch = QStringList{"begin transaction", insertTeacher(2, 1, "乙"),
                                      insertTeacher(1, 1, "重複"), // fails, no error block follows
                                      insertTeacher(3, 1, "丙"), "commit transaction"}
                              .join('\n');
    const BatchResult r = m_engine->execute(batch);
    EXPECT_FALSE(r.ok()); // the failure is still reported
    EXPECT_EQ(r.errors.size(), 1);
    EXPECT_EQ(names(), QStringList({"甲", "乙", "丙"}));
}

// Without a transaction each statement stands alone: 乙 is kept, the duplicate fails, and raiserror
// plus return stop the batch before 丙.
TEST_F(Batch, FailureOutsideATransactionKeepsWhatRanBefore) {
    const QString batch = QStringList{insertTeacher(2, 1, "乙"), insertTeacher(1, 1, "重複"),
                                      "raiserror('stop here', 16, 1)", "return", insertTeacher(3, 1, "丙")}
                              .join('\n');
    const BatchResult r = m_engine->execute(batch);
    EXPECT_EQ(r.error, QStringLiteral("stop here"));
    EXPECT_EQ(names(), QStringList({"甲", "乙"}));
}

// Trace: @g=1 and @name=甲 come from the seed. The update matches no row, so @@rowcount is 0 and
// the batch inserts group 2 with the name 甲二. Group 1 exists, so the seed is deleted. It is then
// gone, so the final select returns 1 and 甲.
TEST_F(Batch, RowcountVariablesAndExistsDriveTheFlow) {
    // The shape of the subject-code change and the class separation batches.
    const QString batch =
        QStringList{
            "declare @g int, @name varchar(20)",
            "select @g=SUBJECT_GROUP, @name=TCHER_NAME from VELM_DBASE..SEMETEACHER where TCHER_NO=101",
            "begin transaction",
            "update VELM_DBASE..SEMETEACHER set TCHER_NAME='改' where SUBJECT_GROUP=99",
            "if @@rowcount=0",
            "begin",
            "  insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(@g + 1, 102, "
            "@name + '二', 1)",
            "end",
            "if exists (select SUBJECT_GROUP from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=@g)",
            "  delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=@g",
            "else",
            "  insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(50, 0, 'wrong "
            "branch', 1)",
            "if not exists (select * from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=@g) select @g as g, "
            "@name as name",
            "commit transaction"}
            .join('\n');
    const BatchResult r = m_engine->execute(batch);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(names(), QStringList({"甲二"}));
    // The ASSERT makes sure results[0] exists before it is read.
    ASSERT_EQ(r.results.size(), 1);
    EXPECT_EQ(r.results[0].columns, QStringList({"g", "name"}));
    EXPECT_EQ(r.results[0].rows, (QList<QVariantList>{{qint64(1), QStringLiteral("甲")}}));
}

// The batch ends without a commit, so the insert of 乙 is undone and the batch is reported as
// failed.
TEST_F(Batch, TransactionLeftOpenIsRolledBack) {
    const BatchResult r = m_engine->execute("begin transaction\n" + insertTeacher(2, 1, "乙"));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(names(), QStringList({"甲"}));
    // The connection is usable afterwards: no transaction is left behind.
    EXPECT_TRUE(
        m_engine->execute("begin transaction\n" + insertTeacher(2, 1, "乙") + "\ncommit transaction").ok());
    EXPECT_EQ(names(), QStringList({"甲", "乙"}));
}

// An offering's names and note longer than their columns are refused, also when a client other than
// the editor (which caps its boxes) sends them.
TEST_F(Batch, OfferingTextsLongerThanTheirColumnsAreRefused) {
    const auto insert = [this](int serial, int nameLength, int englishLength, int noteLength) {
        return m_engine->execute(
            QStringLiteral(
                "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,SUBJECT_ID,DEPARTMENT,YEAR,"
                "SEMESTER,S_NAME,E_NAME,NOTE) values(%1,%1,'CS__1001A','CS__',115,2,'%2','%3','%4')")
                .arg(serial)
                .arg(QString(nameLength, QChar(0x8AB2)), QString(englishLength, 'e'),
                     QString(noteLength, 'n')));
    };
    // The lengths 50, 150 and 100 are the largest that pass.
    EXPECT_TRUE(insert(1, 50, 150, 100).ok());
    // Each tuple goes one over exactly one limit. Serial 2 is used so that a key clash with serial
    // 1 cannot be what makes it fail.
    for (const auto& [name, english, note] : {std::tuple{51, 1, 1}, {1, 151, 1}, {1, 1, 101}}) {
        const BatchResult r = insert(2, name, english, note);
        EXPECT_FALSE(r.ok()) << name << " " << english << " " << note;
    }
    // A count of 1 shows that none of the refused inserts left a row.
    EXPECT_EQ(m_engine->execute("select count(*) from VELM_DBASE..SEMESUBJECT")
                  .results.value(0)
                  .rows.value(0)
                  .value(0),
              1);
}

// The text values convert: '7' becomes 7, '' becomes 0 and ' 2 ' becomes 2, as the select below
// checks. 'abc' cannot convert and fails with "Conversion failed".
TEST_F(Batch, TextAssignedToIntegerColumnConvertsOrFails) {
    EXPECT_TRUE(m_engine
                    ->execute("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) "
                              "values('7', '', 'x', ' 2 ')")
                    .ok());
    const BatchResult r =
        m_engine->execute("select TCHER_NO, seq from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=7");
    // The ASSERT guards the indexing of rows[0] on the next line.
    ASSERT_EQ(r.results.value(0).rows.size(), 1);
    EXPECT_EQ(r.results[0].rows[0], (QVariantList{qint64(0), qint64(2)}));
    const BatchResult bad =
        m_engine->execute("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) "
                          "values(8, 'abc', 'x', 1)");
    EXPECT_TRUE(bad.error.contains("Conversion failed")) << bad.error.toStdString();
}

} // namespace
