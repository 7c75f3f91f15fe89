#include "forms/main/CourseGrid.h"

#include "common/Helpers.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/ReadAhead.h"
#include "model/OfferingRead.h"
#include "model/OfferingRecord.h"

#include <QComboBox>
#include <QProgressDialog>

namespace dudodu {

namespace {

// Titles of the course grid's columns; "<BR>" breaks a title's line.
const char16_t* const kGridTitles[TCourseGrid::kGridColumns] = {
    u"科目代碼",
    u"科目名稱",
    u"英文科目名稱",
    u"開課班別",
    u"修別",
    u"授課老師",
    u"上課教室",
    u"學分數",
    u"限修<BR>模式",
    u"限修<BR>人數",
    u"級別",
    u"英文<BR>授課",
    u"評量",
    u"狀態",
    u"備註",
    u"*:先修科目<BR>#:背景科目",
    u"通識領域",
    u"師培課程",
    u"評量題目分類",
    u"鐘點費分類",
    u"被支援<BR>系所",
    u"課綱連結對應單位",
    u"全學年上下連貫之科目",
    u"上學期關聯科目",
};
// Design widths of the first columns; the others keep the default width.
constexpr int kGridWidths[] = {89, 98, 90, 90, 55, 61, 81, 48, 41, 43, 33, 37, 25, 70, 71, 55, 64, 64, 64};
constexpr int kDefaultColumnWidth = 64;

} // namespace

TCourseGrid::TCourseGrid(QWidget* parent) : THtmlGrid(parent) {
    setObjectName(QStringLiteral("SG2"));
    setToolTip(QStringLiteral("按 [Del] 鍵可刪除該科目. 連點科目兩下可修改該科目."));
    setDefaultRowHeight(21);
    setColCount(kGridColumns);
    setRowCount(2);
    for (int col = 0; col < kGridColumns; ++col) {
        setColWidths(col, col < int(std::size(kGridWidths)) ? kGridWidths[col] : kDefaultColumnWidth);
        setCells(col, 0, QString::fromUtf16(kGridTitles[col]));
    }
    autoSizeRow(0);
}

TCourseGrid::~TCourseGrid() {
    // The row records write into this grid while they go: free them while it is whole.
    ClearCourseGrid();
}

void TCourseGrid::BindCombos(std::array<QComboBox*, 4> combos) {
    m_combos = combos;
}

TRULE_SUBJECT* TCourseGrid::RowSubject(int row) const {
    return dynamic_cast<TRULE_SUBJECT*>(Objects(row));
}

void TCourseGrid::ClearCourseGrid() {
    for (int row = 1; row < RowCount(); ++row) {
        if (Objects(row)) clearRow(row);
    }
    setRowCount(2);
}

void TCourseGrid::LoadRows(TQueryDataSet& query, TQueryDataSet& rowQuery) {
    const int n = query.recordCount();
    setRowCount(n >= 1 ? n + 1 : 2);
    if (n == 0) clearRow(1);
    autoSizeRow(0);
    setWordWrap(true);

    // Each row loads its teachers, rooms and curriculum link: a large department takes a while.
    QProgressDialog progress(QStringLiteral("載入科目資料..."), QString(), 0, n, this);
    progress.setWindowTitle(QStringLiteral("載入資料"));
    progress.setMinimumDuration(500);
    progress.setWindowModality(Qt::WindowModal);
    TReadAhead readAhead(rowQuery.connection());
    if (rowQuery.connection().readAheadEnabled()) readAhead.send(PlanRowReads(query, rowQuery));
    // The dialog judges from the pace of the rows whether to show itself: the wait for the burst,
    // spent before the first row, must not count as the first row's.
    progress.setValue(0);
    for (int row = 1; row <= n && !query.eof(); ++row, query.next()) {
        FillRowRecord(row, query, rowQuery);
        progress.setLabelText(QStringLiteral("載入科目資料 %1 / %2").arg(row).arg(n));
        progress.setValue(row);
    }
}

void TCourseGrid::SelectSubject(const QString& subjectId) {
    if (subjectId.isEmpty()) return;
    for (int row = 1; row < RowCount(); ++row) {
        if (RowSubject(row) && Cells(0, row) == subjectId) {
            setRow(row);
            return;
        }
    }
}

namespace {

// The columns find looks in: code, name, English name, teachers, rooms.
constexpr int kFindColumns[] = {0, 1, 2, 5, 6};

} // namespace

bool TCourseGrid::RowMatches(int row, const QString& text) const {
    if (text.isEmpty()) return true;
    for (const int col : kFindColumns) {
        // The cells' line breaks are markup, not text to be found.
        QString cell = Cells(col, row);
        cell.replace(QStringLiteral("<BR>"), QStringLiteral("\n"), Qt::CaseInsensitive);
        if (cell.contains(text, Qt::CaseInsensitive)) return true;
    }
    return false;
}

int TCourseGrid::FilterRows(const QString& text) {
    m_filter = text.trimmed();
    int shown = 0;
    for (int row = 1; row < RowCount(); ++row) {
        const bool match = RowSubject(row) && RowMatches(row, m_filter);
        // An empty row stays visible without a filter: the editor adds the first offering into it.
        setRowHidden(row - 1, !match && !m_filter.isEmpty());
        shown += match ? 1 : 0;
    }
    return shown;
}

namespace {

// What a record being planned is bound to: a grid row like the real one (a record reads more when
// it has a row), whose cells and combos stay as they are.
class TPlanView : public TOfferingView {
  public:
    explicit TPlanView(const TOfferingView& grid) : m_grid(grid) {}
    int GridRowCount() const override { return 2; }
    QString Cell(int, int) const override { return {}; }
    void SetCell(int, int, const QString&) override {}
    bool HasCombo(TCodedCombo combo) const override { return m_grid.HasCombo(combo); }
    QString SelectComboCode(TCodedCombo combo, const QString& code) override {
        return m_grid.ComboCodeText(combo, code).value_or(QString());
    }
    std::optional<QString> ComboCodeText(TCodedCombo combo, const QString& code) const override {
        return m_grid.ComboCodeText(combo, code);
    }

