// The editor's controls and their layout: the offering's own fields in labelled rows on the left,
// then the teachers and prerequisites, the class times with the schedule kind, and the featured
// items with the status and general-education panels. Controls are made in the order they are seen,
// which is also the order the focus moves in.
#include "base/ColumnSizes.h"
#include "common/Widgets.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dudodu {

namespace {

// The limit modes; the item index is the mode stored.
const char16_t* const kLimitModes[] = {
    u"0.不限人數",
    u"1.限本系學生",
    u"2.以本系學生為優先",
    u"3.限本學院學生",
    u"4.以本學院學生為優先",
    u"5.限本系及被支援系所學生",
    u"6.以本系及被支援系所學生為優先",
    u"7.限大一學生",
    u"8.限高年級學生",
    u"9.以高年級學生為優先",
    u"10.以大一學生為優先，再以高年級學生第二優先。",
    u"11.限被支援系所學生",
    u"12.以被支援系所學生為優先",
    u"13.以本系學生及被支援學院學生為優先。",
};

// One text serves as the tooltip of both general-education lists and as the label under them, so
// the two always read the same.
const QString kChooseHint = QStringLiteral("連點滑鼠左鍵兩下以選擇您要的字");

// Right-aligned and vertically centred so each caption in column 0 of the field grid sits flush
// against the row it names.
QLabel* Caption(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Combo boxes made here ask for about six characters of content rather than their longest item, so
// long item texts do not widen the field column; cbSubj_Mode raises this to 14 once filled.
QComboBox* MakeList(QWidget* parent, const char* name) {
    auto* combo = Named(new QComboBox(parent), name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(6);
    return combo;
}

QListWidget* MakeListBox(QWidget* parent, const char* name, int lines) {
    auto* box = Named(new QListWidget(parent), name);
    // Tall enough for the lines an offering usually has; longer lists scroll.
    box->setMinimumHeight(lines * box->fontMetrics().height() + 8);
    // Keeps a list readable when the columns beside the field grid are squeezed.
    box->setMinimumWidth(120);
    return box;
}

// A caption above a widget.
QVBoxLayout* Titled(QWidget* parent, const QString& title, QWidget* widget) {
    // The widget gets stretch 1 and the caption none, so extra height goes to the list while the
    // caption keeps its natural height.
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(new QLabel(title, parent));
    column->addWidget(widget, 1);
    return column;
}

// Widgets side by side; the boxes share the width left, buttons and captions keep their own.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets, bool stretch = false) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    for (QWidget* widget : widgets) {
        // A line edit counts as a box only while its maximum width is unbounded; setFixedWidth
        // caps it, so edSUBJECT_ID (fixed to 110) gets stretch 0 while edS_NAME gets 1.
        const bool box = (qobject_cast<QLineEdit*>(widget) && widget->maximumWidth() == QWIDGETSIZE_MAX) ||
                         qobject_cast<QComboBox*>(widget);
        row->addWidget(widget, box ? 1 : 0);
    }
    // The trailing stretch takes the leftover width, so a row of mostly fixed-width items stays
    // packed to the left instead of spreading out.
    if (stretch) row->addStretch(1);
    return row;
}

} // namespace

