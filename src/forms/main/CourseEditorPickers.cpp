// What the department-year tree pickers and the featured-course picker read of the editor, and how
// the editor takes their choices.
#include "common/NodeData.h"
#include "common/Widgets.h"
#include "forms/main/CourseEditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace dudodu {

namespace {

// Cleared first, so a choice replaces the list's lines instead of adding to them.
void SetLines(QListWidget* box, const QStringList& lines) {
    box->clear();
    box->addItems(lines);
}

} // namespace

// The year as typed, untrimmed; the pickers read it to know which syllabus year to show.
QString TCourseEditor::SyllabusYearText() const {
    return edcrsyear->text();
}

// Selects the class whose node has the chosen department-year code and sets the note to 支援
// followed by its text. Signals are blocked, so change handlers do not run. The loop never breaks,
// so with two matches the last one stays selected. With no match the combo and note are left alone
// and false is returned.
bool TCourseEditor::applyBelongChoice(const BelongChoice& choice) {
    const QSignalBlocker quiet(cbBELONG);
    bool found = false;
    for (int i = 0; i < cbBELONG->count(); ++i) {
        const TNodedata* unit = ComboNodeData(cbBELONG, i);
        if (!unit || unit->depyr_code != choice.depyrCode) continue;
        found = true;
        cbBELONG->setCurrentIndex(i);
        edNOTE->setText(QStringLiteral("支援") + cbBELONG->currentText());
    }
    return found;
}

// Like applyBelongChoice, but matched on the syllabus unit code and without touching the note.
bool TCourseEditor::applySyllabusUnitChoice(const SyllabusUnitChoice& choice) {
    const QSignalBlocker quiet(cbCrsDepyr_code);
    bool found = false;
    for (int i = 0; i < cbCrsDepyr_code->count(); ++i) {
        const TNodedata* unit = ComboNodeData(cbCrsDepyr_code, i);
        if (!unit || unit->crs_depyr_code != choice.crsDepyrCode) continue;
        found = true;
        cbCrsDepyr_code->setCurrentIndex(i);
    }
    return found;
}

QStringList TCourseEditor::FeatureLines() const {
    return ListBoxLines(ListBox2);
}

QStringList TCourseEditor::FeatureSubItemLines() const {
    return ListBoxLines(ListBox3);
}

// Both featured lists are replaced wholly by the picker's lines.
void TCourseEditor::applyFeatureChoice(const FeatureChoice& choice) {
    SetLines(ListBox2, choice.items);
    SetLines(ListBox3, choice.subItems);
}

} // namespace dudodu
