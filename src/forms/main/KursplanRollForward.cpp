// The window's part of roll forward, compare and find: which department and semester, the dialog
// shown, the list loaded again after a roll, the find box's count in the status line.
#include "base/Dialogs.h"
#include "common/Helpers.h"
#include "db/DataModule.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "forms/main/RollForwardDialog.h"
#include "forms/main/SemesterCompareView.h"

#include <QLineEdit>

namespace dudodu {

namespace {

void ShowModal(const std::function<void(QDialog&)>& show, QDialog& dialog) {
    if (show)
        show(dialog);
    else
        dialog.exec();
}

} // namespace

void TfrmKURSPLAN::btRollForwardClick() {
    if (btCONNECTTag != 1) return; // nothing loaded: no department or semester to roll into
    if (IsEditLocked()) {
        ShowMessage(QStringLiteral("目前不開放修改開課資料"));
        return;
    }
    TRollForwardDialog dialog(m_dm, m_login, CurrentDepCode(), m_statusYear.toInt(), m_statusSemester.toInt(),
                              this);
    dialog.LoadPlan();
    ShowModal(onShowDialog, dialog);
    if (!dialog.Rolled()) return;
    // The new offerings are rows of the loaded semester now.
    LoadCourseList();
    ShowEditOutcome(dialog.SummaryText().section(QLatin1Char('\n'), 0, 0));
}

void TfrmKURSPLAN::btCompareClick() {
    if (btCONNECTTag != 1) return;
    TSemesterCompareView view(m_dm, CurrentDepCode(), m_statusYear.toInt(), m_statusSemester.toInt(), this);
    view.LoadRows();
    ShowModal(onShowDialog, view);
}

void TfrmKURSPLAN::edFindChange() {
    const int shown = SG2->FilterRows(edFind->text());
    showGridStatus(SG2->FilterText().isEmpty() ? QString() : QStringLiteral("找到 %1 筆").arg(shown));
}

} // namespace dudodu
