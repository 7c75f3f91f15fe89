// The editor's department-year lists over a private copy of the demo database with a few units and
// offerings of a year of their own (120), so that each list holds exactly the rows made here.
#include "LoggedInWindow.h"
#include "app/LoginForm.h"
#include "base/ScriptedDialogs.h"
#include "common/FindControl.h"
#include "common/Helpers.h"
#include "common/NodeData.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "engine/DemoFixture.h"
#include "forms/main/KursplanForm.h"
#include "model/OfferingRecord.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace dudodu {

namespace test {
// The schedule kind an offering was opened with, which otherwise takes opening a stored offering of
// that kind.
class CourseEditorProbe {
  public:
    // Writes the editor's schedule-kind field directly, so that each case of the schedule-kind
    // test can start from any kind, inter-school kind 4 included, without loading a stored
    // offering.
    static void SetClassScheduleIndex(TCourseEditor& editor, int kind) { editor.FClassScheduleIndex = kind; }
};
} // namespace test

namespace {

// The schedule kind's radio button number id (0..4, in the order of the kinds).
QAbstractButton* ScheduleKind(const TfrmKURSPLAN& main, int id) {
    // Counts on the group box's radio buttons being found in the kinds' order; an id at or past
    // the number of buttons is out of range for at().
    return test::Find<QGroupBox>(main, "rgClassSchedule")->findChildren<QRadioButton*>().at(id);
}

// Units of year 120: CS__ with a bachelor, an evening bachelor, a master's and a group class, and
// the teacher-education unit TH__ on its own. ZZ__ is a department with no units, used for the
// offerings an offering may continue (traced to itself).
const char* const kFixtureSql = R"(
insert ACADEMIC..tbZT_DEPYEAR (depyr_id, parent, year, depyr_code, dep_code, dep_name, DEP_ABBREV, d_type, location, s1_class)
values (9001, null, 120, 'CS__120D', 'CS__', '資訊系', '', 'D', 2, '')
insert ACADEMIC..tbZT_DEPYEAR (depyr_id, parent, year, depyr_code, dep_code, dep_name, DEP_ABBREV, d_type, location, s1_class)
values (9002, 9001, 120, 'CS__120B', 'CS__', '學士班', '', 'B', 2, '')
insert ACADEMIC..tbZT_DEPYEAR (depyr_id, parent, year, depyr_code, dep_code, dep_name, DEP_ABBREV, d_type, location, s1_class)
values (9003, 9001, 120, 'CS__120W', 'CS__', '進修學士班', '進學', 'B', 3, 'WS')
insert ACADEMIC..tbZT_DEPYEAR (depyr_id, parent, year, depyr_code, dep_code, dep_name, DEP_ABBREV, d_type, location, s1_class)
values (9004, 9001, 120, 'CS__120M', 'CS__', '碩士班', '碩士班一般組', 'M', 2, '')
insert ACADEMIC..tbZT_DEPYEAR (depyr_id, parent, year, depyr_code, dep_code, dep_name, DEP_ABBREV, d_type, location, s1_class)
values (9005, 9001, 120, 'CS__120G', 'CS__', '資訊系 ', '', 'G', 2, '')
insert ACADEMIC..tbZT_DEPYEAR (depyr_id, parent, year, depyr_code, dep_code, dep_name, DEP_ABBREV, d_type, location, s1_class)
values (9006, null, 120, 'TH__120', 'TH__', '中等教育學程', '中教', 'D', 1, '')
insert ACADEMIC..tbZT_depyr_year_trace (depyr_codea, depyr_codeb) values ('ZZ__120X', 'ZZ__119X')
insert VELM_DBASE..SEMESUBJECT (RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER, S_NAME, MUST, CREDIT, term_id, status)
values (990001, 990001, 'Z1', 'ZZ__', 120, 1, '甲', '必', 3, '1', 2)
insert VELM_DBASE..SEMESUBJECT (RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER, S_NAME, MUST, CREDIT, term_id, status)
values (990002, 990002, 'Z1', 'ZZ__', 118, 1, '甲', '必', 3, '1', 2)
insert VELM_DBASE..SEMESUBJECT (RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER, S_NAME, MUST, CREDIT, term_id, status)
values (990003, 990003, 'Z2', 'ZZ__', 117, 1, '乙', '選', 2, '1', 2)
insert VELM_DBASE..SEMESUBJECT (RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER, S_NAME, MUST, CREDIT, term_id, status)
values (990004, 990004, 'Z3', 'ZZ__', 116, 1, '丙', '選', 2, '1', 2)
insert VELM_DBASE..SEMESUBJECT (RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER, S_NAME, MUST, CREDIT, term_id, status)
values (990005, 990005, 'Z4', 'ZZ__', 119, 1, '丁', '選', 2, '1', 1)
insert VELM_DBASE..SEMESUBJECT (RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER, S_NAME, MUST, CREDIT, term_id, status)
values (990006, 990006, 'Z5', 'ZZ__', 119, 1, '戊', '選', 2, '2', 2)
insert VELM_DBASE..SEMESUBJECT (RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER, S_NAME, MUST, CREDIT, term_id, status)
values (990007, 990007, 'Z6', 'ZZ__', 97, 1, '己', '選', 2, '1', 2)
insert VELM_DBASE..SEMESUBJECT (RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER, S_NAME, MUST, CREDIT, term_id, status)
values (990008, 990008, 'Z7', 'ZZ__', 100, 1, '庚', '選', 2, '1', 2)
insert VELM_DBASE..SEMESUBJECT (RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER, S_NAME, MUST, CREDIT, term_id, status)
values (990009, 990009, 'Z8', 'ZZ__', 96, 1, '辛', '選', 2, '1', 2)
)";

