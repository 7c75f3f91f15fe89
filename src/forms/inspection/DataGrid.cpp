/*
 * A table model reads cells straight out of a TMemDataSet, and a table view shows it. ShowDataSet
 * points the model at the dataset, which is not owned and must outlive its display. It then hides
 * columns, works out the fixed columns and sizes everything. Those widths and heights are copied
 * to m_frozen, a second view laid over the left edge. m_frozen shares the model and selection
 * model, and the two views' vertical scroll bars are linked both ways. Text and Sheet read the
 * dataset rows by index rather than through the model.
 */
#include "forms/inspection/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace dudodu {

namespace {

// Only these three types are right-aligned. Other numeric variants stay left-aligned like text.
bool IsNumber(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double;
}

} // namespace

// Titles are found by the lowered field name: field "S_NAME" looks up key "s_name" and shows
// "S_NAME" when there is no entry. The reset makes both views ask for everything again.
void TDataSetModel::setSource(const TMemDataSet* dataset, const TGridLayout& layout) {
    beginResetModel();
    m_dataset = dataset;
    m_titles.clear();
    m_lineBreak = layout.lineBreak;
    if (dataset)
        for (const QString& name : dataset->fieldNames())
            m_titles << layout.labels.value(name.toLower(), name);
    endResetModel();
}

QString TDataSetModel::title(int column) const {
    return m_titles.value(column);
}

int TDataSetModel::rowCount(const QModelIndex& parent) const {
    // Reports zero rows for a missing or closed dataset, which is how a closed dataset empties the
    // grid.
    if (parent.isValid() || !m_dataset || !m_dataset->active()) return 0;
    return m_dataset->recordCount();
}

int TDataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const {
    // Rows past the record count return nothing. The column is assumed to lie within the row.
    if (!index.isValid() || !m_dataset || !m_dataset->active() || index.row() >= m_dataset->recordCount())
        return {};
    const QVariant& value = m_dataset->table().rows.at(index.row()).at(index.column());
    if (role == Qt::DisplayRole) {
        // An invalid variant, such as an empty field, shows as blank text.
        if (!value.isValid()) return QString();
        QString text = value.toString();
        if (!m_lineBreak.isEmpty()) text.replace(m_lineBreak, QStringLiteral("\n"));
        return text;
    }
    if (role == Qt::TextAlignmentRole && IsNumber(value))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return title(section);
    // Row headers count from 1.
    return section + 1;
}

TDataGrid::TDataGrid(QWidget* parent, const char* name) : QTableView(parent), m_frozen(new QTableView(this)) {
    setObjectName(QLatin1String(name));
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    // The fixed columns: a second view of the same rows over the left edge, scrolled with the grid
    // vertically only (the way spreadsheets freeze panes).
    m_frozen->setObjectName(QLatin1String(name) + QStringLiteral("Fixed"));
    m_frozen->setModel(&m_model);
    // A shared selection model means a row selected in either view is selected in both.
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->setStyleSheet(
        QStringLiteral("QTableView { border: none; border-right: 1px solid palette(mid); }"));
    m_frozen->hide();
    // Stacking the viewport under m_frozen makes the fixed columns draw over the scrolled ones.
    viewport()->stackUnder(m_frozen);
    // The two-way link does not loop, because setValue emits valueChanged only when the value
    // actually changes.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // A double-click on a fixed column reaches the grid's own doubleClicked connections.
    connect(m_frozen, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        m_frozen->setColumnWidth(column, size);
        updateFrozenGeometry();
    });
}

