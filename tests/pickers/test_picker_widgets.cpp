// Each picker driven as a user drives it from the editor: the editor's "維護" button opens it, keys
// and clicks on its controls (found by name) choose, and its own button or Enter hands the choice
// back to the editor. The handler tests prove what each handler does; these prove the wiring, and
// pin the SQL that goes out on the way.
#include "TreeRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"
#include "common/NodeData.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::Find;
using test::PickerRig;
using test::TreeRig;

QStringList Lines(const QListWidget* box) {
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines << box->item(i)->text();
    return lines;
}

void Click(const QWidget& window, const char* button) {
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}

// Clicks (once, or twice for a double-click) the line of a list that reads text.
void ClickLine(QListWidget* box, const QString& text, bool twice = false) {
    const auto items = box->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    box->scrollToItem(items.first());
    const QPoint where = box->visualItemRect(items.first()).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, where);
    if (twice) QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, where);
}

// Chooses the next item of a closed combo box with the arrow key, as the keyboard does.
void NextItem(QComboBox* combo) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
}

class PickerWidgetsTest : public ::testing::Test {
  protected:
    // The main window on the screen, so that the editor's buttons take mouse clicks.
    static void Show(PickerRig& rig) {
        rig.window.main->resize(1024, 768);
        rig.window.main->show();
    }

    TScopedScriptedDialogs dialogs;
};

// A building and a room chosen with the keys, two periods ticked with the mouse and the space bar,
// "回開課畫面" returns them to the editor's first time list.
TEST_F(PickerWidgetsTest, ClassroomPicker) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    Show(rig);
    Click(*rig.window.main, "bbCLASSROOM1");
    ASSERT_TRUE(rig.rooms->isVisible());
    QComboBox* building = Find<QComboBox>(*rig.rooms, "cbBUILDING");
    QComboBox* room = Find<QComboBox>(*rig.rooms, "cbCLASSROOM");
    ASSERT_EQ(building->currentIndex(), -1);
    NextItem(building);
    NextItem(building);
    EXPECT_EQ(building->currentText(), QStringLiteral("綜合教學館"));
    ASSERT_GT(room->count(), 0);
    NextItem(room);
    ASSERT_EQ(room->currentIndex(), 0);
    const QString roomName = room->currentText();

    auto* times = Find<QTableWidget>(*rig.rooms, "advsgCLASSTIME");
    for (const auto& [weekday, period] : {std::pair{2, 3}, std::pair{4, 7}}) {
        QTest::mouseClick(times->viewport(), Qt::LeftButton, {},
                          times->visualItemRect(times->item(period - 1, weekday - 1)).center());
        QTest::keyClick(times, Qt::Key_Space);
    }
    Click(*rig.rooms, "bbRETURN");
    EXPECT_FALSE(rig.rooms->isVisible());
    EXPECT_TRUE(rig.editPanelVisible());
    EXPECT_EQ(rig.listLines("lbCLASSTIME1"),
              QStringList({QStringLiteral("教室:") + roomName, QStringLiteral("星期2第3節"),
                           QStringLiteral("星期4第7節")}));
    EXPECT_TRUE(dialogs->shown().isEmpty());
    test::ExpectSent(rig.sent(), QStringLiteral("widgets_classroom"));
}

// A name typed and Enter searches the school; double-clicks choose and drop teachers, the button moves
// one first, "關閉" hands the list back without the found lines' departments.
TEST_F(PickerWidgetsTest, TeacherPicker) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    Show(rig);
    Click(*rig.window.main, "bbMtTeacher");
    ASSERT_TRUE(rig.teachers->isVisible());
    auto* found = Find<QListWidget>(*rig.teachers, "lbTEACHERS");
    auto* chosen = Find<QListWidget>(*rig.teachers, "lbSEL_TEACHER");
    QLineEdit* name = Find<QLineEdit>(*rig.teachers, "edTNAME");
    name->setFocus();
    test::Type(name, QStringLiteral("胡"));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_GE(found->count(), 2);
    for (const QString& line : Lines(found))
        EXPECT_TRUE(line.section(QLatin1Char('='), 1).startsWith(QStringLiteral("胡"))) << line.toStdString();
    const QString first = found->item(0)->text();
    const QString second = found->item(1)->text();

    ClickLine(found, first, true);
    ClickLine(found, second);
    Click(*rig.teachers, "bbSELECT");
    EXPECT_EQ(Lines(chosen), QStringList({first, second}));
    ClickLine(chosen, second);
    Click(*rig.teachers, "BitBtn2"); // 教師調至第一順位
    EXPECT_EQ(Lines(chosen), QStringList({second, first}));
    ClickLine(chosen, first, true);
    EXPECT_EQ(Lines(chosen), QStringList({second}));

    Click(*rig.teachers, "bbClose");
    EXPECT_FALSE(rig.teachers->isVisible());
    EXPECT_TRUE(rig.editPanelVisible());
    EXPECT_EQ(rig.listLines("lbTeacher"), QStringList({second.section(QStringLiteral(" :  "), 0, 0)}));
    EXPECT_TRUE(dialogs->shown().isEmpty());
    test::ExpectSent(rig.sent(), QStringLiteral("widgets_teacher"));
}

