/*
 * Checks query datasets against a fake connection, and in-memory datasets built by hand or copied
 * from a query. Each fixture test installs one canned reply with answer() and opens the dataset
 * named query1. It then reads the cursor state, field values and the text of any TDBError, and the
 * connection's batches list shows what was sent. SetUp activates the connection before any test
 * opens a dataset. The memory-dataset tests build their own connection or use none.
 */
#include "db/FakeConnection.h"

#include "base/Errors.h"
#include "db/DataSet.h"
#include "model/StringList.h"

#include <functional>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::errorReply;
using test::rowsReply;
using test::TFakeConnection;

class DataSetTest : public ::testing::Test {
  protected:
    void SetUp() override { connection.activate(); }
    // Every batch sent, whatever its text, gets this same reply, copied into the lambda. A test
    // that opens twice sees the same rows both times.
    void answer(TBatchReply reply) {
        connection.reply = [reply](const QString&) { return reply; };
    }
    TFakeConnection connection;
    // The loop guard's error text must contain the name query1.
    TQueryDataSet query{connection, QStringLiteral("query1")};
};

TEST_F(DataSetTest, NullReadsAsEmptyTextOrZero) {
    // A null in a column of each declared type (text, float, integer) must read alike: null, empty
    // text, 0 and 0.0.
    answer(rowsReply({"NAME", "CREDIT", "LIMIT"}, {{QVariant(), QVariant(), QVariant()}},
                     {TFieldType::String, TFieldType::Float, TFieldType::Integer}));
    query.open();
    for (const char* name : {"NAME", "CREDIT", "LIMIT"}) {
        SCOPED_TRACE(name);
        const TField field = query.fieldByName(QLatin1String(name));
        EXPECT_TRUE(field.isNull());
        EXPECT_EQ(field.asString(), QString());
        EXPECT_EQ(field.asInteger(), 0);
        EXPECT_EQ(field.asFloat(), 0.0);
    }
}

TEST_F(DataSetTest, RecordCountAndForwardIterationRightAfterOpen) {
    answer(rowsReply({"ID"}, {{qint64(1)}, {qint64(2)}, {qint64(3)}}));
    query.open();
    // The row count is known as soon as the dataset opens, before any next().
    EXPECT_EQ(query.recordCount(), 3);
    QList<int> seen;
    for (; !query.eof(); query.next())
        seen.append(query.field(0).asInteger());
    EXPECT_EQ(seen, (QList<int>{1, 2, 3}));
    // Past the end the cursor stays on the last row.
    EXPECT_EQ(query.field(0).asInteger(), 3);
    // first() rewinds and clears eof, so the same dataset can be walked again without reopening
    // it.
    query.first();
    EXPECT_FALSE(query.eof());
    EXPECT_EQ(query.field(0).asInteger(), 1);
}

TEST_F(DataSetTest, EmptyResultIsAtEndAndReadsNull) {
    // The result has a column but no rows: the dataset is open and already at eof, and reading a
    // known column gives null rather than raising.
    answer(rowsReply({"ident"}, {}));
    query.open();
    EXPECT_TRUE(query.active());
    EXPECT_EQ(query.recordCount(), 0);
    EXPECT_TRUE(query.eof());
    EXPECT_EQ(query.fieldByName("ident").asInteger(), 0); // "no row gives 0"
}

TEST_F(DataSetTest, CloseIsSafeWhenNotOpenAndClosedDatasetRefusesReads) {
    // close() on a dataset never opened, and a second close, both do nothing; only reading a field
    // of the closed dataset raises.
    EXPECT_NO_THROW(query.close());
    EXPECT_NO_THROW(query.close());
    EXPECT_FALSE(query.active());
    EXPECT_THROW(query.field(0), TDBError);
}

TEST_F(DataSetTest, ServerErrorRaisesWithTheServersTextAndLeavesTheDatasetClosed) {
    const QString text = QStringLiteral("[SUBJ-01] 無法新增開課資料");
    answer(errorReply(text));
    // answer() returns the error for any batch, so the SQL set here does not choose the reply.
    // open and execSQL both meet the same error and must carry the server's text unchanged.
    query.setSQL(QStringLiteral("raiserror('x',16,1)"));
    try {
        query.open();
        FAIL() << "open did not raise";
    } catch (const TDBError& error) {
        EXPECT_EQ(error.message(), text);
    }
    // A failed open leaves the dataset inactive.
    EXPECT_FALSE(query.active());
    try {
        query.execSQL();
        FAIL() << "execSQL did not raise";
    } catch (const TDBError& error) {
        EXPECT_EQ(error.message(), text);
    }
}

