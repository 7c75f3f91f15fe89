// Opening a stored offering by double-click or Enter, and the curriculum office's new blank offering:
// every control shows what the record holds, whatever was open before, and the SQL sent is pinned.
#include "EditorRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"
#include "base/Text.h"
#include "common/Helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::EditorRig;
using test::Find;

// Texts of a list widget's items in row order; an empty box gives an empty list.
QStringList Lines(const QListWidget* box) {
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines << box->item(i)->text();
    return lines;
}

// Everything the editor shows, control by control, as text.
QMap<QString, QString> Snapshot(const EditorRig& rig) {
    // Keyed by object name; a line edit adds |ro and |off, a combo gives index:text plus |off, a
    // checkable button gives on or off. For example an enabled read-only code box showing
    // CS__1004A becomes "CS__1004A|ro", so two snapshots match only when text, state and choice
    // all match.
    QMap<QString, QString> shown;
    const TCourseEditor& editor = rig.editor();
    for (const QLineEdit* edit : editor.findChildren<QLineEdit*>()) {
        if (edit->objectName().isEmpty()) continue;
        shown[edit->objectName()] =
            edit->text() + (edit->isReadOnly() ? "|ro" : "") + (edit->isEnabled() ? "" : "|off");
    }
    for (const QComboBox* combo : editor.findChildren<QComboBox*>()) {
        if (combo->objectName().isEmpty()) continue;
        shown[combo->objectName()] = QString::number(combo->currentIndex()) + ':' + combo->currentText() +
                                     (combo->isEnabled() ? "" : "|off");
    }
    // List widgets are keyed by their name with no check for an empty one; each gives its lines
    // joined by '|'.
    for (const QListWidget* box : editor.findChildren<QListWidget*>())
        shown[box->objectName()] = Lines(box).join('|');
    for (const QAbstractButton* check : editor.findChildren<QAbstractButton*>()) {
        if (check->isCheckable() && !check->objectName().isEmpty())
            shown[check->objectName()] = check->isChecked() ? "on" : "off";
    }
    // The subject-type label and the schedule group's item index are not covered by the loops
    // above and are added by hand.
    shown["SUBJTYPE"] = Find<QLabel>(editor, "SUBJTYPE")->text();
    shown["rgClassSchedule"] = QString::number(editor.ClassScheduleItemIndex());
    return shown;
}

// The code that ComboItemCode gives for the combo's current item, as the record stores it.
QString Code(const QComboBox* combo) {
    return ComboItemCode(combo, combo->currentIndex());
}

// Holds the scripted dialogs for each test's life, so opening checks can assert that no message
// was shown.
class OpenOfferingTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;
};

