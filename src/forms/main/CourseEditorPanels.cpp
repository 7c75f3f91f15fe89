// The editor's small panels: the status of an offering (written at once), the limit mode, the
// general-education fields and the save-as box.
#include "base/Dialogs.h"
#include "base/Errors.h"
#include "db/DataModule.h"
#include "forms/main/CourseEditor.h"
#include "model/OfferingRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>

namespace dudodu {

namespace {

const QColor kTypingColour(255, 255, 181);

} // namespace

// The box's read-only state and its background always change together. Editable gives
// kTypingColour. Read-only gives the application's window colour when windowColour is set,
// otherwise white. A save ends with the window colour; the rule pick and save-as untick use the
// default.
void TCourseEditor::SetSubjectIdEditable(bool editable, bool windowColour) {
    edSUBJECT_ID->setReadOnly(!editable);
    QPalette palette = edSUBJECT_ID->palette();
    const QColor colour = editable       ? kTypingColour
                          : windowColour ? QGuiApplication::palette().color(QPalette::Window)
                                         : QColor(Qt::white);
    palette.setColor(QPalette::Base, colour);
    edSUBJECT_ID->setPalette(palette);
}

// Mode 0 counts as unlimited: the limit box is disabled and shows 999 whatever limit is passed.
// Any other mode enables the box and shows limit. Example: (0, "40") shows "999"; (1, "40") shows
// "40".
void TCourseEditor::ShowLimitMode(int mode, const QString& limit) {
    cbSubj_Mode->setCurrentIndex(mode);
    const bool unlimited = mode == 0;
    edLIMIT->setEnabled(!unlimited);
    edLIMIT->setText(unlimited ? QStringLiteral("999") : limit);
}

void TCourseEditor::cbSubj_ModeChange() {
    // The change handler passes an empty limit, so switching to a limited mode leaves the box
    // empty, ready to be typed into.
    ShowLimitMode(cbSubj_Mode->currentIndex(), QString());
}

// Writes the status picked in cbSTATUS straight to the stored offering, without waiting for a
// save. It needs a current record read from the database. Outside the edit period it throws
// TAppError to the caller rather than showing a message.
void TCourseEditor::bbCancelClick() {
    if (!FCurrentSubject) {
        ShowMessage(QStringLiteral("先選取科目才可以執行更改狀態之動作"));
        return;
    }
    if (FCurrentSubject->FOrigin != TRULE_SUBJECT::FromDatabase) {
        ShowMessage(QStringLiteral("此科目尚為開課，不可更改狀態"));
        return;
    }
    if (m_context.LoginState().IsEditLocked())
        throw TAppError(QStringLiteral("並非可修改或新增資料的期間 !"));
    // A status the list does not offer is not chosen: nothing is written rather than "正常".
    if (cbSTATUS->currentIndex() < 0) {
        m_context.ShowEditOutcome(QStringLiteral("未選擇開課狀態，狀態未儲存"));
        return;
    }
    // The combo's text is what gets written, so the list's item texts are the stored status
    // values.
    FCurrentSubject->UpdateStatus(cbSTATUS->currentText());
}

// Opens the general-education panel with the offering's current spheres on the right. Offerings
// from a programme-based rule are refused.
void TCourseEditor::bbGC_FIEILDClick() {
    if (!FCurrentSubject) return;
    if (FCurrentSubject->IsFromRule()) {
        MsgBox(QStringLiteral("學程化課規不可編輯通識領域。"), QStringLiteral("訊息"));
        return;
    }
    // A new blank offering gets its empty field list here.
    if (!FCurrentSubject->FRuleDesg)
        FCurrentSubject->SetRuleDesg(TRuleDesg::CreateEmpty(&m_context.DM().q_tmp()));
    // The list is cleared first, so reopening the panel shows the record's spheres once and does
    // not add them to what was left there.
    lbCOURSE_GC_FIELD->clear();
    lbCOURSE_GC_FIELD->addItems(FCurrentSubject->Spheres());
    // Only while the panel is visible does btGC_FIELD_EXITClick copy the list back into the
    // record.
    paGC_FIELD->setVisible(true);
}

// A double-click in the pool adds the chosen sphere to the offering's list. An exact duplicate is
// refused with a message. With no current item nothing happens.
void TCourseEditor::lsGCSPHEREDblClick() {
    const QListWidgetItem* chosen = lsGCSPHERE->currentItem();
    if (!chosen) return;
    const QString text = chosen->text();
    if (!lbCOURSE_GC_FIELD->findItems(text, Qt::MatchExactly).isEmpty()) {
        ShowMessage(text + QStringLiteral("重複選項，請確認!!"));
        return;
    }
    lbCOURSE_GC_FIELD->addItem(text);
}

void TCourseEditor::lbCOURSE_GC_FIELDDblClick() {
    // Deleting the item takes it out of its list. With nothing selected the pointer is null and
    // the delete does nothing.
    delete lbCOURSE_GC_FIELD->currentItem();
}

void TCourseEditor::btGC_FIELD_EXITClick() {
    // Only a panel opened for the offering shown holds its fields.
    if (paGC_FIELD->isHidden()) return;
    // Hidden first, so a second close does nothing even if the copy below is skipped.
    paGC_FIELD->setVisible(false);
    // Without a record or its designation there is nowhere to keep the list; edGC_FIELD keeps its
    // old text.
    if (!FCurrentSubject || !FCurrentSubject->FRuleDesg) return;
    TGC_SPHERE& spheres = FCurrentSubject->Spheres();
    // The list replaces the spheres wholly, in panel order. FModified marks them for writing.
    // Example: entries "A" and "B" give edGC_FIELD "A B"; the rule pick fills the same box one
    // sphere per line instead.
    spheres.clear();
    for (int i = 0; i < lbCOURSE_GC_FIELD->count(); ++i)
        spheres.append(lbCOURSE_GC_FIELD->item(i)->text());
    spheres.FModified = true;
    edGC_FIELD->setText(spheres.Join(QStringLiteral(" ")));
}

void TCourseEditor::cbSaveAsClick() {
    // A missing cbSaveAs counts as unticked, so the code box then turns read-only.
    SetSubjectIdEditable(cbSaveAs && cbSaveAs->isChecked());
}

} // namespace dudodu
