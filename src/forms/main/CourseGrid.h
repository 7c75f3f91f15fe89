// The course grid SG2: one row per offering of the loaded department, each row owning the record it
// shows. It is the view the row records write their cells through, and passes their code look-ups
// on to the editor's coded combo boxes.
#pragma once

#include "common/HtmlGrid.h"
#include "model/OfferingView.h"

#include <array>

class QComboBox;
class QWidget;

namespace dudodu {

class TQueryDataSet;
class TRULE_SUBJECT;

class TCourseGrid : public THtmlGrid, public TOfferingView {
    Q_OBJECT
  public:
    static constexpr int kGridColumns = 24;

    explicit TCourseGrid(QWidget* parent = nullptr);
    ~TCourseGrid() override;

    // The combo boxes the row records look their codes up in (the editor's).
    void BindCombos(std::array<QComboBox*, 4> combos);

    // The record shown in a grid row, or nullptr.
    TRULE_SUBJECT* RowSubject(int row) const;
    // Removes a data row with its record; the rows below move up and their records follow them. The
    // only data row is emptied instead (CourseDelete.cpp).
    void RemoveSubjectRow(int row);
    // Frees the row records and leaves the title row and one empty row.
    void ClearCourseGrid();
    // One row per offering of query (open, at its first row); each record runs its own statements on
    // rowQuery. Those statements depend only on the offering's row: they are learned first and sent
    // ahead in one burst, so that a slow link costs one round trip, not four per offering. Shows
    // progress when it takes a while.
    void LoadRows(TQueryDataSet& query, TQueryDataSet& rowQuery);
    // Makes the row of subjectId the current one, when there is one.
    void SelectSubject(const QString& subjectId);

    // --- Find: narrows the rows shown to those whose code, name, teachers or rooms contain text
    // (case ignored); empty text shows every row. Only what is shown changes: rows, records and the
    // current row stay. Answers how many offerings are shown.
    int FilterRows(const QString& text);
    const QString& FilterText() const { return m_filter; }
    // Applies the filter again after rows were added or rewritten (a save, a reload).
    int RefreshFilter() { return FilterRows(m_filter); }
    // Whether a data row matches the filter's text.
    bool RowMatches(int row, const QString& text) const;

    // --- TOfferingView.
    int GridRowCount() const override { return RowCount(); }
    QString Cell(int col, int row) const override { return Cells(col, row); }
    void SetCell(int col, int row, const QString& text) override { setCells(col, row, text); }
    void FitRowHeight(int row) override { autoSizeRow(row); }
    bool HasCombo(TCodedCombo combo) const override;
    QString SelectComboCode(TCodedCombo combo, const QString& code) override;
    std::optional<QString> ComboCodeText(TCodedCombo combo, const QString& code) const override;

  private:
    // Fills one grid row's record from the current row of the offering query.
    void FillRowRecord(int row, const TQueryDataSet& query, TQueryDataSet& rowQuery);
    // The statements the records of query's rows will run, in their order: each record is built
    // once, on a stand-in row that changes nothing, while the connection only notes what it is
    // asked. Leaves query at its first row.
    QStringList PlanRowReads(TQueryDataSet& query, TQueryDataSet& rowQuery);
    // Sets record's fields from the current row of the offering query; record runs its reads.
    static void FillRecord(TRULE_SUBJECT& record, const TQueryDataSet& query, TQueryDataSet& rowQuery);

    std::array<QComboBox*, 4> m_combos{}; // by TCodedCombo; not owned
    QString m_filter;
};

} // namespace dudodu