// A logged-in main window over the changed copy.
class Rig : public test::LoggedInWindow {
  public:
    // moreSql is appended after the shared fixture rows, so a test can add its own rows on top of
    // the year-120 units. The default empty text adds nothing.
    explicit Rig(const QString& account, const char* moreSql = "")
        : LoggedInWindow(account, QString::fromUtf8(kFixtureSql) + QString::fromUtf8(moreSql)) {
        // Without a main window the year boxes cannot be filled; each test's ASSERT_RIG check runs
        // next.
        if (!main) return;
        // Both the offering year and the syllabus year start at 120, so every loader reads only
        // the fixture's own rows and none of the demo data.
        test::Find<QLineEdit>(*main, "edSYEAR")->setText(QStringLiteral("120"));
        test::Find<QLineEdit>(*main, "edcrsyear")->setText(QStringLiteral("120"));
    }
};

// One item as the tests compare it: text, the code a record looks it up by, and the unit's fields.
struct Item {
    // code is the text ComboItemCode returns for the item: a unit code such as CS__120B in the
    // unit lists, or a serial such as 990001 in the term list.
    QString text, code;
    // Copied by value from the combo's item data, so the comparison does not depend on how long
    // the combo keeps its records.
    TNodedata node;
};

// Takes expected by value because it sorts it. Each failure is reported under the code of the item
// it concerns.
void ExpectItems(const QComboBox* combo, QList<Item> expected) {
    QList<Item> actual;
    for (int i = 0; i < combo->count(); ++i) {
        const TNodedata* node = ComboNodeData(combo, i);
        // In a void helper ASSERT_NE returns from the helper only; the calling test goes on with
        // the list left unchecked.
        ASSERT_NE(node, nullptr) << i;
        actual.append({combo->itemText(i), ComboItemCode(combo, i), *node});
    }
    // Rows of one parent unit come in no fixed order.
    const auto byCode = [](const Item& a, const Item& b) { return a.code < b.code; };
    // Both sides are sorted by code, so the items are matched by code rather than by position.
    // Codes are distinct within each list built here.
    std::sort(actual.begin(), actual.end(), byCode);
    std::sort(expected.begin(), expected.end(), byCode);
    // The size is checked before the pairwise loop, which indexes both lists up to the actual
    // size.
    ASSERT_EQ(actual.size(), expected.size()) << combo->objectName().toStdString();
    for (int i = 0; i < int(actual.size()); ++i) {
        const TNodedata& a = actual[i].node;
        const TNodedata& e = expected[i].node;
        SCOPED_TRACE(expected[i].code.toStdString());
        EXPECT_EQ(actual[i].text, expected[i].text);
        EXPECT_EQ(actual[i].code, expected[i].code);
        EXPECT_EQ(a.year, e.year);
        EXPECT_EQ(a.location, e.location);
        EXPECT_EQ(a.dep_code, e.dep_code);
        EXPECT_EQ(a.d_type, e.d_type);
        EXPECT_EQ(a.s1_class, e.s1_class);
        EXPECT_EQ(a.depyr_code, e.depyr_code);
        EXPECT_EQ(a.crs_depyr_code, e.crs_depyr_code);
        EXPECT_EQ(a.rsubj_serno, e.rsubj_serno);
        // Every loader is expected to leave the row id and parent id at zero, even though the
        // fixture rows carry ids such as 9001. Only the fields compared above reach the item.
        EXPECT_EQ(a.depyr_id, 0);
        EXPECT_EQ(a.parent, 0);
    }
}

// Expected record of a year-120 unit. Syllabus, serial and id fields stay at the defaults of a
// fresh TNodedata.
TNodedata Unit(int location, const QString& dep, const QString& kind, const QString& s1,
               const QString& code) {
    TNodedata node;
    node.year = 120;
    node.location = location;
    node.dep_code = dep;
    node.d_type = kind;
    node.s1_class = s1;
    node.depyr_code = code;
    return node;
}

// Syllabus-list items carry only the department and the syllabus unit code, with year and location
// left at their defaults.
TNodedata Syllabus(const QString& dep, const QString& code) {
    TNodedata node;
    node.dep_code = dep;
    node.crs_depyr_code = code;
    return node;
}

// Term-list items carry only the offering's serial.
TNodedata Serial(const QString& serial) {
    TNodedata node;
    node.rsubj_serno = serial;
    return node;
}

// Each test gets fresh scripted dialogs, so dialogs->shown() lists only the messages that test
// raised.
class DepYearTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;
};