// The controls that show a record field one to one.
void ExpectShowsRecord(const EditorRig& rig, const TRULE_SUBJECT& r) {
    const TCourseEditor& e = rig.editor();
    EXPECT_EQ(e.CurrentSubject(), &r);
    EXPECT_EQ(Find<QLineEdit>(e, "edSUBJECT_ID")->text(), r.FSubjectId);
    EXPECT_TRUE(Find<QLineEdit>(e, "edSUBJECT_ID")->isReadOnly());
    EXPECT_EQ(Find<QLineEdit>(e, "edSUBJECT_ID_SEC")->text(), r.FSubjectIdSec);
    EXPECT_EQ(Find<QLineEdit>(e, "edS_NAME")->text(), r.FSName);
    EXPECT_EQ(Find<QLineEdit>(e, "edE_NAME")->text(), r.FEName);
    EXPECT_EQ(Find<QLineEdit>(e, "edSUBJ_MUST")->text(), r.FMust);
    EXPECT_EQ(Find<QLineEdit>(e, "edNOTE")->text(), r.FNote);
    EXPECT_EQ(Find<QLineEdit>(e, "edEP_FIELD")->text(), r.FEpField);
    EXPECT_EQ(Find<QComboBox>(e, "cbWORK_PLACE")->currentText(), r.FWorkPlace);
    EXPECT_EQ(Find<QComboBox>(e, "cbSubj_Mode")->currentIndex(), r.FSubjMode.toInt());
    EXPECT_EQ(Find<QLineEdit>(e, "edCREDIT")->text(), QString::number(r.FCredit));
    EXPECT_EQ(Find<QLineEdit>(e, "edHOUR")->text(), QString::number(r.FHour));
    EXPECT_EQ(Find<QLineEdit>(e, "edLAB")->text(), QString::number(r.FLab));
    EXPECT_EQ(Find<QComboBox>(e, "cmb_eng")->currentText(), r.FSemeEng == 1 ? "是" : "否");
    EXPECT_EQ(Lines(Find<QListWidget>(e, "lbTeacher")), QStringList(*r.FTeachers));
    // Filling lbTeacher while opening must leave the teacher list unmarked as changed.
    EXPECT_FALSE(r.FTeachers->FModified);
    EXPECT_EQ(Lines(Find<QListWidget>(e, "lbPRE_SUBJECT")), QStringList(r.PreSubjects()));
    EXPECT_EQ(Find<QLineEdit>(e, "edGC_FIELD")->text(), r.Spheres().Join(" "));
    EXPECT_EQ(Code(Find<QComboBox>(e, "cbCLASSTYPE")), r.FDepyrCode);
    EXPECT_EQ(Code(Find<QComboBox>(e, "cbCrsDepyr_code")), r.FCrsDepyrCode);
    EXPECT_EQ(Code(Find<QComboBox>(e, "cbBELONG")), r.FBelongDepyrCode);
    EXPECT_TRUE(Find<QCheckBox>(e, "ckBELONG")->isChecked());
    EXPECT_EQ(Find<QComboBox>(e, "cbTerm_id")->currentText(), r.FTermId);
    EXPECT_EQ(Code(Find<QComboBox>(e, "cbSALARYID")), QString::number(r.FSalaryGroup));
    EXPECT_EQ(Code(Find<QComboBox>(e, "cbEVALID")), QString::number(r.FEvalGroup));
    EXPECT_EQ(Find<QRadioButton>(e, "rbEval")->isChecked(), r.FIsEval == 1);
    EXPECT_EQ(Find<QRadioButton>(e, "rbNotEval")->isChecked(), r.FIsEval != 1);
    // The working lists the save writes are the record's, and so are the list boxes.
    const TCLASSROOMList* own[] = {r.FClassRoom1, r.FClassRoom2, r.FClassRoom3};
    // The editor's working time lists must equal the record's in slots and room name, not just the
    // list boxes.
    const TCLASSROOMList* working[] = {&e.timeList(1), &e.timeList(2), &e.timeList(3)};
    const char* boxes[] = {"lbCLASSTIME1", "lbCLASSTIME2", "lbCLASSTIME3"};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(QStringList(*working[n]), QStringList(*own[n])) << n;
        EXPECT_EQ(working[n]->FRoomName, own[n]->FRoomName) << n;
        // FormatSlots joins slots with "\r\n"; when the text ends with the separator the split
        // gives a trailing empty piece, which is dropped: "a\r\nb\r\n" splits to a, b, "" and
        // becomes a, b.
        QStringList lines = own[n]->FormatSlots("\r\n").split("\r\n");
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        EXPECT_EQ(Lines(Find<QListWidget>(e, boxes[n])), lines) << n;
    }
}

