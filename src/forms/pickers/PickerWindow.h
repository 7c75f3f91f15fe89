// What the pickers share as windows.
#pragma once

#include "forms/main/CourseEditor.h"

#include <QWidget>

namespace dudodu {

// Places a picker in the middle of the window it was opened from. The pickers have no parent
// widget: the main window's controls and theirs share names, and tests find controls by name.
inline void CentreOn(QWidget* picker, const QWidget* over) {
    if (!over) return;
    const QRect frame = over->frameGeometry();
    picker->move(frame.center() - QPoint(picker->width() / 2, picker->height() / 2));
}

// A picker chooses for the offering it was opened for: once the editor opens another one (or none),
// the picker closes without handing anything back.
inline void CloseWithOffering(QWidget* picker, const TCourseEditor& editor) {
    QObject::connect(&editor, &TCourseEditor::subjectChanged, picker, &QWidget::close, Qt::UniqueConnection);
}

} // namespace dudodu