// Belong and class lists are read for CS__. Only units that have a parent appear: the top units
// 9001 and 9006 are never listed.
TEST_F(DepYearTest, LoadersFillTheirItemsAndUnits) {
    Rig rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    rig.selectDepartment(QStringLiteral("CS__"));
    TfrmKURSPLAN& main = *rig.main;

    // Belong text is the parent's name, a dash, then the unit's abbreviation, or its name when the
    // abbreviation is empty. For example, 9003 gives 資訊系-進學 and 9002 gives 資訊系-學士班.
    ASSERT_TRUE(main.Editor().LoadBelongList());
    ExpectItems(test::Find<QComboBox>(main, "cbBELONG"),
                {{"資訊系-學士班", "CS__120B", Unit(2, "CS__", "B", "", "CS__120B")},
                 {"資訊系-進學", "CS__120W", Unit(2, "CS__", "B", "WS", "CS__120W")},
                 {"資訊系-碩士班一般組", "CS__120M", Unit(2, "CS__", "M", "", "CS__120M")},
                 // Names equal after trimming blanks: the unit's name alone.
                 {"資訊系", "CS__120G", Unit(2, "CS__", "G", "", "CS__120G")}});

    // The class list leaves out the group unit G. It appends (學) to bachelor units and (碩) to the
    // master's unit, whose abbreviation 碩士班一般組 shows here as 一般組.
    ASSERT_TRUE(main.Editor().LoadClassTypeList());
    const QList<Item> classes{{"學士班(學)", "CS__120B", Unit(2, "CS__", "B", "", "CS__120B")},
                              {"進學(學)", "CS__120W", Unit(2, "CS__", "B", "WS", "CS__120W")},
                              {"一般組(碩)", "CS__120M", Unit(2, "CS__", "M", "", "CS__120M")}};
    ExpectItems(test::Find<QComboBox>(main, "cbCLASSTYPE"), classes);
    ExpectItems(test::Find<QComboBox>(main, "cbFROM_CLASSTYPE"), classes);
    // Loading chooses no class, so no class change is implied by a reload.
    EXPECT_EQ(test::Find<QComboBox>(main, "cbCLASSTYPE")->currentIndex(), -1);
    // Compares pointers, not values: both class lists point at one set of unit records, so a
    // record must outlive both combos.
    for (int i = 0; i < test::Find<QComboBox>(main, "cbCLASSTYPE")->count(); ++i)
        EXPECT_EQ(ComboNodeData(test::Find<QComboBox>(main, "cbCLASSTYPE"), i),
                  ComboNodeData(test::Find<QComboBox>(main, "cbFROM_CLASSTYPE"), i)); // shared

    // Syllabus texts start with the syllabus year typed in edcrsyear (120 here). Unlike the belong
    // list, the G unit keeps its untrimmed name 資訊系 , trailing blank included.
    ASSERT_TRUE(main.Editor().LoadCrsDepyrList());
    ExpectItems(test::Find<QComboBox>(main, "cbCrsDepyr_code"),
                {{"120資訊系-學士班", "CS__120B", Syllabus("CS__", "CS__120B")},
                 {"120資訊系-進學", "CS__120W", Syllabus("CS__", "CS__120W")},
                 {"120資訊系-碩士班一般組", "CS__120M", Syllabus("CS__", "CS__120M")},
                 {"120資訊系-資訊系 ", "CS__120G", Syllabus("CS__", "CS__120G")}});
    EXPECT_EQ(test::Find<QComboBox>(main, "cbCrsDepyr_code")->currentIndex(), -1);

    // A teacher-education department lists its own unit.
    main.FTeacherEduDeps = QStringList{QStringLiteral("TH__")};
    // Once TH__ counts as a teacher-education department, its class list holds its own top unit,
    // abbreviated 中教, with no level suffix and with location 1.
    rig.selectDepartment(QStringLiteral("TH__"));
    ASSERT_TRUE(main.Editor().LoadClassTypeList());
    ExpectItems(test::Find<QComboBox>(main, "cbCLASSTYPE"),
                {{"中教", "TH__120", Unit(1, "TH__", "D", "", "TH__120")}});
    // None of the loads above raised a message.
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // The loaders leave the shared query closed after reading.
    EXPECT_FALSE(rig.dm->query1().active());
}

// The term list offers earlier offerings of the department for the half of the year being set up.
// Each subject id appears once, under its latest year in the window. Text is year, name, MUST and
// 學分數 with the credit; code is the serial.
TEST_F(DepYearTest, TermListWindowAndSemester) {
    struct Case {
        QString year, semester;
        QList<Item> items;
    };
    // Year 120 looks back to 117; the first semester leaves out the year itself, so Z1 falls back to
    // its latest earlier offering. Stopped offerings and those not marked as first halves never show.
    const Case cases[] = {
        {"120",
         "2",
         {{"120甲必學分數3", "990001", Serial("990001")}, {"117乙選學分數2", "990003", Serial("990003")}}},
        {" 120 ",
         "1",
         {{"118甲必學分數3", "990002", Serial("990002")}, {"117乙選學分數2", "990003", Serial("990003")}}},
        {"119",
         "2",
         {{"118甲必學分數3", "990002", Serial("990002")},
          {"117乙選學分數2", "990003", Serial("990003")},
          {"116丙選學分數2", "990004", Serial("990004")}}},
        // The window's ends are texts of different lengths ('97' and '100'), compared as numbers.
        {"100",
         "2",
         {{"100庚選學分數2", "990008", Serial("990008")}, {"97己選學分數2", "990007", Serial("990007")}}},
    };
    // One rig serves all cases; each case overwrites the year and semester before reloading.
    Rig rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    // ZZ__ has no units, only the offerings inserted for it.
    rig.selectDepartment(QStringLiteral("ZZ__"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year.toStdString() + "-" + c.semester.toStdString());
        // Case " 120 " checks that blanks around the year are trimmed before it is compared.
        test::Find<QLineEdit>(*rig.main, "edSYEAR")->setText(c.year);
        test::Find<QLineEdit>(*rig.main, "edSEME")->setText(c.semester);
        // Trace for year 119, semester 2: the window is 116 to 119. Z1 shows 118 because 120 lies
        // above the window, and Z2 at 117 and Z3 at 116 follow. Z4 is excluded by status 1 and Z5
        // by term_id 2.
        ASSERT_TRUE(rig.main->Editor().LoadTermList());
        ExpectItems(test::Find<QComboBox>(*rig.main, "cbTERM"), c.items);
        // No earlier offering is preselected after a reload.
        EXPECT_EQ(test::Find<QComboBox>(*rig.main, "cbTERM")->currentIndex(), -1);
    }
}

