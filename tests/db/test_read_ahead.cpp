// Reads sent ahead: which batches may travel ahead, that each reply reaches the statement it
// belongs to, and that nothing kept outlives its read-ahead or survives a write.
#include "FakeConnection.h"
#include "base/Errors.h"
#include "db/DataSet.h"
#include "db/ReadAhead.h"
#include "db/RecordingConnection.h"

#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::TFakeConnection;

TEST(ReadAheadTest, OnlyPlainReadsMayBeSentAhead) {
    struct Case {
        const char* batch;
        bool read;
    };
    const Case cases[] = {
        {"select a from T where b=1 order by a", true},
        {"  \n SELECT a FROM T", true},
        {"select a from T where name='update; delete'", true}, // words inside a literal count for nothing
        {"select [set] from T", true},
        {"select a from T where n='it''s'", true},
        {"update T set a=1", false},
        {"select a from T\nupdate T set a=1", false},
        {"select a into #t from T", false},
        {"select a from T; delete T", false},
        {"declare @n int\nselect @n=count(*) from T", false},
        {"exec velm_role_query 'x'", false},
        {"select a from T -- comment", false},
        {"with x as (select 1 a) select a from x", false},
        {"insert T(a) select a from U", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPlainRead(QString::fromUtf8(c.batch)), c.read) << c.batch;
}

// A connection whose every reply names the batch it answers and a running number.
struct Numbered {
    Numbered() {
        fake.activate();
        fake.reply = [this](const QString& batch) {
            TBatchReply reply;
            TResultTable table;
            table.fieldNames = {QStringLiteral("batch"), QStringLiteral("n")};
            table.rows.append({batch, ++count});
            reply.results.append(table);
            if (batch.contains(QLatin1String("fails"))) reply.error = QStringLiteral("server says no");
            return reply;
        };
    }
    // What run() hands back for batch: "batch#n".
    QString run(const QString& batch) {
        const TBatchReply reply = fake.run(batch);
        if (!reply.ok()) return QStringLiteral("error: ") + reply.error;
        const QVariantList row = reply.results.value(0).rows.value(0);
        return row.value(0).toString() + u'#' + row.value(1).toString();
    }
    TFakeConnection fake;
    int count = 0;
};

TEST(ReadAheadTest, EachReplyReachesItsStatementOnceAndInTheOrderSent) {
    Numbered c;
    const QString a = QStringLiteral("select a from T"), b = QStringLiteral("select b from T");
    {
        TReadAhead ahead(c.fake);
        ahead.send({a, b, a, QStringLiteral("select fails from T")});
        ASSERT_EQ(c.fake.batches, QStringList({a, b, a, QStringLiteral("select fails from T")}));
        // The same text twice: its replies in the order they were sent.
        EXPECT_EQ(c.run(b), QStringLiteral("select b from T#2"));
        EXPECT_EQ(c.run(a), QStringLiteral("select a from T#1"));
        EXPECT_EQ(c.run(a), QStringLiteral("select a from T#3"));
        // An error travels like a reply: the statement asking for it gets it, as if sent now.
        EXPECT_EQ(c.run(QStringLiteral("select fails from T")), QStringLiteral("error: server says no"));
        EXPECT_EQ(c.fake.batches.size(), 4) << "nothing was sent again";
        // Used up: the next one goes to the server.
        EXPECT_EQ(c.run(a), QStringLiteral("select a from T#5"));
        EXPECT_EQ(ahead.served(), 4);
        EXPECT_EQ(ahead.missed(), 1);
    }
    EXPECT_EQ(c.fake.batches.size(), 5);
}

TEST(ReadAheadTest, NothingKeptOutlivesTheReadAhead) {
    Numbered c;
    const QString a = QStringLiteral("select a from T");
    {
        TReadAhead ahead(c.fake);
        ahead.send({a});
        EXPECT_EQ(ahead.unused(), 1);
    }
    EXPECT_EQ(c.run(a), QStringLiteral("select a from T#2"));
}

TEST(ReadAheadTest, AWriteBetweenDropsWhatWasReadBeforeIt) {
    Numbered c;
    const QString a = QStringLiteral("select a from T"), b = QStringLiteral("select b from T");
    TReadAhead outer(c.fake);
    outer.send({b});
    TReadAhead ahead(c.fake);
    ahead.send({a, QStringLiteral("update T set a=1"), b});
    // The write was not sent ahead.
    EXPECT_EQ(c.fake.batches, QStringList({b, a, b}));
    // A read that was not sent ahead goes out and keeps what was.
    EXPECT_EQ(c.run(QStringLiteral("select c from T")), QStringLiteral("select c from T#4"));
    EXPECT_EQ(c.run(a), QStringLiteral("select a from T#2"));
    // A write goes out and everything read before it is read again after it, the outer ones too.
    c.run(QStringLiteral("update T set a=1"));
    EXPECT_EQ(c.run(b), QStringLiteral("select b from T#6"));
    EXPECT_EQ(ahead.unused() + outer.unused(), 0);
}

TEST(ReadAheadTest, TurnedOffEverythingGoesOneByOne) {
    Numbered c;
    c.fake.setReadAheadEnabled(false);
    TReadAhead ahead(c.fake);
    ahead.send({QStringLiteral("select a from T")});
    EXPECT_TRUE(c.fake.batches.isEmpty());
    EXPECT_EQ(c.run(QStringLiteral("select a from T")), QStringLiteral("select a from T#1"));
}

TEST(ReadAheadTest, APlanNotesWhatWouldBeSentAndSendsNothing) {
    Numbered c;
    TQueryDataSet query(c.fake, QStringLiteral("q"));
    QStringList noted;
    {
        const TReadPlan plan(c.fake);
        query.openSQL(QStringLiteral("select a from T"));
        EXPECT_EQ(query.recordCount(), 0) << "answered with no rows";
        query.setSQL(QStringLiteral("update T set a=1"));
        query.execSQL();
        noted = plan.statements();
    }
    EXPECT_EQ(noted, QStringList({QStringLiteral("select a from T"), QStringLiteral("update T set a=1")}));
    EXPECT_TRUE(c.fake.batches.isEmpty());
    query.openSQL(QStringLiteral("select a from T"));
    EXPECT_EQ(query.recordCount(), 1);
}

// Code that sends its own burst, run under a plan to learn its reads, must not reach the server then:
// the plan notes the burst's reads (not its writes) in their place among the others.
TEST(ReadAheadTest, ABurstSentWhileAPlanLearnsIsNotedAndNotSent) {
    Numbered c;
    QStringList noted;
    {
        const TReadPlan plan(c.fake);
        c.run(QStringLiteral("select a from T"));
        TReadAhead inner(c.fake);
        inner.send({QStringLiteral("select b from T"), QStringLiteral("update T set a=1"),
                    QStringLiteral("select c from T")});
        c.run(QStringLiteral("select b from T"));
        noted = plan.statements();
    }
    EXPECT_EQ(noted, QStringList({QStringLiteral("select a from T"), QStringLiteral("select b from T"),
                                  QStringLiteral("select c from T"), QStringLiteral("select b from T")}));
    EXPECT_TRUE(c.fake.batches.isEmpty());
}

TEST(ReadAheadTest, TheRecordingConnectionRecordsABurstInOrderAndFailsWhatItIsToldTo) {
    auto inner = std::make_unique<TFakeConnection>();
    inner->activate();
    TFakeConnection* fake = inner.get();
    TRecordingConnection recording(std::move(inner));
    recording.failBatchesContaining(QStringLiteral("b from"), QStringLiteral("made to fail"));
    const QStringList burst = {QStringLiteral("select a from T"), QStringLiteral("select b from T"),
                               QStringLiteral("select c from T")};
    const QList<TBatchReply> replies = recording.executeBurst(burst);
    EXPECT_EQ(recording.batches(), burst);
    EXPECT_EQ(fake->batches, QStringList({burst[0], burst[2]}));
    ASSERT_EQ(replies.size(), 3);
    EXPECT_TRUE(replies[0].ok());
    EXPECT_EQ(replies[1].error, QStringLiteral("made to fail"));
    EXPECT_TRUE(replies[2].ok());
}

} // namespace
} // namespace dudodu