// The department-year tree: "年度查詢" loads the design year's units; a double-click on a unit of the
// support list selects it there and notes it, and the window closes.
TEST_F(PickerWidgetsTest, BelongTreePicker) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    Show(rig);
    ASSERT_TRUE(rig.editor().LoadBelongList()); // what the course-list load fills
    QComboBox* belong = Find<QComboBox>(*rig.window.main, "cbBELONG");
    rig.window.recorder->clear();
    Click(*rig.window.main, "bbBelong");
    ASSERT_TRUE(rig.belong->isVisible());
    Click(*rig.belong, "btYEAR");
    QTreeWidget* tree = test::Tree(*rig.belong);
    ASSERT_GT(test::NodeCount(tree), 10);
    test::ExpectSent(rig.sent(), QStringLiteral("widgets_belong"));

    // The last unit of the list that has a node.
    QTreeWidgetItem* node = nullptr;
    int index = belong->count() - 1;
    for (; index >= 0 && !node; --index)
        if (const TNodedata* unit = ComboNodeData(belong, index))
            node = test::NodeOfCode(tree, unit->depyr_code);
    ASSERT_TRUE(node);
    ++index;
    tree->scrollToItem(node);
    const QPoint where = tree->visualItemRect(node).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, where);
    EXPECT_FALSE(rig.belong->isVisible());
    EXPECT_EQ(belong->currentIndex(), index);
    EXPECT_EQ(Find<QLineEdit>(*rig.window.main, "edNOTE")->text(),
              QStringLiteral("支援") + belong->currentText());
}

// The syllabus-unit tree loads as it opens; Enter on a unit of the syllabus list selects it there.
TEST_F(PickerWidgetsTest, SyllabusUnitTreePicker) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    Show(rig);
    Find<QLineEdit>(*rig.window.main, "edcrsyear")->setText(QStringLiteral("115"));
    ASSERT_TRUE(rig.editor().LoadCrsDepyrList()); // what the course-list load fills
    QComboBox* units = Find<QComboBox>(*rig.window.main, "cbCrsDepyr_code");
    rig.window.recorder->clear();
    Click(*rig.window.main, "BitBtn2");
    ASSERT_TRUE(rig.crs->isVisible());
    QTreeWidget* tree = test::Tree(*rig.crs);
    test::ExpectSent(rig.sent(), QStringLiteral("widgets_crs"));

    QTreeWidgetItem* node = nullptr;
    int index = 0;
    for (; index < units->count() && !node; ++index)
        if (const TNodedata* unit = ComboNodeData(units, index))
            node = test::NodeOfCode(tree, unit->crs_depyr_code); // the syllabus code names the node
    ASSERT_TRUE(node);
    --index;
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_FALSE(rig.crs->isVisible());
    EXPECT_EQ(units->currentIndex(), index);
}

// A click on "永續發展課程" and "加入特色課程" add it and bring its sub-items; a sub-item added with
// its button and then Enter, "確定" hands both lists to the editor.
TEST_F(PickerWidgetsTest, FeaturedCoursePicker) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    Show(rig);
    const QString sustainable = QStringLiteral("永續發展課程");
    const QString sdg4 = QStringLiteral("SDG4 優質教育");
    const QString sdg13 = QStringLiteral("SDG13 氣候行動");
    Click(*rig.window.main, "BitBtn3");
    ASSERT_TRUE(rig.features->isVisible());
    auto* items = Find<QListWidget>(*rig.features, "ListBox1");
    auto* chosenItems = Find<QListWidget>(*rig.features, "ListBox2");
    auto* subItems = Find<QListWidget>(*rig.features, "ListBox3");
    auto* chosenSubItems = Find<QListWidget>(*rig.features, "ListBox4");
    EXPECT_EQ(items->count(), 10);
    EXPECT_EQ(chosenItems->count(), 0);
    test::ExpectSent(rig.sent(), QStringLiteral("features_open"));

    rig.window.recorder->clear();
    ClickLine(items, sustainable);
    Click(*rig.features, "BitBtn1");
    test::ExpectSent(rig.sent(), QStringLiteral("features_add_sustainable"));
    rig.window.recorder->clear();
    EXPECT_EQ(Lines(chosenItems), QStringList({sustainable}));
    EXPECT_EQ(subItems->count(), 17);
    ClickLine(subItems, sdg4);
    Click(*rig.features, "Button1");
    ClickLine(subItems, sdg13);
    QTest::keyClick(subItems, Qt::Key_Return);
    EXPECT_EQ(Lines(chosenSubItems), QStringList({sdg4, sdg13}));

    Click(*rig.features, "Button3"); // 確定
    EXPECT_FALSE(rig.features->isVisible());
    EXPECT_EQ(rig.listLines("ListBox2"), QStringList({sustainable}));
    EXPECT_EQ(rig.listLines("ListBox3"), QStringList({sdg4, sdg13}));
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_TRUE(rig.sent().isEmpty()); // the choice goes back to the editor unread
}

} // namespace
} // namespace dudodu
