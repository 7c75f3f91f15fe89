/*
 * Runs the featured-course picker: one pair of lists for featured items and one for the sub-items
 * of kSustainable, each pair moving a line between its two lists with a button or with Enter. Open
 * ties the window to the editor's current offering and calls LoadFeaturesdata, which fills
 * ListBox1 and ListBox3 from the database and removes from them whatever the editor's lists
 * already hold. Moves change only the window's lists. Button3Click alone hands ListBox2 and
 * ListBox4 back to the editor.
 */
#include "forms/pickers/FeaturesPicker.h"

#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/CourseEditor.h"
#include "forms/pickers/PickerWindow.h"
#include "model/PickerSql.h"
#include "model/StringList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace dudodu {

// Compared by exact text against list lines and the editor's chosen lines; moving this line into
// ListBox2 or out of it fills or empties the sub-item lists.
const QString TFormfeatures::kSustainable = QStringLiteral("永續發展課程");

namespace {

// Deletes every line equal to text, walking from the last line to the first.
void DeleteEqualLines(QListWidget* box, const QString& text) {
    // Walking backwards means taking a line out never shifts the lines still to be visited, so two
    // equal lines in a row are both deleted.
    for (int i = box->count() - 1; i >= 0; --i)
        if (box->item(i)->text() == text) delete box->takeItem(i);
}

// The row of the selected line; -1 when none is selected.
int SelectedRow(const QListWidget* box) {
    // After TakeLine the current item is null, and Qt can also leave an item current but
    // unselected; both count as no selection, so a button press then moves nothing.
    const QListWidgetItem* item = box->currentItem();
    return item && item->isSelected() ? box->row(item) : -1;
}

// Removes a line; afterwards no line of the box is selected.
QString TakeLine(QListWidget* box, int row) {
    QListWidgetItem* item = box->takeItem(row);
    const QString text = item->text();
    delete item;
    // Clearing the current item as well as the selection means a second press of the same button
    // does nothing until the user picks another line.
    box->clearSelection();
    box->setCurrentItem(nullptr);
    return text;
}

// Adds the first column of every row of sql.
void AddRows(QListWidget* box, TQueryDataSet& query, const QString& sql, const char* field) {
    ForEachRow(&query, sql, [&](const TQueryDataSet& row) {
        box->addItem(row.fieldByName(QLatin1String(field)).asString());
    });
}

// Without autoDefault a focused button does not become the dialog's default, so Enter pressed in a
// list reaches eventFilter instead of pressing a button.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    QPushButton* button = MakeButton(parent, name, caption);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFormfeatures::TFormfeatures(TDM& dm, QWidget* parent) : QDialog(parent), m_dm(dm) {
    setObjectName(QStringLiteral("Formfeatures"));
    setWindowTitle(QStringLiteral("特色課程"));
    resize(805, 591);
    setModal(false);
    // Closing or hiding this window never ends the application, even when it is the last one
    // shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    createControls();
    connectControls();
}

TFormfeatures::~TFormfeatures() = default;

void TFormfeatures::createControls() {
    ListBox1 = Named(new QListWidget(this), "ListBox1");
    ListBox2 = Named(new QListWidget(this), "ListBox2");
    BitBtn1 = Button(this, "BitBtn1", QStringLiteral("加入特色課程"));
    BitBtn2 = Button(this, "BitBtn2", QStringLiteral("刪除特色課程"));
    Label1 = Named(new QLabel(QStringLiteral("永續發展課程子項目  "), this), "Label1");
    ListBox3 = Named(new QListWidget(this), "ListBox3");
    ListBox4 = Named(new QListWidget(this), "ListBox4");
    Button1 = Button(this, "Button1", QStringLiteral("子項目加入"));
    Button2 = Button(this, "Button2", QStringLiteral("子項目刪除"));
    Button3 = Button(this, "Button3", QStringLiteral("確定"));
    Button4 = Button(this, "Button4", QStringLiteral("關閉"));
    // Single selection is what SelectedRow relies on, since it reads only the current item.
    for (QListWidget* box : {ListBox1, ListBox2, ListBox3, ListBox4})
        box->setSelectionMode(QAbstractItemView::SingleSelection);

    // The two move buttons of a pair stand centred between the lists they move lines across.
    const auto moves = [](QPushButton* forth, QPushButton* back) {
        auto* column = new QVBoxLayout;
        column->addStretch(1);
        column->addWidget(forth);
        column->addWidget(back);
        column->addStretch(1);
        return column;
    };
    auto* layout = new QGridLayout(this);
    layout->addWidget(ListBox1, 0, 0);
    layout->addLayout(moves(BitBtn1, BitBtn2), 0, 1);
    layout->addWidget(ListBox2, 0, 2);
    layout->addWidget(Label1, 1, 0, 1, 3);
    layout->addWidget(ListBox3, 2, 0);
    layout->addLayout(moves(Button1, Button2), 2, 1);
    layout->addWidget(ListBox4, 2, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button3);
    bottom->addWidget(Button4);
    layout->addLayout(bottom, 3, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 1);
}

