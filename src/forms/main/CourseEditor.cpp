#include "forms/main/CourseEditor.h"

#include "common/Helpers.h"
#include "common/NodeData.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "model/CourseListSql.h"
#include "model/OfferingRecord.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dudodu {

TCourseEditor::TCourseEditor(TEditorContext& context, QWidget* parent) : QFrame(parent), m_context(context) {
    setObjectName(QStringLiteral("paContainer"));
    setFrameShape(QFrame::StyledPanel);
    createControls();
    connectControls();
    setVisible(false); // shown when an offering is opened
}

TCourseEditor::~TCourseEditor() {
    // The list views go before the lists that may still point at them.
    for (TCLASSROOMList* list : {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()})
        list->SetClassRoomEditor(nullptr);
}

void TCourseEditor::createControls() {
    auto* layout = new QHBoxLayout(this);
    cbCLASSTYPE = Named(new QComboBox(this), "cbCLASSTYPE");
    cbCLASSTYPE->setEnabled(false);

    // The department-year lists and the schedule kind.
    cbWORK_PLACE = Named(new QComboBox(this), "cbWORK_PLACE");
    cbWORK_PLACE->setEditable(true);
    cbWORK_PLACE->addItems({QStringLiteral("學一"), QStringLiteral("學二"), QStringLiteral("學三"),
                            QStringLiteral("學四"), QStringLiteral("碩士"), QStringLiteral("博士"),
                            QStringLiteral("碩專"), QStringLiteral("公行"), QStringLiteral("共同")});
    ckBELONG = Named(new QCheckBox(QStringLiteral("支援其他系所"), this), "ckBELONG");
    cbBELONG = Named(new QComboBox(this), "cbBELONG");
    edcrsyear = MakeEdit(this, "edcrsyear", 4);
    cbCrsDepyr_code = Named(new QComboBox(this), "cbCrsDepyr_code");
    cbTerm_id = Named(new QComboBox(this), "cbTerm_id");
    cbTerm_id->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    ckTERM = Named(new QCheckBox(QStringLiteral("上學期關聯科目"), this), "ckTERM");
    cbTERM = Named(new QComboBox(this), "cbTERM");
    rgClassSchedule = Named(new QGroupBox(QStringLiteral("上課時段"), this), "rgClassSchedule");
    rgClassScheduleButtons = new QButtonGroup(rgClassSchedule);
    auto* kinds = new QVBoxLayout(rgClassSchedule);
    const QString kindNames[] = {QStringLiteral("一般教室時間"), QStringLiteral("暑假上課"),
                                 QStringLiteral("寒假上課"), QStringLiteral("與教師另行約定"),
                                 QStringLiteral("校際選課")};
    for (int id = 0; id < int(std::size(kindNames)); ++id) {
        auto* kind = new QRadioButton(kindNames[id], rgClassSchedule);
        rgClassScheduleButtons->addButton(kind, id);
        kinds->addWidget(kind);
    }
    bbCLASSROOM1 = MakeButton(this, "bbCLASSROOM1", QStringLiteral("教室"));

    // The offering's own fields.
    edSUBJECT_ID = MakeEdit(this, "edSUBJECT_ID");
    edS_NAME = MakeEdit(this, "edS_NAME");
    edE_NAME = MakeEdit(this, "edE_NAME");
    edSUBJ_MUST = MakeEdit(this, "edSUBJ_MUST");
    edCREDIT = MakeEdit(this, "edCREDIT");
    bbEDIT_SUBJ_ID = MakeButton(this, "bbEDIT_SUBJ_ID", QStringLiteral("修改科目代碼"), true, false);
    bbMtTeacher = MakeButton(this, "bbMtTeacher", QStringLiteral("教師"));
    bbGC_FIEILD = MakeButton(this, "bbGC_FIEILD", QStringLiteral("通識領域"), false);
    bbBelong = MakeButton(this, "bbBelong", QStringLiteral("維護"));
    BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("維護"));
    BitBtn3 = MakeButton(this, "BitBtn3", QStringLiteral("維護"));
    paSTATUS = Named(new QFrame(this), "paSTATUS");
    paSTATUS->setVisible(false);
    cbSTATUS = Named(new QComboBox(paSTATUS), "cbSTATUS");
    (new QHBoxLayout(paSTATUS))->addWidget(cbSTATUS);
    cbSALARYID = Named(new QComboBox(this), "cbSALARYID");
    cbEVALID = Named(new QComboBox(this), "cbEVALID");
    lsGCSPHERE = Named(new QListWidget(this), "lsGCSPHERE");
    lsGCSPHERE->setVisible(false); // the sphere list the general-education picker offers
    lbTeacher = Named(new QListWidget(this), "lbTeacher");
    edNOTE = MakeEdit(this, "edNOTE", 100);
    lbPRE_SUBJECT = Named(new QListWidget(this), "lbPRE_SUBJECT");
    lbPRE_SUBJECT->setEnabled(false);
    lbCLASSTIME1 = Named(new QListWidget(this), "lbCLASSTIME1");
    lbCLASSTIME2 = Named(new QListWidget(this), "lbCLASSTIME2");
    lbCLASSTIME3 = Named(new QListWidget(this), "lbCLASSTIME3");
    m_timeViews = {std::make_unique<TListBoxLines>(lbCLASSTIME1),
                   std::make_unique<TListBoxLines>(lbCLASSTIME2),
                   std::make_unique<TListBoxLines>(lbCLASSTIME3)};

    for (QWidget* widget : std::initializer_list<QWidget*>{
             cbCLASSTYPE, cbWORK_PLACE, ckBELONG,    cbBELONG,        edcrsyear,      cbCrsDepyr_code,
             cbTerm_id,   ckTERM,       cbTERM,      rgClassSchedule, bbCLASSROOM1,   edSUBJECT_ID,
             edS_NAME,    edE_NAME,     edSUBJ_MUST, edCREDIT,        bbEDIT_SUBJ_ID, bbMtTeacher,
             bbGC_FIEILD, bbBelong,     BitBtn2,     BitBtn3,         paSTATUS,       cbSALARYID,
             cbEVALID,    lbTeacher,    edNOTE,      lbPRE_SUBJECT,   lbCLASSTIME1,   lbCLASSTIME2,
             lbCLASSTIME3})
        layout->addWidget(widget);
    layout->addStretch(1);
}

