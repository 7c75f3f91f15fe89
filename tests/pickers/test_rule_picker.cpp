// The curriculum-rule view through the real main window: showing it from btClassPlan, the year
// query's department filter, the node-click table by login department and node kind, each loader's
// cells and records, and the hand-over of a row into the editor. The SQL sent is pinned.
#include "RuleRig.h"
#include "app/SentSql.h"
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"
#include "common/NodeData.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::Find;
using test::RuleRig;

// Gathers one grid row's cells from column 0 to ColCount()-1, so a test can compare a whole row
// against a single list. Cells takes the column first and the row second.
QStringList Row(const THtmlGrid& grid, int row) {
    QStringList cells;
    for (int col = 0; col < grid.ColCount(); ++col)
        cells << grid.Cells(col, row);
    return cells;
}

// The fixture only holds a TScopedScriptedDialogs for the length of each test. No test in this
// file scripts an answer; refusals are checked as thrown TAppError.
class RulePickerTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;
};

// The view will not open without a class type. Once one is chosen, it replaces Panel3 and SG2,
// takes the window's year 115 and builds a tree with one root. The SQL of that first showing is
// pinned.
TEST_F(RulePickerTest, ClassPlanShowsTheViewWithTheTreeOfTheWindowsYear) {
    RuleRig rig("CS__", "CS__");
    ASSERT_RULE_RIG(rig);
    auto* classes = Find<QComboBox>(*rig.main, "cbFROM_CLASSTYPE");
    // An index of -1 leaves the combo with no current item, which is the case the click must
    // refuse.
    classes->setCurrentIndex(-1);
    // The refusal has to come out of btClassPlanClick as a TAppError; reaching ADD_FAILURE means
    // the call returned normally.
    try {
        rig.main->btClassPlanClick();
        ADD_FAILURE() << "no class chosen, yet the view opened";
    } catch (const TAppError& error) {
        EXPECT_EQ(error.message(), "請先指定開課班別！");
    }
    EXPECT_TRUE(rig.rule->isHidden());

    // Index 0 needs at least one class type in the combo, so the count is asserted first.
    ASSERT_GT(classes->count(), 0);
    classes->setCurrentIndex(0);
    rig.main->btClassPlanClick();
    EXPECT_FALSE(rig.rule->isHidden());
    // isVisibleTo(main) asks whether the widget would show if the main window were shown, so these
    // checks hold although the window is never put on screen here.
    EXPECT_FALSE(Find<QWidget>(*rig.main, "Panel3")->isVisibleTo(rig.main.get()));
    EXPECT_FALSE(Find<QWidget>(*rig.main, "SG2")->isVisibleTo(rig.main.get()));
    EXPECT_TRUE(rig.rule->isVisibleTo(rig.main.get()));
    EXPECT_EQ(Find<QSpinBox>(*rig.rule, "sp_years")->value(), 115);
    EXPECT_EQ(rig.rule->RuleYearText(), "115");
    ASSERT_EQ(rig.tree().topLevelItemCount(), 1);
    EXPECT_EQ(rig.tree().topLevelItem(0)->text(0), "國立杜朵大學");
    test::ExpectSent(rig.sent(), "rule_first_showing");

    // The second showing keeps the year typed since and sends nothing.
    rig.recorder->clear();
    // A year other than 115 is set before leaving the view. This lets the second showing prove it
    // keeps what was typed and does not reset to the window's year.
    Find<QSpinBox>(*rig.rule, "sp_years")->setValue(101);
    rig.rule->bbRETURNClick();
    EXPECT_TRUE(Find<QWidget>(*rig.main, "SG2")->isVisibleTo(rig.main.get()));
    EXPECT_TRUE(Find<QWidget>(*rig.main, "Panel3")->isVisibleTo(rig.main.get()));
    EXPECT_FALSE(rig.rule->isVisibleTo(rig.main.get()));
    // The recorder was cleared before the year change, so an empty sent() proves this second
    // showing read nothing from the database.
    rig.main->btClassPlanClick();
    EXPECT_EQ(Find<QSpinBox>(*rig.rule, "sp_years")->value(), 101);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// Only a general-education department is held to its own units; the office working for a
// teacher-education department sees that one.
TEST_F(RulePickerTest, YearQueryFiltersGeneralEducationDepartments) {
    // filter is the clause expected directly before the fixed order-by; nullptr stands for no
    // clause at all.
    struct Case {
        const char *account, *department, *filter;
    };
    const Case cases[] = {{"CS__", "CS__", nullptr},
                          {"GC__", "GC__", " and dep_code in ('GC__')"},
                          {"office", "LB__", nullptr}};
    // Each case builds its own rig, so no query or state carries over from one login to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        RuleRig rig(c.account, c.department);
        ASSERT_RULE_RIG(rig);
        rig.loadYear(115);
        // loadYear must send exactly one statement; only its tail is checked.
        ASSERT_EQ(rig.sent().size(), 1);
        const QString sql = rig.sent().first();
        // For a null filter the expected tail is the order-by alone. For GC__ the dep_code clause
        // must stand right in front of it. On failure the last 120 characters of the statement are
        // printed.
        EXPECT_TRUE(sql.endsWith(QString::fromUtf8(c.filter ? c.filter : "") +
                                 " order by d1.dep_level,parent,d.d_order,d1.dorder"))
            << sql.right(120).toStdString();
    }
}

