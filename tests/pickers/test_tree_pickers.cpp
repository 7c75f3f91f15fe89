// The department-year tree pickers over a fixture tree of the years 130 and 131 and the demo units
// of 115: the tree build (root, sibling order, labels, units without a parent in the tree), the
// units the nodes own, the hand-over into cbBELONG / edNOTE and cbCrsDepyr_code without change
// events, Enter, the open points, and that every reload frees the units of the last. The SQL each
// case sends is pinned in sent_sql/.
#include "TreeRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"
#include "common/NodeData.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::Find;
using test::NodeCount;
using test::NodeOfCode;
using test::Outline;
using test::SelectNode;
using test::Tree;
using test::TreeRig;

// Year 130: a root whose parent is no unit and whose class is "00"; under it two colleges and a
// centre ("C", "C", "D"); under the first college two departments ("D") and three bachelor classes
// X, Y, Z ("B", classes "01", "00", "WS"), a group ("G"); under the second college a unit of a kind
// without a kind row ("Q"). Year 131: a root and two units whose parent is in no tree.
const QString kFixture = QStringLiteral(
    "insert ACADEMIC..tbZT_DEPYEAR (depyr_id, parent, year, depyr_code, dep_code, dep_name, DEP_ABBREV, "
    "d_type, dep_level, dorder, location, s1_class) values "
    "(90001, 12345, 130, 'ROOT130', 'UNIV', '根大學', '根簡', 'U', 1, 1, 1, '00'),"
    "(90002, 90001, 130, 'COLA130', 'COLA', '甲學院', '', 'C', 2, 1, 1, ''),"
    "(90003, 90001, 130, 'COLB130', 'COLB', '乙學院', '', 'C', 2, 2, 2, ''),"
    "(90004, 90001, 130, 'CTRA130', 'CTRA', '丙中心', '', 'D', 2, 3, 1, ''),"
    "(90011, 90002, 130, 'X130', 'XDEP', 'X系學士班', 'X簡', 'B', 3, 1, 1, '01'),"
    "(90012, 90002, 130, 'Y130', 'YDEP', 'Y系學士班', 'Y簡', 'B', 3, 2, 2, '00'),"
    "(90013, 90002, 130, 'Z130', 'ZDEP', 'Z系進修班', 'Z簡', 'B', 3, 3, 1, 'WS'),"
    "(90014, 90002, 130, 'D1130', 'D1DP', '丁系', '', 'D', 3, 1, 1, ''),"
    "(90015, 90002, 130, 'D2130', 'D2DP', '戊系', '', 'D', 3, 2, 1, ''),"
    "(90016, 90002, 130, 'G130', 'GDEP', '己組', '', 'G', 3, 1, 1, ''),"
    "(90017, 90003, 130, 'Q130', 'QDEP', '庚單位', '', 'Q', 3, 1, 1, ''),"
    "(90101, null, 131, 'ROOT131', 'UNIV', '根大學', '', 'U', 1, 1, 1, ''),"
    "(90102, 90101, 131, 'COLA131', 'COLA', '甲學院', '', 'C', 2, 1, 1, ''),"
    "(90103, 99999, 131, 'LOSTB131', 'LOST', '孤學士班', '', 'B', 3, 1, 1, '01'),"
    "(90104, 99999, 131, 'LOSTD131', 'LOST', '孤系', '', 'D', 3, 2, 1, '')\n");

class TreePickerTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;

    static void SetYear(const TreeRig& rig, const char* control, const QString& year) {
        Find<QLineEdit>(*rig.window.main, control)->setText(year);
    }
    static QComboBox* Combo(const TreeRig& rig, const char* name) {
        return Find<QComboBox>(*rig.window.main, name);
    }
    static QString Note(const TreeRig& rig) { return Find<QLineEdit>(*rig.window.main, "edNOTE")->text(); }
    // The unit code of an item: its department-year code, or for the syllabus units its syllabus code.
    static QString CodeOf(const QComboBox* combo, int index, bool syllabus) {
        const TNodedata* unit = ComboNodeData(combo, index);
        return unit ? (syllabus ? unit->crs_depyr_code : unit->depyr_code) : QString();
    }
    // An item whose unit has a node in the tree, counted from the first or from the last item, and
    // the last item of that unit (the one a pick leaves selected); -1 when no item has a node.
    static int PickableItem(const QComboBox* combo, const QTreeWidget* tree, bool syllabus, bool fromLast,
                            QTreeWidgetItem** node) {
        for (int n = 0; n < combo->count(); ++n) {
            const int i = fromLast ? combo->count() - 1 - n : n;
            *node = NodeOfCode(tree, CodeOf(combo, i, syllabus));
            if (!*node) continue;
            int last = i;
            for (int j = i + 1; j < combo->count(); ++j)
                if (CodeOf(combo, j, syllabus) == CodeOf(combo, i, syllabus)) last = j;
            return last;
        }
        return -1;
    }
};

