// The featured-course picker over the editor's ListBox2 (featured items) and ListBox3 (sub-items of
// "永續發展課程"): loading from the editor's lists, the moves between the four lists with the sub-item
// rules as the window always had them, confirm and close, Enter. The demo holds ten featured items
// and the sub-items SDG1..SDG17 of system 9; the fixture adds one sub-item of system 8. The SQL each
// case sends is pinned in sent_sql/.
#include "TreeRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::Find;
using test::TreeRig;

// The one item whose presence fills the sub-item lists.
const QString kSustainable = QStringLiteral("永續發展課程");
const QString kCross = QStringLiteral("跨領域課程");
// An item not in the master list, used to check that such items are kept.
const QString kGone = QStringLiteral("已停辦的特色");
const QString kSdg1 = QStringLiteral("SDG1 消除貧窮");
const QString kSdg3 = QStringLiteral("SDG3 健康與福祉");
const QString kSdg5 = QStringLiteral("SDG5 性別平權");
// The fixture's sub-item of system 8. It shows when a list holds every system rather than system 9
// only.
const QString kOtherSystem = QStringLiteral("其他系統子項目");

// Adds sub-item 100 under system 8 to the demo's system-9 sub-items.
const QString kFixture = QStringLiteral(
    "insert VELM_DBASE..SEMECDIOSUBITEM (sysno, cdiosysno, cdiosubitem) values (100, 8, '其他系統子項目')\n");

QStringList Lines(const QListWidget* box) {
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines << box->item(i)->text();
    return lines;
}

// The list is taken by value, so the caller's copy is untouched. removeAll drops every copy of
// each removed line.
QStringList Without(QStringList lines, const QStringList& removed) {
    for (const QString& line : removed)
        lines.removeAll(line);
    return lines;
}

class FeaturesPickerTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;

    static QListWidget* Box(const TreeRig& rig, const char* name) {
        return Find<QListWidget>(*rig.features, name);
    }
    static QStringList Picker(const TreeRig& rig, const char* name) { return Lines(Box(rig, name)); }
    // Selects a line as the user does (clicking it).
    static void Choose(const TreeRig& rig, const char* box, const QString& line) {
        // Single selection is set on all four lists, as the Controls test checks, so making an
        // item current also selects it. The ASSERT returns from this helper only, but a failure
        // still fails the test.
        QListWidget* list = Box(rig, box);
        const auto items = list->findItems(line, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << line.toStdString();
        list->setCurrentItem(items.first());
    }
    // The editor's lists, then BitBtn3 pressed.
    static void Open(TreeRig& rig, const QStringList& items, const QStringList& subItems) {
        // The editor's two lists are set first, then the recorder is cleared, so the pinned SQL
        // starts at the opening. BitBtn3 is wired by TreeRig to open this picker.
        rig.editor().applyFeatureChoice({items, subItems});
        rig.window.recorder->clear();
        rig.press("BitBtn3");
    }
    static QStringList Master() {
        // The ten demo items in master order; ListBox1 keeps this order, less the chosen items.
        return {kCross,
                QStringLiteral("產學合作課程"),
                QStringLiteral("創新創業課程"),
                QStringLiteral("國際化課程"),
                QStringLiteral("在地實踐課程"),
                QStringLiteral("數位學習課程"),
                QStringLiteral("社會責任課程"),
                QStringLiteral("職涯發展課程"),
                kSustainable,
                QStringLiteral("全英語授課課程")};
    }
    static QStringList SystemNine() {
        const char* const goals[] = {
            "消除貧窮",           "終結飢餓",       "健康與福祉",     "優質教育",           "性別平權",
            "淨水及衛生",         "可負擔能源",     "就業與經濟成長", "工業、創新基礎建設", "減少不平等",
            "永續城鄉",           "責任消費及生產", "氣候行動",       "保育海洋生態",       "保育陸域生態",
            "和平正義及健全制度", "多元夥伴關係"};
        QStringList items;
        for (int i = 0; i < 17; ++i)
            items << QStringLiteral("SDG%1 %2").arg(i + 1).arg(QString::fromUtf8(goals[i]));
        return items;
    }
};

