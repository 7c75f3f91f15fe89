/*
 * Builds and runs the main course-planning window. A vertical splitter holds the course grid (a
 * find box above it, a load status line below) and the course editor inside a scroll area, placed
 * between the top panel and the bottom bar. The constructor routes button and edit signals to
 * their handlers through Guarded. It also binds the editor's coded combos into the grid so row
 * records can look codes up, and watches both the editor and the grid as an event filter. The grid
 * and the editor share row records, so the editor drops a record the grid frees, and the
 * destructor releases the editor's record before clearing the grid. A rule view can replace the
 * top panel and splitter above the bottom bar until ShowCourseView brings them back.
 */
#include "forms/main/KursplanForm.h"

#include "base/Errors.h"
#include "common/Helpers.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/ClassExpand.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/SubjectCodeEdit.h"
#include "model/OfferingRecord.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace dudodu {

TfrmKURSPLAN::TfrmKURSPLAN(TDM& dm, QWidget* parent) : QMainWindow(parent), m_dm(dm) {
    setObjectName(QStringLiteral("frmKURSPLAN"));
    setWindowTitle(QStringLiteral("dudodu"));
    // The design size, but never larger than the screen (a 1024x768 office screen shows it whole).
    QSize size(1400, 860);
    // boundedTo takes the smaller of each dimension: an available area of 1024x740 gives 1024x740,
    // while a larger screen keeps 1400x860. Without a screen the design size stays.
    if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size());
    resize(size);

    MAIN_PANEL = Named(new QWidget(this), "MAIN_PANEL");
    setCentralWidget(MAIN_PANEL);
    createTopBar();
    spliter = Named(new QSplitter(Qt::Vertical, MAIN_PANEL), "spliter");
    // The grid with its status line under it.
    auto* gridPane = new QWidget(spliter);
    SG2 = new TCourseGrid(gridPane);
    lbLoadStatus = Named(new QLabel(gridPane), "lbLoadStatus");
    lbLoadStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbLoadStatus->setContentsMargins(6, 2, 6, 2);
    auto* gridLayout = new QVBoxLayout(gridPane);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    edFind = MakeEdit(gridPane, "edFind");
    edFind->setPlaceholderText(QStringLiteral("尋找科目代碼、名稱、教師或教室 (Ctrl+F)"));
    edFind->setClearButtonEnabled(true);
    gridLayout->addWidget(edFind);
    gridLayout->addWidget(SG2, 1);
    gridLayout->addWidget(lbLoadStatus);
    // The editor is wider and taller than a 1024x768 screen: it scrolls rather than keeping the window
    // from being made that small. It shows and hides itself; its scroll area follows.
    m_editorScroll = new QScrollArea(spliter);
    m_editorScroll->setFrameShape(QFrame::NoFrame);
    m_editorScroll->setWidgetResizable(true);
    m_editor = new TCourseEditor(*this, spliter);
    // Changing a widget's parent makes it invisible, so the editor's own shown state is read
    // before setWidget moves it into the scroll area, then given back to both the editor and its
    // scroll area.
    const bool editorShown = !m_editor->isHidden();
    m_editorScroll->setWidget(m_editor);
    m_editor->setVisible(editorShown);
    m_editorScroll->setVisible(editorShown);
    // Lets eventFilter show and hide the scroll area whenever the editor shows or hides itself.
    m_editor->installEventFilter(this);
    spliter->setStretchFactor(0, 1);
    createBottomBar();
    m_editor->SetFromClassTypeCombo(cbFROM_CLASSTYPE);
    m_editor->AttachFrame(SG2, bbADDNEW, cbSaveAs);
    connect(btSaveEdit, &QPushButton::clicked, this, Guarded([this] { m_editor->btSaveEditClick(); }));
    m_expand = new TClassExpand(*this);
    m_codeEdit = new TSubjectCodeEdit(*this);
    connect(btAddClass, &QPushButton::clicked, this, Guarded([this] { m_expand->btAddClassClick(); }));
    connect(btClassPlan, &QPushButton::clicked, this, Guarded([this] { btClassPlanClick(); }));
    // The grid indexes this array by size_t(TCodedCombo), so the order here must follow the enum's
    // values or code look-ups would search the wrong combo.
    SG2->BindCombos({m_editor->CodedCombo(TCodedCombo::Term), m_editor->CodedCombo(TCodedCombo::CrsDepyr),
                     m_editor->CodedCombo(TCodedCombo::ClassType),
                     m_editor->CodedCombo(TCodedCombo::Belong)});
    // The editor must not keep a record its grid row is freeing.
    connect(SG2, &THtmlGrid::objectFreeing, this,
            [this](TGridObject* object) { m_editor->ForgetSubject(object); });
    SG2->installEventFilter(this);
    SG2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SG2, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        RunGuarded([this, at] {
            const QModelIndex index = SG2->indexAt(at);
            if (!index.isValid()) return;
            // The view's row numbers are one less than the grid's row numbers, so one is added to
            // reach the grid row, which holds the record.
            SG2->setRow(index.row() + 1);
            // RowMenu gives nothing for a row without a record, so the empty row gets no menu.
            // exec blocks, and the menu is freed when the unique_ptr goes out of scope.
            if (const auto menu = RowMenu(index.row() + 1)) menu->exec(SG2->viewport()->mapToGlobal(at));
        });
    });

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
    connect(button6, &QPushButton::clicked, this, Guarded([this] { button6Click(); }));
    connect(bbINSPECTION, &QPushButton::clicked, this, Guarded([this] { bbINSPECTIONClick(); }));
    connect(btSaveAsXLS, &QPushButton::clicked, this, Guarded([this] { btSaveAsXLSClick(); }));
    connect(btPrintSchedule, &QPushButton::clicked, this, Guarded([this] { btPrintScheduleClick(); }));
    connect(btPrintTcher, &QPushButton::clicked, this, Guarded([this] { btPrintTcherClick(); }));
    connect(bbwebreport, &QPushButton::clicked, this, Guarded([this] { bbwebreportClick(); }));
    connect(btRollForward, &QPushButton::clicked, this, Guarded([this] { btRollForwardClick(); }));
    connect(btCompare, &QPushButton::clicked, this, Guarded([this] { btCompareClick(); }));
    connect(edFind, &QLineEdit::textChanged, this, Guarded([this] { edFindChange(); }));
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        edFind->setFocus();
        edFind->selectAll();
    });
    // Queued: the loss is noticed inside a statement, and the handler that ran it must finish first.
    connect(&m_dm, &TDM::connectionLost, this, Guarded([this] { ConnectionLost(); }), Qt::QueuedConnection);
    arrangeBars();
}

