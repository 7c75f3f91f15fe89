// "合班查詢及指定": the semester's combined groups, and the manual sub-tab where the curriculum office
// picks offerings and joins them into one group or separates a group back into single offerings.
// The clash sub-tab is in ClashTab.cpp.
#include "forms/inspection/InspectionForm.h"

#include "base/Errors.h"
#include "common/Helpers.h"
#include "db/DataModule.h"
#include "forms/inspection/TabParts.h"
#include "forms/main/CourseEditor.h"
#include "model/CombineSql.h"
#include "model/Combining.h"
#include "model/InspectionSql.h"

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

namespace {

// One caption shared by Tell and Confirmed, so every message on this tab carries the same title.
const QString kMessageCaption = QStringLiteral("訊息");

void Tell(const QString& text) {
    MsgBox(text, kMessageCaption);
}

// Any answer other than Yes counts as a refusal.
bool Confirmed(const QString& question) {
    return MsgBox(question, kMessageCaption, {TMsgButton::Yes, TMsgButton::No}, TMsgIcon::Question) ==
           TMsgButton::Yes;
}

// The serials of the pick list, in order.
QStringList PickedSerials(const QListWidget* list) {
    // The serial lives under Qt::UserRole, put there by AddPick. The item text is display only and
    // is never parsed.
    QStringList serials;
    for (int i = 0; i < list->count(); ++i)
        serials << list->item(i)->data(Qt::UserRole).toString();
    return serials;
}

void AddPick(QListWidget* list, const QString& text, const QString& serial) {
    // Passing the list to the constructor makes the list own the item, so clear() deletes it.
    auto* item = new QListWidgetItem(text, list);
    item->setData(Qt::UserRole, serial);
}

} // namespace

// Both sub-tabs share these year and semester edits. Only the year edit is connected, so a change
// to the semester alone leaves the shown results in place.
QWidget* TfrmINSPECTION::createCombineTab() {
    auto* tab = Named(new QWidget, "TabSheet3");
    edCBYEAR = SemesterEdit(tab, "edCBYEAR", 48);
    edCBSEME = SemesterEdit(tab, "edCBSEME", 28);
    // The semester is held to a single character.
    edCBSEME->setMaxLength(1);
    pcCombine = Named(new QTabWidget(tab), "pcCombine");
    pcCombine->addTab(createClashTab(), QStringLiteral("衝堂變合班操作"));
    pcCombine->addTab(createManualCombineTab(), QStringLiteral("手動合班拆班"));
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(Row(
        {Caption(tab, QStringLiteral("學年 第")), edCBYEAR, Caption(tab, QStringLiteral("學期")), edCBSEME}));
    layout->addWidget(pcCombine, 1);
    connect(edCBYEAR, &QLineEdit::textChanged, this, Guarded([this] { edCBYEARChange(); }));
    return tab;
}

QWidget* TfrmINSPECTION::createManualCombineTab() {
    auto* tab = Named(new QWidget, "TabSheet6");
    bbCBQUERY = MakeButton(tab, "bbCBQUERY", QStringLiteral("合班查詢"));
    bbToExcel = MakeButton(tab, "bbToExcel", QStringLiteral("儲存Excel檔"));
    dbadvsgCBSUBJECT = new TDataGrid(tab, "dbadvsgCBSUBJECT");
    cbSUBJECTS = Named(new QComboBox(tab), "cbSUBJECTS");
    cbSUBJECTS->setMinimumWidth(320);
    lbCOMB_SUBJECTS = Named(new QListWidget(tab), "lbCOMB_SUBJECTS");
    lbCOMB_SUBJECTS->setMaximumHeight(160);
    bbADD = MakeButton(tab, "bbADD", QStringLiteral("選入"));
    bbSeperate = MakeButton(tab, "bbSeperate", QStringLiteral("拆班"));
    bbCombine = MakeButton(tab, "bbCombine", QStringLiteral("合班"));
    bbClear = MakeButton(tab, "bbClear", QStringLiteral("清除"));
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(Row({bbCBQUERY, bbToExcel}));
    layout->addWidget(dbadvsgCBSUBJECT, 1);
    layout->addLayout(
        Row({Caption(tab, QStringLiteral("科目代碼")), cbSUBJECTS, bbADD, bbCombine, bbSeperate, bbClear}));
    layout->addWidget(lbCOMB_SUBJECTS);
    connect(bbCBQUERY, &QPushButton::clicked, this, Guarded([this] { bbCBQUERYClick(); }));
    connect(bbToExcel, &QPushButton::clicked, this, Guarded([this] { bbToExcelClick(); }));
    connect(dbadvsgCBSUBJECT, &QAbstractItemView::doubleClicked, this,
            Guarded([this] { dbadvsgCBSUBJECTDblClick(); }));
    connect(bbADD, &QPushButton::clicked, this, Guarded([this] { bbADDClick(); }));
    connect(bbSeperate, &QPushButton::clicked, this, Guarded([this] { bbSeperateClick(); }));
    connect(bbCombine, &QPushButton::clicked, this, Guarded([this] { bbCombineClick(); }));
    connect(bbClear, &QPushButton::clicked, this, Guarded([this] { bbClearClick(); }));
    return tab;
}