TEST_F(DataSetTest, LinesAreJoinedIntoOneBatchAndChangingThemCloses) {
    answer(rowsReply({"A"}, {{qint64(1)}}));
    query.clearSQL();
    query.addSQL(QStringLiteral("select 1 as A"));
    query.addSQL(QStringLiteral("where 1=1"));
    query.open();
    ASSERT_EQ(connection.batches.size(), 1);
    // The added lines reach the server as one batch joined by a newline, with no trailing newline.
    EXPECT_EQ(connection.batches.first(), QStringLiteral("select 1 as A\nwhere 1=1"));
    // Changing the SQL of an open dataset closes it.
    query.clearSQL();
    EXPECT_FALSE(query.active());
}

TEST_F(DataSetTest, FieldsByNameIgnoreCaseAndUnknownNamesRaise) {
    answer(rowsReply({"ITEM_VALUE", "sphere_id"}, {{QStringLiteral("4.197"), qint64(7)}}));
    query.open();
    EXPECT_EQ(query.fieldByName("item_value").asString(), QStringLiteral("4.197"));
    EXPECT_EQ(query.fieldByName("SPHERE_ID").asInteger(), 7);
    // Lookup ignores case, but name() keeps the case the reply gave.
    EXPECT_EQ(query.field(1).name(), QStringLiteral("sphere_id"));
    EXPECT_THROW(query.fieldByName("missing"), TDBError);
    // With two columns, index 2 is one past the end and raises just as an unknown name does.
    EXPECT_THROW(query.field(2), TDBError);
}

TEST_F(DataSetTest, ValuesConvertBetweenKinds) {
    struct Case {
        QVariant value;
        QString text;
        bool numeric;
        int integer;
        double real;
    };
    // Traced: 2.5 reads as integer 3 and 0.1 as 0, so asInteger rounds rather than truncates. 3.0
    // and 1000000.0 print with no decimal part or exponent, and text with spaces around a number
    // still converts. Text that is not a number prints as itself, but both numeric reads of it
    // raise.
    const Case cases[] = {
        {qint64(42), "42", true, 42, 42.0},
        {3.0, "3", true, 3, 3.0},
        {2.5, "2.5", true, 3, 2.5},
        {0.1, "0.1", true, 0, 0.1},
        {1000000.0, "1000000", true, 1000000, 1000000.0},
        {QStringLiteral(" 12 "), " 12 ", true, 12, 12.0},
        {QStringLiteral("2012-09-01 00:00:00.000"), "2012-09-01 00:00:00.000", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // TFieldType::Unknown leaves the conversion to the kind of the value alone.
        const TField field(QStringLiteral("F"), TFieldType::Unknown, c.value);
        EXPECT_EQ(field.asString(), c.text);
        if (!c.numeric) {
            EXPECT_THROW(field.asInteger(), TDBError);
            EXPECT_THROW(field.asFloat(), TDBError);
            continue;
        }
        EXPECT_EQ(field.asInteger(), c.integer);
        EXPECT_DOUBLE_EQ(field.asFloat(), c.real);
    }
}

TEST_F(DataSetTest, BatchWithoutRowSetOpensEmpty) {
    // A reply that holds no result table still opens: active, with no fields, at eof.
    answer(TBatchReply{});
    query.open();
    EXPECT_TRUE(query.active());
    EXPECT_EQ(query.fieldCount(), 0);
    EXPECT_TRUE(query.eof());
}

// A shared dataset run again or closed inside a loop over its own rows would hand the loop another
// statement's rows; the tests run with the check on, so such a fault fails loudly.
TEST_F(DataSetTest, RunningADatasetAgainInsideALoopOverItsRowsIsAnError) {
    // The reply has two rows, so a step that did not raise would reach a second pass; rows staying
    // at 1 shows the error came on the first row.
    answer(rowsReply({"ID"}, {{qint64(1)}, {qint64(2)}}));
    TQueryDataSet other{connection, QStringLiteral("q_tmp")};
    // Each step disturbs the dataset being looped over: reopening it with other SQL, closing it,
    // changing its SQL, or executing it.
    const std::function<void(TQueryDataSet&)> steps[] = {
        [](TQueryDataSet& q) { q.openSQL(QStringLiteral("select 2")); },
        [](TQueryDataSet& q) { q.close(); },
        [](TQueryDataSet& q) { q.setSQL(QStringLiteral("select 3")); },
        [](TQueryDataSet& q) { q.execSQL(); },
    };
    for (const auto& step : steps) {
        int rows = 0;
        try {
            // ForEachRow opens query on the given SQL and calls the body once per row.
            ForEachRow(&query, QStringLiteral("select 1"), [&](TQueryDataSet& q) {
                ++rows;
                step(q);
            });
            // Reached only when the loop finished without raising.
            ADD_FAILURE() << "no error";
        } catch (const TDBError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("query1"))) << error.what();
        }
        EXPECT_EQ(rows, 1);
        EXPECT_FALSE(query.active()); // closed on the way out all the same
    }
    // Another dataset inside the loop, and the same one after it, are fine.
    int rows = 0;
    // A nested loop on a different dataset over the same connection is allowed, and the outer loop
    // still sees both rows.
    ForEachRow(&query, QStringLiteral("select 1"), [&](TQueryDataSet&) {
        ++rows;
        ForEachRow(&other, QStringLiteral("select 1"), [](TQueryDataSet&) {});
    });
    EXPECT_EQ(rows, 2);
    // After the loop the dataset opens normally, and the constant reply gives two rows again.
    query.openSQL(QStringLiteral("select 1"));
    EXPECT_EQ(query.recordCount(), 2);
}

