/*
 * LoadRows reads the comparison rows into m_rows and fills the grid from them, and the export
 * later writes the same m_rows. RowTexts gives the grid and the sheet the same four texts per row,
 * so the saved workbook matches what was shown.
 */
#include "forms/main/SemesterCompareView.h"

#include "base/Dialogs.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "reports/XlsxExporter.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dudodu {

namespace {

// One list serves as the grid's header, sets its column count and gives the sheet's titles, so all
// three stay in step.
const QStringList& Titles() {
    static const QStringList titles{QStringLiteral("異動"), QStringLiteral("科目代碼"),
                                    QStringLiteral("科目名稱"), QStringLiteral("變更內容")};
    return titles;
}

// The list of changes becomes one multi-line cell, and LoadRows resizes the rows to fit it.
QStringList RowTexts(const TCompareRow& row) {
    return {CompareKindText(row.kind), row.subjectId, row.sName, row.changes.join(QLatin1Char('\n'))};
}

} // namespace

TSemesterCompareView::TSemesterCompareView(TDM& dm, const QString& department, int year, int semester,
                                           QWidget* parent)
    : QDialog(parent), m_dm(dm), m_department(department), m_year(year), m_semester(semester) {
    setObjectName(QStringLiteral("frmCOMPARE"));
    setWindowTitle(QStringLiteral("與去年比較"));
    lbCompare = Named(new QLabel(this), "lbCompare");
    gdCompare = Named(new QTableWidget(0, int(Titles().size()), this), "gdCompare");
    gdCompare->setHorizontalHeaderLabels(Titles());
    gdCompare->horizontalHeader()->setStretchLastSection(true);
    gdCompare->verticalHeader()->setVisible(false);
    gdCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btExport = MakeButton(this, "btExport", QStringLiteral("匯出Excel"));
    auto* btClose = MakeButton(this, "btClose", QStringLiteral("關閉"));
    connect(btExport, &QPushButton::clicked, this, Guarded([this] { btExportClick(); }));
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btExport);
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbCompare);
    layout->addWidget(gdCompare, 1);
    layout->addLayout(buttons);
    resize(900, 600);
}

void TSemesterCompareView::LoadRows() {
    m_rows = CompareWithYearBefore(m_dm.query1(), m_dm.q_tmp(), m_department, m_year, m_semester);
    // %3 is the semester of both years; for year 113 the label compares against 112.
    lbCompare->setText(QStringLiteral("%1　%2 學年度第 %3 學期與 %4 學年度第 %3 學期比較：%5 筆異動")
                           .arg(m_department)
                           .arg(m_year)
                           .arg(m_semester)
                           .arg(m_year - 1)
                           .arg(m_rows.size()));
    gdCompare->setRowCount(int(m_rows.size()));
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const QStringList texts = RowTexts(m_rows[size_t(row)]);
        for (int col = 0; col < texts.size(); ++col)
            gdCompare->setItem(row, col, new QTableWidgetItem(texts[col]));
    }
    gdCompare->resizeColumnsToContents();
    gdCompare->resizeRowsToContents();
    gdCompare->scrollToTop();
    btExport->setEnabled(!m_rows.empty());
}

QString TSemesterCompareView::CellText(int row, int col) const {
    const QTableWidgetItem* item = gdCompare->item(row, col);
    // A cell that was never filled reads as empty text.
    return item ? item->text() : QString();
}

void TSemesterCompareView::btExportClick() {
    // This check also covers direct calls, since the disabled button only guards the UI.
    if (m_rows.empty()) return;
    TSaveRequest request;
    request.caption = QStringLiteral("儲存Excel");
    // The suggested name carries the department, year and semester; year 113 and semester 1 give a
    // name ending in _113_1.xlsx.
    request.fileName = QStringLiteral("compare_%1_%2_%3.xlsx").arg(m_department).arg(m_year).arg(m_semester);
    request.filter = QStringLiteral("Excel files (*.xlsx)");
    QString path = Dialogs().saveFileName(request);
    // An empty path means the user cancelled the save dialog.
    if (path.isEmpty()) return;
    // The extension is added only when the name has none, so a name the user gave another suffix
    // is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xlsx");
    TSheetData sheet;
    sheet.name = TXlsxExporter::SheetName(QStringLiteral("與去年比較"));
    sheet.titles = Titles();
    for (const TCompareRow& row : m_rows) {
        QVariantList cells;
        for (const QString& text : RowTexts(row))
            cells << text;
        sheet.rows << cells;
    }
    // Write reports failure as text; an empty string means the file was written.
    const QString error = TXlsxExporter::Write(path, sheet);
    if (!error.isEmpty()) MsgBox(error, QStringLiteral("錯誤"), {TMsgButton::Ok}, TMsgIcon::Stop);
}

} // namespace dudodu
