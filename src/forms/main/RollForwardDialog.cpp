/*
 * Drives a one-shot roll. LoadPlan asks PlanRollForward for the plan and fills gdPreview with one
 * row per plan item, in plan order, so row n stands for m_plan.items[n]. btRollClick copies the
 * ticks back into those items, asks for confirmation and runs RollForward with a progress dialog.
 * It then writes each row's outcome into that row's note cell and the summary box, and m_rolled
 * keeps the roll from running again. The caller reads Rolled and SummaryText after the dialog
 * closes.
 */
#include "forms/main/RollForwardDialog.h"

#include "base/Dialogs.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/LoginState.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dudodu {

namespace {

QTableWidgetItem* TextItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Kind::NotReached, and any value not listed, falls through to the not-processed text.
QString OutcomeText(const TRollOutcome& o) {
    switch (o.kind) {
    case TRollOutcome::Kind::Created:
        return QStringLiteral("已新增");
    case TRollOutcome::Kind::Skipped:
        return QStringLiteral("略過：") + o.why;
    case TRollOutcome::Kind::Refused:
        return QStringLiteral("未開：") + o.why;
    case TRollOutcome::Kind::Failed:
        return QStringLiteral("失敗：") + o.why;
    case TRollOutcome::Kind::NotReached:
        break;
    }
    return QStringLiteral("未處理");
}

} // namespace

// Only the target year, the semester and the source year are set here, so year 113 gives fromYear
// 112. LoadPlan replaces the whole plan, so the preview stays empty until it runs.
TRollForwardDialog::TRollForwardDialog(TDM& dm, const TLoginState& login, const QString& department, int year,
                                       int semester, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_login(login) {
    setObjectName(QStringLiteral("frmROLLFORWARD"));
    setWindowTitle(QStringLiteral("上學年開課帶入"));
    m_plan.department = department;
    m_plan.year = year;
    m_plan.fromYear = year - 1;
    m_plan.semester = semester;
    lbPlan = Named(new QLabel(this), "lbPlan");
    gdPreview = Named(new QTableWidget(0, ColumnCount, this), "gdPreview");
    gdPreview->setHorizontalHeaderLabels({QStringLiteral("帶入"), QStringLiteral("科目代碼"),
                                          QStringLiteral("科目名稱"), QStringLiteral("授課老師"),
                                          QStringLiteral("教室與時間"), QStringLiteral("說明")});
    gdPreview->horizontalHeader()->setStretchLastSection(true);
    gdPreview->verticalHeader()->setVisible(false);
    mmSummary = Named(new QPlainTextEdit(this), "mmSummary");
    mmSummary->setReadOnly(true);
    mmSummary->setMaximumHeight(120);
    btRoll = MakeButton(this, "btRoll", QStringLiteral("開始帶入"));
    btClose = MakeButton(this, "btClose", QStringLiteral("關閉"));
    connect(btRoll, &QPushButton::clicked, this, Guarded([this] { btRollClick(); }));
    // Closing always accepts, whether or not a roll ran; the caller goes by Rolled, not by the
    // dialog's result.
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btRoll);
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbPlan);
    layout->addWidget(gdPreview, 1);
    layout->addWidget(mmSummary);
    layout->addLayout(buttons);
    resize(1000, 640);
}

TRollForwardDialog::~TRollForwardDialog() = default;