void TfrmINSPECTION::ReloadCombineSubjects() {
    // The pick list is emptied even when the semester is not a valid number. Only the combo reload
    // depends on both edits being numbers.
    lbCOMB_SUBJECTS->clear();
    if (!IsTypedNumber(edCBYEAR->text()) || !IsTypedNumber(edCBSEME->text())) return;
    LoadComboFromSQL(cbSUBJECTS, m_dm.query1(), CombineSubjectsSql(edCBYEAR->text(), edCBSEME->text()));
}

void TfrmINSPECTION::bbCBQUERYClick() {
    QString y, s;
    if (!TypedSemester(edCBYEAR, edCBSEME, &y, &s)) return;
    TGridLayout layout;
    // Label keys are lower case because TDataSetModel looks them up by the lowered field name.
    // SUBJECT_GROUP is hidden by a case-insensitive match, so its label never shows.
    layout.labels = {{QStringLiteral("subject_group"), QStringLiteral("合班系統碼")},
                     {QStringLiteral("comb_subject_id"), QStringLiteral("科目代碼")},
                     {QStringLiteral("s_name"), QStringLiteral("科目名稱")},
                     {QStringLiteral("teacher_list"), QStringLiteral("教師")},
                     {QStringLiteral("classroom"), QStringLiteral("教室")},
                     {QStringLiteral("classtime"), QStringLiteral("上課時間")},
                     {QStringLiteral("status"), QStringLiteral("合班狀態")}};
    layout.hidden = {QStringLiteral("SUBJECT_GROUP")};
    layout.fixedColumns = 1;
    // The subject combo is reloaded after the query whether it succeeds or fails, and that reload
    // also empties the pick list.
    try {
        QueryInto(CombinedGroupsSql(y, s), astaCBCLASS, dbadvsgCBSUBJECT, layout);
    } catch (...) {
        // The query's own error is the one the user sees.
        try {
            ReloadCombineSubjects();
        } catch (...) {
        }
        throw;
    }
    ReloadCombineSubjects();
}

void TfrmINSPECTION::bbToExcelClick() {
    ExportGrid(dbadvsgCBSUBJECT, QStringLiteral("合班查詢及指定"));
}

void TfrmINSPECTION::edCBYEARChange() {
    // Results of another year would be taken for this one's.
    astaCBCLASS.close();
    dbadvsgCBSUBJECT->ShowDataSet(astaCBCLASS, {});
    ShowClashes({});
}

void TfrmINSPECTION::dbadvsgCBSUBJECTDblClick() {
    const int record = dbadvsgCBSUBJECT->CurrentRecord();
    // The pick list is emptied before the record check, so a double-click on an empty grid still
    // clears it.
    lbCOMB_SUBJECTS->clear();
    if (record < 0) return;
    const QString group = dbadvsgCBSUBJECT->Text(record, QStringLiteral("SUBJECT_GROUP"));
    TQueryDataSet& query = m_dm.query1();
    query.close();
    query.setSQL(CombinedGroupOfferingsSql(group.toLongLong()));
    query.open();
    QStringList serials;
    // The serials are all read, and the shared query closed, before the combo is searched. The
    // query is not reused while it is being walked.
    for (query.first(); !query.eof(); query.next())
        serials << query.field(0).asString();
    query.close();
    // Only offerings that have an entry in cbSUBJECTS are added. A serial missing from the combo
    // is skipped without any message.
    for (const QString& serial : serials)
        for (int i = 0; i < cbSUBJECTS->count(); ++i)
            if (ComboItemCode(cbSUBJECTS, i) == serial)
                AddPick(lbCOMB_SUBJECTS, cbSUBJECTS->itemText(i), serial);
}

