// What the inspection window asks of the main window: its department list, a department's list
// reloaded, an offering opened in the editor.
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "model/OfferingRecord.h"

#include <QComboBox>
#include <QLineEdit>

namespace dudodu {

void TfrmKURSPLAN::bbINSPECTIONClick() {
    if (onOpenInspection) onOpenInspection();
}

void TfrmKURSPLAN::ShowDepartmentByText(const QString& text) {
    cbLoginDepID->setCurrentIndex(cbLoginDepID->findText(text, Qt::MatchExactly));
    cbLoginDepIDChange();
    LoadCourseList();
}

void TfrmKURSPLAN::OpenOffering(qint64 serial) {
    for (int row = 1; row < SG2->RowCount(); ++row) {
        const TRULE_SUBJECT* subject = SG2->RowSubject(row);
        if (subject && subject->FRsubjSerno == serial) {
            SG2->setRow(row);
            break;
        }
    }
    m_editor->SG2DblClick();
    show();
    raise();
    activateWindow();
}

} // namespace dudodu