TEST_F(FeaturesPickerTest, WithoutTheSustainableItemTheSubItemListsStayEmptyUntilItIsAdded) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    Open(rig, {kCross}, {});
    ASSERT_TRUE(rig.features->isVisible());
    // The picker is shown without being modal, so no modal widget is active while it is open.
    EXPECT_FALSE(rig.features->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    test::ExpectSent(rig.sent(), QStringLiteral("features_open"));
    EXPECT_EQ(Picker(rig, "ListBox1"), Without(Master(), {kCross}));
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kCross}));
    // Without the sustainable item both sub-item lists stay empty, though the demo holds
    // sub-items.
    EXPECT_TRUE(Picker(rig, "ListBox3").isEmpty());
    EXPECT_TRUE(Picker(rig, "ListBox4").isEmpty());

    rig.window.recorder->clear();
    Choose(rig, "ListBox1", kSustainable);
    rig.features->BitBtn1Click();
    test::ExpectSent(rig.sent(), QStringLiteral("features_add_sustainable"));
    EXPECT_EQ(Picker(rig, "ListBox1"), Without(Master(), {kCross, kSustainable}));
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kCross, kSustainable}));
    // Adding the item reads the sub-items of system 9 only, so kOtherSystem is not among them.
    EXPECT_EQ(Picker(rig, "ListBox3"), SystemNine()); // system 9 only
    EXPECT_TRUE(Picker(rig, "ListBox4").isEmpty());
    // After a move, no line of ListBox1 is current.
    EXPECT_EQ(Box(rig, "ListBox1")->currentRow(), -1);

    // Another item adds no sub-item and reads nothing.
    rig.window.recorder->clear();
    Choose(rig, "ListBox1", QStringLiteral("國際化課程"));
    rig.features->BitBtn1Click();
    // Adding any other item sends no SQL and leaves ListBox3 as it was.
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kCross, kSustainable, QStringLiteral("國際化課程")}));
    EXPECT_EQ(Picker(rig, "ListBox3"), SystemNine());

    // Sub-items move both ways.
    Choose(rig, "ListBox3", kSdg5);
    rig.features->Button1Click();
    Choose(rig, "ListBox3", kSdg1);
    rig.features->Button1Click();
    // ListBox4 keeps the order of adding, not the SDG order.
    EXPECT_EQ(Picker(rig, "ListBox4"), QStringList({kSdg5, kSdg1}));
    Choose(rig, "ListBox4", kSdg5);
    rig.features->Button2Click();
    EXPECT_EQ(Picker(rig, "ListBox4"), QStringList({kSdg1}));
    // A sub-item moved back goes to the end of ListBox3, not to its old place.
    EXPECT_EQ(Picker(rig, "ListBox3"), Without(SystemNine(), {kSdg5, kSdg1}) << kSdg5);

    // Button3 writes both lists back to the editor and closes the picker.
    rig.features->Button3Click();
    EXPECT_FALSE(rig.features->isVisible());
    EXPECT_EQ(rig.editor().FeatureLines(), QStringList({kCross, kSustainable, QStringLiteral("國際化課程")}));
    EXPECT_EQ(rig.editor().FeatureSubItemLines(), QStringList({kSdg1}));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(FeaturesPickerTest, AddingTheSustainableItemShowsTheEditorsSubItems) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    // Sub-items without the item (as a stored offering may hold them): adding the item lists every
    // system-9 sub-item, the chosen one too, and ListBox4 takes the editor's sub-items.
    Open(rig, {}, {kSdg1});
    EXPECT_EQ(Picker(rig, "ListBox1"), Master());
    EXPECT_TRUE(Picker(rig, "ListBox3").isEmpty());
    EXPECT_TRUE(Picker(rig, "ListBox4").isEmpty());
    Choose(rig, "ListBox1", kSustainable);
    rig.features->BitBtn1Click();
    // After adding the item, ListBox3 holds all 17 sub-items, SDG1 too, so SDG1 shows in both
    // lists.
    EXPECT_EQ(Picker(rig, "ListBox3"), SystemNine());
    EXPECT_EQ(Picker(rig, "ListBox4"), QStringList({kSdg1}));
}

