/*
 * Checks how LoadComboFromSQL fills a QComboBox from a query's first two columns. The first column
 * becomes the item text and the second a code read back with ComboItemCode, both trimmed of outer
 * blanks. Each test scripts the single batch the load sends through the TFakeConnection reply
 * lambda. Every path, errors included, must leave the dataset closed.
 */
#include "db/FakeConnection.h"

#include "base/Errors.h"
#include "common/Helpers.h"
#include "db/DataSet.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

class ComboTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Marks the connection active without a login so the dataset can run its batch.
        connection.activate();
        // A coded item present before every load; each test's final count shows the load empties
        // the combo first, also when the query fails.
        AddCodedItem(&combo, QStringLiteral("old"), QStringLiteral("OLD_"));
    }
    test::TFakeConnection connection;
    TQueryDataSet query{connection, QStringLiteral("query1")};
    QComboBox combo;
};

TEST_F(ComboTest, ItemsShowTheFirstColumnAndKeepTheSecondAsCode) {
    connection.reply = [](const QString&) {
        return test::rowsReply({"TEXT", "CLASS_ID"},
                               {{QStringLiteral(" IM__:資訊管理學系\t"), QStringLiteral("IM__ ")},
                                {QStringLiteral("GC__:通識中心"), QStringLiteral("GC__")},
                                {QStringLiteral("NULL code"), QVariant()}});
    };
    const QString sql =
        QStringLiteral("SELECT CLASS_ID+':'+NAME,CLASS_ID FROM VELM_DBASE..SUB_CLASS ORDER BY CLASS_ID");
    EXPECT_TRUE(LoadComboFromSQL(&combo, query, sql));
    EXPECT_EQ(connection.batches, QStringList{sql});
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("IM__:資訊管理學系"));
    EXPECT_EQ(ComboItemCode(&combo, 0), QStringLiteral("IM__"));
    EXPECT_EQ(ComboItemCode(&combo, 1), QStringLiteral("GC__"));
    // A NULL code reads back as an empty string, as does any index outside 0..count-1.
    EXPECT_EQ(ComboItemCode(&combo, 2), QString());
    EXPECT_EQ(ComboItemCode(&combo, 3), QString());
    EXPECT_EQ(ComboItemCode(&combo, -1), QString());
    EXPECT_FALSE(query.active());

    FreeComboObjects(&combo);
    EXPECT_EQ(combo.count(), 3); // the items stay, their codes go
    EXPECT_EQ(ComboItemCode(&combo, 0), QString());
}

TEST_F(ComboTest, NoRowsGiveAnEmptyComboAndTrue) {
    connection.reply = [](const QString&) { return test::rowsReply({"descrip", "salary_id"}, {}); };
    EXPECT_TRUE(LoadComboFromSQL(
        &combo, query, QStringLiteral("select descrip, salary_id from VELM_DBASE..SEMESALARYGROUP")));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_FALSE(query.active());
}

TEST_F(ComboTest, AFailingQueryRaisesThePrefixedMessageAndLeavesTheComboEmpty) {
    connection.reply = [](const QString&) {
        return test::errorReply(QStringLiteral("Invalid object name 'SUB_CLAS'."));
    };
    try {
        LoadComboFromSQL(&combo, query, QStringLiteral("select * from SUB_CLAS"));
        FAIL() << "no error raised";
    } catch (const TAppError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("無法將資料載入到 TCombobox: Invalid object name 'SUB_CLAS'."));
    }
    EXPECT_EQ(combo.count(), 0);
    EXPECT_FALSE(query.active());
}

TEST_F(ComboTest, AQueryWithoutACodeColumnRaisesAndStillClosesTheDataset) {
    connection.reply = [](const QString&) { return test::rowsReply({"NAME"}, {{QStringLiteral("x")}}); };
    // With only one column there is no code to read, so the load raises a TDBError.
    EXPECT_THROW(LoadComboFromSQL(&combo, query, QStringLiteral("select NAME from t")), TDBError);
    EXPECT_FALSE(query.active());
}

} // namespace
} // namespace dudodu