TfrmKURSPLAN::~TfrmKURSPLAN() {
    // The editor lets go of its record before the grid frees the row records, so that no freed record
    // is looked at; then the rows go while this window is still whole.
    m_editor->SetCurrentSubject(nullptr);
    SG2->ClearCourseGrid();
    disconnect(SG2, nullptr, this, nullptr);
}

bool TfrmKURSPLAN::eventFilter(QObject* watched, QEvent* event) {
    // ShowToParent and HideToParent follow the editor's own show or hide calls, so the scroll area
    // is never left showing an empty frame.
    if (watched == m_editor &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        m_editorScroll->setVisible(event->type() == QEvent::ShowToParent);
    if (watched == SG2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        RunGuarded([this, key] { SG2KeyDown(key); });
        // Delete is consumed after SG2KeyDown has handled it, so the grid does not act on the key
        // a second time. Other keys still reach the grid.
        if (key == Qt::Key_Delete) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmKURSPLAN::closeEvent(QCloseEvent* event) {
    if (MsgBox(QStringLiteral("確定要結束程式嗎?"), QStringLiteral("訊息"), {TMsgButton::Yes, TMsgButton::No},
               TMsgIcon::Question) == TMsgButton::No) {
        // Only an answer of No keeps the window open; any other result closes it.
        event->ignore();
        return;
    }
    event->accept();
}

std::unique_ptr<QMenu> TfrmKURSPLAN::RowMenu(int row) {
    // Offerings only: a row without a record has nothing to open or delete.
    if (!SG2->RowSubject(row)) return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    // The text after the tab is shown as the key that does the same.
    QAction* open = menu->addAction(QStringLiteral("開啟\tEnter"));
    // Neither handler takes a row, so the clicked row is made current before each one runs.
    connect(open, &QAction::triggered, this, Guarded([this, row] {
                SG2->setRow(row);
                m_editor->SG2DblClick();
            }));
    // Outside the editing period the handler says why nothing is deleted, as the key does.
    QAction* remove = menu->addAction(QStringLiteral("刪除\tDel"));
    connect(remove, &QAction::triggered, this, Guarded([this, row] {
                SG2->setRow(row);
                SG2KeyDown(Qt::Key_Delete);
            }));
    return menu;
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
    // When no department is chosen, the result is always false, whatever the set holds.
    return !code.isEmpty() && FTeacherEduDeps.contains(code);
}

bool TfrmKURSPLAN::IsGCGroupDep() const {
    const QString code = CurrentDepCode();
    return !code.isEmpty() && FGCGroup.contains(code);
}

void TfrmKURSPLAN::OpenPicker(TPicker picker) {
    if (onOpenPicker) onOpenPicker(picker);
}

void TfrmKURSPLAN::ReloadCourses(const QString& subjectId) {
    // A failed load leaves the grid and the editor as they were.
    if (!LoadCourseList()) return;
    SG2->SelectSubject(subjectId);
    // The offering asked for is shown again as it is stored now.
    const TRULE_SUBJECT* subject = SG2->RowSubject(SG2->Row());
    // SelectSubject leaves the current row alone when the id is missing, so the id is checked
    // again to keep the editor from opening some other offering.
    if (subject && subject->FSubjectId == subjectId) m_editor->SG2DblClick();
}

void TfrmKURSPLAN::btClassPlanClick() {
    // Throwing leaves the handler before the rule view is requested.
    if (cbFROM_CLASSTYPE->currentIndex() < 0) throw TAppError(QStringLiteral("請先指定開課班別！"));
    if (onShowRuleView) onShowRuleView();
}

void TfrmKURSPLAN::ShowRuleView(QWidget* view) {
    auto* layout = static_cast<QVBoxLayout*>(MAIN_PANEL->layout());
    // Showing the same view again skips the insertion, so the view is never added to the layout
    // twice. A different earlier view is only taken out of the layout, not freed.
    if (m_ruleView != view) {
        if (m_ruleView) layout->removeWidget(m_ruleView);
        m_ruleView = view;
        view->setParent(MAIN_PANEL, Qt::Widget);
        // Above the bottom bar, which stays.
        layout->insertWidget(layout->indexOf(paBottom), view, 1);
    }
    Panel3->hide();
    spliter->hide(); // the grid and the editor
    view->show();
}

void TfrmKURSPLAN::ShowCourseView() {
    if (m_ruleView) m_ruleView->hide();
    Panel3->show();
    spliter->show();
    // Showing the editor also shows its scroll area, through the event filter.
    m_editor->setVisible(true);
}

// The connect phase and CloseConnection call this to switch the editing and printing buttons as a
// group.
void TfrmKURSPLAN::EnableWorkButtons(bool enabled) {
    btSaveEdit->setEnabled(enabled);
    btClassPlan->setEnabled(enabled);
    m_editor->SetClassTypeEnabled(enabled);
    btAddClass->setEnabled(enabled);
    btPrintSchedule->setEnabled(enabled);
    btPrintTcher->setEnabled(enabled);
}

void TfrmKURSPLAN::edSYEARChange() {
    // Runs on every change to the year or semester text, so editing follows the edit lock of the
    // period typed in.
    const bool editable = !IsEditLocked();
    btAddClass->setEnabled(editable);
    btSaveEdit->setEnabled(editable);
    // Roll forward also needs btCONNECTTag at 1, and connecting, changing department and
    // disconnecting all reset it to 0.
    btRollForward->setEnabled(editable && btCONNECTTag == 1);
    m_editor->SetEditingEnabled(editable);
}

} // namespace dudodu