TEST_F(FeaturesPickerTest, RemovingAndReaddingTheSustainableItemRefillsAllSystemNineSubItems) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    Open(rig, {kSustainable, kCross}, {kSdg3, kSdg5});
    test::ExpectSent(rig.sent(), QStringLiteral("features_open_sustainable"));
    EXPECT_EQ(Picker(rig, "ListBox1"), Without(Master(), {kSustainable, kCross}));
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kSustainable, kCross}));
    // On opening every sub-item is listed, whatever its system, less the chosen ones.
    EXPECT_EQ(Picker(rig, "ListBox3"), Without(SystemNine() << kOtherSystem, {kSdg3, kSdg5}));
    EXPECT_EQ(Picker(rig, "ListBox4"), QStringList({kSdg3, kSdg5}));

    // Moves in the picker only; then the item is removed: both sub-item lists are emptied.
    Choose(rig, "ListBox4", kSdg3);
    rig.features->Button2Click();
    EXPECT_EQ(Picker(rig, "ListBox4"), QStringList({kSdg5}));
    Choose(rig, "ListBox2", kSustainable);
    rig.features->BitBtn2Click();
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kCross}));
    const QStringList items = Picker(rig, "ListBox1");
    ASSERT_FALSE(items.isEmpty());
    // A removed item goes to the end of ListBox1.
    EXPECT_EQ(items.last(), kSustainable);
    // Removing the item empties both sub-item lists, the chosen ones too.
    EXPECT_TRUE(Picker(rig, "ListBox3").isEmpty());
    EXPECT_TRUE(Picker(rig, "ListBox4").isEmpty());

    // Added again: all system-9 sub-items, the chosen ones included, and ListBox4 back to the
    // sub-items the editor holds.
    rig.window.recorder->clear();
    Choose(rig, "ListBox1", kSustainable);
    rig.features->BitBtn1Click();
    test::ExpectSent(rig.sent(), QStringLiteral("features_add_sustainable"));
    EXPECT_EQ(Picker(rig, "ListBox3"), SystemNine());
    // ListBox4 is refilled from the editor's sub-items, so the earlier move of SDG3 is lost.
    EXPECT_EQ(Picker(rig, "ListBox4"), QStringList({kSdg3, kSdg5}));
    // The re-added item goes after kCross, and the editor takes that order on confirm.
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kCross, kSustainable}));

    rig.features->Button3Click();
    EXPECT_EQ(rig.editor().FeatureLines(), QStringList({kCross, kSustainable}));
    EXPECT_EQ(rig.editor().FeatureSubItemLines(), QStringList({kSdg3, kSdg5}));
}

TEST_F(FeaturesPickerTest, RemovingTheSustainableItemAndConfirmingLeavesNoSubItems) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    Open(rig, {kCross, kSustainable}, {kSdg3});
    Choose(rig, "ListBox2", kSustainable);
    rig.features->BitBtn2Click();
    // Confirming with the item removed writes back no sub-items, though the editor held SDG3.
    rig.features->Button3Click();
    EXPECT_FALSE(rig.features->isVisible());
    EXPECT_EQ(rig.editor().FeatureLines(), QStringList({kCross}));
    EXPECT_TRUE(rig.editor().FeatureSubItemLines().isEmpty());
}

TEST_F(FeaturesPickerTest, NothingSelectedMovesNothing) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    Open(rig, {kCross, kSustainable}, {kSdg3});
    const QStringList lists[] = {Picker(rig, "ListBox1"), Picker(rig, "ListBox2"), Picker(rig, "ListBox3"),
                                 Picker(rig, "ListBox4")};
    rig.window.recorder->clear();
    // A line under the cursor that is not selected does not count either.
    Box(rig, "ListBox1")->setCurrentRow(0);
    Box(rig, "ListBox1")->clearSelection();
    rig.features->BitBtn1Click();
    rig.features->BitBtn2Click();
    rig.features->Button1Click();
    rig.features->Button2Click();
    // A click on ListBox1 with nothing selected is checked as well.
    rig.features->ListBox1Click();
    EXPECT_EQ(Picker(rig, "ListBox1"), lists[0]);
    EXPECT_EQ(Picker(rig, "ListBox2"), lists[1]);
    EXPECT_EQ(Picker(rig, "ListBox3"), lists[2]);
    EXPECT_EQ(Picker(rig, "ListBox4"), lists[3]);
    // None of the five calls sends SQL or raises a dialog.
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(FeaturesPickerTest, CloseLeavesTheEditorsListsAndTheNextOpeningStartsFromThem) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    Open(rig, {kCross, kSustainable}, {kSdg3});
    Choose(rig, "ListBox2", kCross);
    rig.features->BitBtn2Click();
    Choose(rig, "ListBox1", QStringLiteral("國際化課程"));
    rig.features->BitBtn1Click();
    Choose(rig, "ListBox3", kSdg5);
    rig.features->Button1Click();
    Choose(rig, "ListBox2", kSustainable);
    rig.features->BitBtn2Click();
    // Button4 closes without writing back, so every move above is discarded.
    Find<QPushButton>(*rig.features, "Button4")->click();
    EXPECT_FALSE(rig.features->isVisible());
    EXPECT_EQ(rig.editor().FeatureLines(), QStringList({kCross, kSustainable}));
    EXPECT_EQ(rig.editor().FeatureSubItemLines(), QStringList({kSdg3}));

    // Reopening rebuilds all lists from the editor's unchanged lists.
    rig.press("BitBtn3");
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kCross, kSustainable}));
    EXPECT_EQ(Picker(rig, "ListBox4"), QStringList({kSdg3}));
    EXPECT_EQ(Picker(rig, "ListBox1"), Without(Master(), {kCross, kSustainable}));
}

