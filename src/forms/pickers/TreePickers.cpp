#include "forms/pickers/TreePickers.h"

#include "base/Text.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/CourseEditor.h"
#include "forms/pickers/PickerWindow.h"
#include "forms/pickers/UnitTree.h"
#include "model/TreePickerSql.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dudodu {

namespace {

// Caption, size and controls shared by both windows: the year button above the tree.
QTreeWidget* SetUpTreeWindow(QDialog* window, const char* name, const QString& caption, QSize size,
                             QPushButton* yearButton) {
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(caption);
    window->resize(size);
    window->setModal(false);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    yearButton->setAutoDefault(false);
    QTreeWidget* tree = MakeUnitTree(window);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(yearButton, 0, Qt::AlignLeft);
    layout->addWidget(tree, 1);
    return tree;
}

// Shows a picker that is not modal: placed over the main window when it comes up, brought to the
// front when it is up already.
void ShowBeside(QDialog* window, const TCourseEditor& editor) {
    if (!window->isVisible()) CentreOn(window, editor.window());
    window->show();
    window->raise();
    window->activateWindow();
}

bool IsEnter(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The unit of the node the user chose; nullptr when no node is selected.
const TNodedata* SelectedUnit(const QTreeWidget* tree) {
    const QTreeWidgetItem* item = tree->currentItem();
    return item && item->isSelected() ? UnitOf(item) : nullptr;
}

} // namespace

// --- TfrmBelong.

TfrmBelong::TfrmBelong(TDM& dm, QWidget* parent) : QDialog(parent), m_dm(dm) {
    btYEAR = Named(new QPushButton(QStringLiteral("年度查詢"), this), "btYEAR");
    trUnits = SetUpTreeWindow(this, "frmBelong", QStringLiteral("支援開課系所"), {489, 656}, btYEAR);
    connect(btYEAR, &QPushButton::clicked, this, Guarded([this] { btYEARClick(); }));
    connect(trUnits, &QTreeWidget::itemDoubleClicked, this, Guarded([this] { trDblClick(); }));
    trUnits->installEventFilter(this);
}

TfrmBelong::~TfrmBelong() {
    clear_nodes(trUnits);
}

void TfrmBelong::Open(TCourseEditor& editor) {
    SetEditor(&editor);
    CloseWithOffering(this, editor);
    ShowBeside(this, editor);
}

void TfrmBelong::btYEARClick() {
    if (!m_editor) return;
    QString year;
    if (!TypedNumber(m_editor->Context().YearText(), QStringLiteral("學年"), &year)) return;
    LoadUnitTree(trUnits, m_dm.query1(), BelongTreeSql(year), false);
}

void TfrmBelong::trDblClick() {
    const TNodedata* unit = SelectedUnit(trUnits);
    if (!unit) return;
    if (m_editor) m_editor->applyBelongChoice({unit->depyr_code});
    close();
}

void TfrmBelong::clear_nodes(QTreeWidget* tree) {
    ClearUnitNodes(tree);
}

QTreeWidgetItem* TfrmBelong::find_parent(QTreeWidget* tree, int parentId) {
    return FindUnitParent(tree, parentId);
}

bool TfrmBelong::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a node picks it as a double-click does (rather than pressing a default button).
    if (watched == trUnits && IsEnter(event)) {
        RunGuarded([this] { trDblClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- TfrmCrs.

TfrmCrs::TfrmCrs(TDM& dm, QWidget* parent) : QDialog(parent), m_dm(dm) {
    bbyear = Named(new QPushButton(QStringLiteral("年度查詢"), this), "bbyear");
    trUnits = SetUpTreeWindow(this, "frmCrs", QStringLiteral("課綱連結對應單位"), {638, 616}, bbyear);
    connect(bbyear, &QPushButton::clicked, this, Guarded([this] { bbyearClick(); }));
    connect(trUnits, &QTreeWidget::itemDoubleClicked, this, Guarded([this] { trDblClick(); }));
    trUnits->installEventFilter(this);
    FormCreate();
}

TfrmCrs::~TfrmCrs() {
    clear_nodes(trUnits);
}

void TfrmCrs::Open(TCourseEditor& editor) {
    SetEditor(&editor);
    CloseWithOffering(this, editor);
    ShowBeside(this, editor);
    // No syllabus year yet (no department loaded): the window comes up as it was left, without a
    // refusal; the year button still refuses an empty year.
    if (TrimBlanks(editor.SyllabusYearText()).isEmpty()) return;
    loadcrsdata();
}

void TfrmCrs::bbyearClick() {
    loadcrsdata();
}

void TfrmCrs::loadcrsdata() {
    if (!m_editor) return;
    QString year;
    if (!TypedNumber(m_editor->SyllabusYearText(), QStringLiteral("課綱學年"), &year)) return;
    LoadUnitTree(trUnits, m_dm.query1(), CrsTreeSql(year), true);
}

void TfrmCrs::trDblClick() {
    const TNodedata* unit = SelectedUnit(trUnits);
    if (!unit) return;
    if (m_editor) m_editor->applySyllabusUnitChoice({unit->crs_depyr_code});
    close();
}

void TfrmCrs::clear_nodes(QTreeWidget* tree) {
    ClearUnitNodes(tree);
}

QTreeWidgetItem* TfrmCrs::find_parent(QTreeWidget* tree, int parentId) {
    return FindUnitParent(tree, parentId);
}

bool TfrmCrs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == trUnits && IsEnter(event)) {
        RunGuarded([this] { trDblClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dudodu