// One rig opens every kind in turn, so each case also runs after the previous offering was open;
// the columns hold what ExpectShowsRecord does not cover.
TEST_F(OpenOfferingTest, EachKindOfOfferingShowsWhatItsRecordHolds) {
    struct Case {
        const char* code;
        int schedule;    // rgClassSchedule item
        const char* sui; // cbsui text
        const char* subjType;
        const char* status; // cbSTATUS text, "" for none
        QStringList featured, subItems;
        bool termTicked;
        const char* term; // cbTERM code
        bool limitEnabled;
        const char* limit;
        const char* gcField;
    };
    // Offerings whose limit box is disabled show 999, as mode 0 does in LimitModeChange; only
    // CS__3002A has ckTERM ticked with a term code.
    const Case cases[] = {
        {"CS__1004A",
         0,
         "",
         "學士班",
         "正常",
         {"永續發展課程"},
         {"SDG4 優質教育"},
         false,
         "",
         false,
         "999",
         ""},
        {"CS__2010A", 0, "", "碩專班", "正常", {}, {}, false, "", true, "50", "人文與藝術"},
        {"CS__3002A", 0, "", "學士班", "正常", {}, {}, true, "115115400", true, "60", ""},
        {"CS__3004A", 0, "", "學士班", "停選", {}, {}, false, "", true, "60", ""},
        {"CS__5006A", 4, "", "學士班", "正常", {}, {}, false, "", false, "999", ""},
        {"CS__5007A", 0, "SU", "學士班", "正常", {}, {}, false, "", true, "15", ""},
        {"CS__5009A", 0, "", "學士班", "正常", {}, {}, false, "", false, "999", ""},
        {"CS__5010A", 3, "SUI", "學士班", "正常", {}, {}, false, "", false, "999", ""},
        {"CS__7006A", 0, "", "學士班", "正常", {"跨領域課程"}, {}, false, "", true, "20", ""},
    };
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    const TCourseEditor& e = rig.editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        dialogs->clear();
        ASSERT_TRUE(rig.open(c.code));
        // None of these offerings raises a message on opening.
        EXPECT_TRUE(dialogs->shown().isEmpty());
        const TRULE_SUBJECT& r = *rig.grid().RowSubject(rig.rowOf(c.code));
        ExpectShowsRecord(rig, r);
        EXPECT_TRUE(e.isVisibleTo(rig.main.get()));
        // The radio group's item index and classScheduleIndex must agree on the schedule kind.
        EXPECT_EQ(e.ClassScheduleItemIndex(), c.schedule);
        EXPECT_EQ(e.classScheduleIndex(), c.schedule);
        EXPECT_EQ(Find<QComboBox>(e, "cbsui")->currentText(), c.sui);
        EXPECT_EQ(Find<QLabel>(e, "SUBJTYPE")->text(), c.subjType);
        EXPECT_EQ(Find<QComboBox>(e, "cbSTATUS")->currentText(), c.status);
        EXPECT_EQ(Lines(Find<QListWidget>(e, "ListBox2")), c.featured);
        EXPECT_EQ(Lines(Find<QListWidget>(e, "ListBox3")), c.subItems);
        EXPECT_EQ(Find<QCheckBox>(e, "ckTERM")->isChecked(), c.termTicked);
        EXPECT_EQ(Code(Find<QComboBox>(e, "cbTERM")), c.term);
        EXPECT_EQ(Find<QLineEdit>(e, "edLIMIT")->isEnabled(), c.limitEnabled);
        EXPECT_EQ(Find<QLineEdit>(e, "edLIMIT")->text(), c.limit);
        EXPECT_EQ(Find<QLineEdit>(e, "edGC_FIELD")->text(), c.gcField);
        EXPECT_EQ(Find<QLineEdit>(e, "edcrsyear")->text(), "115");
    }
}

// Each of the 8 offerings is compared with its reference snapshot after each of the other 7 was
// open, 56 pairs in all.
TEST_F(OpenOfferingTest, WhatWasOpenBeforeNeverShowsThrough) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    const QString codes[] = {"CS__1004A", "CS__2010A", "CS__3002A", "CS__3004A",
                             "CS__5006A", "CS__5007A", "CS__5010A", "CS__7006A"};
    // Each offering opened after the blank one is the reference; then after every other offering.
    QMap<QString, QMap<QString, QString>> fresh;
    for (const QString& code : codes) {
        // A blank offering first, so the reference comes from the blank editor and not from the
        // previous code.
        rig.editor().bbADDNEWClick();
        ASSERT_TRUE(rig.open(code));
        fresh[code] = Snapshot(rig);
    }
    for (const QString& before : codes) {
        for (const QString& code : codes) {
            // An offering opened after itself is not a pair to compare.
            if (code == before) continue;
            SCOPED_TRACE((before + " then " + code).toStdString());
            ASSERT_TRUE(rig.open(before));
            ASSERT_TRUE(rig.open(code));
            const QMap<QString, QString> shown = Snapshot(rig);
            // Only keys of the new snapshot are compared; value() gives an empty string for a key
            // the reference lacks.
            for (auto it = shown.begin(); it != shown.end(); ++it)
                EXPECT_EQ(it.value().toStdString(), fresh[code].value(it.key()).toStdString())
                    << it.key().toStdString();
        }
    }
}

// Opening CS__1004A first fills the subject-type label, so the empty label proves opening
// CS__2011A clears it; the open itself still succeeds with one message and an empty caption.
TEST_F(OpenOfferingTest, OldRuleWithoutDesignRowStopsWithTheCurriculumMessage) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open("CS__1004A"));
    dialogs->clear();
    ASSERT_TRUE(rig.open("CS__2011A"));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, "此科目代碼在課規中並不存在，請洽課務組！");
    EXPECT_EQ(dialogs->last().message.caption, "");
    EXPECT_EQ(Find<QLabel>(rig.editor(), "SUBJTYPE")->text(), "");
}