// Each loader must reject a non-numeric year itself, with one message per call, before it queries
// anything.
TEST_F(DepYearTest, ATypedYearThatIsNotANumberIsRefused) {
    Rig rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    rig.selectDepartment(QStringLiteral("CS__"));
    TfrmKURSPLAN& main = *rig.main;
    // The lists are filled first, so the checks after the loop show that a refusal empties them.
    ASSERT_TRUE(main.Editor().LoadBelongList());
    ASSERT_TRUE(main.Editor().LoadTermList());
    ASSERT_GT(test::Find<QComboBox>(main, "cbBELONG")->count(), 0);
    // The three loaders that read edSYEAR. The syllabus loader reads edcrsyear and is checked
    // separately below.
    const std::function<bool()> loaders[] = {[&] { return main.Editor().LoadBelongList(); },
                                             [&] { return main.Editor().LoadClassTypeList(); },
                                             [&] { return main.Editor().LoadTermList(); }};
    // The year box holds at most 4 characters.
    for (const QString& year :
         {QStringLiteral("1 or"), QStringLiteral("  "), QStringLiteral("1'2"), QStringLiteral("12-1")}) {
        // Covered here: a year with a word in it, blanks only, a quote, and a dash.
        test::Find<QLineEdit>(main, "edSYEAR")->setText(year);
        for (const auto& load : loaders) {
            // Cleared before each call, so the count below belongs to that one call.
            dialogs->clear();
            EXPECT_FALSE(load());
            // Exactly one message: a refused load must neither stay silent nor report twice.
            ASSERT_EQ(dialogs->shown().size(), 1);
            EXPECT_EQ(dialogs->last().message.text, QStringLiteral("學年必須是數字 !"));
        }
    }
    // Refused lists are emptied, not left with the old department's units; cbTERM included.
    EXPECT_EQ(test::Find<QComboBox>(main, "cbBELONG")->count(), 0);
    EXPECT_EQ(test::Find<QComboBox>(main, "cbCLASSTYPE")->count(), 0);
    EXPECT_EQ(test::Find<QComboBox>(main, "cbFROM_CLASSTYPE")->count(), 0);
    EXPECT_EQ(test::Find<QComboBox>(main, "cbTERM")->count(), 0);
    // The syllabus year has its own check and its own message text.
    test::Find<QLineEdit>(main, "edcrsyear")->setText(QStringLiteral("12a"));
    dialogs->clear();
    // Refused like the others, with one message under its own wording.
    EXPECT_FALSE(main.Editor().LoadCrsDepyrList());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("課綱學年必須是數字 !"));
}

// Both loaders succeed and find nothing. The quote goes into the query as a plain character, and
// no unit has the code C'S.
TEST_F(DepYearTest, TheQuoteOfADepartmentCodeIsDoubled) {
    Rig rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    rig.selectDepartment(QStringLiteral("C'S"));
    EXPECT_TRUE(rig.main->Editor().LoadClassTypeList());
    EXPECT_TRUE(rig.main->Editor().LoadTermList());
    // Empty lists with no failure mean the quoted code matched no rows.
    EXPECT_EQ(test::Find<QComboBox>(*rig.main, "cbCLASSTYPE")->count(), 0);
    EXPECT_EQ(test::Find<QComboBox>(*rig.main, "cbTERM")->count(), 0);
}

