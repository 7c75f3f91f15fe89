// "與去年比較": the loaded department's offerings added, removed and changed against the same semester a
// year before, one row each, and the same rows as a spreadsheet.
#pragma once

#include "model/SemesterCompare.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace dudodu {

class TDM;

class TSemesterCompareView : public QDialog {
    Q_OBJECT
  public:
    TSemesterCompareView(TDM& dm, const QString& department, int year, int semester,
                         QWidget* parent = nullptr);

    // Reads both semesters and shows the rows; a read that fails raises.
    void LoadRows();
    const std::vector<TCompareRow>& Rows() const { return m_rows; }
    // The grid's text of a cell (row 0 is the first offering).
    QString CellText(int row, int col) const;
    // "匯出Excel": the rows to a workbook the user names.
    void btExportClick();

  private:
    TDM& m_dm;
    QString m_department;
    int m_year, m_semester;
    std::vector<TCompareRow> m_rows;

    QLabel* lbCompare;
    QTableWidget* gdCompare;
    QPushButton* btExport;
};

} // namespace dudodu