// m_fixedColumns ends as the field position just after the last fixed shown column, so hidden
// fields before it are counted. Example: fields rsubj_serno (hidden), subject_id, and so on, with
// fixedColumns 1. c=0 is hidden, c=1 is the first shown column, so m_fixedColumns = 2, and
// m_frozen shows only column 1.
void TDataGrid::ShowDataSet(const TMemDataSet& dataset, const TGridLayout& layout) {
    m_model.setSource(&dataset, layout);
    const QStringList names = dataset.fieldNames();
    m_fixedColumns = 0;
    int shown = 0;
    for (int c = 0; c < names.size(); ++c) {
        const bool hidden = layout.hidden.contains(names.at(c), Qt::CaseInsensitive);
        setColumnHidden(c, hidden);
        const bool fixed = !hidden && shown < layout.fixedColumns;
        if (fixed) m_fixedColumns = c + 1;
        shown += hidden ? 0 : 1;
    }
    // Sized to content plus one character, as the rows are now.
    resizeColumnsToContents();
    // One average character of extra width is added to each shown column after fitting it to
    // content.
    const int extra = fontMetrics().averageCharWidth();
    for (int c = 0; c < names.size(); ++c)
        if (!isColumnHidden(c)) setColumnWidth(c, columnWidth(c) + extra);
    for (int c = 0; c < names.size(); ++c) {
        // m_frozen hides every column past the fixed ones, and every column the grid hides, so it
        // draws only the fixed shown ones.
        m_frozen->setColumnHidden(c, c >= m_fixedColumns || isColumnHidden(c));
        m_frozen->setColumnWidth(c, columnWidth(c));
    }
    m_frozen->setVisible(m_fixedColumns > 0);
    setWordWrap(!layout.lineBreak.isEmpty());
    if (!layout.lineBreak.isEmpty()) {
        resizeRowsToContents();
        // Row heights are copied, because m_frozen does not resize its rows itself. Without this,
        // its rows would drift from the grid's rows.
        for (int r = 0; r < m_model.rowCount(); ++r)
            m_frozen->setRowHeight(r, rowHeight(r));
    }
    // The current cell goes to the first row, at the field position just after the fixed ones.
    if (m_model.rowCount() > 0) setCurrentIndex(m_model.index(0, m_fixedColumns));
    updateFrozenGeometry();
}

int TDataGrid::CurrentRecord() const {
    if (m_model.rowCount() == 0) return -1;
    const QModelIndex current = currentIndex();
    // With rows but no current cell, the first record is returned.
    return current.isValid() ? current.row() : 0;
}

QString TDataGrid::Text(int record, const QString& field) const {
    const TMemDataSet* dataset = m_model.source();
    // Out-of-range records and unknown fields both give empty text, the same as an empty value.
    if (!dataset || record < 0 || record >= m_model.rowCount()) return {};
    const int column = dataset->findField(field);
    if (column < 0) return {};
    const QVariant& value = dataset->table().rows.at(record).at(column);
    return value.isValid() ? value.toString() : QString();
}

QStringList TDataGrid::VisibleTitles() const {
    QStringList titles;
    for (int c = 0; c < m_model.columnCount(); ++c)
        if (!isColumnHidden(c)) titles << m_model.title(c);
    return titles;
}

// Values are the raw dataset values, not the display text with line breaks, and every record is
// included whatever the view shows.
TSheetData TDataGrid::Sheet(const QString& name) const {
    TSheetData sheet;
    sheet.name = name;
    QList<int> columns;
    for (int c = 0; c < m_model.columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        columns << c;
        sheet.titles << m_model.title(c);
    }
    const TMemDataSet* dataset = m_model.source();
    if (!dataset || !dataset->active()) return sheet;
    sheet.rows.reserve(dataset->recordCount());
    for (const QVariantList& row : dataset->table().rows) {
        QVariantList values;
        values.reserve(columns.size());
        for (const int c : columns)
            values << row.at(c);
        sheet.rows << values;
    }
    return sheet;
}

void TDataGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
}

void TDataGrid::keyPressEvent(QKeyEvent* event) {
    // Every key is emitted before the view handles it, so listeners see keys the view also uses
    // for navigation.
    emit keyPressed(event->key());
    QTableView::keyPressEvent(event);
}

void TDataGrid::updateFrozenGeometry() {
    // Same header height as the grid's, so that the rows of both line up.
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    int width = 0;
    for (int c = 0; c < m_fixedColumns; ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    // Placed just past the row header and frame, and tall enough to cover the header plus the
    // viewport. Its width is the sum of the shown fixed columns.
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                          viewport()->height() + horizontalHeader()->height());
}

} // namespace dudodu