// The class-change handler rebuilds the level list cbWORK_PLACE from the chosen class and the
// department, and only while an offering is open.
TEST_F(DepYearTest, ClassTypeChangeSetsTheLevels) {
    Rig rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    rig.selectDepartment(QStringLiteral("CS__"));
    ASSERT_TRUE(main.Editor().LoadClassTypeList());
    // Returns -1 when the code is not listed. setCurrentIndex(-1) then clears the choice, which
    // the TH__ case uses with an empty code.
    const auto indexOf = [&](const QString& code) {
        for (int i = 0; i < test::Find<QComboBox>(main, "cbCLASSTYPE")->count(); ++i)
            if (ComboItemCode(test::Find<QComboBox>(main, "cbCLASSTYPE"), i) == code) return i;
        return -1;
    };

    // Nothing happens without an open offering.
    test::Find<QComboBox>(main, "cbWORK_PLACE")->setCurrentText(QStringLiteral("共同"));
    // Chosen with no current subject set, so the handler has nothing to apply the level to.
    test::Find<QComboBox>(main, "cbCLASSTYPE")->setCurrentIndex(indexOf("CS__120W"));
    main.Editor().cbCLASSTYPEChange();
    // 9 is the count the window already holds; an unchanged count shows the handler left the list
    // alone.
    EXPECT_EQ(test::Find<QComboBox>(main, "cbWORK_PLACE")->count(), 9);

    struct Case {
        QString dep, classCode;
        quint8 origin;
        QString before; // level shown before the change
        QStringList items;
        QString selected;
    };
    // Bachelor gives 學 levels, the evening bachelor (s1_class WS) gives 夜, and the master's gives
    // one 碩士 level. Department GC__ replaces the class's levels with its own two. TH__ with no
    // class chosen gives 師培, three groups for each of 120, 119 and 118, and then the bachelor
    // levels.
    const Case cases[] = {
        {"CS__", "CS__120B", TRULE_SUBJECT::NewBlank, "", {"學一", "學二", "學三", "學四"}, "學一"},
        {"CS__", "CS__120W", TRULE_SUBJECT::NewBlank, "", {"夜一", "夜二", "夜三", "夜四"}, "夜一"},
        {"CS__", "CS__120M", TRULE_SUBJECT::NewBlank, "", {"碩士"}, "碩士"},
        // A stored offering keeps its level when the class offers it, else shows none.
        {"CS__", "CS__120W", TRULE_SUBJECT::FromDatabase, "夜三", {"夜一", "夜二", "夜三", "夜四"}, "夜三"},
        {"CS__", "CS__120M", TRULE_SUBJECT::FromDatabase, "夜三", {"碩士"}, ""},
        {"GC__", "CS__120B", TRULE_SUBJECT::NewBlank, "", {"通識", "校核心"}, "通識"},
        {"TH__",
         "",
         TRULE_SUBJECT::NewBlank,
         "",
         {"師培", "120甲", "120乙", "120丙", "119甲", "119乙", "119丙", "118甲", "118乙", "118丙", "學一",
          "學二", "學三", "學四"},
         "師培"},
    };
    // Set before the cases so the TH__ case takes the teacher-education path.
    main.FTeacherEduDeps = QStringList{QStringLiteral("TH__")};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.dep + " " + c.classCode).toStdString());
        // Each case makes its own subject with the origin under test, since a stored and a new
        // offering differ in whether the earlier level is kept.
        TRULE_SUBJECT subject(c.origin);
        main.Editor().SetCurrentSubject(&subject);
        rig.selectDepartment(c.dep);
        // The level list is reduced to the case's earlier level, selected, so that the handler's
        // keep-or-drop choice can be seen.
        test::Find<QComboBox>(main, "cbWORK_PLACE")->clear();
        test::Find<QComboBox>(main, "cbWORK_PLACE")->addItem(c.before);
        test::Find<QComboBox>(main, "cbWORK_PLACE")->setCurrentIndex(0);
        test::Find<QComboBox>(main, "cbCLASSTYPE")->setCurrentIndex(indexOf(c.classCode));
        // The handler is called directly after the index is set, so it runs exactly once per case.
        main.Editor().cbCLASSTYPEChange();
        QStringList items;
        for (int i = 0; i < test::Find<QComboBox>(main, "cbWORK_PLACE")->count(); ++i)
            items << test::Find<QComboBox>(main, "cbWORK_PLACE")->itemText(i);
        EXPECT_EQ(items, c.items);
        // FromDatabase with 夜三 keeps 夜三 when the class lists it. For the master's class, which
        // lists only 碩士, nothing is selected.
        EXPECT_EQ(test::Find<QComboBox>(main, "cbWORK_PLACE")->currentText(), c.selected);
        // Detached before subject is destroyed at the end of the iteration, so the editor never
        // holds a pointer to a dead subject.
        main.Editor().SetCurrentSubject(nullptr);
    }
}