TEST_F(TreePickerTest, BelongTreeOfTheFixtureYear) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    SetYear(rig, "edSYEAR", QStringLiteral("130"));
    rig.press("bbBelong");
    ASSERT_TRUE(rig.belong->isVisible());
    // bbBelong only shows the window; the year button loads the tree.
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(NodeCount(Tree(*rig.belong)), 0);

    Find<QPushButton>(*rig.belong, "btYEAR")->click();
    test::ExpectSent(rig.sent(), QStringLiteral("belong_year"));
    QTreeWidget* tree = Tree(*rig.belong);
    // The root shows dep_name1 although its class is "00" and its parent is no unit; X, Y, Z (kind
    // "B") show as Z, Y, X before the departments, which keep the query order; the group and the
    // unit without a kind row are left out. Y ("00") and Z ("WS") show their abbreviation.
    EXPECT_EQ(Outline(tree), QStringList({"根大學", "  甲學院", "    Z簡", "    Y簡", "    X系學士班",
                                          "    丁系", "    戊系", "  乙學院", "  丙中心"}));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    ASSERT_GT(tree->topLevelItem(0)->childCount(), 0);
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(0)->child(0)->isExpanded()); // one level only
    EXPECT_EQ(tree->indentation(), 19);
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // Y's unit, as the Data model lists it; the belong picker leaves the syllabus-unit code empty.
    const TNodedata* y = UnitOf(NodeOfCode(tree, QStringLiteral("Y130")));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->year, 130);
    EXPECT_EQ(y->depyr_id, 90012);
    EXPECT_EQ(y->parent, 90002);
    EXPECT_EQ(y->location, 2);
    EXPECT_EQ(y->s1_class, QStringLiteral("00"));
    EXPECT_EQ(y->dep_level, 3);
    EXPECT_EQ(y->d_type, QStringLiteral("B"));
    EXPECT_EQ(y->depyr_code, QStringLiteral("Y130"));
    EXPECT_EQ(y->dep_code, QStringLiteral("YDEP"));
    EXPECT_TRUE(y->crs_depyr_code.isEmpty());
    const TNodedata* root = UnitOf(tree->topLevelItem(0));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->parent, 12345);

    // find_parent walks the tree in order; an id of no node finds nothing.
    EXPECT_EQ(TfrmBelong::find_parent(tree, 90002), tree->topLevelItem(0)->child(0));
    EXPECT_EQ(TfrmBelong::find_parent(tree, 90016), nullptr);
    EXPECT_EQ(TfrmBelong::find_parent(tree, 0), nullptr);
}

TEST_F(TreePickerTest, SyllabusTreeKeepsGroupsAndUnitsWithoutKind) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    SetYear(rig, "edcrsyear", QStringLiteral("130"));
    rig.press("BitBtn2");
    ASSERT_TRUE(rig.crs->isVisible());
    // BitBtn2 shows the window and loads its tree at once.
    test::ExpectSent(rig.sent(), QStringLiteral("crs_year"));
    QTreeWidget* tree = Tree(*rig.crs);
    // The group (kind order after "B") goes first of all; the kind-less unit under the second college.
    EXPECT_EQ(Outline(tree),
              QStringList({"根大學", "  甲學院", "    己組", "    Z簡", "    Y簡", "    X系學士班",
                           "    丁系", "    戊系", "  乙學院", "    庚單位", "  丙中心"}));
    const TNodedata* y = UnitOf(NodeOfCode(tree, QStringLiteral("Y130")));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->crs_depyr_code, QStringLiteral("Y130"));
    EXPECT_EQ(y->depyr_id, 90012);

    // The year button loads again, with the same statement.
    rig.window.recorder->clear();
    Find<QPushButton>(*rig.crs, "bbyear")->click();
    test::ExpectSent(rig.sent(), QStringLiteral("crs_year"));
    EXPECT_EQ(NodeCount(tree), 11);
}

TEST_F(TreePickerTest, UnitsWhoseParentIsInNoTreeBecomeTopLevelNodes) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    SetYear(rig, "edSYEAR", QStringLiteral("131"));
    rig.belong->Open(rig.editor());
    rig.belong->btYEARClick();
    QTreeWidget* tree = Tree(*rig.belong);
    // The "B" unit is put first at the top level, the "D" unit last; the first node is the one
    // expanded, as the tree's first node.
    EXPECT_EQ(Outline(tree), QStringList({"孤學士班", "根大學", "  甲學院", "孤系"}));
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(1)->isExpanded());
}