void TRollForwardDialog::LoadPlan() {
    // The department, year and semester are read from the old plan before the assignment replaces
    // it with the result, and the result also carries the fromYear shown below.
    m_plan = PlanRollForward(m_dm.query1(), m_dm.q_tmp(), m_plan.department, m_plan.year, m_plan.semester);
    // %3 appears twice and is the semester of both years; for year 113 and semester 1 the label
    // reads from 112 semester 1 into 113 semester 1.
    lbPlan->setText(QStringLiteral("%1　%2 學年度第 %3 學期的 %4 筆開課資料，帶入 %5 學年度第 %3 學期")
                        .arg(m_plan.department)
                        .arg(m_plan.fromYear)
                        .arg(m_plan.semester)
                        .arg(m_plan.items.size())
                        .arg(m_plan.year));
    // The groups of more than one offering: a combined class, which comes over combined.
    QHash<int, int> groupSizes;
    // Offerings are counted per FSubjectGroup over the whole plan before any row is written, so
    // two items of group 42 both get the combined note.
    for (const TRollItem& item : m_plan.items)
        ++groupSizes[item.record->FSubjectGroup];
    // There is one row per item, in the same order. btRollClick relies on this to index items by
    // row, and the outcome loop relies on it to index outcomes by row.
    gdPreview->setRowCount(int(m_plan.items.size()));
    for (int row = 0; row < int(m_plan.items.size()); ++row) {
        const TRollItem& item = m_plan.items[size_t(row)];
        const TRULE_SUBJECT& r = *item.record;
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(item.ticked ? Qt::Checked : Qt::Unchecked);
        gdPreview->setItem(row, ColTick, tick);
        gdPreview->setItem(row, ColCode, TextItem(r.FSubjectId));
        gdPreview->setItem(row, ColName, TextItem(r.FSName));
        gdPreview->setItem(row, ColTeachers, TextItem(TeacherNamesText(r)));
        gdPreview->setItem(row, ColRooms, TextItem(RoomSlotsText(r)));
        QStringList notes;
        if (item.cancelled) notes << QStringLiteral("已停開");
        if (item.alreadyOffered) notes << QStringLiteral("本學期已開設此科目代碼");
        if (groupSizes.value(r.FSubjectGroup) > 1) notes << QStringLiteral("合班");
        gdPreview->setItem(row, ColNote, TextItem(notes.join(QStringLiteral("，"))));
    }
    gdPreview->resizeColumnsToContents();
    btRoll->setEnabled(!m_plan.items.empty());
}

int TRollForwardDialog::PreviewRows() const {
    return gdPreview->rowCount();
}

bool TRollForwardDialog::Ticked(int row) const {
    // This reads the grid, not the plan. The row must lie within PreviewRows after LoadPlan has
    // run, because the item is dereferenced.
    return gdPreview->item(row, ColTick)->checkState() == Qt::Checked;
}

void TRollForwardDialog::SetTicked(int row, bool ticked) {
    gdPreview->item(row, ColTick)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TRollForwardDialog::btRollClick() {
    if (m_rolled) return; // the plan's records now hold the new offerings
    int ticked = 0;
    // The grid's ticks are copied into the plan so that RollForward sees the user's choice.
    // Unticked items stay in the plan, marked unticked.
    for (int row = 0; row < PreviewRows(); ++row) {
        m_plan.items[size_t(row)].ticked = Ticked(row);
        ticked += Ticked(row) ? 1 : 0;
    }
    if (ticked == 0) {
        ShowMessage(QStringLiteral("沒有勾選要帶入的開課資料"));
        return;
    }
    // Only an explicit NO answer stops here. The question counts the ticked rows, not all items.
    if (AskBox(QStringLiteral("YES|NO"),
               QStringLiteral("確定將勾選的 %1 筆開課資料存入 %2 學年度第 %3 學期?")
                   .arg(ticked)
                   .arg(m_plan.year)
                   .arg(m_plan.semester),
               QStringLiteral("資料存入確認")) == QLatin1String("NO"))
        return;

    // A null cancel text gives no cancel button, so the roll cannot be interrupted here. The range
    // is the full item count.
    QProgressDialog progress(QStringLiteral("帶入開課資料..."), QString(), 0, int(m_plan.items.size()), this);
    progress.setWindowTitle(QStringLiteral("上學年開課帶入"));
    progress.setMinimumDuration(500);
    progress.setWindowModality(Qt::WindowModal);
    TRollSettings settings;
    settings.userId = m_login.FLoginUserId;
    settings.curriculumOffice = m_login.FIsCurriculumOffice;
    // The callback captures the local dialog by reference, so it is valid only during the
    // RollForward call below.
    settings.progress = [&progress](int done, int total) {
        progress.setLabelText(QStringLiteral("帶入開課資料 %1 / %2").arg(done).arg(total));
        progress.setValue(done);
    };
    m_outcomes = RollForward(m_plan, m_dm.q_tmp(), settings);
    // This is set only after RollForward returns; if RollForward raises, m_rolled stays false.
    m_rolled = true;
    for (int row = 0; row < PreviewRows(); ++row) {
        gdPreview->item(row, ColTick)->setFlags(Qt::ItemIsEnabled); // done: no more ticking
        // m_outcomes is indexed by row, so RollForward has to return one outcome per plan item, in
        // plan order.
        gdPreview->item(row, ColNote)->setText(OutcomeText(m_outcomes[size_t(row)]));
    }
    btRoll->setEnabled(false);
    // The main window shows the first line of this summary after a roll.
    mmSummary->setPlainText(RollSummary(m_outcomes));
}

// This is empty until a roll has run.
QString TRollForwardDialog::SummaryText() const {
    return mmSummary->toPlainText();
}

} // namespace dudodu
