// "特色課程": the featured-course items and the sustainable-development sub-items (list, pick, add,
// update, delete) and the semester's tagged offerings.
#include "forms/inspection/InspectionForm.h"

#include "base/Dialogs.h"
#include "base/Text.h"
#include "forms/inspection/TabParts.h"
#include "model/InspectionSql.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

namespace {

// The design text the system-number labels show until a row is picked.
const QString kNoSysno = QStringLiteral("Labsysno");

// nameField must be lower case, because setSource looks labels up by the lowered field name.
TGridLayout ListLayout(const QString& nameField, const QString& nameTitle) {
    TGridLayout layout;
    layout.labels = {{QStringLiteral("sysno"), QStringLiteral("系統碼")}, {nameField, nameTitle}};
    return layout;
}

// The system number a label holds once a row was picked; empty while it shows none.
QString PickedSysno(const QLabel* label) {
    // After a successful update the label is cleared to empty, which also yields empty. Another
    // update then needs a new double-click.
    const QString text = label->text().trimmed();
    return text == kNoSysno ? QString() : text;
}

} // namespace

// The item and sub-item groups share the top row at equal widths. The top row and the course group
// split the height 2:3. The keyPressed connections pass the key into RunGuarded, because their
// handlers take it as an argument.
QWidget* TfrmINSPECTION::createFeaturedTab() {
    auto* tab = Named(new QWidget, "TabSheet8");
    year = SemesterEdit(tab, "year", 48);
    seme = SemesterEdit(tab, "seme", 28);

    auto* items = Named(new QGroupBox(QStringLiteral("特色課程項目維護"), tab), "GroupBox1");
    Labsysno = Named(new QLabel(kNoSysno, items), "Labsysno");
    edCDIOItem = MakeEdit(items, "edCDIOItem");
    edCDIOItem->setMinimumWidth(200);
    bbSearch2 = MakeButton(items, "bbSearch2", QStringLiteral("查詢特色課程項目"));
    bbaddCDIO = MakeButton(items, "bbaddCDIO", QStringLiteral("新增特色項目"));
    Button2 = MakeButton(items, "Button2", QStringLiteral("更新特色項目"));
    dbadvsgCDIO = new TDataGrid(items, "dbadvsgCDIO");
    auto* itemsLayout = new QVBoxLayout(items);
    itemsLayout->addLayout(Row({Caption(items, QStringLiteral("系統號  ")), Labsysno}));
    itemsLayout->addLayout(Row({Caption(items, QStringLiteral("特色項目名稱：")), edCDIOItem}));
    itemsLayout->addLayout(Row({bbSearch2, bbaddCDIO, Button2}));
    itemsLayout->addWidget(dbadvsgCDIO, 1);

    auto* subItems = Named(new QGroupBox(QStringLiteral("特色課程子項目維護"), tab), "GroupBox2");
    Labsysnosub = Named(new QLabel(kNoSysno, subItems), "Labsysnosub");
    edCDIOItemsub = MakeEdit(subItems, "edCDIOItemsub");
    edCDIOItemsub->setMinimumWidth(200);
    btnsavesubcdio = MakeButton(subItems, "btnsavesubcdio", QStringLiteral("查詢永續發展課程子項目"));
    bbaddCDIOsub = MakeButton(subItems, "bbaddCDIOsub", QStringLiteral("新增子項目"));
    btnupdate = MakeButton(subItems, "btnupdate", QStringLiteral("更新子項目"));
    dbadvsgCDIOsub = new TDataGrid(subItems, "dbadvsgCDIOsub");
    auto* subLayout = new QVBoxLayout(subItems);
    subLayout->addLayout(Row({Caption(subItems, QStringLiteral("系統號  ")), Labsysnosub}));
    subLayout->addLayout(Row({Caption(subItems, QStringLiteral("特色項目名稱：")), edCDIOItemsub}));
    subLayout->addLayout(Row({btnsavesubcdio, bbaddCDIOsub, btnupdate}));
    subLayout->addWidget(dbadvsgCDIOsub, 1);

    auto* courses = Named(new QGroupBox(QStringLiteral("特色課程查詢"), tab), "GroupBox3");
    bbsearch3 = MakeButton(courses, "bbsearch3", QStringLiteral("查詢特色課程"));
    bbexcel = MakeButton(courses, "bbexcel", QStringLiteral("匯出excel"));
    DBAdvStringGrid3 = new TDataGrid(courses, "DBAdvStringGrid3");
    auto* coursesLayout = new QVBoxLayout(courses);
    coursesLayout->addLayout(Row({Caption(courses, QStringLiteral("學年：")), year,
                                  Caption(courses, QStringLiteral("學期：")), seme, bbsearch3, bbexcel}));
    coursesLayout->addWidget(DBAdvStringGrid3, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(items, 1);
    top->addWidget(subItems, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top, 2);
    layout->addWidget(courses, 3);

    connect(bbSearch2, &QPushButton::clicked, this, Guarded([this] { bbSearch2Click(); }));
    connect(dbadvsgCDIO, &QAbstractItemView::doubleClicked, this, Guarded([this] { dbadvsgCDIODblClick(); }));
    connect(bbaddCDIO, &QPushButton::clicked, this, Guarded([this] { bbaddCDIOClick(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(dbadvsgCDIO, &TDataGrid::keyPressed, this,
            [this](int key) { RunGuarded([&] { dbadvsgCDIOKeyDown(key); }); });
    connect(btnsavesubcdio, &QPushButton::clicked, this, Guarded([this] { btnsavesubcdioClick(); }));
    connect(dbadvsgCDIOsub, &QAbstractItemView::doubleClicked, this,
            Guarded([this] { dbadvsgCDIOsubDblClick(); }));
    connect(bbaddCDIOsub, &QPushButton::clicked, this, Guarded([this] { bbaddCDIOsubClick(); }));
    connect(btnupdate, &QPushButton::clicked, this, Guarded([this] { btnupdateClick(); }));
    connect(dbadvsgCDIOsub, &TDataGrid::keyPressed, this,
            [this](int key) { RunGuarded([&] { dbadvsgCDIOsubKeyDown(key); }); });
    connect(bbsearch3, &QPushButton::clicked, this, Guarded([this] { bbsearch3Click(); }));
    connect(bbexcel, &QPushButton::clicked, this, Guarded([this] { bbexcelClick(); }));
    return tab;
}

void TfrmINSPECTION::bbSearch2Click() {
    // Lists every item with its system number, so a double-click can pick one to edit.
    QueryInto(CdioItemListSql(), AstaSEMEcdio, dbadvsgCDIO,
              ListLayout(QStringLiteral("cdioitem"), QStringLiteral("特色課程名稱")));
}

void TfrmINSPECTION::dbadvsgCDIODblClick() {
    const int record = dbadvsgCDIO->CurrentRecord();
    if (record < 0) return;
    // Fills the edit and the label, which together set up Button2Click. The label now holds the
    // picked row's system number.
    edCDIOItem->setText(dbadvsgCDIO->Text(record, QStringLiteral("cdioitem")));
    Labsysno->setText(dbadvsgCDIO->Text(record, QStringLiteral("sysno")));
}

void TfrmINSPECTION::bbaddCDIOClick() {
    // Only a fully empty name is refused. Text of spaces alone is still sent.
    if (edCDIOItem->text().isEmpty()) {
        ShowMessage(QStringLiteral("項目空白無法新增"));
        return;
    }
    ExecMaintenance(AddCdioItemSql(edCDIOItem->text()), QStringLiteral("無法新增。"));
    ShowMessage(QStringLiteral("OK資料新增完成"));
    // The edit is cleared and the list reloaded, so the new item appears with its system number.
    edCDIOItem->clear();
    bbSearch2Click();
}

void TfrmINSPECTION::Button2Click() {
    if (edCDIOItem->text().isEmpty()) {
        ShowMessage(QStringLiteral("項目空白無法更新"));
        return;
    }
    const QString sysno = PickedSysno(Labsysno);
    // A system number of anything but digits is refused the same way as an empty one, before any
    // SQL is built.
    if (sysno.isEmpty() || !IsDigitsOnly(sysno)) {
        ShowMessage(QStringLiteral("系統碼空白無法更新"));
        return;
    }
    ExecMaintenance(UpdateCdioItemSql(edCDIOItem->text(), sysno), QStringLiteral("無法更新。"));
    ShowMessage(QStringLiteral("OK資料更新完成"));
    edCDIOItem->clear();
    // The label is emptied, so a second update without a new pick is refused.
    Labsysno->clear();
    bbSearch2Click();
}

void TfrmINSPECTION::dbadvsgCDIOKeyDown(int key) {
    // Every key pressed in the grid reaches this handler, and all keys except Delete are ignored.
    if (key != Qt::Key_Delete) return;
    // With no current cell the first record is taken, so Delete on a grid without a selection
    // offers to delete the first item.
    const int record = dbadvsgCDIO->CurrentRecord();
    if (record < 0) return;
    const QString sysno = dbadvsgCDIO->Text(record, QStringLiteral("sysno"));
    if (MsgBox(QStringLiteral("是否刪除"), QStringLiteral("是否刪除"), {TMsgButton::Ok, TMsgButton::Cancel},
               TMsgIcon::Question) != TMsgButton::Ok)
        return;
    ExecMaintenance(DeleteCdioItemSql(sysno), QStringLiteral("無法刪除。"));
    ShowMessage(QStringLiteral("OK資料刪除完成"));
    bbSearch2Click();
}

void TfrmINSPECTION::btnsavesubcdioClick() {
    // Despite the button's name, this handler only lists the sub-items. Its layout labels the
    // lowered field cdiosubitem.
    QueryInto(CdioSubItemListSql(), AstaSEMEcdiosub, dbadvsgCDIOsub,
              ListLayout(QStringLiteral("cdiosubitem"), QStringLiteral("特色課程子項目名稱")));
}

void TfrmINSPECTION::dbadvsgCDIOsubDblClick() {
    const int record = dbadvsgCDIOsub->CurrentRecord();
    if (record < 0) return;
    edCDIOItemsub->setText(dbadvsgCDIOsub->Text(record, QStringLiteral("cdiosubitem")));
    // Mirrors the item grid: the edit and label now describe the picked sub-item for
    // btnupdateClick.
    Labsysnosub->setText(dbadvsgCDIOsub->Text(record, QStringLiteral("sysno")));
}

void TfrmINSPECTION::bbaddCDIOsubClick() {
    // Same rule as for items: only empty text is refused.
    if (edCDIOItemsub->text().isEmpty()) {
        ShowMessage(QStringLiteral("項目空白無法新增"));
        return;
    }
    ExecMaintenance(AddCdioSubItemSql(edCDIOItemsub->text()), QStringLiteral("無法新增。"));
    ShowMessage(QStringLiteral("OK資料新增完成"));
    edCDIOItemsub->clear();
    btnsavesubcdioClick();
}

void TfrmINSPECTION::btnupdateClick() {
    if (edCDIOItemsub->text().isEmpty()) {
        ShowMessage(QStringLiteral("項目空白無法更新"));
        return;
    }
    const QString sysno = PickedSysno(Labsysnosub);
    // The sub-item update has the same rule: a missing or non-digit system number stops it before
    // any SQL.
    if (sysno.isEmpty() || !IsDigitsOnly(sysno)) {
        ShowMessage(QStringLiteral("系統碼空白無法更新"));
        return;
    }
    ExecMaintenance(UpdateCdioSubItemSql(edCDIOItemsub->text(), sysno), QStringLiteral("無法更新。"));
    ShowMessage(QStringLiteral("OK資料更新完成"));
    edCDIOItemsub->clear();
    // Clearing the label stops a repeated update without a new pick.
    Labsysnosub->clear();
    btnsavesubcdioClick();
}

void TfrmINSPECTION::dbadvsgCDIOsubKeyDown(int key) {
    // The Delete key here deletes the selected sub-item, never a featured-course item.
    if (key != Qt::Key_Delete) return;
    // As with items, a grid without a current cell falls back to its first record.
    const int record = dbadvsgCDIOsub->CurrentRecord();
    if (record < 0) return;
    const QString sysno = dbadvsgCDIOsub->Text(record, QStringLiteral("sysno"));
    if (MsgBox(QStringLiteral("是否刪除"), QStringLiteral("是否刪除"), {TMsgButton::Ok, TMsgButton::Cancel},
               TMsgIcon::Question) != TMsgButton::Ok)
        return;
    ExecMaintenance(DeleteCdioSubItemSql(sysno), QStringLiteral("無法刪除。"));
    ShowMessage(QStringLiteral("OK資料刪除完成"));
    btnsavesubcdioClick();
}

void TfrmINSPECTION::bbsearch3Click() {
    QString y, s;
    // The featured-course query reads only the year and seme edits of this tab, not the combine
    // tab's.
    if (!TypedSemester(year, seme, &y, &s)) return;
    TGridLayout layout;
    const char* const labels[][2] = {
        {"rsubj_serno", "系統碼"}, {"subject_id", "科目代碼"}, {"S_NAME", "科目名稱"},
        {"GG", "特色名稱"},        {"tcher_name", "開課教師"}, {"subname", "子領域名稱"},
        {"CREDIT", "學分數"},      {"depname", "系所"},        {"SUBJECT_GROUP", "合班科目碼"}};
    // Keys are lowered on insert so mixed-case names such as "S_NAME" match setSource's lookup of
    // "s_name". No columns are hidden or fixed.
    for (const auto& label : labels)
        layout.labels.insert(QString::fromUtf8(label[0]).toLower(), QString::fromUtf8(label[1]));
    QueryInto(FeaturedCoursesSql(y, s), AstaDataSet1, DBAdvStringGrid3, layout);
}

void TfrmINSPECTION::bbexcelClick() {
    // Exports what DBAdvStringGrid3 currently shows, under this sheet name.
    ExportGrid(DBAdvStringGrid3, QStringLiteral("特色課程"));
}

} // namespace dudodu