// Covers the continuation checkbox, which controls the earlier-offering list, and the
// syllabus-year box, which reloads its unit list as it is typed.
TEST_F(DepYearTest, ContinuationAndSyllabusYearHandlers) {
    Rig rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    rig.selectDepartment(QStringLiteral("ZZ__"));
    // The Rig's year 120 gives ZZ__ at least one earlier offering, so item 0 below exists.
    ASSERT_TRUE(main.Editor().LoadTermList());
    ASSERT_GT(test::Find<QComboBox>(main, "cbTERM")->count(), 0);

    // Ticking enables the list; unticking clears the choice.
    test::Find<QComboBox>(main, "cbTerm_id")->setCurrentText(QStringLiteral("2"));
    // With term_id 2, the second half, ticking enables the earlier-offering list.
    test::Find<QCheckBox>(main, "ckTERM")->click();
    EXPECT_TRUE(test::Find<QComboBox>(main, "cbTERM")->isEnabled());
    test::Find<QComboBox>(main, "cbTERM")->setCurrentIndex(0);
    // Unticking disables the list and also drops the offering chosen just before.
    test::Find<QCheckBox>(main, "ckTERM")->click();
    EXPECT_FALSE(test::Find<QComboBox>(main, "cbTERM")->isEnabled());
    EXPECT_EQ(test::Find<QComboBox>(main, "cbTERM")->currentIndex(), -1);

    // Only a second half keeps a continued offering.
    test::Find<QCheckBox>(main, "ckTERM")->click();
    // Choosing an offering while the box is ticked, then switching term_id to 1, makes the handler
    // untick the box and clear the choice.
    test::Find<QComboBox>(main, "cbTERM")->setCurrentIndex(0);
    test::Find<QComboBox>(main, "cbTerm_id")->setCurrentText(QStringLiteral("1"));
    EXPECT_FALSE(test::Find<QCheckBox>(main, "ckTERM")->isChecked());
    EXPECT_EQ(test::Find<QComboBox>(main, "cbTERM")->currentIndex(), -1);

    // Typing a syllabus year lists its units; a year without units empties the list.
    rig.selectDepartment(QStringLiteral("CS__"));
    // Emptied so the three key presses below build 120 from nothing.
    test::Find<QLineEdit>(main, "edcrsyear")->clear();
    // Real key presses reach the line edit the way typing does, so the box's edit handlers fire
    // after each character.
    const auto type = [&](int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(test::Find<QLineEdit>(main, "edcrsyear"), &press);
    };
    type(Qt::Key_1, QStringLiteral("1"));
    type(Qt::Key_2, QStringLiteral("2"));
    type(Qt::Key_0, QStringLiteral("0"));
    // 120 lists CS__'s four syllabus units, the same ones LoadCrsDepyrList gives.
    EXPECT_EQ(test::Find<QComboBox>(main, "cbCrsDepyr_code")->count(), 4);
    // Backspace leaves 12, a valid number with no units, so the list empties without a message.
    type(Qt::Key_Backspace, QString());
    EXPECT_EQ(test::Find<QComboBox>(main, "cbCrsDepyr_code")->count(), 0);
    // Neither the intermediate years 1 and 12 nor the final one raised a message.
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// Choosing a schedule kind decides which time lists the editor shows. The normal kind shows the
// offering's own lists; any other kind shows one placeholder entry and two cleared lists. The
// inter-school kind is guarded by the curriculum-office flag.
TEST_F(DepYearTest, ScheduleKindSetsTheWorkingRoomLists) {
    Rig rig(QStringLiteral("office"));
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    // Flattens a room list to its entries followed by room name, id and location, so one
    // comparison covers all four.
    const auto lines = [](const TCLASSROOMList& list) {
        return QStringList(list) << list.FRoomName << QString::number(list.FRoomIdNo)
                                 << QString::number(list.FLocation);
    };

    // Without an offering, or one without slots, nothing is chosen.
    TRULE_SUBJECT subject(TRULE_SUBJECT::FromDatabase);
    // First no offering at all, then an offering with no slots: both refuse with the same message.
    for (TRULE_SUBJECT* open : {static_cast<TRULE_SUBJECT*>(nullptr), &subject}) {
        dialogs->clear();
        main.Editor().SetCurrentSubject(open);
        ScheduleKind(main, 1)->click();
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->last().message.text, QStringLiteral("請先載入資料"));
    }
    // The offering's first list gets two slots with a room; the second gets one slot and only a
    // name; the third stays as constructed.
    subject.FClassRoom1->append(QStringLiteral("1=3"));
    subject.FClassRoom1->append(QStringLiteral("1=4"));
    subject.FClassRoom1->FRoomName = QStringLiteral("理學院101");
    subject.FClassRoom1->FRoomIdNo = 12;
    subject.FClassRoom1->FLocation = 2;
    subject.FClassRoom2->append(QStringLiteral("3=5"));
    subject.FClassRoom2->FRoomName = QStringLiteral("理學院102");
    // Snapshots taken before any choice, checked at the end to show the choices never write into
    // the offering.
    const QStringList own1 = lines(*subject.FClassRoom1);
    const QStringList own2 = lines(*subject.FClassRoom2);
    const QStringList own3 = lines(*subject.FClassRoom3);
    // What a cleared list flattens to: no entries, an empty name, id -1 and location 1.
    const QStringList empty{QString(), QStringLiteral("-1"), QStringLiteral("1")};
    // The placeholder list for a special kind: one entry, minus the kind, then =-1, with name 其他,
    // id -1 and location 3. For example, kind 3 gives -3=-1.
    const auto special = [](int kind) {
        return QStringList{QString::number(-kind) + QStringLiteral("=-1"), QStringLiteral("其他"),
                           QStringLiteral("-1"), QStringLiteral("3")};
    };

    struct Case {
        const char* name;
        bool office;
        int before; // FClassScheduleIndex: the kind the offering has
        int choice; // -1: none
        QString message;
        int shown; // the kind selected afterwards
        QStringList list1, list2, list3;
        bool roomButton;
    };
    // A refused case keeps the earlier kind and its lists. A non-office user choosing 4 stays at 0
    // with the offering's own lists, and one leaving 4 stays at 4 with the placeholder.
    const Case cases[] = {
        {"normal", false, 0, 0, "", 0, own1, own2, own3, true},
        {"summer", false, 0, 1, "", 1, special(1), empty, empty, false},
        {"arranged", false, 0, 3, "", 3, special(3), empty, empty, false},
        {"office inter-school", true, 0, 4, "", 4, special(4), empty, empty, false},
        {"inter-school refused", false, 0, 4, "校際選課選項只供教務處課務組成員設定", 0, own1, own2, own3,
         true},
        {"leaving inter-school refused", false, 4, 2, "校際選課課程只供教務處課務組成員設定", 4, special(4),
         empty, empty, false},
        {"office leaves inter-school", true, 4, 2, "", 2, special(2), empty, empty, false},
        {"none", false, 0, -1, "", -1, {}, {}, {}, false},
    };
    // One subject, now with slots, serves every case.
    main.Editor().SetCurrentSubject(&subject);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        // The office flag is reapplied per case, because the inter-school cases differ only in it.
        main.applyLogin({.curriculumOffice = c.office});
        // Starting kind for the case, set without going through the radio buttons.
        test::CourseEditorProbe::SetClassScheduleIndex(main.Editor(), c.before);
        // Time lists left over from an earlier choice.
        RoomChoice leftOver = main.Editor().roomChoice();
        *static_cast<QStringList*>(&leftOver.lists[0]) = QStringList{QStringLiteral("7=7")};
        *static_cast<QStringList*>(&leftOver.lists[1]) = QStringList{QStringLiteral("7=8")};
        // Leftover lists are put in first, so the expected lists can only come from the choice
        // handler.
        main.Editor().applyRoomChoice(leftOver);
        // The room button starts in the opposite state, so the check below proves the handler set
        // it.
        test::Find<QPushButton>(main, "bbCLASSROOM1")->setEnabled(!c.roomButton);
        if (c.choice >= 0) {
            // Clicking a radio button runs the group's click handler.
            ScheduleKind(main, c.choice)->click();
        } else {
            // No button stands for -1, so the index is cleared and the handler is called by hand.
            main.Editor().SetClassScheduleItemIndex(-1);
            main.Editor().rgClassScheduleClick();
        }
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs->shown().isEmpty());
        } else {
            ASSERT_EQ(dialogs->shown().size(), 1);
            EXPECT_EQ(dialogs->last().message.text, c.message);
        }
        // For a refusal, this is the kind in place before the click, not the one clicked.
        EXPECT_EQ(main.Editor().ClassScheduleItemIndex(), c.shown);
        EXPECT_EQ(test::Find<QPushButton>(main, "bbCLASSROOM1")->isEnabled(), c.roomButton);
        // With no kind chosen, all three lists are emptied, leftovers included. The flattened
        // comparison is skipped because those lists are not the cleared form above.
        if (c.choice < 0) {
            EXPECT_TRUE(main.Editor().timeList(1).isEmpty());
            EXPECT_TRUE(main.Editor().timeList(2).isEmpty());
            EXPECT_TRUE(main.Editor().timeList(3).isEmpty());
            continue;
        }
        EXPECT_EQ(lines(main.Editor().timeList(1)), c.list1);
        EXPECT_EQ(lines(main.Editor().timeList(2)), c.list2);
        EXPECT_EQ(lines(main.Editor().timeList(3)), c.list3);
    }
    // The offering's own lists are never changed by a choice.
    EXPECT_EQ(lines(*subject.FClassRoom1), own1);
    // Detached before subject goes out of scope at the end of the test.
    main.Editor().SetCurrentSubject(nullptr);
}

