/*
 * Lets the user pick the teachers of the editor's current subject. School teachers are listed by
 * college and then department, can be located by family name or found by a name search, and are
 * moved into lbSEL_TEACHER; a teacher yet to be hired is added as "-1=" plus a name. Every change
 * to the chosen list is mirrored into m_choice.lines, and FormClose hands m_choice to the editor
 * when the dialog ends. Execute must set the editor before exec, because FormShow loads nothing
 * without the editor and its subject. A rejected close restores the lines shown at opening, while
 * bbClose strips the department suffixes and accepts.
 */
#include "forms/pickers/TeacherPicker.h"

#include "common/Helpers.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/CourseEditor.h"
#include "forms/pickers/PickerWindow.h"
#include "model/OfferingRecord.h"
#include "model/PickerSql.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace dudodu {

namespace {

// Between a found teacher's number=name and the department name.
const QString kDepartmentMark = QStringLiteral(" :  ");

// Turning autoDefault off keeps these buttons from becoming the dialog's default when focused, so
// Enter does not press whichever of them has focus.
QPushButton* ColouredButton(QWidget* parent, const char* name, const QString& caption, const char* colour) {
    QPushButton* button = MakeButton(parent, name, caption);
    button->setStyleSheet(QStringLiteral("color: ") + QLatin1String(colour));
    button->setAutoDefault(false);
    return button;
}

// Returns the item texts in list order.
QStringList Lines(const QListWidget* box) {
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines << box->item(i)->text();
    return lines;
}

} // namespace

// With WA_QuitOnClose off, closing this dialog does not count toward quitting the application.
TfrmTeacher::TfrmTeacher(TDM& dm, QWidget* parent) : QDialog(parent), m_dm(dm) {
    setObjectName(QStringLiteral("frmTeacher"));
    setWindowTitle(QStringLiteral("教師基本資料維護"));
    resize(888, 673);
    setAttribute(Qt::WA_QuitOnClose, false);
    createControls();
    connectControls();
}

TfrmTeacher::~TfrmTeacher() = default;

