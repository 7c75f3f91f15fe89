#include "forms/main/KursplanForm.h"

#include "common/Helpers.h"
#include "common/Widgets.h"
#include "forms/main/CourseGrid.h"
#include "model/OfferingRecord.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace dudodu {

TfrmKURSPLAN::TfrmKURSPLAN(TDM& dm, QWidget* parent) : QMainWindow(parent), m_dm(dm) {
    setObjectName(QStringLiteral("frmKURSPLAN"));
    setWindowTitle(QStringLiteral("dudodu"));
    resize(1400, 860);

    MAIN_PANEL = Named(new QWidget(this), "MAIN_PANEL");
    setCentralWidget(MAIN_PANEL);
    createTopBar();
    spliter = Named(new QSplitter(Qt::Vertical, MAIN_PANEL), "spliter");
    SG2 = new TCourseGrid(spliter);
    m_editor = new TCourseEditor(*this, spliter);
    spliter->setStretchFactor(0, 1);
    createBottomBar();
    m_editor->SetFromClassTypeCombo(cbFROM_CLASSTYPE);
    SG2->BindCombos({m_editor->CodedCombo(TCodedCombo::Term), m_editor->CodedCombo(TCodedCombo::CrsDepyr),
                     m_editor->CodedCombo(TCodedCombo::ClassType),
                     m_editor->CodedCombo(TCodedCombo::Belong)});
    // The editor must not keep a record its grid row is freeing.
    connect(SG2, &THtmlGrid::objectFreeing, this,
            [this](TGridObject* object) { m_editor->ForgetSubject(object); });

    auto* layout = new QVBoxLayout(MAIN_PANEL);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel3);
    layout->addWidget(spliter, 1);
    layout->addWidget(paBottom);

    connect(btCONNECT, &QPushButton::clicked, this, Guarded([this] { btCONNECTClick(); }));
    connect(cbLoginDepID, &QComboBox::activated, this, Guarded([this] { cbLoginDepIDChange(); }));
    connect(edSYEAR, &QLineEdit::textChanged, this, Guarded([this] { edSYEARChange(); }));
    connect(edSEME, &QLineEdit::textChanged, this, Guarded([this] { edSYEARChange(); }));
}

TfrmKURSPLAN::~TfrmKURSPLAN() {
    // The editor lets go of its record before the grid frees the row records, so that no freed record
    // is looked at; then the rows go while this window is still whole.
    m_editor->SetCurrentSubject(nullptr);
    SG2->ClearCourseGrid();
    disconnect(SG2, nullptr, this, nullptr);
}

void TfrmKURSPLAN::closeEvent(QCloseEvent* event) {
    if (MsgBox(QStringLiteral("確定要結束程式嗎?"), QStringLiteral("訊息"), {TMsgButton::Yes, TMsgButton::No},
               TMsgIcon::Question) == TMsgButton::No) {
        event->ignore();
        return;
    }
    event->accept();
}

QString TfrmKURSPLAN::YearText() const {
    return edSYEAR->text();
}

QString TfrmKURSPLAN::SemesterText() const {
    return edSEME->text();
}

QString TfrmKURSPLAN::CurrentDepCode() const {
    return ComboItemCode(cbLoginDepID, cbLoginDepID->currentIndex());
}

bool TfrmKURSPLAN::IsTeacherEduDep() const {
    const QString code = CurrentDepCode();
    return !code.isEmpty() && FTeacherEduDeps.contains(code);
}

bool TfrmKURSPLAN::IsGCGroupDep() const {
    const QString code = CurrentDepCode();
    return !code.isEmpty() && FGCGroup.contains(code);
}

void TfrmKURSPLAN::OpenPicker(TPicker picker) {
    if (OnOpenPicker) OnOpenPicker(picker);
}

void TfrmKURSPLAN::EnableWorkButtons(bool enabled) {
    btSaveEdit->setEnabled(enabled);
    btClassPlan->setEnabled(enabled);
    m_editor->SetClassTypeEnabled(enabled);
    btAddClass->setEnabled(enabled);
    btPrintSchedule->setEnabled(enabled);
    btPrintTcher->setEnabled(enabled);
}

void TfrmKURSPLAN::edSYEARChange() {
    const bool editable = !IsEditLocked();
    btAddClass->setEnabled(editable);
    btSaveEdit->setEnabled(editable);
    m_editor->SetEditingEnabled(editable);
}

} // namespace dudodu
