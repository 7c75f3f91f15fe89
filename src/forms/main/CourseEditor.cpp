/*
 * Builds and drives the course editor panel under the grid, kept hidden until an offering is
 * opened. It tracks which TRULE_SUBJECT is current: FCurrentSubject is only borrowed, while
 * m_newSubject owns a new blank offering, and SetCurrentSubject keeps the two consistent. The
 * three working room lists are written only here; the room picker starts from roomChoice and hands
 * its result back through applyRoomChoice. The window calls the reset, enable and load steps in
 * turn across login, department load and logout. Pickers are opened through TEditorContext, and
 * the apply methods take their results and show the editing panel again.
 */
#include "forms/main/CourseEditor.h"

#include "common/Helpers.h"
#include "common/NodeData.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "model/CourseListSql.h"
#include "model/DepYearSql.h"
#include "model/OfferingRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace dudodu {

// createControls runs before connectControls so that the control pointers the connections use are
// already set.
TCourseEditor::TCourseEditor(TEditorContext& context, QWidget* parent) : QFrame(parent), m_context(context) {
    setObjectName(QStringLiteral("paContainer"));
    setFrameShape(QFrame::StyledPanel);
    createControls();
    connectControls();
    setVisible(false); // shown when an offering is opened
}

// Members are destroyed in reverse order of declaration, so m_timeViews (declared after
// FTimeList1..3) is destroyed first; unbinding here keeps the lists from holding freed views.
TCourseEditor::~TCourseEditor() {
    // The list views go before the lists that may still point at them.
    for (TCLASSROOMList* list : {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()})
        list->SetClassRoomEditor(nullptr);
}

// All three of the offering's room lists are flagged as modified before the picker opens, so they
// are marked for rewriting even if the picker returns the same rooms. With no offering open,
// nothing happens.
void TCourseEditor::bbCLASSROOM1Click() {
    if (!FCurrentSubject) return;
    paEdit1->setVisible(false);
    for (TCLASSROOMList* list :
         {FCurrentSubject->FClassRoom1, FCurrentSubject->FClassRoom2, FCurrentSubject->FClassRoom3})
        list->FModified = true;
    m_context.OpenPicker(TPicker::ClassRoom);
}

// The panel hidden here is shown again by applyTeacherChoice when the picker closes.
void TCourseEditor::bbMtTeacherClick() {
    if (!FCurrentSubject) return;
    paEdit1->setVisible(false);
    FCurrentSubject->FTeachers->FModified = true;
    m_context.OpenPicker(TPicker::Teacher);
}

void TCourseEditor::SetEditPanelVisible(bool visible) {
    paEdit1->setVisible(visible);
}

// Returns the lines in list order, so the first teacher comes first; SetTeacherLines puts the same
// lines back.
QStringList TCourseEditor::TeacherLines() const {
    QStringList lines;
    for (int i = 0; i < lbTeacher->count(); ++i)
        lines << lbTeacher->item(i)->text();
    return lines;
}

// Replaces the lines rather than appending, so a picker's result never mixes with the old
// teachers.
void TCourseEditor::SetTeacherLines(const QStringList& lines) {
    lbTeacher->clear();
    lbTeacher->addItems(lines);
}

void TCourseEditor::applyTeacherChoice(const TeacherChoice& choice) {
    SetTeacherLines(choice.lines);
    SetEditPanelVisible(true);
}

// Maps n = 1, 2, 3 to FTimeList1..3. Any other n trips the assertion in debug builds and otherwise
// falls through to FTimeList3.
const TCLASSROOMList& TCourseEditor::timeList(int n) const {
    Q_ASSERT(n >= 1 && n <= 3);
    return n == 1 ? *FTimeList1 : n == 2 ? *FTimeList2 : *FTimeList3;
}

// Copies rather than shares the lists, so the picker can change its copy freely; choice.lists[0]
// holds FTimeList1 and so on.
RoomChoice TCourseEditor::roomChoice() const {
    RoomChoice choice;
    for (int n = 0; n < 3; ++n)
        choice.lists[n].AssignFrom(timeList(n + 1));
    return choice;
}

// Each working list takes a copy of its chosen counterpart, and RefreshEditor redraws the list box
// bound to it by FinishLoad.
void TCourseEditor::applyRoomChoice(const RoomChoice& choice) {
    TCLASSROOMList* lists[] = {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()};
    for (int n = 0; n < 3; ++n) {
        lists[n]->AssignFrom(choice.lists[n]);
        lists[n]->RefreshEditor();
    }
    SetEditPanelVisible(true);
}

// Kept, not owned, so that LoadClassTypeList can copy cbCLASSTYPE's items into it. Choosing an
// item there runs the same level refresh as cbCLASSTYPE.
void TCourseEditor::SetFromClassTypeCombo(QComboBox* combo) {
    cbFROM_CLASSTYPE = combo;
    connect(combo, &QComboBox::activated, this, Guarded([this] { cbCLASSTYPEChange(); }));
}