void TfrmTeacher::createControls() {
    rbSCHOOLTEACHER = Named(new QRadioButton(QStringLiteral("本校教師"), this), "rbSCHOOLTEACHER");
    rbTempTeacher = Named(new QRadioButton(QStringLiteral("預聘教師"), this), "rbTempTeacher");
    rbSCHOOLTEACHER->setChecked(true);

    paSCHOOLTEACHER = MakePanel(this, "paSCHOOLTEACHER");
    cbCollege = Named(new QComboBox(paSCHOOLTEACHER), "cbCollege");
    cbDepartment = Named(new QComboBox(paSCHOOLTEACHER), "cbDepartment");
    cbFamilyName = Named(new QComboBox(paSCHOOLTEACHER), "cbFamilyName");
    // Editable with NoInsert: typed text only locates a teacher in cbFamilyNameChange and is never
    // added as an item.
    cbFamilyName->setEditable(true);
    cbFamilyName->setInsertPolicy(QComboBox::NoInsert);
    edTNAME = MakeEdit(paSCHOOLTEACHER, "edTNAME");
    bbSEARCH = ColouredButton(paSCHOOLTEACHER, "bbSEARCH", QStringLiteral("全校查詢"), "blue");
    BitBtn1 = ColouredButton(paSCHOOLTEACHER, "BitBtn1", QStringLiteral("重讀"), "blue");
    lbTEACHERS = Named(new QListWidget(paSCHOOLTEACHER), "lbTEACHERS");
    auto* search = new QGridLayout(paSCHOOLTEACHER);
    search->addWidget(Named(new QLabel(QStringLiteral("學院"), paSCHOOLTEACHER), "Label1"), 0, 0);
    search->addWidget(cbCollege, 0, 1);
    search->addWidget(Named(new QLabel(QStringLiteral("系所"), paSCHOOLTEACHER), "Label36"), 1, 0);
    search->addWidget(cbDepartment, 1, 1);
    search->addWidget(Named(new QLabel(QStringLiteral("姓氏"), paSCHOOLTEACHER), "Label4"), 2, 0);
    search->addWidget(cbFamilyName, 2, 1);
    search->addWidget(BitBtn1, 2, 2);
    search->addWidget(Named(new QLabel(QStringLiteral("姓名"), paSCHOOLTEACHER), "Label5"), 3, 0);
    search->addWidget(edTNAME, 3, 1);
    search->addWidget(bbSEARCH, 3, 2);
    search->addWidget(lbTEACHERS, 4, 0, 1, 3);
    search->setColumnStretch(1, 1);

    paTempTeacher = MakePanel(this, "paTempTeacher");
    edTEACHERNAME = MakeEdit(paTempTeacher, "edTEACHERNAME");
    // The to-be-hired name defaults to "待聘" and stays disabled unless rbSCHOOLTEACHERClick enables
    // it for the curriculum office.
    edTEACHERNAME->setText(QStringLiteral("待聘"));
    edTEACHERNAME->setEnabled(false);
    auto* temp = new QHBoxLayout(paTempTeacher);
    temp->addWidget(Named(new QLabel(QStringLiteral("教師中文姓名"), paTempTeacher), "Label2"));
    temp->addWidget(edTEACHERNAME, 1);
    temp->setAlignment(Qt::AlignTop);
    paTempTeacher->setVisible(false);

    lbSEL_TEACHER = Named(new QListWidget(this), "lbSEL_TEACHER");
    bbSELECT = ColouredButton(this, "bbSELECT", QStringLiteral("選入>>"), "red");
    bbDELETE = ColouredButton(this, "bbDELETE", QStringLiteral("<< 刪除"), "red");
    BitBtn2 = ColouredButton(this, "BitBtn2", QStringLiteral("教師調至第一順位"), "blue");
    bbClose = ColouredButton(this, "bbClose", QStringLiteral("關閉"), "blue");

    auto* layout = new QGridLayout(this);
    auto* modes = new QHBoxLayout;
    modes->addWidget(rbSCHOOLTEACHER);
    modes->addWidget(rbTempTeacher);
    modes->addStretch(1);
    layout->addLayout(modes, 0, 0);
    // The two panels share one place; only one is visible at a time.
    layout->addWidget(paSCHOOLTEACHER, 1, 0);
    layout->addWidget(paTempTeacher, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(bbSELECT);
    moves->addWidget(bbDELETE);
    moves->addStretch(1);
    layout->addLayout(moves, 1, 1);
    auto* selected = new QVBoxLayout;
    selected->addWidget(Named(new QLabel(QStringLiteral("開課教師"), this), "Label3"));
    selected->addWidget(lbSEL_TEACHER, 1);
    selected->addWidget(BitBtn2);
    selected->addWidget(bbClose);
    layout->addLayout(selected, 0, 2, 2, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(2, 2);
}

void TfrmTeacher::connectControls() {
    // Both radios share one handler, which reads both checked states.
    for (QRadioButton* radio : {rbSCHOOLTEACHER, rbTempTeacher})
        connect(radio, &QRadioButton::clicked, this, Guarded([this] { rbSCHOOLTEACHERClick(); }));
    connect(cbCollege, &QComboBox::activated, this, Guarded([this] { cbCollegeChange(); }));
    connect(cbDepartment, &QComboBox::activated, this, Guarded([this] { cbDepartmentChange(); }));
    // currentTextChanged also fires while typing in the editable combo, so the list selection
    // follows each keystroke.
    connect(cbFamilyName, &QComboBox::currentTextChanged, this, Guarded([this] { cbFamilyNameChange(); }));
    connect(bbSEARCH, &QPushButton::clicked, this, Guarded([this] { bbSEARCHClick(); }));
    connect(edTNAME, &QLineEdit::returnPressed, this, Guarded([this] { bbSEARCHClick(); }));
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(lbTEACHERS, &QListWidget::itemDoubleClicked, this, Guarded([this] { bbSELECTClick(); }));
    connect(bbSELECT, &QPushButton::clicked, this, Guarded([this] { bbSELECTClick(); }));
    connect(bbDELETE, &QPushButton::clicked, this, Guarded([this] { bbDELETEClick(); }));
    connect(lbSEL_TEACHER, &QListWidget::itemDoubleClicked, this, Guarded([this] { bbDELETEClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    connect(bbClose, &QPushButton::clicked, this, Guarded([this] { bbCloseClick(); }));
}

void TfrmTeacher::SetEditor(TCourseEditor* editor) {
    m_editor = editor;
    FSubject = editor ? editor->CurrentSubject() : nullptr;
}

int TfrmTeacher::Execute(TCourseEditor& editor) {
    SetEditor(&editor);
    // This is reset on each run; only rbSCHOOLTEACHERClick enables it again, after checking the
    // login.
    edTEACHERNAME->setEnabled(false);
    CentreOn(this, editor.window());
    return exec();
}

void TfrmTeacher::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore by the window system, skip FormShow, so the selected
    // list is not reloaded from the editor mid-session.
    if (!event->spontaneous()) RunGuarded([this] { FormShow(); });
}

void TfrmTeacher::done(int result) {
    // On Escape or a window close after a proper opening, the lines shown at opening are restored,
    // discarding this session's changes; FormClose still hands them to the editor.
    if (result == QDialog::Rejected && m_open && m_editor) m_choice.lines = m_shownTeachers;
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

QStringList TfrmTeacher::SelectedLines() const {
    return Lines(lbSEL_TEACHER);
}

void TfrmTeacher::FormShow() {
    // Without an editor or subject, m_open stays false, so FormClose returns nothing to the
    // editor.
    if (!m_editor || !FSubject) return;
    m_open = true;
    m_shownTeachers = m_editor->TeacherLines();
    m_choice.lines = m_shownTeachers;
    lbSEL_TEACHER->clear();
    lbSEL_TEACHER->addItems(m_shownTeachers);
    // Colleges load only once per dialog instance, so later runs keep the previously chosen
    // college and department.
    if (cbCollege->count() == 0) LoadComboFromSQL(cbCollege, m_dm.query1(), CollegesSql());
    // Only when no college is chosen yet, the dialog starts at the subject's department. The first
    // row of the lookup gives the college and department names, which are matched by exact text.
    if (cbCollege->currentIndex() < 0) {
        QString college, department;
        bool found = false;
        ForEachRow(&m_dm.query1(), CollegeOfDepartmentSql(FSubject->FDepartment), [&](TQueryDataSet& row) {
            if (found) return;
            found = true;
            college = TrimText(row.fieldByName(QStringLiteral("college")).asString());
            department = TrimText(row.fieldByName(QStringLiteral("department")).asString());
        });
        // activated is emitted only on a user choice, so the change handlers are called directly.
        // With no match the index is -1 and they return early.
        cbCollege->setCurrentIndex(found ? cbCollege->findText(college, Qt::MatchExactly) : -1);
        cbCollegeChange();
        cbDepartment->setCurrentIndex(found ? cbDepartment->findText(department, Qt::MatchExactly) : -1);
        cbDepartmentChange();
    }
}

void TfrmTeacher::FormClose() {
    if (!m_open) return;
    m_open = false;
    if (m_editor) m_editor->applyTeacherChoice(m_choice);
}

void TfrmTeacher::rbSCHOOLTEACHERClick() {
    paSCHOOLTEACHER->setVisible(rbSCHOOLTEACHER->isChecked());
    paTempTeacher->setVisible(rbTempTeacher->isChecked());
    // Only the curriculum office names a teacher to be hired; others add "待聘".
    edTEACHERNAME->setEnabled(m_editor && m_editor->Context().LoginState().FIsCurriculumOffice);
    if (edTEACHERNAME->isEnabled() && edTEACHERNAME->isVisible()) edTEACHERNAME->setFocus();
}

void TfrmTeacher::cbCollegeChange() {
    const int index = cbCollege->currentIndex();
    if (index < 0) return;
    bool isNumber = false;
    // The item's code must parse as a whole number to be used as the college serial.
    const qint64 serial = ComboItemCode(cbCollege, index).toLongLong(&isNumber);
    // The serial goes into the statement unquoted: a code that is no number lists no department.
    if (!isNumber) {
        // Refilled with nothing, the department combo is left without entries.
        RefillCombo(cbDepartment, [] {});
        return;
    }
    LoadComboFromSQL(cbDepartment, m_dm.query1(), DepartmentsOfCollegeSql(serial));
}

void TfrmTeacher::cbDepartmentChange() {
    const int index = cbDepartment->currentIndex();
    if (index < 0) return;
    lbTEACHERS->clear();
    // The item "全部" is passed on as an empty code to both the teacher query and the family-name
    // query.
    const QString code = cbDepartment->itemText(index) == QStringLiteral("全部")
                             ? QString()
                             : ComboItemCode(cbDepartment, index);
    ForEachRow(&m_dm.query1(), TeachersOfDepartmentSql(code), [this](TQueryDataSet& row) {
        // Each line reads number, "=", name, the mark, then department name; for example, number
        // 12 in department D gives "12=" + name + " :  D".
        lbTEACHERS->addItem(TrimText(row.fieldByName(QStringLiteral("tcher_no")).asString()) +
                            QLatin1Char('=') +
                            TrimText(row.fieldByName(QStringLiteral("tcher_cname")).asString()) +
                            kDepartmentMark + TrimText(row.fieldByName(QStringLiteral("NAME")).asString()));
    });
    // Filled without raising its change: Qt would pick the first family name on the way.
    const QSignalBlocker quiet(cbFamilyName);
    RefillCombo(cbFamilyName, [&] {
        ForEachRow(&m_dm.query1(), FamilyNamesSql(code),
                   [this](TQueryDataSet& row) { cbFamilyName->addItem(TrimText(row.field(0).asString())); });
    });
}

void TfrmTeacher::cbFamilyNameChange() {
    const QString text = cbFamilyName->currentText();
    if (text.isEmpty()) return;
    // The first line containing the text anywhere, whether in the number, name or department, is
    // selected. With no match, the selection is left as it was.
    for (int i = 0; i < lbTEACHERS->count(); ++i)
        if (lbTEACHERS->item(i)->text().contains(text)) {
            lbTEACHERS->setCurrentRow(i);
            return;
        }
}

void TfrmTeacher::bbSEARCHClick() {
    QStringList found;
    // Columns are read by position as number, name and department (0, 1, 3); column 2 is not read.
    ForEachRow(&m_dm.query1(), TeacherSearchSql(edTNAME->text()), [&](TQueryDataSet& row) {
        found << TrimText(row.field(0).asString()) + QLatin1Char('=') + TrimText(row.field(1).asString()) +
                     kDepartmentMark + TrimText(row.field(3).asString());
    });
    lbTEACHERS->clear();
    lbTEACHERS->addItems(found);
}

// Reloads the teacher and family-name lists for the department currently chosen.
void TfrmTeacher::BitBtn1Click() {
    cbDepartmentChange();
}

void TfrmTeacher::bbSELECTClick() {
    if (!m_editor) return;
    if (rbSCHOOLTEACHER->isChecked()) {
        const QListWidgetItem* chosen = lbTEACHERS->currentItem();
        if (!chosen) return; // nothing chosen: nothing happens, no message
        const QString line = chosen->text();
        const QStringList selected = SelectedLines();
        // A line already in the chosen list, ignoring case, is not added twice.
        if (!selected.contains(line, Qt::CaseInsensitive)) lbSEL_TEACHER->addItem(line);
    } else {
        // A to-be-hired teacher takes the number -1 and the typed name. There is no duplicate
        // check here, so each click adds another line.
        lbSEL_TEACHER->addItem(QStringLiteral("-1=") + edTEACHERNAME->text());
    }
    // Keeps m_choice in step with the visible list after each change.
    m_choice.lines = SelectedLines();
}

void TfrmTeacher::bbDELETEClick() {
    if (!m_editor || lbSEL_TEACHER->count() == 0 || lbSEL_TEACHER->currentRow() < 0) return;
    delete lbSEL_TEACHER->takeItem(lbSEL_TEACHER->currentRow());
    m_choice.lines = SelectedLines();
    try {
        // The teacher list is re-read after a removal; any std::exception from the reload is
        // swallowed.
        cbDepartmentChange();
    } catch (const std::exception&) {
        // The reload is a courtesy; the removal stands either way.
    }
}

void TfrmTeacher::BitBtn2Click() {
    const int row = lbSEL_TEACHER->currentRow();
    // Row 0 is already first, and -1 means nothing is selected.
    if (row <= 0) return;
    // Swaps the texts of the first and selected lines; every other line keeps its place.
    const QString first = lbSEL_TEACHER->item(0)->text();
    lbSEL_TEACHER->item(0)->setText(lbSEL_TEACHER->item(row)->text());
    lbSEL_TEACHER->item(row)->setText(first);
}

void TfrmTeacher::bbCloseClick() {
    if (!m_editor) return;
    QStringList result;
    for (const QString& line : SelectedLines()) {
        // Strips the department suffix: "12=NAME :  D" becomes "12=NAME". Lines without the mark,
        // such as "-1=" lines, are kept whole.
        const qsizetype mark = line.indexOf(kDepartmentMark);
        result << (mark >= 0 ? line.left(mark) : line);
    }
    m_choice.lines = result;
    // Accepting skips the restore in done, so these stripped lines are what FormClose hands to the
    // editor.
    accept();
}

} // namespace dudodu