// Each rule kind sends its own pinned SQL; clearing the recorder before each open keeps the
// batches of the previous offering out.
TEST_F(OpenOfferingTest, SqlSentOnOpening) {
    struct Case {
        const char* code;
        const char* pin;
    };
    const Case cases[] = {{"CS__1004A", "open_programme_rule"},
                          {"CS__2010A", "open_old_rule"},
                          {"CS__3002A", "open_continuation"}};
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        rig.recorder->clear();
        ASSERT_TRUE(rig.open(c.code));
        test::ExpectSent(rig.sent(), c.pin);
    }
}

// With XTRA chosen, CS__2011A shows its design class 學士班 without the missing-rule message, and no
// batch mentions SUBJ_DESG_ or rule_subject.
TEST_F(OpenOfferingTest, XtraKeepsTheDesignClassAndAsksNothing) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open("CS__1004A"));
    rig.selectDepartment("XTRA"); // chosen, not loaded
    dialogs->clear();
    rig.recorder->clear();
    ASSERT_TRUE(rig.open("CS__2011A"));
    EXPECT_EQ(Find<QLabel>(rig.editor(), "SUBJTYPE")->text(), "學士班");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    for (const QString& batch : rig.sent())
        EXPECT_FALSE(batch.contains("SUBJ_DESG_") || batch.contains("rule_subject")) << batch.toStdString();
}

// Year 110 loads a list with no offerings, so row 1 has no subject; double-clicking it only shows
// the hidden editor, opens nothing and sends no SQL.
TEST_F(OpenOfferingTest, EmptyRowOfAnEmptyGridOnlyShowsTheEditor) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    Find<QLineEdit>(*rig.main, "edSYEAR")->setText("110");
    ASSERT_TRUE(rig.main->LoadCourseList());
    ASSERT_EQ(rig.grid().RowSubject(1), nullptr);
    rig.editor().setVisible(false);
    rig.recorder->clear();
    rig.grid().setRow(1);
    rig.editor().SG2DblClick();
    EXPECT_TRUE(rig.editor().isVisibleTo(rig.main.get()));
    EXPECT_EQ(rig.editor().CurrentSubject(), nullptr);
    EXPECT_TRUE(rig.sent().isEmpty());
}

// A department's combo cannot show 停選, so it chooses nothing; opening CS__1004A afterwards must
// show its status and every field, with nothing left from the -1 choice.
TEST_F(OpenOfferingTest, DepartmentStatusListLacksOfficeStatuses) {
    EditorRig rig("CS__");
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open("CS__3004A")); // 停選
    EXPECT_EQ(Find<QComboBox>(rig.editor(), "cbSTATUS")->currentIndex(), -1);
    ASSERT_TRUE(rig.open("CS__1004A"));
    EXPECT_EQ(Find<QComboBox>(rig.editor(), "cbSTATUS")->currentText(), "正常");
    ExpectShowsRecord(rig, *rig.grid().RowSubject(rig.rowOf("CS__1004A")));
}