TEST_F(TreePickerTest, PickingASupportedDepartmentSetsComboAndNoteWithoutChangeEvents) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    ASSERT_TRUE(rig.editor().LoadBelongList());
    QComboBox* belong = Combo(rig, "cbBELONG");
    ASSERT_GT(belong->count(), 2);
    Find<QLineEdit>(*rig.window.main, "edNOTE")->setText(QStringLiteral("舊備註"));
    rig.press("bbBelong");
    rig.belong->btYEARClick();
    QTreeWidget* tree = Tree(*rig.belong);
    ASSERT_GT(NodeCount(tree), 10);

    // A class of one of the combo's last units: the combo selects it, the note is overwritten.
    QTreeWidgetItem* node = nullptr;
    const int last = PickableItem(belong, tree, false, true, &node);
    ASSERT_GE(last, 0);
    QSignalSpy changed(belong, &QComboBox::currentIndexChanged);
    QSignalSpy activated(belong, &QComboBox::activated);
    rig.window.recorder->clear();
    SelectNode(tree, node);
    rig.belong->trDblClick();
    EXPECT_EQ(belong->currentIndex(), last);
    EXPECT_EQ(Note(rig), QStringLiteral("支援") + belong->itemText(last));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_FALSE(rig.belong->isVisible());
    EXPECT_TRUE(rig.sent().isEmpty()); // no change handler ran: no prerequisites reread

    // Shown again: the tree is as it was, nothing is read.
    rig.press("bbBelong");
    EXPECT_TRUE(rig.belong->isVisible());
    EXPECT_EQ(Tree(*rig.belong), tree);
    EXPECT_GT(NodeCount(tree), 10);
    EXPECT_TRUE(rig.sent().isEmpty());

    // A unit that is no item of the combo (the university): nothing changes, the window closes.
    belong->setCurrentIndex(1);
    changed.clear();
    Find<QLineEdit>(*rig.window.main, "edNOTE")->setText(QStringLiteral("舊備註"));
    SelectNode(tree, tree->topLevelItem(0));
    ASSERT_EQ(belong->findText(tree->topLevelItem(0)->text(0)), -1);
    rig.belong->trDblClick();
    EXPECT_EQ(belong->currentIndex(), 1);
    EXPECT_EQ(Note(rig), QStringLiteral("舊備註"));
    EXPECT_FALSE(rig.belong->isVisible());

    // Two items of the same unit: the last one stays selected, the note follows it.
    auto unit = std::make_shared<TNodedata>();
    unit->depyr_code = UnitOf(tree->topLevelItem(0))->depyr_code;
    AddNodeItem(belong, QStringLiteral("甲"), unit, unit->depyr_code);
    AddNodeItem(belong, QStringLiteral("乙"), unit, unit->depyr_code);
    rig.press("bbBelong");
    SelectNode(tree, tree->topLevelItem(0));
    rig.belong->trDblClick();
    EXPECT_EQ(belong->currentText(), QStringLiteral("乙"));
    EXPECT_EQ(Note(rig), QStringLiteral("支援乙"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(activated.count(), 0);
}

TEST_F(TreePickerTest, PickingASyllabusUnitSetsTheComboOnly) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    SetYear(rig, "edcrsyear", QStringLiteral("115"));
    ASSERT_TRUE(rig.editor().LoadCrsDepyrList());
    QComboBox* units = Combo(rig, "cbCrsDepyr_code");
    ASSERT_GT(units->count(), 1);
    Find<QLineEdit>(*rig.window.main, "edNOTE")->setText(QStringLiteral("舊備註"));
    rig.press("BitBtn2");
    QTreeWidget* tree = Tree(*rig.crs);

    QTreeWidgetItem* node = nullptr;
    const int chosen = PickableItem(units, tree, true, false, &node);
    ASSERT_GE(chosen, 0);
    QSignalSpy changed(units, &QComboBox::currentIndexChanged);
    SelectNode(tree, node);
    rig.crs->trDblClick();
    EXPECT_EQ(units->currentIndex(), chosen);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Note(rig), QStringLiteral("舊備註"));
    EXPECT_FALSE(rig.crs->isVisible());

    // The university is no syllabus unit of the combo: the choice stays.
    rig.press("BitBtn2");
    SelectNode(tree, tree->topLevelItem(0));
    rig.crs->trDblClick();
    EXPECT_EQ(units->currentIndex(), chosen);
    EXPECT_FALSE(rig.crs->isVisible());
}