void TfrmINSPECTION::bbADDClick() {
    const int index = cbSUBJECTS->currentIndex();
    // With nothing chosen, a TAppError with this text is thrown instead of a lookup being
    // attempted.
    if (index < 0) throw TAppError(QStringLiteral("List index out of bounds (-1)"));
    const QString serial = ComboItemCode(cbSUBJECTS, index);
    TQueryDataSet& query = m_dm.query1();
    query.close();
    query.setSQL(PickStatusSql(serial.toLongLong()));
    query.open();
    // Only a first field equal to 1 blocks the pick. No rows at all lets the offering through.
    const bool cancelled = !query.eof() && query.field(0).asInteger() == 1;
    query.close();
    if (cancelled) {
        Tell(QStringLiteral("此科目已經停開，不必合班。"));
        return;
    }
    // Duplicates are found by serial, so the same offering cannot be picked twice.
    if (PickedSerials(lbCOMB_SUBJECTS).contains(serial)) {
        Tell(QStringLiteral("此科目已經選入，不必再重複選。"));
        return;
    }
    AddPick(lbCOMB_SUBJECTS, cbSUBJECTS->itemText(index), serial);
}

void TfrmINSPECTION::bbClearClick() {
    lbCOMB_SUBJECTS->clear();
}

void TfrmINSPECTION::bbCombineClick() {
    if (!Confirmed(QStringLiteral("合班前請確認教師、教室及上課時間是否符合合班條件，確定要執行合班？")))
        return;
    // The return value is not used here. Refusals and failures are reported inside
    // JoinOfferingsToGroup.
    CombineList = PickedSerials(lbCOMB_SUBJECTS);
    JoinOfferingsToGroup();
}

bool TfrmINSPECTION::JoinOfferingsToGroup() {
    const TCombineOutcome outcome = dudodu::JoinOfferingsToGroup(m_dm.query1(), CombineList);
    // A refusal is reported and returns false without reloading anything, so the picks and grid
    // stay as they were.
    if (!outcome.refusal.isEmpty()) {
        Tell(outcome.refusal);
        return false;
    }
    // On success or partial failure the groups are reloaded and the new group's row is selected.
    // Only then is the failure thrown, so the grid already shows what was joined.
    bbCBQUERYClick();
    for (int r = 0; r < dbadvsgCBSUBJECT->RecordCount(); ++r)
        if (dbadvsgCBSUBJECT->Text(r, QStringLiteral("SUBJECT_GROUP")) == QString::number(outcome.group)) {
            dbadvsgCBSUBJECT->selectRow(r);
            break;
        }
    if (!outcome.failure.isEmpty()) throw TAppError(JoinFailureText(outcome));
    // True only when at least one offering was joined.
    return !outcome.done.isEmpty();
}

void TfrmINSPECTION::bbSeperateClick() {
    if (!Confirmed(QStringLiteral("確定要執行拆班？"))) return;
    const QStringList serials = PickedSerials(lbCOMB_SUBJECTS);
    QString y, s;
    // The semester is checked only when there are picks. With none, y and s stay empty and reach
    // SeparateOfferings as 0.
    if (!serials.isEmpty() && !TypedSemester(edCBYEAR, edCBSEME, &y, &s)) return;
    const TCombineOutcome outcome = SeparateOfferings(m_dm.query1(), serials, y.toInt(), s.toInt());
    if (!outcome.refusal.isEmpty()) {
        Tell(outcome.refusal);
        return;
    }
    bbCBQUERYClick();
    // Cleared here as well, because bbCBQUERYClick returns before its reload when the semester is
    // not typed.
    lbCOMB_SUBJECTS->clear();
    if (!outcome.failure.isEmpty()) throw TAppError(SeparateFailureText(outcome));
}

} // namespace dudodu