// EDU_ as a second department of year 120, and a rule subject whose prerequisites differ by the
// unit they are read for: the own department's code, the own bachelor class and EDU_'s class.
const char* const kSupportSql = R"(
insert ACADEMIC..tbZT_DEPYEAR (depyr_id, parent, year, depyr_code, dep_code, dep_name, DEP_ABBREV, d_type, location, s1_class)
values (9010, null, 120, 'EDU_120D', 'EDU_', '教育系', '', 'D', 1, '')
insert ACADEMIC..tbZT_DEPYEAR (depyr_id, parent, year, depyr_code, dep_code, dep_name, DEP_ABBREV, d_type, location, s1_class)
values (9011, 9010, 120, 'EDU_120B', 'EDU_', '學士班', '', 'B', 1, '')
insert VELM_DBASE..rule_subject (subject_sysno, subject_id, subject_name) values (990100, 'R1', '主科')
insert VELM_DBASE..rule_subject (subject_sysno, subject_id, subject_name) values (990101, 'P1', '前一')
insert VELM_DBASE..rule_subject (subject_sysno, subject_id, subject_name) values (990102, 'P2', '前二')
insert VELM_DBASE..rule_subject (subject_sysno, subject_id, subject_name) values (990103, 'P3', '前三')
insert VELM_DBASE..rule_subject_previous (subject_sysno, depyr_code, pre_type, pre_subject_sysno) values (990100, 'CS__', '*', 990101)
insert VELM_DBASE..rule_subject_previous (subject_sysno, depyr_code, pre_type, pre_subject_sysno) values (990100, 'EDU_120B', '#', 990102)
insert VELM_DBASE..rule_subject_previous (subject_sysno, depyr_code, pre_type, pre_subject_sysno) values (990100, 'CS__120B', '*', 990103)
)";

