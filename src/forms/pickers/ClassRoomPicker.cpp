/*
 * A modal picker for the rooms and weekly slots of the offering open in a TCourseEditor. FormShow
 * copies the editor's room choice into m_shown and m_choice. The radio buttons point
 * FClassRoomList at one of m_choice's three lists, and the combos and the check grid edit that
 * list in place. Each room or list change reloads the tooltips and tints of slots that other
 * offerings hold in the room. done, which accept and reject both reach, hands m_choice back to the
 * editor. Escape first restores m_shown, so cancelling hands back the choice as it was opened.
 * m_fillingGrid keeps the window's own grid changes from being taken as the user's.
 */
#include "forms/pickers/ClassRoomPicker.h"

#include "common/Helpers.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/CourseEditor.h"
#include "forms/pickers/PickerWindow.h"
#include "model/OfferingRecord.h"
#include "model/PickerSql.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dudodu {

namespace {

const QString kOtherBuilding = QStringLiteral("其他");
const QString kFirstCampus = QStringLiteral("甲地校區");
const QString kSecondCampus = QStringLiteral("乙地校區");
const QColor kGridColour(255, 255, 191); // light yellow
const QColor kTakenColour(255, 170, 150);
const QColor kClashColour(235, 90, 70); // ticked although taken: the save will refuse it

// A cell whose tooltip names other offerings is taken; its tint says whether it is also ticked.
void TintCell(QTableWidgetItem* cell) {
    // The tooltip is the only record of whether a cell is taken, so ShowTakenSlots sets it before
    // tinting. A cell without one goes back to the palette's yellow base.
    if (cell->toolTip().isEmpty())
        cell->setBackground(QBrush());
    else
        cell->setBackground(cell->checkState() == Qt::Checked ? kClashColour : kTakenColour);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QLabel(caption, parent), name);
}

QPushButton* BlueButton(QWidget* parent, const char* name, const QString& caption) {
    QPushButton* button = MakeButton(parent, name, caption);
    button->setStyleSheet(QStringLiteral("color: blue"));
    button->setAutoDefault(false); // Enter is the window's: it returns
    return button;
}

} // namespace

TfrmCLASSROOM::TfrmCLASSROOM(TDM& dm, QWidget* parent) : QDialog(parent), m_dm(dm) {
    setObjectName(QStringLiteral("frmCLASSROOM"));
    setWindowTitle(QStringLiteral("上課教室維護"));
    resize(800, 454);
    // Closing this dialog never counts toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    createControls();
    connectControls();
}

TfrmCLASSROOM::~TfrmCLASSROOM() = default;