// The blank offering is started by clicking the real button on the shown form, after a
// continuation offering whose term, unit and group choices must all be cleared.
TEST_F(OpenOfferingTest, NewBlankOfferingStartsEmpty) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open("CS__3002A"));
    rig.recorder->clear();
    rig.main->show();
    Find<QPushButton>(*rig.main, "bbADDNEW")->click();
    test::ExpectSent(rig.sent(), "new_blank_offering");

    const TCourseEditor& e = rig.editor();
    const TRULE_SUBJECT* blank = e.CurrentSubject();
    ASSERT_NE(blank, nullptr);
    // The blank record is marked NewBlank and takes the department CS__.
    EXPECT_EQ(blank->FOrigin, TRULE_SUBJECT::NewBlank);
    EXPECT_EQ(blank->FDepartment, "CS__");
    QLineEdit* code = Find<QLineEdit>(e, "edSUBJECT_ID");
    EXPECT_FALSE(code->isReadOnly());
    EXPECT_TRUE(code->text().isEmpty());
    EXPECT_EQ(code->palette().color(QPalette::Base), QColor(255, 255, 181));
    EXPECT_FALSE(Find<QCheckBox>(*rig.main, "cbSaveAs")->isChecked());
    // Every text field of the blank offering is empty, while the mode defaults to 0 with limit 999
    // and edSUBJ_MUST to 選.
    for (const char* name : {"edS_NAME", "edE_NAME", "edNOTE", "edCREDIT", "edHOUR", "edLAB", "edGC_FIELD",
                             "edEP_FIELD", "edSUBJECT_ID_SEC"})
        EXPECT_TRUE(Find<QLineEdit>(e, name)->text().isEmpty()) << name;
    EXPECT_EQ(Find<QComboBox>(e, "cbSubj_Mode")->currentIndex(), 0);
    EXPECT_EQ(Find<QLineEdit>(e, "edLIMIT")->text(), "999");
    EXPECT_EQ(Find<QLineEdit>(e, "edSUBJ_MUST")->text(), "選");
    EXPECT_FALSE(Find<QCheckBox>(e, "ckBELONG")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(e, "rbNotEval")->isChecked());
    for (const char* name : {"lbCOURSE_GC_FIELD", "lbTeacher", "lbPRE_SUBJECT", "lbCLASSTIME1",
                             "lbCLASSTIME2", "lbCLASSTIME3", "ListBox2", "ListBox3"})
        EXPECT_EQ(Find<QListWidget>(e, name)->count(), 0) << name;
    // Each working time list starts with no slots, no room name and room id -1.
    for (const TCLASSROOMList* list : {&e.timeList(1), &e.timeList(2), &e.timeList(3)}) {
        EXPECT_EQ(list->SlotCount(), 0);
        EXPECT_TRUE(list->FRoomName.isEmpty());
        EXPECT_EQ(list->FRoomIdNo, -1);
    }
    // Nothing of the continuation offering open before stays chosen.
    for (const char* name :
         {"cbCLASSTYPE", "cbBELONG", "cbTERM", "cbCrsDepyr_code", "cbSALARYID", "cbEVALID", "cbTerm_id"})
        EXPECT_EQ(Find<QComboBox>(e, name)->currentIndex(), -1) << name;
    EXPECT_FALSE(Find<QCheckBox>(e, "ckTERM")->isChecked());
    EXPECT_TRUE(Find<QComboBox>(e, "cbWORK_PLACE")->currentText().isEmpty());
}

// A read of the opening that fails must not leave one offering's fields under another's record: a
// save would then write A's fields and teachers into B. The editor stays as it was, the error shows.
TEST_F(OpenOfferingTest, AReadThatFailsLeavesTheEditorAsItWas) {
    struct Case {
        const char* read; // a text of the statement made to fail
        const char* name;
    };
    const Case cases[] = {{"select md_date, md_userid", "the modification time"},
                          {"select [YEAR] from ACADEMIC..tbZT_DEPYEAR", "the syllabus year (ignored)"},
                          {"depyr_code1", "the syllabus-unit list"},
                          {"select count(*) from VELM_DBASE..rule_subject", "the curriculum count"}};
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(rig.open("CS__3002A"));
        TRULE_SUBJECT* shown = rig.editor().CurrentSubject();
        const QMap<QString, QString> before = Snapshot(rig);
        dialogs->clear();
        // Any batch containing the case's text fails with "read failed" until switched off.
        rig.recorder->failBatchesContaining(QString::fromUtf8(c.read), QStringLiteral("read failed"));
        const int row = rig.rowOf("CS__1004A");
        rig.grid().setRow(row);
        // Runs the double-click and returns the thrown text, or an empty string when nothing is
        // thrown.
        const QString error = [&] {
            try {
                rig.editor().SG2DblClick();
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
            return QString();
        }();
        // An empty text switches the failure off; this must come before any further open in this
        // case or the next.
        rig.recorder->failBatchesContaining(QString(), QString());
        if (QString::fromUtf8(c.name).endsWith("(ignored)")) {
            // A read whose failure the opening passes over: the offering opens all the same.
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(rig.editor().CurrentSubject(), rig.grid().RowSubject(row));
            continue;
        }
        EXPECT_TRUE(error.contains("read failed")) << error.toStdString();
        // The previous record stays current and every control shows what it showed before the
        // failed open.
        EXPECT_EQ(rig.editor().CurrentSubject(), shown);
        const QMap<QString, QString> after = Snapshot(rig);
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString())
                << it.key().toStdString();
        // Opened again once the reads work, it shows all of the new offering.
        ASSERT_TRUE(rig.open("CS__1004A"));
        ExpectShowsRecord(rig, *rig.grid().RowSubject(row));
    }
}