// Returns nullptr only for a value outside the four enumerators.
QComboBox* TCourseEditor::CodedCombo(TCodedCombo which) const {
    switch (which) {
    case TCodedCombo::Term:
        return cbTERM;
    case TCodedCombo::CrsDepyr:
        return cbCrsDepyr_code;
    case TCodedCombo::ClassType:
        return cbCLASSTYPE;
    case TCodedCombo::Belong:
        return cbBELONG;
    }
    return nullptr;
}

// --- The offering being edited.

void TCourseEditor::SetCurrentSubject(TRULE_SUBJECT* subject) {
    // Only the editor's own new blank offering is freed here; whose records are freed is decided by
    // ownership, never by FOrigin, so a record held by a grid row cannot be freed twice.
    // The record left no longer writes its teachers into the editor's list box.
    if (FCurrentSubject && FCurrentSubject != subject &&
        FCurrentSubject->FTeachers->FEditor == m_teacherView.get())
        FCurrentSubject->FTeachers->SetTcherEditor(nullptr);
    // The owned blank offering is freed only when a different subject replaces it; passing the
    // same pointer again keeps it alive.
    if (m_newSubject && m_newSubject.get() != subject) m_newSubject.reset();
    // The comparison is taken before the assignment, so subjectChanged fires only on a real
    // switch. SetCurrentSubject(nullptr) with nothing open emits nothing.
    const bool changed = FCurrentSubject != subject;
    FCurrentSubject = subject;
    if (changed) emit subjectChanged();
}

// The raw overload runs first, while the previous blank offering still exists, so its teacher list
// can be unbound before it is freed. Storing the new pointer first would free the old record
// before that check reads it.
void TCourseEditor::SetCurrentSubject(std::unique_ptr<TRULE_SUBJECT> subject) {
    SetCurrentSubject(subject.get());
    m_newSubject = std::move(subject);
}

// After the hand-off m_newSubject is empty, so a later SetCurrentSubject no longer frees the
// record, which stays current. Returns null when no blank offering is open.
std::unique_ptr<TRULE_SUBJECT> TCourseEditor::ReleaseNewSubject() {
    return std::move(m_newSubject);
}

// A null object or one that is not current is ignored. m_newSubject is left as it is.
void TCourseEditor::ForgetSubject(const TGridObject* object) {
    if (object && object == FCurrentSubject) {
        FCurrentSubject = nullptr;
        emit subjectChanged();
    }
}

// --- What the window's load does to the editor.

void TCourseEditor::ResetForLoad() {
    for (QLineEdit* edit : {edSUBJ_MUST, edS_NAME, edCREDIT}) {
        SetReadOnlyLook(edit, true);
        edit->clear();
    }
    // Only the curriculum office's load enables the general-education fields.
    bbGC_FIEILD->setEnabled(false);
    edSUBJECT_ID->clear();
    edE_NAME->clear();
    bbCLASSROOM1->setEnabled(false);
    bbMtTeacher->setEnabled(false);
    // These office-only controls stay hidden until ApplyOfficeControls shows them for the
    // curriculum office.
    bbEDIT_SUBJ_ID->setVisible(false);
    paSTATUS->setVisible(false);
    bbMtTeacher->setVisible(true);
    BitBtn3->setEnabled(true);
}

void TCourseEditor::ResetForLogout() {
    // Letting go of the offering comes first: it frees an owned blank offering and emits
    // subjectChanged before any control is emptied.
    SetCurrentSubject(nullptr);
    setVisible(false);
    paGC_FIELD->setVisible(false);
    paEdit1->setVisible(true);
    ResetForLoad();
    // As before any login: what the office's load enabled goes back, and the lists a load fills are
    // emptied (their units freed).
    bbEDIT_SUBJ_ID->setVisible(false);
    paSTATUS->setVisible(false);
    cbSTATUS->clear();
    for (QComboBox* combo : {cbCLASSTYPE, cbBELONG, cbCrsDepyr_code, cbTERM, cbSALARYID, cbEVALID})
        RefillCombo(combo, [] {});
    cbCLASSTYPE->setEnabled(false);
    for (QLineEdit* edit : paEdit1->findChildren<QLineEdit*>())
        edit->clear();
    // Read-only, with the window colour.
    SetSubjectIdEditable(false, true);
    // Covers every list box below the editor, including lbTeacher, lbCLASSTIME1..3 and both
    // general-education lists.
    for (QListWidget* box : findChildren<QListWidget*>())
        box->clear();
    for (QCheckBox* box : {ckBELONG, ckTERM})
        box->setChecked(false);
    for (QComboBox* combo : {cbWORK_PLACE, cbTerm_id, cbSubj_Mode})
        combo->setCurrentIndex(-1);
    SUBJTYPE->clear();
    // Each working list loses its slots and room, and its list box is redrawn empty.
    TCLASSROOMList* lists[] = {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()};
    for (TCLASSROOMList* list : lists) {
        list->clear();
        list->ResetRoom();
        list->RefreshEditor();
    }
    // Conflicts found by the last user's save must not reach the next booking.
    m_rentalConflicts.clear();
}