TEST_F(TreePickerTest, EnterPicksANodeAsADoubleClickDoes) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    ASSERT_TRUE(rig.editor().LoadBelongList());
    QComboBox* belong = Combo(rig, "cbBELONG");
    rig.press("bbBelong");
    rig.belong->btYEARClick();
    QTreeWidget* tree = Tree(*rig.belong);

    // With no node selected, Enter (as a double-click) does nothing and the window stays.
    tree->setCurrentItem(tree->topLevelItem(0));
    tree->clearSelection();
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(rig.belong->isVisible());
    rig.belong->trDblClick();
    EXPECT_TRUE(rig.belong->isVisible());
    EXPECT_EQ(belong->currentIndex(), -1);
    EXPECT_TRUE(dialogs->shown().isEmpty());

    QTreeWidgetItem* node = nullptr;
    const int chosen = PickableItem(belong, tree, false, false, &node);
    ASSERT_GE(chosen, 0);
    SelectNode(tree, node);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(belong->currentIndex(), chosen);
    EXPECT_FALSE(rig.belong->isVisible());

    // The same in the syllabus-unit picker, with the keypad's Enter.
    SetYear(rig, "edcrsyear", QStringLiteral("115"));
    ASSERT_TRUE(rig.editor().LoadCrsDepyrList());
    QComboBox* units = Combo(rig, "cbCrsDepyr_code");
    rig.press("BitBtn2");
    QTreeWidget* crsTree = Tree(*rig.crs);
    const int unit = PickableItem(units, crsTree, true, true, &node);
    ASSERT_GE(unit, 0);
    SelectNode(crsTree, node);
    QTest::keyClick(crsTree, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(units->currentIndex(), unit);
    EXPECT_FALSE(rig.crs->isVisible());
}

TEST_F(TreePickerTest, AMouseDoubleClickOnANodePicksIt) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    ASSERT_TRUE(rig.editor().LoadBelongList());
    QComboBox* belong = Combo(rig, "cbBELONG");
    rig.press("bbBelong");
    rig.belong->btYEARClick();
    QTreeWidget* tree = Tree(*rig.belong);
    QTreeWidgetItem* node = nullptr;
    const int chosen = PickableItem(belong, tree, false, false, &node);
    ASSERT_GE(chosen, 0);
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree->scrollToItem(node);
    const QPoint where = tree->visualItemRect(node).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, where);
    EXPECT_EQ(belong->currentIndex(), chosen);
    EXPECT_FALSE(rig.belong->isVisible());
}

TEST_F(TreePickerTest, WindowsAreNotModal) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    SetYear(rig, "edcrsyear", QStringLiteral("115"));
    rig.press("bbBelong");
    rig.press("BitBtn2");
    for (QDialog* picker : {static_cast<QDialog*>(rig.belong.get()), static_cast<QDialog*>(rig.crs.get())}) {
        EXPECT_TRUE(picker->isVisible()) << picker->windowTitle().toStdString();
        EXPECT_FALSE(picker->isModal());
        EXPECT_EQ(picker->windowModality(), Qt::NonModal);
        EXPECT_FALSE(picker->testAttribute(Qt::WA_DeleteOnClose));
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(rig.belong->size(), QSize(489, 656));
    EXPECT_EQ(rig.crs->size(), QSize(638, 616));
    EXPECT_EQ(rig.belong->windowTitle(), QStringLiteral("支援開課系所"));
    EXPECT_EQ(rig.crs->windowTitle(), QStringLiteral("課綱連結對應單位"));
    EXPECT_EQ(Find<QPushButton>(*rig.belong, "btYEAR")->text(), QStringLiteral("年度查詢"));
    EXPECT_EQ(Find<QPushButton>(*rig.crs, "bbyear")->text(), QStringLiteral("年度查詢"));
}

TEST_F(TreePickerTest, AYearWithoutUnitsShowsAnEmptyTree) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.press("bbBelong");
    rig.belong->btYEARClick();
    QTreeWidget* tree = Tree(*rig.belong);
    ASSERT_GT(NodeCount(tree), 0);
    const int before = LiveUnitCount();
    const int nodes = NodeCount(tree);
    SetYear(rig, "edSYEAR", QStringLiteral("199"));
    rig.belong->btYEARClick();
    EXPECT_EQ(NodeCount(tree), 0);
    EXPECT_EQ(LiveUnitCount(), before - nodes);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    rig.belong->trDblClick(); // nothing to pick: nothing happens
    EXPECT_TRUE(rig.belong->isVisible());
}