void TFormfeatures::connectControls() {
    connect(ListBox1, &QListWidget::itemClicked, this, Guarded([this] { ListBox1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    for (QListWidget* box : {ListBox1, ListBox2, ListBox3, ListBox4})
        box->installEventFilter(this);
}

// The four lists are watched through connectControls; key presses in any other widget, and any key
// other than Return or Enter, go on to the base class.
bool TFormfeatures::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a list moves its selected line, as the button beside it does.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const std::pair<QObject*, void (TFormfeatures::*)()> moves[] = {
                {ListBox1, &TFormfeatures::BitBtn1Click},
                {ListBox2, &TFormfeatures::BitBtn2Click},
                {ListBox3, &TFormfeatures::Button1Click},
                {ListBox4, &TFormfeatures::Button2Click}};
            for (const auto& [box, move] : moves)
                if (watched == box) {
                    RunGuarded([this, move = move] { (this->*move)(); });
                    // Returning true consumes the key, so the dialog does not also treat Enter as
                    // a default-button press.
                    return true;
                }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormfeatures::Open(TCourseEditor& editor) {
    SetEditor(&editor);
    // Connected uniquely, so opening the window again for the same editor adds no second
    // connection.
    CloseWithOffering(this, editor);
    LoadFeaturesdata();
    // Centred only on first showing; an open window that is opened again stays where the user put
    // it.
    if (!isVisible()) CentreOn(this, editor.window());
    show();
    raise();
    activateWindow();
}

void TFormfeatures::LoadFeaturesdata() {
    ListBox1->clear();
    ListBox3->clear();
    ListBox4->clear();
    if (!m_editor) return;
    AddRows(ListBox1, m_dm.query1(), CdioItemsSql(), "CDIOITEM");
    // For each chosen line, every equal line is removed from ListBox1 so it cannot be chosen
    // twice.
    const QStringList chosen = m_editor->FeatureLines();
    bool subItems = false;
    for (const QString& line : chosen) {
        // The sub-items are noted as needed only while ListBox1 still has lines to walk.
        for (int i = ListBox1->count() - 1; i >= 0; --i) {
            if (ListBox1->item(i)->text() == line) delete ListBox1->takeItem(i);
            if (line == kSustainable) subItems = true;
        }
    }
    // ListBox2 is filled only after ListBox1 has been walked, and it takes the editor's lines in
    // their given order.
    ListBox2->clear();
    ListBox2->addItems(chosen);
    // Without kSustainable among the chosen lines both sub-item lists stay empty.
    if (!subItems) return;
    ListBox3->clear();
    AddRows(ListBox3, m_dm.query1(), AllCdioSubItemsSql(), "CDIOsubITEM");
    const QStringList chosenSubItems = m_editor->FeatureSubItemLines();
    for (const QString& line : chosenSubItems)
        DeleteEqualLines(ListBox3, line);
    ListBox4->clear();
    ListBox4->addItems(chosenSubItems);
}

void TFormfeatures::BitBtn1Click() {
    const int row = SelectedRow(ListBox1);
    if (row < 0) return;
    // The text is copied before TakeLine deletes the item.
    const QString item = ListBox1->item(row)->text();
    ListBox2->addItem(item);
    const QStringList chosenSubItems = m_editor ? m_editor->FeatureSubItemLines() : QStringList();
    for (const QString& line : chosenSubItems)
        DeleteEqualLines(ListBox3, line);
    TakeLine(ListBox1, row);
    if (item != kSustainable) return;
    // Appended to what ListBox3 holds, the chosen ones included: every sub-item of the system comes again.
    AddRows(ListBox3, m_dm.query1(), SustainableCdioSubItemsSql(), "CDIOSUBITEM");
    ListBox4->clear();
    ListBox4->addItems(chosenSubItems);
}

void TFormfeatures::BitBtn2Click() {
    const int row = SelectedRow(ListBox2);
    if (row < 0) return;
    const QString item = ListBox2->item(row)->text();
    // Removing kSustainable empties both sub-item lists, so no sub-item can be handed back without
    // its parent item.
    if (item == kSustainable) {
        ListBox4->clear();
        ListBox3->clear();
    }
    ListBox1->addItem(item);
    TakeLine(ListBox2, row);
}

void TFormfeatures::Button1Click() {
    const int row = SelectedRow(ListBox3);
    if (row < 0) return;
    ListBox4->addItem(TakeLine(ListBox3, row));
}

void TFormfeatures::Button2Click() {
    const int row = SelectedRow(ListBox4);
    if (row < 0) return;
    ListBox3->addItem(TakeLine(ListBox4, row));
}

void TFormfeatures::Button3Click() {
    // The choice is built from the lists in their on-screen order; with no editor nothing is
    // handed back, but the window still closes.
    if (m_editor) m_editor->applyFeatureChoice({ListBoxLines(ListBox2), ListBoxLines(ListBox4)});
    accept();
}

void TFormfeatures::Button4Click() {
    reject();
}

} // namespace dudodu