// Ticking the support box and choosing a unit of another department rewrites the note, rereads the
// rule's prerequisites for that unit and moves the syllabus unit to match.
TEST_F(DepYearTest, SupportingDepartmentFollowsTheChosenUnit) {
    // The extra rows add EDU_ and the rule subject 990100 with one prerequisite each for CS__,
    // CS__120B and EDU_120B.
    Rig rig(QStringLiteral("office"), kSupportSql);
    ASSERT_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    rig.selectDepartment(QStringLiteral("CS__"));
    // The belong list now also holds EDU_120B, a child unit of another department.
    ASSERT_TRUE(main.Editor().LoadBelongList());
    ASSERT_TRUE(main.Editor().LoadCrsDepyrList());
    // Matches a belong item by unit code or a syllabus item by syllabus code, so one lambda serves
    // both combos.
    const auto indexOf = [](const QComboBox* combo, const QString& code) {
        for (int i = 0; i < combo->count(); ++i)
            if (ComboNodeData(combo, i)->depyr_code == code ||
                ComboNodeData(combo, i)->crs_depyr_code == code)
                return i;
        return -1;
    };
    const int eduClass = indexOf(test::Find<QComboBox>(main, "cbBELONG"), QStringLiteral("EDU_120B"));
    const int ownClass = indexOf(test::Find<QComboBox>(main, "cbBELONG"), QStringLiteral("CS__120B"));
    ASSERT_GE(eduClass, 0);
    ASSERT_GE(ownClass, 0);
    // Reads the prerequisite list as the window shows it, to check it against the subject's own
    // list.
    const auto shown = [&] {
        QStringList lines;
        for (int i = 0; i < test::Find<QListWidget>(main, "lbPRE_SUBJECT")->count(); ++i)
            lines << test::Find<QListWidget>(main, "lbPRE_SUBJECT")->item(i)->text();
        return lines;
    };
    // activated is emitted by hand because setCurrentIndex alone does not emit it; together they
    // act like a user's pick.
    const auto choose = [&](int index) {
        test::Find<QComboBox>(main, "cbBELONG")->setCurrentIndex(index);
        emit test::Find<QComboBox>(main, "cbBELONG")->activated(index);
    };

    TRULE_SUBJECT subject(TRULE_SUBJECT::FromDatabase);
    subject.SetRuleDesg(
        std::make_unique<TRuleDesg>(&rig.dm->q_tmp(), 990100, -1, QStringLiteral("CS__120B"), 0));
    // Read for CS__120B, the rule gives only the prerequisite stored under that class.
    ASSERT_EQ(subject.PreSubjects(), QStringList{QStringLiteral("*前三")});
    main.Editor().SetCurrentSubject(&subject);

    // Ticking starts afresh: no department, no note, the rule's prerequisites for the own department.
    test::Find<QComboBox>(main, "cbBELONG")->setCurrentIndex(eduClass);
    test::Find<QLineEdit>(main, "edNOTE")->setText(QStringLiteral("舊註記"));
    // The tick clears the earlier choice and note, then rereads prerequisites under the bare
    // department code CS__, which gives *前一.
    test::Find<QCheckBox>(main, "ckBELONG")->click();
    EXPECT_EQ(test::Find<QComboBox>(main, "cbBELONG")->currentIndex(), -1);
    EXPECT_TRUE(test::Find<QLineEdit>(main, "edNOTE")->text().isEmpty());
    EXPECT_EQ(subject.PreSubjects(), QStringList{QStringLiteral("*前一")});
    EXPECT_EQ(shown(), QStringList{QStringLiteral("*前一")});

    // Another department: its class's prerequisites, the note, and its syllabus unit.
    test::Find<QComboBox>(main, "cbCrsDepyr_code")->setCurrentIndex(-1);
    // EDU_120B gives #前二. The note becomes 支援 followed by the department name, a dash and the unit
    // name, and the syllabus unit follows the choice.
    choose(eduClass);
    EXPECT_EQ(subject.PreSubjects(), QStringList{QStringLiteral("#前二")});
    EXPECT_EQ(shown(), QStringList{QStringLiteral("#前二")});
    EXPECT_EQ(test::Find<QLineEdit>(main, "edNOTE")->text(), QStringLiteral("支援教育系-學士班"));
    EXPECT_EQ(test::Find<QComboBox>(main, "cbCrsDepyr_code")->currentIndex(),
              indexOf(test::Find<QComboBox>(main, "cbCrsDepyr_code"), QStringLiteral("EDU_120B")));

    // The own department: no note, the prerequisites stay; the syllabus unit still follows.
    choose(ownClass);
    EXPECT_TRUE(test::Find<QLineEdit>(main, "edNOTE")->text().isEmpty());
    EXPECT_EQ(subject.PreSubjects(), QStringList{QStringLiteral("#前二")});
    EXPECT_EQ(test::Find<QComboBox>(main, "cbCrsDepyr_code")->currentIndex(),
              indexOf(test::Find<QComboBox>(main, "cbCrsDepyr_code"), QStringLiteral("CS__120B")));

    // A language-centre course keeps its syllabus unit.
    test::Find<QLineEdit>(main, "edSUBJECT_ID")->setText(QStringLiteral("SL__0001"));
    // With a subject id starting SL__, the syllabus unit stays at CS__120B while the note still
    // follows the chosen department.
    choose(eduClass);
    EXPECT_EQ(test::Find<QComboBox>(main, "cbCrsDepyr_code")->currentIndex(),
              indexOf(test::Find<QComboBox>(main, "cbCrsDepyr_code"), QStringLiteral("CS__120B")));
    EXPECT_EQ(test::Find<QLineEdit>(main, "edNOTE")->text(), QStringLiteral("支援教育系-學士班"));

    // Unticked, a choice changes nothing.
    test::Find<QCheckBox>(main, "ckBELONG")->click();
    // Ensures the click above unticked the box, so the choice below is made while unticked.
    ASSERT_FALSE(test::Find<QCheckBox>(main, "ckBELONG")->isChecked());
    test::Find<QLineEdit>(main, "edNOTE")->setText(QStringLiteral("留著"));
    choose(eduClass);
    // The note set by hand survives, so the handler did nothing while unticked.
    EXPECT_EQ(test::Find<QLineEdit>(main, "edNOTE")->text(), QStringLiteral("留著"));

    // A new blank offering has no rule: ticking only clears.
    auto blank = std::make_unique<TRULE_SUBJECT>(TRULE_SUBJECT::NewBlank);
    // An empty rule, with one hand-entered prerequisite below to see whether ticking rereads
    // anything.
    blank->SetRuleDesg(TRuleDesg::CreateEmpty(&rig.dm->q_tmp()));
    blank->PreSubjects().append(QStringLiteral("手填"));
    // The raw pointer is taken before ownership moves to the editor, so the test can still read
    // the subject.
    TRULE_SUBJECT* open = blank.get();
    main.Editor().SetCurrentSubject(std::move(blank));
    // With no rule to read, ticking clears the note but keeps the hand-entered prerequisite.
    test::Find<QCheckBox>(main, "ckBELONG")->click();
    EXPECT_EQ(open->PreSubjects(), QStringList{QStringLiteral("手填")});
    EXPECT_TRUE(test::Find<QLineEdit>(main, "edNOTE")->text().isEmpty());
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // Leaves the editor without a current offering before the rig is torn down.
    main.Editor().SetCurrentSubject(nullptr);
}

} // namespace
} // namespace dudodu