TEST_F(TreePickerTest, AYearThatIsNoNumberIsRefusedAndATreeStaysOnErrors) {
    TreeRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.press("bbBelong");
    rig.belong->btYEARClick();
    QTreeWidget* tree = Tree(*rig.belong);
    const QStringList loaded = Outline(tree);
    ASSERT_FALSE(loaded.isEmpty());

    // Typed into the statement unquoted, so only digits pass; nothing is sent, the tree stays.
    rig.window.recorder->clear();
    SetYear(rig, "edSYEAR", QStringLiteral("1;1")); // the box takes four characters
    rig.belong->btYEARClick();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("學年必須是數字 !"));
    EXPECT_TRUE(rig.sent().isEmpty());
    EXPECT_EQ(Outline(tree), loaded);

    // BitBtn2 with no syllabus year yet only shows the window; the year button refuses it.
    SetYear(rig, "edcrsyear", QString());
    rig.press("BitBtn2");
    EXPECT_TRUE(rig.crs->isVisible());
    EXPECT_EQ(dialogs->shown().size(), 1);
    rig.crs->bbyearClick();
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("課綱學年必須是數字 !"));
    SetYear(rig, "edcrsyear", QStringLiteral("1x"));
    rig.press("BitBtn2");
    ASSERT_EQ(dialogs->shown().size(), 3);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("課綱學年必須是數字 !"));
    EXPECT_TRUE(rig.sent().isEmpty());

    // A statement that fails ends the handler with the gateway's error; the tree stays.
    SetYear(rig, "edSYEAR", QStringLiteral("115"));
    const int units = LiveUnitCount();
    rig.window.recorder->close();
    EXPECT_ANY_THROW(rig.belong->btYEARClick());
    EXPECT_EQ(Outline(tree), loaded);
    EXPECT_EQ(LiveUnitCount(), units);
}

TEST_F(TreePickerTest, EveryReloadFreesTheUnitsOfTheLastTree) {
    const int before = LiveUnitCount();
    {
        TreeRig rig(kFixture);
        ASSERT_PICKER_RIG(rig);
        SetYear(rig, "edcrsyear", QStringLiteral("115"));
        rig.press("bbBelong");
        for (const char* year : {"115", "130", "115", "131", "115"}) {
            SetYear(rig, "edSYEAR", QString::fromLatin1(year));
            rig.belong->btYEARClick();
            rig.press("BitBtn2");
            SetYear(rig, "edcrsyear", QString::fromLatin1(year));
        }
        const int nodes = NodeCount(Tree(*rig.belong)) + NodeCount(Tree(*rig.crs));
        EXPECT_GT(nodes, 20);
        EXPECT_EQ(LiveUnitCount() - before, nodes);
        TfrmBelong::clear_nodes(Tree(*rig.belong));
        EXPECT_EQ(LiveUnitCount() - before, NodeCount(Tree(*rig.crs)));
    }
    // The last tree's units go with the window.
    EXPECT_EQ(LiveUnitCount(), before);
}

// A picker writes into the offering it was opened for. Once another offering (or none) is the one
// being edited, every picker left open closes without writing, so that its 確定 cannot change the
// offering opened since.
TEST_F(TreePickerTest, PickersLeftOpenCloseWhenAnotherOfferingIsOpened) {
    TreeRig rig(kFixture);
    ASSERT_PICKER_RIG(rig);
    SetYear(rig, "edcrsyear", QStringLiteral("115"));
    rig.editor().applyFeatureChoice({{QStringLiteral("跨領域課程")}, {}});
    for (const char* button : {"bbBelong", "BitBtn2", "BitBtn3"})
        rig.press(button);
    const QWidget* pickers[] = {rig.belong.get(), rig.crs.get(), rig.features.get()};
    for (const QWidget* picker : pickers)
        ASSERT_TRUE(picker->isVisible()) << picker->objectName().toStdString();

    rig.editor().bbADDNEWClick(); // another offering in the editor
    for (const QWidget* picker : pickers)
        EXPECT_FALSE(picker->isVisible()) << picker->objectName().toStdString();
    EXPECT_TRUE(rig.editor().FeatureLines().isEmpty());

    // Opened again, a picker belongs to the new offering and writes into it.
    rig.press("BitBtn3");
    ASSERT_TRUE(rig.features->isVisible());
    rig.features->Button3Click();
    EXPECT_FALSE(rig.features->isVisible());
    rig.press("BitBtn3");
    rig.editor().SetCurrentSubject(nullptr);
    EXPECT_FALSE(rig.features->isVisible());
}

} // namespace
} // namespace dudodu