// cbSTATUS is cleared first, so repeated calls do not pile up items. The office gets five status
// choices and others get two; both lists begin with the same item, which index 0 selects.
void TCourseEditor::ApplyOfficeControls(bool office) {
    bbEDIT_SUBJ_ID->setVisible(office);
    paSTATUS->setVisible(office);
    cbSTATUS->clear();
    if (office) {
        cbSTATUS->addItems({QStringLiteral("正常"), QStringLiteral("停開"), QStringLiteral("停選"),
                            QStringLiteral("統一排課"), QStringLiteral("新生選課")});
    } else {
        cbSTATUS->addItems({QStringLiteral("正常"), QStringLiteral("新生選課")});
    }
    cbSTATUS->setCurrentIndex(0);
}

void TCourseEditor::ShowStatusPanel(bool visible) {
    paSTATUS->setVisible(visible);
}

// Only builds statement texts and sends nothing. The year goes in unchecked, so callers must have
// checked it as a number, as LoadBelongList does with TypedNumber.
QStringList TCourseEditor::LoadStartReads(const QString& year) {
    return {SalaryGroupsSql(), EvalGroupsSql(), BelongListSql(year)};
}

void TCourseEditor::LoadGroupCombos() {
    TDM& dm = m_context.DM();
    // Both lists are read one after the other through the same dm.q_tmp() query.
    LoadComboFromSQL(cbSALARYID, dm.q_tmp(), SalaryGroupsSql());
    LoadComboFromSQL(cbEVALID, dm.q_tmp(), EvalGroupsSql());
}

// The office gets the seven controls enabled and the editable look on three fields. A department
// gets only the class, supporting-department and syllabus-unit buttons.
void TCourseEditor::EnableForOffice() {
    for (QLineEdit* edit : {edSUBJ_MUST, edS_NAME, edCREDIT})
        SetReadOnlyLook(edit, false);
    for (QWidget* widget : std::initializer_list<QWidget*>{bbCLASSROOM1, bbMtTeacher, bbGC_FIEILD,
                                                           cbCLASSTYPE, bbBelong, BitBtn2, BitBtn3})
        widget->setEnabled(true);
}

void TCourseEditor::EnableForDepartment() {
    for (QWidget* widget : std::initializer_list<QWidget*>{cbCLASSTYPE, bbBelong, BitBtn2})
        widget->setEnabled(true);
}

void TCourseEditor::SetEditingEnabled(bool enabled) {
    bbCLASSROOM1->setEnabled(enabled);
    bbMtTeacher->setEnabled(enabled);
}

void TCourseEditor::SetClassTypeEnabled(bool enabled) {
    cbCLASSTYPE->setEnabled(enabled);
}

bool TCourseEditor::LoadDepartmentLists() {
    // The continued-offering choice is reset before any list loads, so a refused year still leaves
    // it cleared.
    ckTERM->setChecked(false);
    cbTerm_id->setCurrentIndex(-1);
    // The lists load in this order and the first refusal stops the chain; the combos after it are
    // neither cleared nor reloaded.
    if (!LoadClassTypeList() || !LoadCrsDepyrList() || !LoadTermList()) return false;
    // Refreshes cbWORK_PLACE for the new class list; it returns at once while no offering is open.
    cbCLASSTYPEChange();

    lsGCSPHERE->clear();
    // Each sphere becomes "id=short name"; for example, id 3 with short name X gives "3=X".
    ForEachRow(&m_context.DM().query1(), GeneralSpheresSql(), [this](const TQueryDataSet& row) {
        lsGCSPHERE->addItem(row.fieldByName(QStringLiteral("sphere_id")).asString() + QLatin1Char('=') +
                            row.fieldByName(QStringLiteral("sphere_sname")).asString());
    });
    return true;
}

void TCourseEditor::FinishLoad() {
    TCLASSROOMList* lists[] = {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()};
    for (int n = 0; n < 3; ++n) {
        // Each list is emptied and bound to its view m_timeViews[n], which lbCLASSTIME n+1 shows;
        // the destructor removes this binding.
        lists[n]->clear();
        lists[n]->ResetRoom();
        lists[n]->SetClassRoomEditor(m_timeViews[n].get());
    }
    lbTeacher->clear();
    // Index -1 keeps the loaded items but chooses none until an offering is opened.
    for (QComboBox* combo : {cbCLASSTYPE, cbBELONG, cbTERM, cbCrsDepyr_code})
        combo->setCurrentIndex(-1);
}

void TCourseEditor::SetSyllabusYear(const QString& year) {
    edcrsyear->setText(year);
}

QString TCourseEditor::TrimmedSubjectId() {
    // The trimmed text is written back, so the box and the returned code always agree.
    edSUBJECT_ID->setText(TrimBlanks(edSUBJECT_ID->text()));
    return edSUBJECT_ID->text();
}

} // namespace dudodu