// The node-click table: what each kind of login department gets for each kind of node.
TEST_F(RulePickerTest, NodeClickFollowsDepartmentAndNodeKind) {
    // One case per login and node: the rig is built for account and department, the year is
    // loaded, the node is clicked, and the two tabs, both grids and the sent SQL are compared.
    struct Case {
        const char *name, *account, *department;
        int year;
        const char* node;
        bool newTab, oldTab;    // visible afterwards
        int newRows, oldRows;   // records; -1: left as before the click (both were empty)
        const char* page;       // current tab
        const char* oldCaption; // of tsOLDRULE
        const char* newCaption; // of tsNEWRULE
        const char* column3;    // of sg1new row 1
        const char* pinned;     // the SQL sent, or none
    };
    // The case names pair each node with its kind: CS__115B1 a bachelor class, CS__115M1 a master
    // class, CS__115B1G1 a group under the bachelor class and CS__115D0 the department node.
    const Case cases[] = {
        {"bachelor class", "CS__", "CS__", 115, "CS__115B1", true, true, 32, 0, "tsNEWRULE", "課規",
         "學程化課規", "學程", "rule_node_bachelor"},
        {"master class", "CS__", "CS__", 115, "CS__115M1", true, false, 11, 0, "tsNEWRULE", "課規",
         "碩博班新課規", "必", nullptr},
        {"group under a bachelor class", "CS__", "CS__", 115, "CS__115B1G1", true, false, 1, 0, "tsNEWRULE",
         "課規", "學程化課規", "學程", "rule_node_group"},
        {"department node", "CS__", "CS__", 115, "CS__115D0", true, true, -1, -1, "tsNEWRULE", "課規",
         "學程化課規", "", nullptr},
        {"old-rule year", "CS__", "CS__", 101, "CS__101B1", true, true, 0, -2, "tsOLDRULE", "101年課規",
         "學程化課規", "", "rule_node_old_year"},
        {"old-rule year without rows", "CS__", "CS__", 101, "CS__101M1", true, true, 0, 0, "tsOLDRULE",
         "101年課規", "學程化課規", "", nullptr},
        {"general education", "GC__", "GC__", 115, "GC__115B1", true, false, -2, -1, "tsNEWRULE", "課規",
         "學程化課規", nullptr, "rule_node_general"},
        {"general education with old rules", "office", "LB__", 115, "LB__115B1", true, true, 0, -2,
         "tsOLDRULE", "115年課規", "學程化課規", "", nullptr},
        {"teacher training", "office", "TEE_", 115, "TEE_115B1", true, false, -2, -1, "tsNEWRULE", "課規",
         "學程化課規", nullptr, "rule_node_teacher"},
        {"teacher training, rules of 115 not read", "TH__", "TH__", 115, "TH__115B1", true, true, 0, 0,
         "tsOLDRULE", "課規", "學程化課規", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleRig rig(c.account, c.department);
        ASSERT_RULE_RIG(rig);
        rig.loadYear(c.year);
        // The year query's SQL is dropped here, so sent() holds only what the node click sends,
        // which is what pinned compares.
        rig.recorder->clear();
        // An ASSERT inside the loop returns from the whole test, so a node that cannot be clicked
        // also skips every later case.
        ASSERT_TRUE(rig.click(QString::fromLatin1(c.node)));
        auto* pc = Find<QTabWidget>(*rig.rule, "pc");
        auto* newTab = Find<QWidget>(*rig.rule, "tsNEWRULE");
        auto* oldTab = Find<QWidget>(*rig.rule, "tsOLDRULE");
        // Hidden tabs stay in pc, so indexOf still finds them and isTabVisible reports whether
        // each is shown.
        EXPECT_EQ(pc->isTabVisible(pc->indexOf(newTab)), c.newTab);
        EXPECT_EQ(pc->isTabVisible(pc->indexOf(oldTab)), c.oldTab);
        // -2 only asks for more than zero records. Any other value must match exactly, with -1
        // counted as 0. When 0 or -1 is expected, the grid must also have exactly 2 rows. For
        // example, 32 checks 32 records and leaves RowCount alone, while -1 checks 0 records and 2
        // rows.
        const auto expectRows = [](const THtmlGrid& grid, int expected) {
            if (expected == -2) { // some rows, however many the demo holds
                EXPECT_GT(RuleRig::records(grid), 0);
            } else {
                EXPECT_EQ(RuleRig::records(grid), std::max(expected, 0));
                if (expected <= 0) {
                    EXPECT_EQ(grid.RowCount(), 2);
                }
            }
        };
        expectRows(rig.sg1new(), c.newRows);
        expectRows(rig.sg1(), c.oldRows);
        // The current tab is identified by its page's objectName, which is tsNEWRULE or tsOLDRULE.
        EXPECT_EQ(pc->currentWidget()->objectName(), c.page);
        EXPECT_EQ(pc->tabText(pc->indexOf(oldTab)), QString::fromUtf8(c.oldCaption));
        EXPECT_EQ(pc->tabText(pc->indexOf(newTab)), QString::fromUtf8(c.newCaption));
        // A null column3 skips the cell check, which the general-education and teacher-training
        // cases use. An empty string instead requires column 3 of row 1 to be empty.
        if (c.column3) {
            EXPECT_EQ(rig.sg1new().Cells(3, 1), QString::fromUtf8(c.column3));
        }
        // Whatever the node kind, the tree must be enabled again after the click.
        EXPECT_TRUE(rig.tree().isEnabled());
        if (c.pinned) test::ExpectSent(rig.sent(), QString::fromLatin1(c.pinned));
    }
}

TEST_F(RulePickerTest, TeacherTrainingCentreRulesMayNotBeChosen) {
    // The office browsing for an ordinary department while cbDEP_ID names a teacher-education one.
    RuleRig rig("office", "TEE_");
    ASSERT_RULE_RIG(rig);
    rig.main->btCONNECTTag = 1;
    Find<QComboBox>(*rig.main, "cbFROM_CLASSTYPE")->setCurrentIndex(0);
    rig.main->btClassPlanClick(); // cbDEP_ID takes the window's department
    rig.loadYear(115);
    // This confirms the premise: after the class-plan click and the year load, the main window
    // counts as a teacher-education department, so the refusal below is the one meant.
    ASSERT_TRUE(rig.main->IsTeacherEduDep());
    // A node of an ordinary department under a teacher-education login goes to the teacher-training
    // loader; LoadProgramRules itself refuses when asked.
    TNodedata node;
    node.year = 115;
    node.d_type = QStringLiteral("B");
    node.depyr_code = QStringLiteral("CS__115B1");
    try {
        rig.rule->LoadProgramRules(node);
        ADD_FAILURE() << "the teacher-training centre's rules were loaded";
    } catch (const TAppError& error) {
        EXPECT_EQ(error.message(), "不可以選取\"師培中心\"的課規 !");
    }
}

// This clicks the bachelor node of the old-rule year 101 and checks sg1's cells and the
// TRULE_SUBJECT attached to each row.
TEST_F(RulePickerTest, OldRuleCellsAndRecords) {
    RuleRig rig("CS__", "CS__");
    ASSERT_RULE_RIG(rig);
    rig.loadYear(101);
    ASSERT_TRUE(rig.click("CS__101B1"));
    const THtmlGrid& sg1 = rig.sg1();
    // Record rows are found above row 0: rowOf must return more than 0, so three codes need at
    // least four rows.
    ASSERT_GE(sg1.RowCount(), 4);
    struct Case {
        const char* code;
        QStringList cells;
        QStringList prerequisites;
    };
    // Column 6 holds the prerequisites joined with <BR>, while PreSubjects() lists them one by
    // one. For example, "計算機概論<BR>離散數學" maps to the two entries of the first case.
    const Case cases[] = {
        {"CS__9101A",
         {"CS__9101A", "程式設計", "Programming", "必修", "3", "學一", "計算機概論<BR>離散數學", "資訊與數理",
          "教材教法"},
         {"計算機概論", "離散數學"}},
        // One separator: a name but no credits; the code keeps its blank in the cell, not in the record.
        {"CS__9102A", {"CS__9102A ", "專題", "Project", "選修", "", "學四", "", "", ""}, {}},
        // Two separators: credits, no prerequisites.
        {"CS__9103A", {"CS__9103A", "實習", "Internship", "選修", "1", "學三", "", "", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int row = RuleRig::rowOf(sg1, QString::fromLatin1(c.code));
        ASSERT_GT(row, 0);
        EXPECT_EQ(Row(sg1, row), c.cells);
        // The grid's objects are read through dynamic_cast, which gives null for anything that is
        // not a TRULE_SUBJECT; the ASSERT stops on that.
        const auto* record = dynamic_cast<const TRULE_SUBJECT*>(sg1.Objects(row));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->FOrigin, TRULE_SUBJECT::FromRule);
        EXPECT_EQ(record->FSubjectId, c.code);
        EXPECT_EQ(record->FDepartment, "CS__");
        EXPECT_EQ(record->FDepyrCode, "CS__101B1");
        // The record's year and semester (95, 2) are kept apart from the year the rule was read
        // from (FFromYear 101), and both are pinned.
        EXPECT_EQ(record->FYear, 95);
        EXPECT_EQ(record->FSemester, 2);
        EXPECT_EQ(record->FFromYear, 101);
        EXPECT_EQ(record->FFromDep, "CS__");
        EXPECT_EQ(record->FRuleRel, 0);
        EXPECT_FALSE(record->IsFromRule());
        EXPECT_EQ(record->FRuleDesg->FPreDepyrCode, "CS__");
        EXPECT_EQ(QStringList(record->PreSubjects()), c.prerequisites);
    }
}

// The rig runs the extra script on its database first. It links two prerequisites, marked '*' and
// '#', to subject 100007 in CS__115B1.
TEST_F(RulePickerTest, ProgrammeRuleCellsAndRecords) {
    RuleRig rig("CS__", "CS__",
                QStringLiteral("insert into VELM_DBASE..rule_subject_previous (subject_sysno,"
                               "depyr_code,pre_type,pre_subject_sysno) values "
                               "(100007,'CS__115B1','*',100011),(100007,'CS__115B1','#',100012);\n"));
    ASSERT_RULE_RIG(rig);
    rig.loadYear(115);
    ASSERT_TRUE(rig.click("CS__115B1"));
    const THtmlGrid& grid = rig.sg1new();
    // A programme node gives 9 columns, against 8 for the general-education grid below.
    EXPECT_EQ(grid.ColCount(), 9);
    const int row = RuleRig::rowOf(grid, "CS__2001A");
    ASSERT_GT(row, 0);
    // The expected cells come from the database rather than literals. The select order fixes the
    // indexes used below: 0 name, 1 English name, 2 credit, 3 level, 4 eptype, 5 ident, 6 and 7
    // the two prerequisite names.
    const auto stored = rig.engine->execute(QStringLiteral(
        "select c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.subject_eptype, b.ident, "
        "(select subject_name from VELM_DBASE..rule_subject where subject_sysno=100011), "
        "(select subject_name from VELM_DBASE..rule_subject where subject_sysno=100012) "
        "from VELM_DBASE..rule_program_relation b join VELM_DBASE..rule_subject c on b.subject_sysno="
        "c.subject_sysno where b.depyr_code='CS__115B1' and c.subject_sysno=100007"));
    ASSERT_TRUE(stored.ok() && !stored.results.first().rows.isEmpty()) << stored.error.toStdString();
    const QVariantList values = stored.results.first().rows.first();
    const auto* record = dynamic_cast<const TRULE_SUBJECT*>(grid.Objects(row));
    ASSERT_TRUE(record);
    // The prerequisites of the subject's rule for this class, read for the row.
    EXPECT_TRUE(record->PreSubjects().contains("*" + values.at(6).toString()));
    EXPECT_TRUE(record->PreSubjects().contains("#" + values.at(7).toString()));
    // In this grid column 6 joins the prerequisites with CRLF, not with the <BR> of the old-rule
    // grid.
    const QString pre = record->PreSubjects().join(QStringLiteral("\r\n"));
    // Column 3 is always "學程" and column 7 is empty, whatever the stored row holds.
    EXPECT_EQ(Row(grid, row), (QStringList{"CS__2001A", values.at(0).toString(), values.at(1).toString(),
                                           "學程", values.at(2).toString(), values.at(3).toString(), pre, "",
                                           values.at(4).toString()}));
    EXPECT_EQ(record->FOrigin, TRULE_SUBJECT::FromRule);
    EXPECT_EQ(record->FDepyrCode, "CS__115B1");
    EXPECT_EQ(record->FYear, 115); // the window's year
    EXPECT_EQ(record->FFromYear, 115);
    // FRuleRel carries the ident of the program relation row.
    EXPECT_EQ(record->FRuleRel, values.at(5).toInt());
    EXPECT_EQ(record->FRuleDesg->FSubjectSysno, 100007);
    EXPECT_EQ(record->FRuleDesg->FProgramId, 0);
    EXPECT_EQ(record->FRuleDesg->FPreDepyrCode, "CS__115B1");
}

// A general-education node: 8 columns, the spheres joined in column 7, the node's year in the record.
TEST_F(RulePickerTest, GeneralEducationCellsCarrySpheres) {
    // Every record row of the general-education grid is checked for the node's year 115, spheres
    // in column 7 and an empty column 5.
    RuleRig rig("GC__", "GC__");
    ASSERT_RULE_RIG(rig);
    rig.loadYear(115);
    ASSERT_TRUE(rig.click("GC__115B1"));
    const THtmlGrid& grid = rig.sg1new();
    EXPECT_EQ(grid.ColCount(), 8);
    int withSphere = 0;
    for (int row = 1; row < grid.RowCount(); ++row) {
        const auto* record = dynamic_cast<const TRULE_SUBJECT*>(grid.Objects(row));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->FYear, 115);
        EXPECT_EQ(grid.Cells(7, row), JoinValues(record->Spheres(), QStringLiteral("<BR>")));
        EXPECT_EQ(grid.Cells(5, row), "");
        // This counts rows with any sphere, so the test fails if every row's column 7 is an empty
        // join of empty spheres.
        withSphere += record->Spheres().isEmpty() ? 0 : 1;
    }
    EXPECT_GT(withSphere, 0);
}

// The hand-over from each grid: the editor's fields from the row, the rest reset, the view closed;
// the record stays the editor's after the grid is cleared by the next node.
TEST_F(RulePickerTest, DoubleClickHandsTheRowToTheEditor) {
    // A null credit means the expected credit is read from column 4 of the picked row. oldRules
    // chooses sg1 over sg1new.
    struct Case {
        const char *name, *node;
        int year;
        const char *code, *must, *credit, *type, *ep;
        bool oldRules;
        const char* pinned;
    };
    const Case cases[] = {
        {"old rule", "CS__101B1", 101, "CS__9101A", "必修", "3", "學一", "教材教法", true, "rule_pick_old"},
        {"programme rule", "CS__115B1", 115, "CS__2001A", "學程", nullptr, "學士班", "", false,
         "rule_pick_programme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleRig rig("CS__", "CS__");
        ASSERT_RULE_RIG(rig);
        // The view is shown through btClassPlanClick before picking, because the pick is checked
        // for hiding the view and bringing SG2 back.
        Find<QComboBox>(*rig.main, "cbFROM_CLASSTYPE")->setCurrentIndex(0);
        rig.main->btClassPlanClick();
        rig.loadYear(c.year);
        ASSERT_TRUE(rig.click(QString::fromLatin1(c.node)));
        THtmlGrid& grid = c.oldRules ? rig.sg1() : rig.sg1new();
        const int row = RuleRig::rowOf(grid, QString::fromLatin1(c.code));
        ASSERT_GT(row, 0);
        // The credit is read from the grid before the pick, while the row still holds it.
        const QString credit = c.credit ? QString::fromUtf8(c.credit) : grid.Cells(4, row);
        grid.setRow(row);
        rig.recorder->clear();
        // Both grids are handed to the same sg1newDblClick handler; the row set just before is the
        // one picked.
        rig.rule->sg1newDblClick(&grid);
        test::ExpectSent(rig.sent(), QString::fromLatin1(c.pinned));

        EXPECT_FALSE(rig.rule->isVisibleTo(rig.main.get()));
        EXPECT_TRUE(Find<QWidget>(*rig.main, "SG2")->isVisibleTo(rig.main.get()));
        const TRULE_SUBJECT* subject = rig.editor().CurrentSubject();
        ASSERT_TRUE(subject);
        EXPECT_NE(subject, grid.Objects(row)); // a copy: the row keeps its own
        EXPECT_EQ(subject->FOrigin, TRULE_SUBJECT::FromRule);
        EXPECT_EQ(subject->FSubjectId, c.code);
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edSUBJECT_ID")->text(), c.code);
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edSUBJ_MUST")->text(), QString::fromUtf8(c.must));
        // edHOUR gets the same value as edCREDIT.
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edCREDIT")->text(), credit);
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edHOUR")->text(), credit);
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edS_NAME")->text(), grid.Cells(1, row));
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edE_NAME")->text(), grid.Cells(2, row));
        EXPECT_EQ(Find<QLabel>(*rig.main, "SUBJTYPE")->text(), QString::fromUtf8(c.type));
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edEP_FIELD")->text(), QString::fromUtf8(c.ep));
        // Fields the row does not supply are reset: the limit to 999, lab to 0, teacher and time
        // lists emptied and cbsui set to its first item.
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edLIMIT")->text(), "999");
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edLAB")->text(), "0");
        // edcrsyear takes the year of the node's load, 101 or 115.
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edcrsyear")->text(), QString::number(c.year));
        EXPECT_EQ(Find<QListWidget>(*rig.main, "lbTeacher")->count(), 0);
        EXPECT_EQ(Find<QListWidget>(*rig.main, "lbCLASSTIME1")->count(), 0);
        EXPECT_EQ(Find<QComboBox>(*rig.main, "cbsui")->currentIndex(), 0);
        QStringList pre;
        for (int i = 0; i < Find<QListWidget>(*rig.main, "lbPRE_SUBJECT")->count(); ++i)
            pre << Find<QListWidget>(*rig.main, "lbPRE_SUBJECT")->item(i)->text();
        EXPECT_EQ(pre, QStringList(subject->PreSubjects()));

        // The next node clears the grids; the editor's record must outlive them.
        rig.main->btClassPlanClick();
        // The master node of the same year is chosen so the loaded year needs no reload; the click
        // refills the grids while the editor still holds the picked record.
        ASSERT_TRUE(rig.click(c.oldRules ? "CS__101M1" : "CS__115M1"));
        EXPECT_EQ(rig.editor().CurrentSubject()->FSubjectId, c.code);
        EXPECT_EQ(rig.editor().CurrentSubject()->PreSubjects().size(), pre.size());
    }
}

// Each case makes the pick of a CS__115B1 row refuse. The refusal must leave the view open and
// edS_NAME untouched. becomesCurrent says whether a rule-born subject is nonetheless current
// afterwards.
TEST_F(RulePickerTest, DoubleClickRefusals) {
    struct Case {
        const char *name, *account, *setting, *code, *message;
        bool becomesCurrent;
    };
    // CS__1004A is offered in 115-2 (shown in SG2) and in the bachelor programme of 115.
    const Case cases[] = {
        {"outside the editing period", "CS__", "讀", "CS__2001A", "並非可修改或新增資料的期間 !", false},
        {"already offered", "CS__", nullptr, "CS__1004A", "此科目已經完成開課。", true},
        {"blank code", "CS__", nullptr, "", "科目代碼空白，請洽課務組 !", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString extra;
        // The setting case rewrites the edit-period config item with the case's value before the
        // rig loads.
        if (c.setting)
            extra = QStringLiteral("update VELM_DBASE..SUBJSELE_CONFIG set ITEM_VALUE='%1' where "
                                   "ITEM_NAME='課程設計資料修改設定';\n")
                        .arg(QString::fromUtf8(c.setting));
        // The blank-code case gives subject 100007 a one-blank subject_id and then looks its row
        // up by an empty code.
        if (!*c.code)
            extra += QStringLiteral(
                "update VELM_DBASE..rule_subject set subject_id=' ' where subject_sysno=100007;\n");
        RuleRig rig(c.account, "CS__", extra);
        ASSERT_RULE_RIG(rig);
        Find<QComboBox>(*rig.main, "cbFROM_CLASSTYPE")->setCurrentIndex(0);
        rig.main->btClassPlanClick();
        rig.loadYear(115);
        ASSERT_TRUE(rig.click("CS__115B1"));
        const int row = RuleRig::rowOf(rig.sg1new(), *c.code ? QString::fromLatin1(c.code) : QString());
        ASSERT_GT(row, 0);
        rig.sg1new().setRow(row);
        // edS_NAME is captured before the pick so the refusal can be shown to leave the editor's
        // fields as they were.
        const QString before = Find<QLineEdit>(*rig.main, "edS_NAME")->text();
        try {
            rig.rule->sg1newDblClick(&rig.sg1new());
            ADD_FAILURE() << "no refusal";
        } catch (const TAppError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_TRUE(rig.rule->isVisibleTo(rig.main.get())); // the view stays open
        EXPECT_EQ(Find<QLineEdit>(*rig.main, "edS_NAME")->text(), before);
        const TRULE_SUBJECT* current = rig.editor().CurrentSubject();
        // Only the already-offered case expects a FromRule current subject although the handler
        // throws.
        EXPECT_EQ(current && current->FOrigin == TRULE_SUBJECT::FromRule, c.becomesCurrent);
    }
}

// Collapsing a node clears the selection while the grids keep their rows: a pick then finds no
// node and leaves the syllabus unit unchosen, without failing.
TEST_F(RulePickerTest, PickWithoutSelectedNode) {
    // The node is clicked, then collapsed, and the trCollapsing handler is called by hand. The
    // grid row is then picked with no tree selection.
    RuleRig rig("CS__", "CS__");
    ASSERT_RULE_RIG(rig);
    Find<QComboBox>(*rig.main, "cbFROM_CLASSTYPE")->setCurrentIndex(0);
    rig.main->btClassPlanClick();
    rig.loadYear(115);
    ASSERT_TRUE(rig.click("CS__115B1"));
    rig.tree().topLevelItem(0)->setExpanded(false);
    rig.rule->trCollapsing();
    EXPECT_TRUE(rig.tree().selectedItems().isEmpty());
    const int row = RuleRig::rowOf(rig.sg1new(), "CS__2001A");
    ASSERT_GT(row, 0);
    rig.sg1new().setRow(row);
    rig.rule->sg1newDblClick(&rig.sg1new());
    ASSERT_TRUE(rig.editor().CurrentSubject());
    EXPECT_EQ(rig.editor().CurrentSubject()->FSubjectId, "CS__2001A");
    // -1 means cbCrsDepyr_code has no current item, so no syllabus unit was chosen.
    EXPECT_EQ(Find<QComboBox>(*rig.main, "cbCrsDepyr_code")->currentIndex(), -1);
}

} // namespace
} // namespace dudodu
