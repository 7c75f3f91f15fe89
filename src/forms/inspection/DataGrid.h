// The inspection window's result grids: a read-only table view over an in-memory dataset, its columns
// titled with display labels, some hidden, the first visible ones kept in view while the rest
// scroll (fixed), every column as wide as its content.
#pragma once

#include "db/DataSet.h"
#include "reports/XlsxExporter.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>

namespace dudodu {

// How a result is shown: display labels by field name (any case; a field without one shows its
// name), fields not shown, and how many of the first shown columns stay fixed.
struct TGridLayout {
    QHash<QString, QString> labels; // keys in lower case
    QStringList hidden;
    int fixedColumns = 0;
    // When set, a value's joins of this text are shown as line breaks and rows are as high as their
    // lines.
    QString lineBreak;
};

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    void setSource(const TMemDataSet* dataset, const TGridLayout& layout);
    const TMemDataSet* source() const { return m_dataset; }
    QString title(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const TMemDataSet* m_dataset = nullptr; // not owned
    QStringList m_titles;
    QString m_lineBreak;
};

class TDataGrid : public QTableView {
    Q_OBJECT
  public:
    TDataGrid(QWidget* parent, const char* name);

    // Shows dataset (kept by the window) as layout says; the grid follows it until the next call.
    void ShowDataSet(const TMemDataSet& dataset, const TGridLayout& layout);
    // The data row of the current cell, or -1 when the grid is empty.
    int CurrentRecord() const;
    // A field of a data row as text; empty for a row or field that is not there.
    QString Text(int record, const QString& field) const;
    int RecordCount() const { return m_model.rowCount(); }
    // The titles of the columns shown, left to right.
    QStringList VisibleTitles() const;
    // What the grid shows, as a worksheet: the titles of the columns shown and their values.
    TSheetData Sheet(const QString& name) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  signals:
    void keyPressed(int key);

  private:
    void updateFrozenGeometry();

    TDataSetModel m_model;
    QTableView* m_frozen; // the fixed columns drawn over the left edge, sharing model and selection
    int m_fixedColumns = 0;
};

} // namespace dudodu