// copyFrom takes the field names and every row of an open dataset, wherever the source's cursor
// stands. The copy keeps them after the source closes, and copying from a closed source raises.
TEST(MemDataSetTest, CopiesStructureAndRowsOfAnOpenDataset) {
    TFakeConnection connection;
    connection.activate();
    connection.reply = [](const QString&) {
        return rowsReply(
            {"CODE", "NAME"},
            {{QStringLiteral("IM__"), QStringLiteral("資管系")}, {QStringLiteral("GC__"), QVariant()}},
            {TFieldType::String, TFieldType::String});
    };
    TQueryDataSet source(connection, QStringLiteral("q_tmp1"));
    source.open();
    source.next(); // the copy does not depend on the source's cursor

    TMemDataSet copy;
    copy.copyFrom(source);
    source.close();
    EXPECT_EQ(copy.fieldNames(), (QStringList{"CODE", "NAME"}));
    ASSERT_EQ(copy.recordCount(), 2);
    // The copy starts on its first row, although the source had moved to its second.
    EXPECT_EQ(copy.fieldByName("NAME").asString(), QStringLiteral("資管系"));
    copy.next();
    EXPECT_EQ(copy.fieldByName("CODE").asString(), QStringLiteral("GC__"));
    // The null NAME of the second row is copied and reads as empty text.
    EXPECT_EQ(copy.fieldByName("NAME").asString(), QString());

    TMemDataSet closed;
    EXPECT_THROW(closed.copyFrom(source), TDBError);
}

TEST(MemDataSetTest, AppendSetFieldPost) {
    TMemDataSet table;
    // Field names and types are given up front; rows come only through append and post.
    table.createDataSet({"ROOM", "SEATS"}, {TFieldType::String, TFieldType::Integer});
    EXPECT_THROW(table.setFieldByName("ROOM", "A101"), TDBError); // not appending
    table.append();
    // setFieldByName ignores case, and setField addresses a column by index.
    table.setFieldByName("room", QStringLiteral("A101"));
    table.setField(1, 60);
    EXPECT_EQ(table.recordCount(), 0); // not yet posted
    table.post();
    table.append();
    table.setFieldByName("ROOM", QStringLiteral("B202"));
    // cancel drops the appended row, so the count stays at the one posted row.
    table.cancel();
    ASSERT_EQ(table.recordCount(), 1);
    table.first();
    EXPECT_EQ(table.fieldByName("ROOM").asString(), QStringLiteral("A101"));
    EXPECT_EQ(table.fieldByName("SEATS").asInteger(), 60);
    // edit changes the current row in place; post then shows the new value without adding a row.
    table.edit();
    table.setField(1, 45);
    table.post();
    EXPECT_EQ(table.fieldByName("SEATS").asInteger(), 45);
}

} // namespace
} // namespace dudodu
