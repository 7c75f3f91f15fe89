// The editor's status button, limit mode, general-education panel and save-as box.
#include "EditorRig.h"
#include "app/SentSql.h"
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"
#include "base/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::EditorRig;
using test::Find;

// Fixture for the panel tests: the scripted dialogs record every message box in shown() and last()
// instead of blocking, and StoredStatus reads a status back from the database, so a check sees
// what was stored rather than what the combo shows.
class EditorPanelsTest : public ::testing::Test {
  protected:
    TScopedScriptedDialogs dialogs;

    // Selects the status column for one RSUBJ_SERNO through the rig's q_tmp1 query and takes field
    // 0 of the row it lands on.
    static int StoredStatus(EditorRig& rig, int serial) {
        TQueryDataSet& query = rig.dm->q_tmp1();
        query.openSQL(
            QStringLiteral("select status from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=%1").arg(serial));
        const int status = query.field(0).asInteger();
        // Closes the shared query so the next openSQL on q_tmp1 starts from a closed data set.
        query.close();
        return status;
    }
};

// Four cases cross the account and setting with whether a blank offering was started first; each
// case gets its own rig because a case that goes through stores 5 while the next case still
// expects the 2 stored before the press.
TEST_F(EditorPanelsTest, StatusButtonByOfferingAndEditingPeriod) {
    constexpr int kSerial = 115207779; // CS__1004A, stored 正常
    struct Case {
        const char* account;
        const char* setting;
        bool blank;
        const char* message; // shown, or the error raised
        int stored;
    };
    // Only the office on a stored offering and a department with 讀寫 change the status; after
    // bbADDNEWClick the office gets the not-yet-offered message, and a department with 讀 gets the
    // editing-period message, both leaving 2 stored.
    const Case cases[] = {
        {"office", "", false, "", 5},
        {"office", "", true, "此科目尚為開課，不可更改狀態", 2},
        {"CS__", "讀寫", false, "", 5},
        {"CS__", "讀", false, "並非可修改或新增資料的期間 !", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " " + c.setting);
        EditorRig rig(c.account, c.setting);
        ASSERT_EDITOR_RIG(rig);
        ASSERT_TRUE(rig.open("CS__1004A"));
        // Starting a blank offering replaces the opened one, so the status button then refers to
        // an offering that is not stored.
        if (c.blank) rig.editor().bbADDNEWClick();
        QComboBox* status = Find<QComboBox>(rig.editor(), "cbSTATUS");
        // The status button (bbCancelClick) applies whatever the combo shows, so the target is
        // chosen by its text before the press.
        status->setCurrentIndex(status->findText("新生選課"));
        // Cleared after opening, so the message and the sent SQL come from the press alone.
        dialogs->clear();
        rig.recorder->clear();
        QString message;
        // A refusal may come as a thrown TAppError or as a shown dialog; both land in message, and
        // a shown dialog replaces a thrown text.
        try {
            rig.editor().bbCancelClick();
        } catch (const TAppError& error) {
            message = QString::fromUtf8(error.what());
        }
        // Captured right after the press, before StoredStatus runs its own query.
        const QStringList sent = rig.sent();
        if (!dialogs->shown().isEmpty()) message = dialogs->last().message.text;
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(StoredStatus(rig, kSerial), c.stored);
        // Only a change that went through on a stored offering is checked in grid column 13 and
        // against the pinned status_change SQL.
        if (c.stored == 5 && !c.blank) {
            EXPECT_EQ(rig.grid().Cells(13, rig.rowOf("CS__1004A")), "新生選課");
            test::ExpectSent(sent, "status_change");
        }
    }
}

// With nothing opened the button shows the choose-first message exactly once; a department whose
// list cannot show the offering's status sends nothing and keeps the stored 3.
TEST_F(EditorPanelsTest, StatusButtonWithoutOfferingOrChoice) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    dialogs->clear();
    rig.editor().bbCancelClick();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, "先選取科目才可以執行更改狀態之動作");

    // A department's list lacks 停選: pressing the button does not turn the offering into 正常.
    EditorRig department("CS__", "讀寫");
    ASSERT_EDITOR_RIG(department);
    // CS__3004A opens with no status chosen in a department's combo, as
    // DepartmentStatusListLacksOfficeStatuses checks.
    ASSERT_TRUE(department.open("CS__3004A"));
    department.recorder->clear();
    department.editor().bbCancelClick();
    EXPECT_TRUE(department.sent().isEmpty());
    EXPECT_EQ(StoredStatus(department, 115229234), 3);
}

// The mode combo holds 14 items, each labelled with its number; mode 0 disables edLIMIT and fills
// 999, mode 3 enables it and empties it.
TEST_F(EditorPanelsTest, LimitModeChange) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open("CS__1004A")); // mode 0
    QComboBox* mode = Find<QComboBox>(rig.editor(), "cbSubj_Mode");
    QLineEdit* limit = Find<QLineEdit>(rig.editor(), "edLIMIT");
    ASSERT_EQ(mode->count(), 14);
    EXPECT_EQ(mode->itemText(0), "0.不限人數");
    EXPECT_EQ(mode->itemText(10), "10.以大一學生為優先，再以高年級學生第二優先。");
    EXPECT_EQ(mode->itemText(13), "13.以本系學生及被支援學院學生為優先。");
    mode->setCurrentIndex(3);
    // The handler is called directly after each index change, so the check does not depend on the
    // combo's signal reaching it.
    rig.editor().cbSubj_ModeChange();
    EXPECT_TRUE(limit->isEnabled());
    EXPECT_TRUE(limit->text().isEmpty());
    mode->setCurrentIndex(0);
    rig.editor().cbSubj_ModeChange();
    EXPECT_FALSE(limit->isEnabled());
    EXPECT_EQ(limit->text(), "999");
}

