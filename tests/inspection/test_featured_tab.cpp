// The featured-item maintenance: the notes that stop an action, adding, picking and updating items
// and sub-items, deleting after the question (Cancel deletes nothing), a new sub-item always under
// item 9, and a failing write reported with its fixed beginning. The SQL is pinned in sent_sql/.
#include "InspectionRig.h"
#include "app/SentSql.h"
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::InspectionRig;

// The fixture holds the dialogs and a rig, plus helpers that read edits and labels, count the item
// and sub-item tables, and list the message texts in the order they were shown.
class FeaturedTabTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;
    InspectionRig rig;

    QLineEdit* edit(const char* name) const { return rig.find<QLineEdit>(name); }
    QString label(const char* name) const { return rig.find<QLabel>(name)->text(); }
    // Counts every row of the item table; the tests compare counts before and after a write.
    qint64 items() const {
        return rig.count(QStringLiteral("select count(*) from VELM_DBASE..SEMECDIOITEM"));
    }
    qint64 subItems() const {
        return rig.count(QStringLiteral("select count(*) from VELM_DBASE..SEMECDIOSUBITEM"));
    }
    // Texts of all messages shown since the last clear, in order.
    QStringList notes() const {
        QStringList texts;
        for (const auto& shown : dialogs->shown())
            texts << shown.message.text;
        return texts;
    }
};

// Each case presses one button with the given text in its edit and expects exactly one note. No
// statement may be sent, and neither the edit nor the sysno label may change.
TEST_F(FeaturedTabTest, NotesStopActionsThatLackWhatTheyNeed) {
    ASSERT_INSPECTION_RIG(rig);
    // The button's object name, the edit to fill, the text to type and the one note expected.
    struct Case {
        const char* button;
        const char* edit;
        const char* typed;
        const char* note;
    };
    const Case cases[] = {
        {"bbaddCDIO", "edCDIOItem", "", "項目空白無法新增"},
        {"Button2", "edCDIOItem", "", "項目空白無法更新"},
        // Nothing picked yet: the label still shows its design text.
        {"Button2", "edCDIOItem", "改名", "系統碼空白無法更新"},
        {"bbaddCDIOsub", "edCDIOItemsub", "", "項目空白無法新增"},
        {"btnupdate", "edCDIOItemsub", "", "項目空白無法更新"},
        {"btnupdate", "edCDIOItemsub", "改名", "系統碼空白無法更新"},
    };
    for (const Case& c : cases) {
        // Cleared per case, so each note list is that case's alone.
        dialogs->clear();
        edit(c.edit)->setText(QString::fromUtf8(c.typed));
        rig.find<QPushButton>(c.button)->click();
        EXPECT_EQ(notes(), QStringList{QString::fromUtf8(c.note)}) << c.button << " " << c.typed;
        EXPECT_EQ(edit(c.edit)->text(), QString::fromUtf8(c.typed)) << "the edit keeps what was typed";
    }
    EXPECT_EQ(label("Labsysno"), QStringLiteral("Labsysno"));
    // None of the refused actions sends any statement.
    EXPECT_TRUE(rig.sent().isEmpty());
}

// Adds an item whose name has an apostrophe, picks it, renames it, then deletes it: first
// answering Cancel, then OK. It checks the notes, the table and the pinned statements along the
// way.
TEST_F(FeaturedTabTest, AddPickUpdateAndDeleteAnItem) {
    ASSERT_INSPECTION_RIG(rig);
    const qint64 before = items();
    edit("edCDIOItem")->setText(QStringLiteral("校外'實作課程"));
    rig.form->bbaddCDIOClick();
    EXPECT_EQ(notes(), QStringList{QStringLiteral("OK資料新增完成")});
    EXPECT_TRUE(edit("edCDIOItem")->text().isEmpty());
    EXPECT_EQ(items(), before + 1);
    // The stored name is matched with the apostrophe doubled, and its cdio_status must read 1.
    EXPECT_EQ(rig.count(QStringLiteral(
                  "select cdio_status from VELM_DBASE..SEMECDIOITEM where CDIOITEM='校外''實作課程'")),
              1);
    TDataGrid* grid = rig.grid("dbadvsgCDIO");
    EXPECT_EQ(grid->RecordCount(), before + 1) << "the list is reloaded";
    EXPECT_EQ(grid->VisibleTitles(), (QStringList{"系統碼", "特色課程名稱"}));

    // Picking a row fills the edit and the label; the update names that row only.
    const int record = InspectionRig::findRecord(grid, "cdioitem", QStringLiteral("校外'實作課程"));
    ASSERT_GE(record, 0);
    // The system number is kept so the row can be found again after the reloads that follow.
    const QString sysno = grid->Text(record, QStringLiteral("sysno"));
    InspectionRig::selectRecord(grid, record);
    rig.form->dbadvsgCDIODblClick();
    EXPECT_EQ(edit("edCDIOItem")->text(), QStringLiteral("校外'實作課程"));
    EXPECT_EQ(label("Labsysno"), sysno);
    edit("edCDIOItem")->setText(QStringLiteral("校外實作課程"));
    dialogs->clear();
    rig.form->Button2Click();
    // A successful update clears both the edit and the label.
    EXPECT_EQ(notes(), QStringList{QStringLiteral("OK資料更新完成")});
    EXPECT_TRUE(edit("edCDIOItem")->text().isEmpty());
    EXPECT_TRUE(label("Labsysno").isEmpty());
    EXPECT_EQ(rig.rows(QStringLiteral("select CDIOITEM from VELM_DBASE..SEMECDIOITEM where SYSNO=") + sysno)
                  .value(0)
                  .value(0)
                  .toString(),
              QStringLiteral("校外實作課程"));
    EXPECT_EQ(items(), before + 1);

    // Delete asks first: Cancel deletes nothing, OK deletes the current row's item.
    const int again = InspectionRig::findRecord(grid, "sysno", sysno);
    ASSERT_GE(again, 0);
    InspectionRig::selectRecord(grid, again);
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("CANCEL"));
    grid->setFocus();
    // Delete asks first; with Cancel, the item count stays the same.
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].message.text, QStringLiteral("是否刪除"));
    EXPECT_EQ(dialogs->shown()[0].message.caption, QStringLiteral("是否刪除"));
    EXPECT_EQ(items(), before + 1);
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("OK"));
    QTest::keyClick(grid, Qt::Key_Delete);
    // OK shows the question followed by the done note, and the row leaves the grid.
    EXPECT_EQ(notes(), (QStringList{QStringLiteral("是否刪除"), QStringLiteral("OK資料刪除完成")}));
    EXPECT_EQ(items(), before);
    EXPECT_EQ(InspectionRig::findRecord(grid, "sysno", sysno), -1);
    // Other keys do nothing.
    dialogs->clear();
    // Any other key shows nothing.
    QTest::keyClick(grid, Qt::Key_A);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    test::ExpectSent(rig.sent(), QStringLiteral("featured_item"));
}