TEST_F(FeaturesPickerTest, AnItemNoLongerInTheMasterStaysAndIsWrittenBack) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    // kGone is not a master item. It stays in ListBox2, and ListBox1 is unaffected.
    Open(rig, {kGone, kCross}, {});
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kGone, kCross}));
    EXPECT_EQ(Picker(rig, "ListBox1"), Without(Master(), {kCross}));
    rig.features->Button3Click();
    EXPECT_EQ(rig.editor().FeatureLines(), QStringList({kGone, kCross}));
    EXPECT_TRUE(rig.editor().FeatureSubItemLines().isEmpty());
}

TEST_F(FeaturesPickerTest, AnEmptyMasterListReadsNoSubItems) {
    // The need for sub-items is noted only while the master list still has lines to walk.
    TreeRig rig(QStringLiteral("delete VELM_DBASE..SEMECDIOITEM\n"));
    ASSERT_PICKER_RIG(rig);
    Open(rig, {kSustainable}, {kSdg3});
    test::ExpectSent(rig.sent(), QStringLiteral("features_open"));
    EXPECT_TRUE(Picker(rig, "ListBox1").isEmpty());
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kSustainable}));
    EXPECT_TRUE(Picker(rig, "ListBox3").isEmpty());
    EXPECT_TRUE(Picker(rig, "ListBox4").isEmpty());
}

TEST_F(FeaturesPickerTest, EnterInAListMovesItsSelectedLine) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    Open(rig, {kCross}, {});
    Choose(rig, "ListBox1", kSustainable);
    // Return in ListBox1 adds the selected item, with the same sub-item refill as BitBtn1.
    QTest::keyClick(Box(rig, "ListBox1"), Qt::Key_Return);
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kCross, kSustainable}));
    EXPECT_EQ(Picker(rig, "ListBox3"), SystemNine());
    Choose(rig, "ListBox3", kSdg3);
    // Keypad Enter works the same as Return.
    QTest::keyClick(Box(rig, "ListBox3"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Picker(rig, "ListBox4"), QStringList({kSdg3}));
    Choose(rig, "ListBox4", kSdg3);
    QTest::keyClick(Box(rig, "ListBox4"), Qt::Key_Return);
    EXPECT_TRUE(Picker(rig, "ListBox4").isEmpty());
    Choose(rig, "ListBox2", kCross);
    QTest::keyClick(Box(rig, "ListBox2"), Qt::Key_Return);
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kSustainable}));
    // Enter with nothing selected moves nothing and does not press a button of the window.
    QTest::keyClick(Box(rig, "ListBox2"), Qt::Key_Return);
    EXPECT_EQ(Picker(rig, "ListBox2"), QStringList({kSustainable}));
    EXPECT_TRUE(rig.features->isVisible());
    EXPECT_EQ(rig.editor().FeatureLines(), QStringList({kCross}));
}

TEST_F(FeaturesPickerTest, Controls) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    const std::pair<const char*, const char*> buttons[] = {
        {"BitBtn1", "加入特色課程"}, {"BitBtn2", "刪除特色課程"}, {"Button1", "子項目加入"},
        {"Button2", "子項目刪除"},   {"Button3", "確定"},         {"Button4", "關閉"}};
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(Find<QPushButton>(*rig.features, name)->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(Find<QLabel>(*rig.features, "Label1")->text(), QStringLiteral("永續發展課程子項目  "));
    EXPECT_EQ(rig.features->windowTitle(), QStringLiteral("特色課程"));
    // The window size, the captions and each list's single selection are pinned.
    EXPECT_EQ(rig.features->size(), QSize(805, 591));
    for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4"})
        EXPECT_EQ(Box(rig, name)->selectionMode(), QAbstractItemView::SingleSelection) << name;
}

} // namespace
} // namespace dudodu
