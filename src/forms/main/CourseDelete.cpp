// The Delete key in the course grid: the offering of the current row is deleted after a question and
// the checks against course selections, in one transaction; its grid row goes with it.
#include "base/Dialogs.h"
#include "base/Errors.h"
#include "db/DataModule.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "model/DeleteSql.h"
#include "model/OfferingRecord.h"

namespace dudodu {

void TCourseGrid::RemoveSubjectRow(int row) {
    const bool only = RowCount() == 2;
    removeRow(row);
    // The emptied row loses the height of the offering it showed.
    if (only) autoSizeRow(row);
    // The records below moved up a row: they write their cells where they are now.
    for (int below = row; below < RowCount(); ++below) {
        if (TRULE_SUBJECT* subject = RowSubject(below)) subject->FGridRow = below;
    }
}

void TfrmKURSPLAN::SG2KeyDown(int key) {
    if (key != Qt::Key_Delete) return;
    const int y = SG2->Row();
    if (SG2->Cells(0, y).isEmpty()) return;
    if (IsEditLocked()) {
        ShowMessage(QStringLiteral("非修改期間,無法刪除資料!!"));
        return;
    }
    if (AskBox(QStringLiteral("YES|NO"), QStringLiteral("確定要刪除嗎?"), QStringLiteral("確認")) ==
        QLatin1String("NO"))
        return;
    TRULE_SUBJECT* subject = SG2->RowSubject(y);
    if (!subject) return;
    subject->FGridRow = y;
    // The editor keeps the offering it shows until the deletion is done: a refused or failed one must
    // not leave another row's record under the editor's fields, where a save would write them over it.
    const qint64 serial = subject->FRsubjSerno;
    const qint64 group = subject->FSubjectGroup;
    TQueryDataSet& query = m_dm.query1();
    QString refusal;
    try {
        refusal = DeleteRefusal(query, serial);
    } catch (const TAppError&) {
        return; // nothing was changed; the check's failure is not the user's to read
    }
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    const bool shown = m_editor->CurrentSubject() == subject;
    // Deleted meanwhile from another workstation: the batch would delete nothing and report success.
    const bool stored = OfferingStillStored(query, serial);
    if (stored)
        DeleteOffering(query, serial, group);
    else
        MsgBox(QStringLiteral("此開課資料已被他人刪除！"), QStringLiteral("訊息"));
    SG2->RemoveSubjectRow(y);
    // The editor lets go of the deleted offering and hides its fields; another offering open there,
    // perhaps with edits not saved yet, stays.
    if (shown) {
        m_editor->SetCurrentSubject(nullptr);
        m_editor->setVisible(false);
    }
    showGridStatus(stored ? QStringLiteral("開課資料已刪除") : QStringLiteral("開課資料已被他人刪除"));
    if (stored) AskBox(QStringLiteral("OK"), QStringLiteral("資料刪除完成 !"), QStringLiteral("刪除完成"));
}

} // namespace dudodu