// The panel edits only list boxes until it is closed; closing it copies the chosen list into the
// record, marks it modified and shows it in edGC_FIELD.
TEST_F(EditorPanelsTest, GeneralEducationPanel) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    TCourseEditor& e = rig.editor();
    QWidget* panel = Find<QWidget>(e, "paGC_FIELD");
    QListWidget* all = Find<QListWidget>(e, "lsGCSPHERE");
    QListWidget* chosen = Find<QListWidget>(e, "lbCOURSE_GC_FIELD");

    // A programme-rule offering keeps the rule's fields.
    ASSERT_TRUE(rig.open("CS__1004A"));
    dialogs->clear();
    // For a programme-rule offering the button only shows the message with the 訊息 caption; the
    // panel stays hidden.
    e.bbGC_FIEILDClick();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, "學程化課規不可編輯通識領域。");
    EXPECT_EQ(dialogs->last().message.caption, "訊息");
    EXPECT_TRUE(panel->isHidden());

    ASSERT_TRUE(rig.open("CS__2010A"));
    // Held by reference so later checks read the record itself, not the list box.
    TRULE_SUBJECT& subject = *e.CurrentSubject();
    dialogs->clear();
    e.bbGC_FIEILDClick();
    EXPECT_FALSE(panel->isHidden());
    ASSERT_EQ(chosen->count(), 1);
    EXPECT_EQ(chosen->item(0)->text(), "1=人文與藝術");

    // The same field twice: one message, one entry.
    const auto items = all->findItems("1=", Qt::MatchStartsWith);
    ASSERT_EQ(items.size(), 1);
    all->setCurrentItem(items.first());
    e.lsGCSPHEREDblClick();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, items.first()->text() + "重複選項，請確認!!");
    EXPECT_EQ(chosen->count(), 1);
    // Moves to another entry: row 0, or row 1 when the duplicate is row 0.
    all->setCurrentRow(all->row(items.first()) == 0 ? 1 : 0);
    const QString added = all->currentItem()->text();
    e.lsGCSPHEREDblClick();
    ASSERT_EQ(chosen->count(), 2);
    chosen->setCurrentRow(0);
    // Row 0 is the field opened with the offering; double-clicking it removes it, leaving only the
    // added entry.
    e.lbCOURSE_GC_FIELDDblClick();
    EXPECT_EQ(chosen->count(), 1);
    // The record's sphere list has not been touched by the edits in the panel so far.
    EXPECT_FALSE(subject.Spheres().FModified);

    e.btGC_FIELD_EXITClick();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(QStringList(subject.Spheres()), QStringList({added}));
    EXPECT_TRUE(subject.Spheres().FModified);
    // edGC_FIELD shows the part after '=' of each chosen entry; for "1=人文與藝術" that is 人文與藝術.
    EXPECT_EQ(Find<QLineEdit>(e, "edGC_FIELD")->text(), added.section('=', 1));
    // Still only the duplicate message: adding, removing and closing showed nothing more.
    EXPECT_EQ(dialogs->shown().size(), 1);
}

// Opening another row hides the open panel, and a later exit press does not copy the previous
// offering's fields into the new record.
TEST_F(EditorPanelsTest, SwitchingRowsClosesThePanelWithoutTouchingTheNextOffering) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    TCourseEditor& e = rig.editor();
    ASSERT_TRUE(rig.open("CS__2010A"));
    e.bbGC_FIEILDClick();
    ASSERT_TRUE(rig.open("CS__2011A"));
    EXPECT_TRUE(Find<QWidget>(e, "paGC_FIELD")->isHidden());
    e.btGC_FIELD_EXITClick();
    EXPECT_FALSE(e.CurrentSubject()->Spheres().FModified);
}

TEST_F(EditorPanelsTest, SaveAsBoxMakesTheCodeEditable) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open("CS__1004A"));
    QCheckBox* saveAs = Find<QCheckBox>(*rig.main, "cbSaveAs");
    QLineEdit* code = Find<QLineEdit>(rig.editor(), "edSUBJECT_ID");
    EXPECT_TRUE(code->isReadOnly());
    saveAs->click();
    EXPECT_FALSE(code->isReadOnly());
    // An editable code box gets the base colour (255, 255, 181); a read-only one is white.
    EXPECT_EQ(code->palette().color(QPalette::Base), QColor(255, 255, 181));
    saveAs->click();
    EXPECT_TRUE(code->isReadOnly());
    EXPECT_EQ(code->palette().color(QPalette::Base), QColor(Qt::white));
    // Opening an offering unticks it again.
    saveAs->click();
    // Opening another offering unticks the box and makes the code read-only again.
    ASSERT_TRUE(rig.open("CS__2010A"));
    EXPECT_FALSE(saveAs->isChecked());
    EXPECT_TRUE(code->isReadOnly());
}

} // namespace
} // namespace dudodu