// Picks item 2 in the item grid, then adds a sub-item that must still be stored under item 9. It
// updates that sub-item and deletes it, checking that the item table is untouched.
TEST_F(FeaturedTabTest, SubItemsAlwaysUnderItemNineAndTheirDeleteKeepsItems) {
    ASSERT_INSPECTION_RIG(rig);
    // Another item chosen in the item grid changes nothing for the new sub-item.
    rig.form->bbSearch2Click();
    TDataGrid* itemGrid = rig.grid("dbadvsgCDIO");
    // Selects the item whose sysno is 2 and opens it, so it is the picked item when the sub-item
    // is added.
    InspectionRig::selectRecord(itemGrid, InspectionRig::findRecord(itemGrid, "sysno", QStringLiteral("2")));
    rig.form->dbadvsgCDIODblClick();
    const qint64 itemCount = items();
    const qint64 before = subItems();

    edit("edCDIOItemsub")->setText(QStringLiteral("SDG18 測試'子項目"));
    rig.form->bbaddCDIOsubClick();
    EXPECT_EQ(notes(), QStringList{QStringLiteral("OK資料新增完成")});
    // The new sub-item's cdiosysno reads 9 even though item 2 was picked.
    EXPECT_EQ(rig.count(QStringLiteral("select cdiosysno from VELM_DBASE..SEMECDIOSUBITEM where "
                                       "cdiosubitem='SDG18 測試''子項目'")),
              9);
    TDataGrid* grid = rig.grid("dbadvsgCDIOsub");
    // The sub-item grid lists the sub-items of every item, so its count equals the whole table's.
    EXPECT_EQ(grid->RecordCount(), before + 1) << "every item's sub-items are listed";
    EXPECT_EQ(grid->VisibleTitles(), (QStringList{"系統碼", "特色課程子項目名稱"}));

    const int record = InspectionRig::findRecord(grid, "cdiosubitem", QStringLiteral("SDG18 測試'子項目"));
    ASSERT_GE(record, 0);
    const QString sysno = grid->Text(record, QStringLiteral("sysno"));
    InspectionRig::selectRecord(grid, record);
    rig.form->dbadvsgCDIOsubDblClick();
    EXPECT_EQ(label("Labsysnosub"), sysno);
    edit("edCDIOItemsub")->setText(QStringLiteral("SDG18 測試子項目"));
    dialogs->clear();
    rig.form->btnupdateClick();
    EXPECT_EQ(notes(), QStringList{QStringLiteral("OK資料更新完成")});
    EXPECT_TRUE(label("Labsysnosub").isEmpty());
    EXPECT_EQ(rig.count(QStringLiteral("select count(*) from VELM_DBASE..SEMECDIOSUBITEM where "
                                       "cdiosubitem='SDG18 測試子項目' and sysno=") +
                        sysno),
              1);

    // Delete in the sub-item grid removes that sub-item, never an item.
    InspectionRig::selectRecord(grid, InspectionRig::findRecord(grid, "sysno", sysno));
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("OK"));
    // Delete is sent straight to the handler, with OK already scripted as the answer.
    rig.form->dbadvsgCDIOsubKeyDown(Qt::Key_Delete);
    // Exactly one sub-item is removed, and the item count stays the same.
    EXPECT_EQ(subItems(), before);
    EXPECT_EQ(items(), itemCount);
    test::ExpectSent(rig.sent(), QStringLiteral("featured_subitem"));
}

TEST_F(FeaturedTabTest, FailedWriteSaysWhatFailedAndKeepsTheEdit) {
    ASSERT_INSPECTION_RIG(rig);
    // Closing the form's connection makes the add's write fail.
    rig.window.dm->DBCON().close();
    edit("edCDIOItem")->setText(QStringLiteral("新項目"));
    try {
        rig.form->bbaddCDIOClick();
        FAIL() << "no error";
    } catch (const TAppError& error) {
        // The error text begins with the fixed prefix, and the server's message must follow it.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("無法新增。")))
            << error.message().toStdString();
        EXPECT_GT(error.message().size(), QStringLiteral("無法新增。").size()) << "the server's text follows";
    }
    // The typed name stays in the edit, and no note is shown, because the failure is thrown rather
    // than displayed.
    EXPECT_EQ(edit("edCDIOItem")->text(), QStringLiteral("新項目"));
    EXPECT_TRUE(notes().isEmpty());
}

} // namespace
} // namespace dudodu