void TfrmCLASSROOM::createControls() {
    rbCM1 = Named(new QRadioButton(QStringLiteral("教室一"), this), "rbCM1");
    rbCM2 = Named(new QRadioButton(QStringLiteral("教室二"), this), "rbCM2");
    rbCM3 = Named(new QRadioButton(QStringLiteral("教室三"), this), "rbCM3");
    rbCM1->setChecked(true);
    cbLOCATION = Named(new QComboBox(this), "cbLOCATION");
    // The box is editable so a campus can be typed, and NoInsert keeps typed text out of the item
    // list. It starts with no campus chosen and blank text.
    cbLOCATION->setEditable(true);
    cbLOCATION->setInsertPolicy(QComboBox::NoInsert);
    cbLOCATION->addItems({kFirstCampus, kSecondCampus, kOtherBuilding});
    cbLOCATION->setCurrentIndex(-1);
    cbLOCATION->setEditText(QString());
    cbBUILDING = Named(new QComboBox(this), "cbBUILDING");
    cbCLASSROOM = Named(new QComboBox(this), "cbCLASSROOM");
    cbCLASSROOM->setInsertPolicy(QComboBox::NoInsert);
    for (QComboBox* combo : {cbLOCATION, cbBUILDING, cbCLASSROOM})
        combo->setMinimumWidth(180);
    bbCLEAR = BlueButton(this, "bbCLEAR", QStringLiteral("清除"));
    bbRETURN = BlueButton(this, "bbRETURN", QStringLiteral("回開課畫面"));

    // Rows are periods and columns are weekdays, so cell (r, c) is period r+1 on weekday c+1.
    advsgCLASSTIME = Named(new QTableWidget(kPeriods, kWeekdays, this), "advsgCLASSTIME");
    advsgCLASSTIME->setHorizontalHeaderLabels(
        {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
         QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日")});
    QStringList periods;
    for (int r = 1; r <= kPeriods; ++r)
        periods << QString::number(r);
    advsgCLASSTIME->setVerticalHeaderLabels(periods);
    advsgCLASSTIME->setEditTriggers(QAbstractItemView::NoEditTriggers);
    advsgCLASSTIME->setSelectionMode(QAbstractItemView::SingleSelection);
    advsgCLASSTIME->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    advsgCLASSTIME->verticalHeader()->setDefaultSectionSize(21);
    advsgCLASSTIME->verticalHeader()->setFixedWidth(59);
    advsgCLASSTIME->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The weekdays share the width, wide enough for the box and its margin.
    advsgCLASSTIME->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    advsgCLASSTIME->horizontalHeader()->setMinimumSectionSize(40);
    QPalette palette = advsgCLASSTIME->palette();
    palette.setColor(QPalette::Base, kGridColour);
    advsgCLASSTIME->setPalette(palette);
    // The corner names both headers.
    if (auto* corner = advsgCLASSTIME->findChild<QAbstractButton*>()) {
        auto* cornerLayout = new QHBoxLayout(corner);
        cornerLayout->setContentsMargins(0, 0, 0, 0);
        auto* title = new QLabel(QStringLiteral("節次/星期"), corner);
        title->setAlignment(Qt::AlignCenter);
        cornerLayout->addWidget(title);
    }
    m_fillingGrid = true;
    for (int r = 0; r < kPeriods; ++r)
        for (int c = 0; c < kWeekdays; ++c) {
            auto* cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            cell->setCheckState(Qt::Unchecked);
            advsgCLASSTIME->setItem(r, c, cell);
        }
    m_fillingGrid = false;

    auto* choices = new QGridLayout;
    auto* lists = new QHBoxLayout;
    for (QRadioButton* radio : {rbCM1, rbCM2, rbCM3})
        lists->addWidget(radio);
    choices->addLayout(lists, 0, 0, 1, 2);
    choices->addWidget(MakeLabel(this, "Label3", QStringLiteral("上課校區")), 1, 0);
    choices->addWidget(cbLOCATION, 1, 1);
    choices->addWidget(MakeLabel(this, "Label2", QStringLiteral("上課大樓")), 2, 0);
    choices->addWidget(cbBUILDING, 2, 1);
    choices->addWidget(MakeLabel(this, "Label1", QStringLiteral("上課教室")), 3, 0);
    choices->addWidget(cbCLASSROOM, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbCLEAR);
    buttons->addWidget(bbRETURN);
    choices->addLayout(buttons, 4, 0, 1, 2);
    choices->setRowStretch(5, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(advsgCLASSTIME, 1);
}

void TfrmCLASSROOM::connectControls() {
    for (QRadioButton* radio : {rbCM1, rbCM2, rbCM3})
        connect(radio, &QRadioButton::clicked, this, Guarded([this] { rbCM1Click(); }));
    connect(advsgCLASSTIME, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        // Setting the tint changes the item and fires itemChanged again, and the flag turns that
        // call away. The flag also turns away the window's own fills in ClearGrid, ShowSlotsInGrid
        // and ShowTakenSlots, which would otherwise rebuild the list from a half-filled grid.
        if (m_fillingGrid) return;
        m_fillingGrid = true;
        TintCell(cell);
        m_fillingGrid = false;
        // After each tick or untick by the user, the current list is rebuilt from the whole grid.
        RunGuarded([this] { advsgCLASSTIMEClick(); });
    });
    // Only the user's choices and typing count; what the window selects itself raises nothing.
    connect(cbLOCATION, &QComboBox::activated, this, Guarded([this] { cbLOCATIONChange(); }));
    connect(cbLOCATION->lineEdit(), &QLineEdit::textEdited, this, Guarded([this] { cbLOCATIONChange(); }));
    connect(cbBUILDING, &QComboBox::activated, this, Guarded([this] { cbBUILDINGChange(); }));
    connect(cbCLASSROOM, &QComboBox::activated, this, Guarded([this] { cbCLASSROOMChange(); }));
    connect(bbCLEAR, &QPushButton::clicked, this, Guarded([this] { bbCLEARClick(); }));
    connect(bbRETURN, &QPushButton::clicked, this, Guarded([this] { bbRETURNClick(); }));
}

int TfrmCLASSROOM::Execute(TCourseEditor& editor) {
    // The editor is set before exec because FormShow reads it when the dialog is shown.
    SetEditor(&editor);
    CentreOn(this, editor.window());
    return exec();
}

void TfrmCLASSROOM::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as the window system restoring the window, do not reload the choice;
    // only the show that exec starts does.
    if (!event->spontaneous()) RunGuarded([this] { FormShow(); });
}

void TfrmCLASSROOM::done(int result) {
    // FormClose runs before the dialog closes, for accept and reject alike, so the editor receives
    // m_choice in both cases.
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

void TfrmCLASSROOM::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape goes through Cancel instead of the default reject, so the choice shown at opening
        // is restored before it is handed back.
        RunGuarded([this] { Cancel(); });
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        RunGuarded([this] { bbRETURNClick(); });
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmCLASSROOM::FormShow() {
    if (!m_editor) return;
    // m_open makes FormClose hand the choice back once per showing, and not at all before a show.
    m_open = true;
    m_shown = m_editor->roomChoice();
    // m_shown keeps the choice as it was opened, for Cancel.
    m_choice = m_shown;
    rbCM1->setChecked(true);
    FClassRoomList = &m_choice.lists[0];
    ShowCurrentList();
    advsgCLASSTIME->setCurrentCell(0, 0);
    advsgCLASSTIME->setFocus();
}

void TfrmCLASSROOM::FormClose() {
    if (!m_open) return;
    m_open = false;
    FClassRoomList = nullptr;
    if (m_editor) m_editor->applyRoomChoice(m_choice);
}

void TfrmCLASSROOM::Cancel() {
    // The choice is restored before reject, so the FormClose that reject reaches applies the
    // unchanged choice.
    if (m_open) m_choice = m_shown;
    reject();
}

void TfrmCLASSROOM::rbCM1Click() {
    if (m_open) ShowCurrentList();
}

void TfrmCLASSROOM::SelectLocation(int code) {
    // Codes outside 1..3, such as 0 from an unknown room, leave the campus box as it is.
    if (code < 1 || code > 3) return;
    // The blocker keeps this choice made by code from emitting change signals; callers reload the
    // buildings themselves where needed.
    const QSignalBlocker blocker(cbLOCATION);
    cbLOCATION->setCurrentIndex(code - 1);
}

void TfrmCLASSROOM::ClearGrid() {
    m_fillingGrid = true;
    for (int r = 0; r < kPeriods; ++r)
        for (int c = 0; c < kWeekdays; ++c)
            advsgCLASSTIME->item(r, c)->setCheckState(Qt::Unchecked);
    m_fillingGrid = false;
    // The tints follow when the taken slots are read for the list shown.
}

void TfrmCLASSROOM::ShowCurrentList() {
    if (!m_editor) return;
    // The list is 0, 1 or 2 by the checked radio; anything but the first two radios means the
    // third list.
    FClassRoomList = &m_choice.lists[rbCM1->isChecked() ? 0 : rbCM2->isChecked() ? 1 : 2];
    TCLASSROOMList& list = *FClassRoomList;
    // The grid is emptied under the flag, so the list keeps its slots until ShowSlotsInGrid ticks
    // them again.
    ClearGrid();
    // A list with room id -1 holds a typed room. Its saved campus is shown, that campus's
    // buildings are loaded and the other-building entry is chosen, which makes the room box
    // editable for the stored name.
    if (list.FRoomIdNo == -1) {
        SelectLocation(list.FLocation);
        cbLOCATIONChange();
        cbBUILDING->setCurrentIndex(cbBUILDING->findText(kOtherBuilding, Qt::MatchExactly));
        cbBUILDINGChange();
        cbCLASSROOM->setEditText(list.FRoomName);
    } else {
        QString building;
        int location = 0;
        ForEachRow(&m_dm.query1(), RoomOfListSql(list.FRoomIdNo), [&](TQueryDataSet& row) {
            // Once a row has given a building or a non-zero campus, later rows are ignored.
            if (!building.isEmpty() || location != 0) return;
            building = TrimText(row.field(0).asString());
            location = row.field(1).asString().trimmed().toInt();
        });
        // A list of no room of the room master (an unused second or third list) offers the buildings
        // of the campus shown, none chosen, rather than an empty building list.
        const bool known = location >= 1 && location <= 3;
        LoadComboFromSQL(cbBUILDING, m_dm.query1(),
                         known ? BuildingsOfLocationSql(location) : BuildingsOfCampusSql(ShownCampus()));
        // findText gives -1 for a building that is not listed, so no building is chosen.
        cbBUILDING->setCurrentIndex(cbBUILDING->findText(building, Qt::MatchExactly));
        // The campus is shown after the buildings were loaded, and cbLOCATIONChange is not called,
        // because it would reload them and lose the chosen building.
        SelectLocation(location);
        cbBUILDINGChange();
        if (cbBUILDING->currentText() != kOtherBuilding) {
            const int room = cbCLASSROOM->findText(list.FRoomName, Qt::MatchExactly);
            if (room >= 0)
                cbCLASSROOM->setCurrentIndex(room);
            else
                cbCLASSROOM->setEditText(list.FRoomName);
        } else {
            cbCLASSROOM->setEditText(list.FRoomName);
        }
    }
    ShowSlotsInGrid();
    // Taken slots are read last, so their tints apply to the ticks just shown.
    ShowTakenSlots(list.FRoomIdNo);
}

void TfrmCLASSROOM::ShowSlotsInGrid() {
    m_fillingGrid = true;
    for (int i = 0; i < FClassRoomList->Count(); ++i) {
        // Each list entry is weekday=period, so 3=5 ticks period 5 on weekday 3, which is grid row
        // 4, column 2.
        const int weekday = FClassRoomList->Names(i).trimmed().toInt();
        const int period = FClassRoomList->ValueFromIndex(i).trimmed().toInt();
        // Only slots the grid has a box for; special schedules (negative weekdays) are not shown.
        if (weekday >= 1 && weekday <= kWeekdays && period >= 1 && period <= kPeriods)
            advsgCLASSTIME->item(period - 1, weekday - 1)->setCheckState(Qt::Checked);
    }
    m_fillingGrid = false;
}

void TfrmCLASSROOM::advsgCLASSTIMEClick() {
    if (!FClassRoomList) return;
    // The list is rebuilt from the boxes alone, column by column and row by row, so entries
    // without a box do not survive a click. Ticks in column 1 row 2 and in column 2 row 1 give 1=2
    // and then 2=1.
    FClassRoomList->clear();
    for (int weekday = 1; weekday <= kWeekdays; ++weekday)
        for (int period = 1; period <= kPeriods; ++period)
            if (advsgCLASSTIME->item(period - 1, weekday - 1)->checkState() == Qt::Checked)
                FClassRoomList->append(QString::number(weekday) + QLatin1Char('=') + QString::number(period));
}

int TfrmCLASSROOM::ShownCampus() const {
    const QString campus = cbLOCATION->currentText();
    // The first campus gives 1, the second 2, and any other text, blank included, gives 3.
    return campus == kFirstCampus ? 1 : campus == kSecondCampus ? 2 : 3;
}

void TfrmCLASSROOM::cbLOCATIONChange() {
    const int location = ShownCampus();
    if (FClassRoomList) FClassRoomList->FLocation = location;
    LoadComboFromSQL(cbBUILDING, m_dm.query1(), BuildingsOfCampusSql(location));
    // The room box is cleared, but the list keeps its room id until a room is picked.
    cbCLASSROOM->setCurrentIndex(-1);
}

void TfrmCLASSROOM::cbBUILDINGChange() {
    const QString campus = cbLOCATION->currentText();
    // The third campus passes an empty location text to the room statement.
    const QString locationText = campus == kFirstCampus    ? QStringLiteral("1")
                                 : campus == kSecondCampus ? QStringLiteral("2")
                                                           : QString();
    if (cbBUILDING->currentText() != kOtherBuilding) {
        cbCLASSROOM->setEditable(false);
        LoadComboFromSQL(cbCLASSROOM, m_dm.query1(),
                         RoomsOfBuildingSql(cbBUILDING->currentText(), locationText));
    } else {
        // For the other building, the room box is emptied and made editable for a typed name, and
        // its edit is watched for typing.
        RefillCombo(cbCLASSROOM, [] {});
        cbCLASSROOM->setEditable(true);
        cbCLASSROOM->setInsertPolicy(QComboBox::NoInsert);
        WatchTypedRoom();
    }
}

void TfrmCLASSROOM::WatchTypedRoom() {
    QLineEdit* edit = cbCLASSROOM->lineEdit();
    // Making the box editable again can give it a new line edit. Only a line edit not yet
    // connected gets connected, so one keystroke never reaches the handler twice.
    if (!edit || edit == m_roomEdit) return;
    m_roomEdit = edit;
    connect(edit, &QLineEdit::textEdited, this, Guarded([this] { cbCLASSROOMChange(); }));
}

void TfrmCLASSROOM::cbCLASSROOMChange() {
    if (!FClassRoomList) return;
    if (cbBUILDING->currentText() != kOtherBuilding) {
        const int index = cbCLASSROOM->currentIndex();
        if (index < 0) return;
        // The chosen item's code is stored as the list's room id.
        FClassRoomList->FRoomIdNo = ComboItemCode(cbCLASSROOM, index).toInt();
        FClassRoomList->FRoomName = cbCLASSROOM->currentText();
    } else {
        // A typed room has no master id, so it is stored as -1 together with its name.
        FClassRoomList->FRoomIdNo = -1;
        FClassRoomList->FRoomName = cbCLASSROOM->currentText();
    }
    ShowTakenSlots(FClassRoomList->FRoomIdNo);
}

void TfrmCLASSROOM::bbCLEARClick() {
    if (!FClassRoomList) return;
    FClassRoomList->FRoomIdNo = -1;
    FClassRoomList->FRoomName.clear();
    FClassRoomList->clear();
    // This clears the list's room and slots, but not its campus. With id -1 no taken slots are
    // read, so every tint goes.
    cbCLASSROOM->setCurrentIndex(-1);
    ClearGrid();
    ShowTakenSlots(-1);
}

void TfrmCLASSROOM::bbRETURNClick() {
    accept();
}

void TfrmCLASSROOM::ShowTakenSlots(qint64 roomIdNo) {
    struct Holder {
        QString code, name;
        QStringList teachers;
    };
    // Cell (weekday, period) -> the groups holding it, in the statement's order.
    QMap<QPair<int, int>, QList<QPair<qint64, Holder>>> taken;
    // Year and semester come from the editor's text boxes; a blank or non-numeric value skips the
    // lookup.
    bool yearOk = false, semesterOk = false;
    const int year = m_editor ? m_editor->Context().YearText().trimmed().toInt(&yearOk) : 0;
    const int semester = m_editor ? m_editor->Context().SemesterText().trimmed().toInt(&semesterOk) : 0;
    // Only a master room (id above 0) with a valid term is looked up; otherwise every cell loses
    // its tooltip and its tint.
    if (roomIdNo > 0 && yearOk && semesterOk) {
        const TRULE_SUBJECT* subject = m_editor->CurrentSubject();
        try {
            ForEachRow(&m_dm.query1(),
                       TakenSlotsSql(subject ? subject->FSubjectGroup : 0, year, semester, roomIdNo),
                       [&](TQueryDataSet& row) {
                           auto& holders = taken[{row.field(0).asInteger(), row.field(1).asInteger()}];
                           const qint64 group = row.field(2).asInteger();
                           // A new holder starts whenever the group differs from the cell's last
                           // one, so rows of one group must come together. Two rows of group 7
                           // with teachers A and B give one line naming A、B.
                           if (holders.isEmpty() || holders.last().first != group)
                               holders.append({group, Holder{TrimText(row.field(3).asString()),
                                                             TrimText(row.field(4).asString()),
                                                             {}}});
                           const QString teacher = TrimText(row.field(5).asString());
                           QStringList& teachers = holders.last().second.teachers;
                           if (!teacher.isEmpty() && !teachers.contains(teacher)) teachers << teacher;
                       });
        } catch (const std::exception&) {
            taken.clear(); // only a hint: the save's own room check still decides
        }
    }
    m_fillingGrid = true;
    for (int r = 0; r < kPeriods; ++r)
        for (int c = 0; c < kWeekdays; ++c) {
            QTableWidgetItem* cell = advsgCLASSTIME->item(r, c);
            // The map is keyed (weekday, period), so the cell at row r, column c looks up (c+1,
            // r+1).
            const auto holders = taken.value({c + 1, r + 1});
            QStringList lines;
            for (const auto& [group, holder] : holders)
                lines << holder.code + QLatin1Char(' ') + holder.name + QStringLiteral("（") +
                             holder.teachers.join(QStringLiteral("、")) + QStringLiteral("）");
            cell->setToolTip(lines.isEmpty() ? QString()
                                             : QStringLiteral("已排課：\n") + lines.join(QLatin1Char('\n')));
            TintCell(cell);
        }
    m_fillingGrid = false;
}

} // namespace dudodu