  private:
    const TOfferingView& m_grid;
};

} // namespace

QStringList TCourseGrid::PlanRowReads(TQueryDataSet& query, TQueryDataSet& rowQuery) {
    QStringList reads;
    {
        const TReadPlan plan(rowQuery.connection());
        TPlanView view(*this);
        for (; !query.eof(); query.next()) {
            auto record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromDatabase, &view, 1, &rowQuery);
            FillRecord(*record, query, rowQuery);
        }
        reads = plan.statements();
    }
    rowQuery.close();
    query.first();
    return reads;
}

void TCourseGrid::FillRowRecord(int row, const TQueryDataSet& query, TQueryDataSet& rowQuery) {
    auto record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromDatabase, this, row, &rowQuery);
    FillRecord(*record, query, rowQuery);
    setObject(row, std::move(record));
    autoSizeRow(row);
}

void TCourseGrid::FillRecord(TRULE_SUBJECT& record, const TQueryDataSet& query, TQueryDataSet& rowQuery) {
    ReadOfferingRow(record, query, rowQuery);
}

bool TCourseGrid::HasCombo(TCodedCombo combo) const {
    return m_combos[size_t(combo)] != nullptr;
}

QString TCourseGrid::SelectComboCode(TCodedCombo which, const QString& code) {
    QComboBox* combo = m_combos[size_t(which)];
    combo->setCurrentIndex(-1);
    for (int i = 0; i < combo->count(); ++i) {
        if (ComboItemCode(combo, i) == code) {
            combo->setCurrentIndex(i);
            break;
        }
    }
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
}

std::optional<QString> TCourseGrid::ComboCodeText(TCodedCombo which, const QString& code) const {
    const QComboBox* combo = m_combos[size_t(which)];
    for (int i = 0; i < combo->count(); ++i) {
        if (ComboItemCode(combo, i) == code) return combo->itemText(i);
    }
    return std::nullopt;
}

} // namespace dudodu
