// "衝堂變合班操作": the rooms that more than one offering group holds in the same weekday and period,
// one row per set of clashing offerings, combined into one group with one click, and exported as
// the tab-separated list the office's other tools read.
#include "forms/inspection/InspectionForm.h"

#include "base/Errors.h"
#include "common/Helpers.h"
#include "db/DataModule.h"
#include "forms/inspection/TabParts.h"
#include "model/Combining.h"
#include "reports/ClashListExporter.h"

#include <QFileInfo>
#include <QVBoxLayout>

namespace dudodu {

using namespace inspection;

namespace {

// Column titles in the same order as ClashFields(): ShowClashes pairs title f with field f by
// index, so an entry added to one list must go into the other at the same position. The exporter
// also writes these as its header. The static list is built on the first call and reused after
// that.
const QStringList& ClashTitles() {
    static const QStringList titles{QStringLiteral("科目系統號"), QStringLiteral("科目代碼"),
                                    QStringLiteral("科目名稱"),   QStringLiteral("教師"),
                                    QStringLiteral("上課時間"),   QStringLiteral("教室"),
                                    QStringLiteral("備註"),       QStringLiteral("授課語言")};
    return titles;
}

} // namespace

// The grid gets stretch factor 1, so it takes all spare height under the button row. The handlers
// below rely on ShowClashes keeping the grid and m_clashes in step.
QWidget* TfrmINSPECTION::createClashTab() {
    auto* tab = Named(new QWidget, "TabSheet5");
    BitBtn1 = MakeButton(tab, "BitBtn1", QStringLiteral("衝堂查詢"));
    bbDoCombine = MakeButton(tab, "bbDoCombine", QStringLiteral("合班"));
    bbToExcel2 = MakeButton(tab, "bbToExcel2", QStringLiteral("儲存Excel"));
    dbClassCollision = new TDataGrid(tab, "dbClassCollision");
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(Row({BitBtn1, bbDoCombine, bbToExcel2}));
    layout->addWidget(dbClassCollision, 1);
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(bbDoCombine, &QPushButton::clicked, this, Guarded([this] { bbDoCombineClick(); }));
    connect(bbToExcel2, &QPushButton::clicked, this, Guarded([this] { bbToExcel2Click(); }));
    return tab;
}

// m_clashes keeps the rows, and combining and export read it by index. astadsCollision is rebuilt
// from the same rows, so grid record r and m_clashes[r] are always the same clash. Values go into
// fields by position, so each row must follow ClashFields' order. An empty list gives an empty
// grid, as edCBYEARChange uses it.
void TfrmINSPECTION::ShowClashes(const QList<QStringList>& rows) {
    m_clashes = rows;
    astadsCollision.createDataSet(ClashFields());
    for (const QStringList& row : rows) {
        astadsCollision.append();
        for (int f = 0; f < row.size(); ++f)
            astadsCollision.setField(f, row.at(f));
        astadsCollision.post();
    }
    astadsCollision.first();
    TGridLayout layout;
    for (int f = 0; f < ClashFields().size(); ++f)
        layout.labels.insert(ClashFields().at(f), ClashTitles().at(f));
    // The hidden serials are still read by bbDoCombineClick. The lineBreak makes each value joined
    // by kClashJoin show one part per line, in a row tall enough for them.
    layout.hidden = {QStringLiteral("rsubj_serno")};
    layout.fixedColumns = 1;
    layout.lineBreak = kClashJoin;
    dbClassCollision->ShowDataSet(astadsCollision, layout);
}

void TfrmINSPECTION::BitBtn1Click() {
    QString y, s;
    // Nothing is queried until both the year and semester edits hold numbers.
    if (!TypedSemester(edCBYEAR, edCBSEME, &y, &s)) return;
    const auto query = m_dm.createQuery(QStringLiteral("collision"));
    QList<QStringList> rows;
    try {
        FindClashes(*query, y, s, rows);
    } catch (...) {
        // The clashes found before the failure are shown with it.
        ShowClashes(rows);
        // Rethrown after the partial rows are shown, so the caller still sees the failure.
        throw;
    }
    ShowClashes(rows);
}

void TfrmINSPECTION::bbDoCombineClick() {
    const int record = dbClassCollision->CurrentRecord();
    // The range check against m_clashes guards against a grid that no longer matches it.
    if (record < 0 || record >= m_clashes.size()) return;
    const int subjectField = int(ClashFields().indexOf(QStringLiteral("subject_id")));
    const int serialField = int(ClashFields().indexOf(QStringLiteral("rsubj_serno")));
    // For a row whose subject_id holds codes X and Y joined by kClashJoin, the question lists X
    // and Y on separate lines between its opening and closing text.
    const QStringList codes = SplitToList(m_clashes.at(record).at(subjectField), kClashJoin);
    QString question = QStringLiteral("確定要執行\r\n");
    for (const QString& code : codes)
        question += code + QStringLiteral("\r\n");
    question += QStringLiteral("合班？");
    if (MsgBox(question, QStringLiteral("訊息"), {TMsgButton::Yes, TMsgButton::No}, TMsgIcon::Question) !=
        TMsgButton::Yes)
        return;
    // CombineList must be set before JoinOfferingsToGroup runs, because that method reads it.
    CombineList = SplitToList(m_clashes.at(record).at(serialField), kClashJoin);
    // The row goes whatever the join comes to, refused or failed included.
    QList<QStringList> left = m_clashes;
    left.removeAt(record);
    try {
        JoinOfferingsToGroup();
    } catch (...) {
        ShowClashes(left);
        throw;
    }
    ShowClashes(left);
}

void TfrmINSPECTION::bbToExcel2Click() {
    // A grid of the header and one clash has nothing worth a file.
    if (dbClassCollision->RecordCount() + 1 <= 2) return;
    TSaveRequest request;
    request.caption = QStringLiteral("儲存Excel");
    request.fileName = QStringLiteral("abx.xls");
    request.filter = QStringLiteral("Excel files (*.xls)");
    QString path = Dialogs().saveFileName(request);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // A suffix is added only when the name has none: "list" becomes "list.xls", but "list.txt"
    // stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xls");
    // Writes m_clashes with every field, hidden serials included, rather than only the grid's
    // visible columns. An empty result means success.
    const QString error = TClashListExporter::Write(path, ClashTitles(), m_clashes);
    if (!error.isEmpty()) MsgBox(error, QStringLiteral("錯誤"), {TMsgButton::Ok}, TMsgIcon::Stop);
}

} // namespace dudodu