// Every control is parented to paEdit1, which fills the editor with no margins; the tab order is
// set last because it needs every listed widget to exist.
void TCourseEditor::createControls() {
    paEdit1 = Named(new QWidget(this), "paEdit1");
    auto* frameLayout = new QHBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(paEdit1);
    QWidget* p = paEdit1;

    // --- The offering's own fields, in labelled rows.
    edSUBJECT_ID = MakeEdit(p, "edSUBJECT_ID", 10);
    edSUBJECT_ID->setReadOnly(true);
    edSUBJECT_ID->setFixedWidth(110);
    edSUBJECT_ID_SEC = MakeEdit(p, "edSUBJECT_ID_SEC");
    // Never placed in a layout or the tab order; it only carries FSubjectIdSec between opening and
    // saving.
    edSUBJECT_ID_SEC->setVisible(false);
    bbEDIT_SUBJ_ID = MakeButton(p, "bbEDIT_SUBJ_ID", QStringLiteral("編科目代碼"), true, false);
    edSUBJ_MUST = MakeEdit(p, "edSUBJ_MUST", 4);
    SetReadOnlyLook(edSUBJ_MUST, true);
    edSUBJ_MUST->setFixedWidth(44);
    cbCLASSTYPE = MakeList(p, "cbCLASSTYPE");
    // Disabled for the user; ShowOpening still selects the offering's class here through
    // SelectCodedItem.
    cbCLASSTYPE->setEnabled(false);
    SUBJTYPE = Named(new QLabel(p), "SUBJTYPE");
    SUBJTYPE->setFrameShape(QFrame::Panel);
    SUBJTYPE->setFrameShadow(QFrame::Sunken);
    SUBJTYPE->setMinimumWidth(70);
    edS_NAME = MakeEdit(p, "edS_NAME", columns::kSubjectName);
    SetReadOnlyLook(edS_NAME, true);
    edE_NAME = MakeEdit(p, "edE_NAME", columns::kEnglishName);
    edCREDIT = MakeEdit(p, "edCREDIT", 3);
    SetReadOnlyLook(edCREDIT, true);
    edHOUR = MakeEdit(p, "edHOUR", 3);
    edLAB = MakeEdit(p, "edLAB", 3);
    for (QLineEdit* number : {edCREDIT, edHOUR, edLAB})
        number->setFixedWidth(40);
    cbWORK_PLACE = Named(new QComboBox(p), "cbWORK_PLACE");
    cbWORK_PLACE->setEditable(true);
    cbWORK_PLACE->addItems({QStringLiteral("學一"), QStringLiteral("學二"), QStringLiteral("學三"),
                            QStringLiteral("學四"), QStringLiteral("碩士"), QStringLiteral("博士"),
                            QStringLiteral("碩專"), QStringLiteral("公行"), QStringLiteral("共同")});
    cbWORK_PLACE->setFixedWidth(76);
    cmb_eng = Named(new QComboBox(p), "cmb_eng");
    cmb_eng->addItems({QStringLiteral("是"), QStringLiteral("否")});
    // Item 1 is the default; ShowOpening picks item 0 only when FSemeEng is 1.
    cmb_eng->setCurrentIndex(1);
    cbSubj_Mode = MakeList(p, "cbSubj_Mode");
    // Items are added in table order, so item i holds mode i; ShowOpening passes the parsed
    // FSubjMode to ShowLimitMode, or 0 when it does not parse as a number.
    for (const char16_t* mode : kLimitModes)
        cbSubj_Mode->addItem(QString::fromUtf16(mode));
    cbSubj_Mode->setMinimumContentsLength(14);
    edLIMIT = MakeEdit(p, "edLIMIT", 3);
    edLIMIT->setText(QStringLiteral("999"));
    edLIMIT->setFixedWidth(44);
    edNOTE = MakeEdit(p, "edNOTE", columns::kNote);
    ckBELONG = Named(new QCheckBox(QStringLiteral("支援其他系所"), p), "ckBELONG");
    cbBELONG = MakeList(p, "cbBELONG");
    bbBelong = MakeButton(p, "bbBelong", QStringLiteral("維護"));
    edcrsyear = MakeEdit(p, "edcrsyear", 4);
    edcrsyear->setFixedWidth(44);
    cbCrsDepyr_code = MakeList(p, "cbCrsDepyr_code");
    cbCrsDepyr_code->setEnabled(false);
    BitBtn2 = MakeButton(p, "BitBtn2", QStringLiteral("維護"));
    cbTerm_id = Named(new QComboBox(p), "cbTerm_id");
    // Looked up by text: ShowOpening selects the item equal to FTermId, and only "2" lets cbTERM
    // be checked and enabled.
    cbTerm_id->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    ckTERM = Named(new QCheckBox(QStringLiteral("上學期關聯科目"), p), "ckTERM");
    cbTERM = MakeList(p, "cbTERM");
    cbTERM->setEnabled(false);
    rbEval = Named(new QRadioButton(QStringLiteral("是"), p), "rbEval");
    rbNotEval = Named(new QRadioButton(QStringLiteral("否"), p), "rbNotEval");
    // The group only makes the two buttons exclusive; it has no ids and no handler.
    auto* evalButtons = new QButtonGroup(p);
    evalButtons->addButton(rbEval);
    evalButtons->addButton(rbNotEval);
    cbEVALID = MakeList(p, "cbEVALID");
    cbSALARYID = MakeList(p, "cbSALARYID");
    cbsui = Named(new QComboBox(p), "cbsui");
    // An empty item 0 stands for neither mark; ShowOpening falls back to it when the read marks
    // are empty.
    cbsui->addItems({QString(), QStringLiteral("SUI"), QStringLiteral("SU")});
    edGC_FIELD = MakeEdit(p, "edGC_FIELD");
    edGC_FIELD->setEnabled(false);
    bbGC_FIEILD = MakeButton(p, "bbGC_FIEILD", QStringLiteral("維護"), false);
    edEP_FIELD = MakeEdit(p, "edEP_FIELD");
    edEP_FIELD->setEnabled(false);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(2);
    int row = 0;
    // The caption goes in column 0 and the content in column 1 of the same row before row
    // advances; an empty caption leaves column 0 blank, as for the ckBELONG row, whose check box
    // carries its own text.
    const auto add = [&](const QString& caption, QLayout* content) {
        if (!caption.isEmpty()) fields->addWidget(Caption(p, caption), row, 0);
        fields->addLayout(content, row++, 1);
    };
    // Inline captions inside a row, left-aligned with the widgets they precede, unlike Caption.
    const auto label = [p](const char16_t* text) { return new QLabel(QString::fromUtf16(text), p); };
    add(QStringLiteral("科目代碼"), Row({edSUBJECT_ID, bbEDIT_SUBJ_ID, label(u"修別"), edSUBJ_MUST}, true));
    add(QStringLiteral("開課班別"), Row({cbCLASSTYPE, SUBJTYPE}));
    add(QStringLiteral("科目名稱"), Row({edS_NAME}));
    add(QStringLiteral("英文名稱"), Row({edE_NAME}));
    add(QStringLiteral("學分數"), Row({edCREDIT, label(u"正課"), edHOUR, label(u"實驗"), edLAB,
                                       label(u"級別"), cbWORK_PLACE, label(u"英文授課"), cmb_eng},
                                      true));
    add(QStringLiteral("限修模式"), Row({cbSubj_Mode, label(u"限修人數"), edLIMIT}));
    add(QStringLiteral("備註"), Row({edNOTE}));
    add(QString(), Row({ckBELONG, cbBELONG, bbBelong}));
    add(QStringLiteral("課綱學年"), Row({edcrsyear, cbCrsDepyr_code, BitBtn2}));
    add(QStringLiteral("上下學期連貫"), Row({cbTerm_id, ckTERM, cbTERM}));
    add(QStringLiteral("列入評量"),
        Row({rbEval, rbNotEval, label(u"評量分類"), cbEVALID, label(u"鐘點費分類"), cbSALARYID}));
    add(QStringLiteral("通識領域"),
        Row({edGC_FIELD, bbGC_FIEILD, label(u"師培課程"), edEP_FIELD, label(u"成績評定方式"), cbsui}));
    fields->setColumnStretch(1, 1);
    // Twelve rows are added, so row is 12 here; this empty row takes the spare height, keeping the
    // field rows packed at the top.
    fields->setRowStretch(row, 1);

    // --- Teachers and prerequisites.
    lbTeacher = MakeListBox(p, "lbTeacher", 3);
    lbTeacher->setEnabled(false);
    bbMtTeacher = MakeButton(p, "bbMtTeacher", QStringLiteral("維護"));
    lbPRE_SUBJECT = MakeListBox(p, "lbPRE_SUBJECT", 3);
    lbPRE_SUBJECT->setEnabled(false);
    auto* people = new QVBoxLayout;
    // The caption and the maintain button share a row, and the trailing stretch keeps the button
    // next to the caption.
    auto* teacherTitle = Row({new QLabel(QStringLiteral("授課教師"), p), bbMtTeacher}, true);
    people->addLayout(teacherTitle);
    people->addWidget(lbTeacher, 1);
    // The teacher list and the prerequisite column each get stretch 1 and split the extra height
    // evenly.
    people->addLayout(Titled(p, QStringLiteral("先修科目"), lbPRE_SUBJECT), 1);

    // --- Class times and the schedule kind.
    lbCLASSTIME1 = MakeListBox(p, "lbCLASSTIME1", 2);
    lbCLASSTIME2 = MakeListBox(p, "lbCLASSTIME2", 2);
    lbCLASSTIME3 = MakeListBox(p, "lbCLASSTIME3", 2);
    bbCLASSROOM1 = MakeButton(p, "bbCLASSROOM1", QStringLiteral("維護"));
    auto* times = new QVBoxLayout;
    times->setSpacing(2);
    times->addLayout(Row({new QLabel(QStringLiteral("上課時間、教室"), p), bbCLASSROOM1}, true));
    // The first list holds most slots.
    for (QListWidget* box : {lbCLASSTIME1, lbCLASSTIME2, lbCLASSTIME3}) {
        box->setEnabled(false);
        // Stretch 2 against 1 and 1: with 100 spare pixels the first list gets 50 and the other
        // two 25 each.
        times->addWidget(box, box == lbCLASSTIME1 ? 2 : 1);
    }
    rgClassSchedule = Named(new QGroupBox(QStringLiteral("上課時段"), p), "rgClassSchedule");
    rgClassScheduleButtons = new QButtonGroup(rgClassSchedule);
    auto* kinds = new QGridLayout(rgClassSchedule);
    kinds->setContentsMargins(6, 2, 6, 2);
    kinds->setVerticalSpacing(0);
    const QString kindNames[] = {QStringLiteral("一般教室時間"), QStringLiteral("暑假上課"),
                                 QStringLiteral("寒假上課"), QStringLiteral("與教師另行約定"),
                                 QStringLiteral("校際選課")};
    // Each kind's id is its index, 0 to 4, which is what idClicked reports and what ScheduleKind
    // derives from the first slot's weekday.
    for (int id = 0; id < int(std::size(kindNames)); ++id) {
        auto* kind = new QRadioButton(kindNames[id], rgClassSchedule);
        rgClassScheduleButtons->addButton(kind, id);
        kinds->addWidget(kind, id, 0);
    }
    times->addWidget(rgClassSchedule);

    // --- Featured items, status, general-education fields.
    ListBox2 = MakeListBox(p, "ListBox2", 2);
    BitBtn3 = MakeButton(p, "BitBtn3", QStringLiteral("維護"));
    ListBox3 = MakeListBox(p, "ListBox3", 2);
    paSTATUS = Named(new QFrame(p), "paSTATUS");
    paSTATUS->setFrameShape(QFrame::StyledPanel);
    // Starts hidden; while shown it takes the space below the two feature lists.
    paSTATUS->setVisible(false);
    cbSTATUS = Named(new QComboBox(paSTATUS), "cbSTATUS");
    bbCancel = MakeButton(paSTATUS, "bbCancel", QStringLiteral("儲存"));
    auto* status = new QGridLayout(paSTATUS);
    status->setContentsMargins(4, 2, 4, 2);
    status->setVerticalSpacing(2);
    status->addWidget(new QLabel(QStringLiteral("狀態"), paSTATUS), 0, 0);
    status->addWidget(cbSTATUS, 0, 1);
    status->addWidget(bbCancel, 1, 1, Qt::AlignRight);
    status->setColumnStretch(1, 1);
    auto* features = new QVBoxLayout;
    features->setSpacing(2);
    features->addLayout(Row({new QLabel(QStringLiteral("特色課程"), p), BitBtn3}, true));
    features->addWidget(ListBox2, 1);
    features->addLayout(Titled(p, QStringLiteral("永續發展課程子項目"), ListBox3), 1);
    features->addWidget(paSTATUS);

    paGC_FIELD = Named(new QFrame(p), "paGC_FIELD");
    paGC_FIELD->setFrameShape(QFrame::StyledPanel);
    // Starts hidden; ShowOpening and bbADDNEWClick hide it again on every opening so fields chosen
    // for one offering do not reach the next.
    paGC_FIELD->setVisible(false);
    lsGCSPHERE = MakeListBox(paGC_FIELD, "lsGCSPHERE", 4);
    lbCOURSE_GC_FIELD = MakeListBox(paGC_FIELD, "lbCOURSE_GC_FIELD", 4);
    for (QListWidget* box : {lsGCSPHERE, lbCOURSE_GC_FIELD})
        box->setToolTip(kChooseHint);
    btGC_FIELD_EXIT = MakeButton(paGC_FIELD, "btGC_FIELD_EXIT", QStringLiteral("關  閉"));
    auto* gc = new QVBoxLayout(paGC_FIELD);
    gc->setContentsMargins(4, 2, 4, 2);
    gc->setSpacing(2);
    gc->addLayout(Titled(paGC_FIELD, QStringLiteral("通識領域"), lsGCSPHERE), 1);
    gc->addLayout(Titled(paGC_FIELD, QStringLiteral("本科目通識領域"), lbCOURSE_GC_FIELD), 1);
    gc->addWidget(new QLabel(kChooseHint, paGC_FIELD));
    gc->addWidget(btGC_FIELD_EXIT, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(p);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(8);
    // Stretches 5:2:2:2:2 give the field grid 5/13 of the spare width and each side column 2/13; a
    // hidden paGC_FIELD takes none.
    layout->addLayout(fields, 5);
    layout->addLayout(people, 2);
    layout->addLayout(times, 2);
    layout->addLayout(features, 2);
    layout->addWidget(paGC_FIELD, 2);

    // View n wraps lbCLASSTIMEn+1; bbADDNEWClick binds m_timeViews[n] to working list n, so this
    // order must match FTimeList1..3.
    m_timeViews = {std::make_unique<TListBoxLines>(lbCLASSTIME1),
                   std::make_unique<TListBoxLines>(lbCLASSTIME2),
                   std::make_unique<TListBoxLines>(lbCLASSTIME3)};
    // Handed to each opened or new offering's teacher list through SetTcherEditor.
    m_teacherView = std::make_unique<TListBoxLines>(lbTeacher);
    setTabOrderByLayout();
}

void TCourseEditor::setTabOrderByLayout() {
    // edSUBJECT_ID_SEC and SUBJTYPE are left out, as are the paSTATUS and paGC_FIELD frames
    // themselves; only their inner controls appear below.
    QList<QWidget*> order{edSUBJECT_ID, bbEDIT_SUBJ_ID, edSUBJ_MUST, cbCLASSTYPE,     edS_NAME,
                          edE_NAME,     edCREDIT,       edHOUR,      edLAB,           cbWORK_PLACE,
                          cmb_eng,      cbSubj_Mode,    edLIMIT,     edNOTE,          ckBELONG,
                          cbBELONG,     bbBelong,       edcrsyear,   cbCrsDepyr_code, BitBtn2,
                          cbTerm_id,    ckTERM,         cbTERM,      rbEval,          rbNotEval,
                          cbEVALID,     cbSALARYID,     edGC_FIELD,  bbGC_FIEILD,     edEP_FIELD,
                          cbsui,        bbMtTeacher,    lbTeacher,   lbPRE_SUBJECT,   bbCLASSROOM1};
    for (QListWidget* box : {lbCLASSTIME1, lbCLASSTIME2, lbCLASSTIME3})
        order << box;
    for (QAbstractButton* kind : rgClassScheduleButtons->buttons())
        order << kind;
    order << BitBtn3 << ListBox2 << ListBox3 << cbSTATUS << bbCancel << lsGCSPHERE << lbCOURSE_GC_FIELD
          << btGC_FIELD_EXIT;
    // Chains neighbours pairwise: N widgets take N-1 calls, each putting order[i] after
    // order[i-1].
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TCourseEditor::connectControls() {
    // activated fires only on the user's choice, not on setCurrentIndex, so ShowOpening calls
    // cbCLASSTYPEChange itself after selecting the class.
    connect(cbCLASSTYPE, &QComboBox::activated, this, Guarded([this] { cbCLASSTYPEChange(); }));
    connect(ckTERM, &QCheckBox::clicked, this, Guarded([this] { ckTERMClick(); }));
    // currentTextChanged also fires on programmatic changes, so cbTerm_idChange runs when
    // ShowOpening selects FTermId or bbADDNEWClick clears the box.
    connect(cbTerm_id, &QComboBox::currentTextChanged, this, Guarded([this] { cbTerm_idChange(); }));
    // textEdited fires only on typing, not on the setText that ShowOpening does.
    connect(edcrsyear, &QLineEdit::textEdited, this, Guarded([this] { edcrsyearKeyUp(); }));
    // idClicked fires only on the user's click; ShowOpening calls rgClassScheduleClick itself
    // after choosing a kind.
    connect(rgClassScheduleButtons, &QButtonGroup::idClicked, this,
            Guarded([this] { rgClassScheduleClick(); }));
    // Only the user's own click and choice count: the editor sets both when it opens an offering.
    connect(ckBELONG, &QCheckBox::clicked, this, Guarded([this] { ckBELONGClick(); }));
    connect(cbBELONG, &QComboBox::activated, this, Guarded([this] { cbBELONGChange(); }));
    // The three maintain buttons differ only in the picker they open.
    const std::pair<QPushButton*, TPicker> pickers[] = {
        {bbBelong, TPicker::Belong}, {BitBtn2, TPicker::SyllabusUnit}, {BitBtn3, TPicker::Features}};
    for (const auto& [picker, kind] : pickers)
        connect(picker, &QPushButton::clicked, this,
                Guarded([this, kind = kind] { m_context.OpenPicker(kind); }));
    connect(bbCLASSROOM1, &QPushButton::clicked, this, Guarded([this] { bbCLASSROOM1Click(); }));
    connect(bbMtTeacher, &QPushButton::clicked, this, Guarded([this] { bbMtTeacherClick(); }));
    connect(bbCancel, &QPushButton::clicked, this, Guarded([this] { bbCancelClick(); }));
    connect(cbSubj_Mode, &QComboBox::activated, this, Guarded([this] { cbSubj_ModeChange(); }));
    connect(bbGC_FIEILD, &QPushButton::clicked, this, Guarded([this] { bbGC_FIEILDClick(); }));
    // Both lists act on double-click only, which is what kChooseHint tells the user.
    connect(lsGCSPHERE, &QListWidget::itemDoubleClicked, this, Guarded([this] { lsGCSPHEREDblClick(); }));
    connect(lbCOURSE_GC_FIELD, &QListWidget::itemDoubleClicked, this,
            Guarded([this] { lbCOURSE_GC_FIELDDblClick(); }));
    connect(btGC_FIELD_EXIT, &QPushButton::clicked, this, Guarded([this] { btGC_FIELD_EXITClick(); }));
}

// Until this runs m_grid is null, and SG2DblClick returns at once; cbSaveAs is kept so every
// opening can clear it, and both opening paths check it for null first.
void TCourseEditor::AttachFrame(TCourseGrid* grid, QPushButton* addNew, QCheckBox* saveAs) {
    m_grid = grid;
    cbSaveAs = saveAs;
    connect(grid, &THtmlGrid::cellDoubleClicked, this, Guarded([this] { SG2DblClick(); }));
    // Routes the grid's key presses through eventFilter below, so Enter opens a row.
    grid->installEventFilter(this);
    connect(addNew, &QPushButton::clicked, this, Guarded([this] { bbADDNEWClick(); }));
    connect(saveAs, &QCheckBox::clicked, this, Guarded([this] { cbSaveAsClick(); }));
}

bool TCourseEditor::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a grid row opens it as a double-click does.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunGuarded([this] { SG2DblClick(); });
            // Returning true consumes the key, so the grid does not also act on Enter.
            return true;
        }
    }
    // Every other event, and every event of other watched objects, goes on to QFrame's handling.
    return QFrame::eventFilter(watched, event);
}

} // namespace dudodu