// An offering without class times shows the normal timetable, and its rooms can be chosen, whatever
// kind the offering before had; while editing is closed to a department the rooms stay shut.
TEST_F(OpenOfferingTest, RoomButtonFollowsTheKindTheOpeningSelects) {
    // Deletes the class-room rows of CS__7006A so it opens without class times.
    const char* fixture =
        "delete from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP in (select SUBJECT_GROUP "
        "from VELM_DBASE..SEMESUBJECT where SUBJECT_ID='CS__7006A');\n";
    struct Case {
        const char* account;
        const char* setting;
        bool enabled; // after a special kind, on an offering without class times
    };
    const Case cases[] = {{"office", "", true}, {"CS__", "讀寫", true}, {"CS__", "讀", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " " + c.setting);
        test::EditorRig rig(QString::fromUtf8(c.account), QString::fromUtf8(c.setting));
        ASSERT_EDITOR_RIG(rig);
        // The fixture goes straight to the engine; reloading the list makes the grid's records
        // reflect the deletion.
        ASSERT_TRUE(rig.engine->execute(QString::fromUtf8(fixture)).ok());
        ASSERT_TRUE(rig.main->LoadCourseList());
        QPushButton* rooms = Find<QPushButton>(rig.editor(), "bbCLASSROOM1");
        // CS__5006A opens with the inter-school kind and a disabled room button, so the next open
        // must restore the button from its own kind.
        ASSERT_TRUE(rig.open("CS__5006A")); // inter-school: no rooms to choose
        EXPECT_FALSE(rooms->isEnabled());
        ASSERT_TRUE(rig.open("CS__7006A"));
        EXPECT_EQ(rig.editor().CurrentSubject()->FClassRoom1->SlotCount(), 0);
        EXPECT_EQ(rig.editor().ClassScheduleItemIndex(), 0);
        // With no class times the normal timetable (index 0) is chosen, and the room button is
        // enabled except for a department with only 讀.
        EXPECT_EQ(rooms->isEnabled(), c.enabled);
    }
}

// Drives the form from the keyboard and mouse; the form is shown and made active so key events and
// the Alt shortcut reach it.
TEST_F(OpenOfferingTest, KeyboardOpensRowsAndReachesTheSaveButton) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    rig.main->show();
    QApplication::setActiveWindow(rig.main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.main.get()));
    TCourseGrid& grid = rig.grid();
    // Enter on a row opens it; so does a double-click.
    const int row = rig.rowOf("CS__1004A");
    grid.setRow(row);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_NE(rig.editor().CurrentSubject(), nullptr);
    EXPECT_EQ(rig.editor().CurrentSubject()->FSubjectId, "CS__1004A");
    const int other = rig.rowOf("CS__5007A"); // a limit mode: edLIMIT takes the focus too
    // rig.rowOf counts one above the model's row index, so the model row is other - 1.
    const QRect cell = grid.visualRect(grid.model()->index(other - 1, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(rig.editor().CurrentSubject()->FSubjectId, "CS__5007A");

    // Alt+S presses "儲存[&S]".
    QPushButton* save = Find<QPushButton>(*rig.main, "btSaveEdit");
    ASSERT_TRUE(save->isEnabled());
    QSignalSpy pressed(save, &QPushButton::clicked);
    QTest::keyClick(rig.main.get(), Qt::Key_S, Qt::AltModifier);
    // A shortcut presses the button the way a click looks: the signal comes once the press is shown.
    EXPECT_TRUE(pressed.count() == 1 || pressed.wait(2000));
    EXPECT_EQ(pressed.count(), 1);

    // Tab follows the rows of the editor.
    const char* order[] = {"edSUBJECT_ID", "bbEDIT_SUBJ_ID", "edSUBJ_MUST", "cbCLASSTYPE", "edS_NAME",
                           "edE_NAME",     "edCREDIT",       "edHOUR",      "edLAB",       "cbWORK_PLACE",
                           "cmb_eng",      "cbSubj_Mode",    "edLIMIT",     "edNOTE"};
    // Walks the focus chain, skipping widgets without focus, disabled, hidden or unnamed; each
    // next widget reached must be the next name in order.
    QWidget* at = Find<QWidget>(rig.editor(), order[0]);
    for (size_t i = 1; i < std::size(order); ++i) {
        QWidget* next = at->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !next->isEnabled() || !next->isVisible() ||
               next->objectName().isEmpty())
            next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName().toStdString(), order[i]);
        at = next;
    }
}

} // namespace
} // namespace dudodu