void TCourseEditor::connectControls() {
    connect(cbCLASSTYPE, &QComboBox::activated, this, Guarded([this] { cbCLASSTYPEChange(); }));
    connect(ckTERM, &QCheckBox::clicked, this, Guarded([this] { ckTERMClick(); }));
    connect(cbTerm_id, &QComboBox::currentTextChanged, this, Guarded([this] { cbTerm_idChange(); }));
    connect(edcrsyear, &QLineEdit::textEdited, this, Guarded([this] { edcrsyearKeyUp(); }));
    connect(rgClassScheduleButtons, &QButtonGroup::idClicked, this,
            Guarded([this] { rgClassScheduleClick(); }));
    // Only the user's own click and choice count: the editor sets both when it opens an offering.
    connect(ckBELONG, &QCheckBox::clicked, this, Guarded([this] { ckBELONGClick(); }));
    connect(cbBELONG, &QComboBox::activated, this, Guarded([this] { cbBELONGChange(); }));
    const std::pair<QPushButton*, TPicker> pickers[] = {
        {bbBelong, TPicker::Belong}, {BitBtn2, TPicker::SyllabusUnit}, {BitBtn3, TPicker::Features}};
    for (const auto& [picker, kind] : pickers)
        connect(picker, &QPushButton::clicked, this,
                Guarded([this, kind = kind] { m_context.OpenPicker(kind); }));
}

void TCourseEditor::SetFromClassTypeCombo(QComboBox* combo) {
    cbFROM_CLASSTYPE = combo;
    connect(combo, &QComboBox::activated, this, Guarded([this] { cbCLASSTYPEChange(); }));
}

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
    if (m_newSubject && m_newSubject.get() != subject) m_newSubject.reset();
    FCurrentSubject = subject;
}

void TCourseEditor::SetCurrentSubject(std::unique_ptr<TRULE_SUBJECT> subject) {
    SetCurrentSubject(subject.get());
    m_newSubject = std::move(subject);
}

std::unique_ptr<TRULE_SUBJECT> TCourseEditor::ReleaseNewSubject() {
    return std::move(m_newSubject);
}

void TCourseEditor::ForgetSubject(const TGridObject* object) {
    if (object && object == FCurrentSubject) FCurrentSubject = nullptr;
}

// --- What the window's load does to the editor.

void TCourseEditor::ResetForLoad() {
    for (QLineEdit* edit : {edSUBJ_MUST, edS_NAME, edCREDIT}) {
        edit->setReadOnly(true);
        edit->clear();
    }
    edSUBJECT_ID->clear();
    edE_NAME->clear();
    bbCLASSROOM1->setEnabled(false);
    bbMtTeacher->setEnabled(false);
    bbEDIT_SUBJ_ID->setVisible(false);
    paSTATUS->setVisible(false);
    bbMtTeacher->setVisible(true);
    BitBtn3->setEnabled(true);
}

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

void TCourseEditor::LoadGroupCombos() {
    TDM& dm = m_context.DM();
    LoadComboFromSQL(cbSALARYID, dm.q_tmp(), SalaryGroupsSql());
    LoadComboFromSQL(cbEVALID, dm.q_tmp(), EvalGroupsSql());
}

void TCourseEditor::EnableForOffice() {
    for (QLineEdit* edit : {edSUBJ_MUST, edS_NAME, edCREDIT})
        edit->setReadOnly(false);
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
    ckTERM->setChecked(false);
    cbTerm_id->setCurrentIndex(-1);
    if (!LoadClassTypeList() || !LoadCrsDepyrList() || !LoadTermList()) return false;
    cbCLASSTYPEChange();

    lsGCSPHERE->clear();
    ForEachRow(&m_context.DM().query1(), GeneralSpheresSql(), [this](const TQueryDataSet& row) {
        lsGCSPHERE->addItem(row.fieldByName(QStringLiteral("sphere_id")).asString() + QLatin1Char('=') +
                            row.fieldByName(QStringLiteral("sphere_sname")).asString());
    });
    return true;
}

void TCourseEditor::FinishLoad() {
    TCLASSROOMList* lists[] = {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()};
    for (int n = 0; n < 3; ++n) {
        lists[n]->clear();
        lists[n]->ResetRoom();
        lists[n]->SetClassRoomEditor(m_timeViews[n].get());
    }
    lbTeacher->clear();
    for (QComboBox* combo : {cbCLASSTYPE, cbBELONG, cbTERM, cbCrsDepyr_code})
        combo->setCurrentIndex(-1);
}

void TCourseEditor::SetSyllabusYear(const QString& year) {
    edcrsyear->setText(year);
}

QString TCourseEditor::TrimmedSubjectId() {
    edSUBJECT_ID->setText(TrimBlanks(edSUBJECT_ID->text()));
    return edSUBJECT_ID->text();
}

} // namespace dudodu
