/*
 * Shows a grid of HTML cells on a QTableView. The visible numbering is converted here: row 0 is
 * the header's kTitleRole data, and data row r is model row r-1. THtmlDelegate paints and measures
 * cells, and THtmlHeader paints and measures titles. The optional TFrozenColumnView is a second
 * view laid over column 0 that shares the model and the selection model. Scroll bars and
 * section-resize signals keep its rows and width in step with the grid. m_objects runs parallel to
 * the model rows and holds one owned object per data row. Every object is freed through
 * freeObject, which emits objectFreeing first.
 */
#include "common/HtmlGrid.h"

#include "common/HtmlText.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace dudodu {

namespace {

// Titles live in the header data under this role, apart from the display role that TGridModel
// blanks.
constexpr int kTitleRole = Qt::UserRole; // the titles' HTML; the header's display text stays empty
// Pixels left between the HTML text and each side of a cell or title.
constexpr int kPadding = 3;

// The header's own text stays empty - the titles are drawn as HTML - also where no title is set and
// the model would show the section number.
class TGridModel : public QStandardItemModel {
  public:
    using QStandardItemModel::QStandardItemModel;
    // With the display text empty, QHeaderView's own painting draws only the section background,
    // and the HTML title is drawn over it.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        return role == Qt::DisplayRole ? QVariant()
                                       : QStandardItemModel::headerData(section, orientation, role);
    }
};

// Draws cells as HTML, sizes rows by the wrapped text, and shows the grid's hint where a cell has no
// tooltip of its own.
class THtmlDelegate : public QStyledItemDelegate {
  public:
    THtmlDelegate(THtmlGrid* grid, bool fixedColumn)
        : QStyledItemDelegate(grid), m_grid(grid), m_fixed(fixedColumn) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The HTML is taken out of the option before the style draws, so the style paints the
        // background, selection and focus but never the raw markup.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString html = opt.text;
        opt.text.clear();
        const bool selected = opt.state & QStyle::State_Selected;
        // The fixed column is filled with the button colour, like a header, and shows no selection
        // highlight.
        if (m_fixed) {
            painter->fillRect(opt.rect, opt.palette.button());
        } else {
            const QWidget* widget = opt.widget;
            QStyle* style = widget ? widget->style() : nullptr;
            // Without a widget there is no style, and only the text is drawn.
            if (style) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        }
        const QColor color = m_fixed    ? opt.palette.color(QPalette::ButtonText)
                             : selected ? opt.palette.color(QPalette::HighlightedText)
                                        : opt.palette.color(QPalette::Text);
        // The text box is inset by kPadding at the sides and by 1 pixel at the top and bottom.
        DrawHtmlText(painter, opt.rect.adjusted(kPadding, 1, -kPadding, -1), html, opt.font, color);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString html = index.data(Qt::DisplayRole).toString();
        // Before layout, the option's rect can be empty, so the text is wrapped at the column's
        // width instead.
        const int width = option.rect.width() > 0 ? option.rect.width() : m_grid->columnWidth(index.column());
        const QSize text = HtmlTextSize(html, option.font, width - 2 * kPadding);
        // For a 64-pixel column, the text wraps at 58; text measuring 40x30 gives a hint of 46x34.
        return {text.width() + 2 * kPadding, text.height() + 2 + 2};
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        // Only a tooltip request on a cell with no tooltip of its own shows the grid's tooltip;
        // returning true marks the event as handled.
        if (event->type() == QEvent::ToolTip && !index.data(Qt::ToolTipRole).isValid()) {
            QToolTip::showText(event->globalPos(), m_grid->toolTip(), view);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

  private:
    THtmlGrid* m_grid;
    bool m_fixed;
};

// The title row: HTML titles, as high as the tallest wrapped title.
class THtmlHeader : public QHeaderView {
  public:
    // With a partner, the header copies the partner's height, so the frozen view's title row
    // matches the grid's.
    explicit THtmlHeader(QWidget* parent, const QHeaderView* heightPartner = nullptr)
        : QHeaderView(Qt::Horizontal, parent), m_partner(heightPartner) {
        // Headers do not react to clicks, so titles never sort or select.
        setSectionsClickable(false);
        setHighlightSections(false);
    }

    QSize sizeHint() const override {
        QSize hint = QHeaderView::sizeHint();
        if (m_partner) {
            hint.setHeight(m_partner->sizeHint().height());
            return hint;
        }
        int height = hint.height();
        // The height is that of the tallest visible title, wrapped at its section's current width,
        // plus padding above and below.
        for (int i = 0; i < count(); ++i) {
            if (!isSectionHidden(i))
                height = qMax(height, titleSize(i, sectionSize(i)).height() + 2 * kPadding);
        }
        hint.setHeight(height);
        return hint;
    }

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        // The style's header drawing leaves the painter changed (clipping), so it gets a state of its own.
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        // The title is drawn after the restore, so the style's clipping does not cut it.
        DrawHtmlText(painter, rect.adjusted(kPadding, kPadding, -kPadding, -kPadding), title(logicalIndex),
                     font(), palette().color(QPalette::ButtonText), Qt::AlignHCenter);
    }

    // Used when a section is sized to its contents, so the width and height include the padding.
    QSize sectionSizeFromContents(int logicalIndex) const override {
        const QSize size = titleSize(logicalIndex, sectionSize(logicalIndex));
        return {size.width() + 2 * kPadding, size.height() + 2 * kPadding};
    }

  private:
    QString title(int logicalIndex) const {
        // An empty title is returned while no model is set.
        return model() ? model()->headerData(logicalIndex, orientation(), kTitleRole).toString() : QString();
    }
    QSize titleSize(int logicalIndex, int width) const {
        return HtmlTextSize(title(logicalIndex), font(), width - 2 * kPadding, Qt::AlignHCenter);
    }

    // Not owned.
    const QHeaderView* m_partner;
};

} // namespace

// The first column, laid over the grid's own so that it stays in view when the grid scrolls sideways.
class TFrozenColumnView : public QTableView {
  public:
    using QTableView::updateGeometries;
    // The overlay takes no focus, so keys go to the grid. Its scroll bars are hidden because the
    // grid's vertical bar drives it, and per-pixel scrolling matches the grid's, so the values
    // copied between the two bars mean the same offset.
    explicit TFrozenColumnView(THtmlGrid* grid) : QTableView(grid) {
        setHorizontalHeader(new THtmlHeader(this, grid->horizontalHeader()));
        setItemDelegate(new THtmlDelegate(grid, true));
        setFocusPolicy(Qt::NoFocus);
        verticalHeader()->hide();
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(ScrollPerPixel);
        setEditTriggers(NoEditTriggers);
        setSelectionBehavior(SelectRows);
        // With no border, the overlay's cells sit exactly over the grid's column 0.
        setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    }
};

// The grid starts with one data row and 5 columns, and m_objects is sized to match that one row.
THtmlGrid::THtmlGrid(QWidget* parent)
    : QTableView(parent), m_model(new TGridModel(1, 5, this)), m_frozen(nullptr) {
    setHorizontalHeader(new THtmlHeader(this));
    setModel(m_model);
    m_objects.resize(1);
    setItemDelegate(new THtmlDelegate(this, false));
    verticalHeader()->hide();
    // A minimum of 1 lets a row be sized to content shorter than the style's default minimum.
    verticalHeader()->setMinimumSectionSize(1); // rows take the height of their content
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(64);
    setWordWrap(true);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setDefaultRowHeight(21);

    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit cellDoubleClicked(index.column(), index.row() + 1); });
    // A wider or narrower column rewraps its title and can change the header's height; resizing
    // column 0 also resizes the overlay.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logicalIndex, int, int) {
        updateGeometries();
        if (logicalIndex == 0) updateFrozenColumn();
    });
    // Copies each row's new height into the overlay, so its rows stay level with the grid's.
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int logicalIndex, int, int newSize) {
        if (m_frozen) m_frozen->setRowHeight(logicalIndex, newSize);
    });
    setFixedFirstColumn(true);
}

// Each remaining object is freed through freeObject, so objectFreeing is emitted for each one.
THtmlGrid::~THtmlGrid() {
    for (auto& object : m_objects)
        freeObject(object);
}

void THtmlGrid::setFixedFirstColumn(bool fixed) {
    // Nothing happens when the requested state already holds.
    if (fixed == (m_frozen != nullptr)) return;
    if (!fixed) {
        delete m_frozen; // a child widget; removing it before its parent goes is Qt's own way
        m_frozen = nullptr;
        return;
    }
    m_frozen = new TFrozenColumnView(this);
    m_frozen->setModel(m_model);
    // A shared selection model shows the selected row in both views.
    m_frozen->setSelectionModel(selectionModel());
    // Stacks the overlay above the grid's cells, so it paints over column 0.
    viewport()->stackUnder(m_frozen);
    connect(m_frozen, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit cellDoubleClicked(index.column(), index.row() + 1); });
    // Scrolling either view scrolls the other. setValue with an unchanged value emits nothing,
    // which stops the pair of connections from looping.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    m_frozen->verticalHeader()->setMinimumSectionSize(1);
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // The overlay starts with default heights, so the grid's current row heights are copied in.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_frozen->setRowHeight(row, rowHeight(row));
    hideFrozenColumns();
    m_frozen->show();
    updateFrozenColumn();
}

void THtmlGrid::updateFrozenColumn() {
    if (!m_frozen) return;
    m_frozen->setColumnWidth(0, columnWidth(0));
    m_frozen->updateGeometries();
    // The overlay sits inside the frame, as wide as column 0 and as tall as the header plus the
    // viewport; it does not reach the horizontal scroll bar.
    m_frozen->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + horizontalHeader()->height());
}

void THtmlGrid::hideFrozenColumns() {
    if (!m_frozen) return;
    // Columns that are added appear in the overlay too, so this is run again whenever the column
    // count changes.
    for (int col = 0; col < m_model->columnCount(); ++col)
        m_frozen->setColumnHidden(col, col != 0);
}

int THtmlGrid::ColCount() const {
    return m_model->columnCount();
}

void THtmlGrid::setColCount(int count) {
    // A count below 1 is raised to 1.
    m_model->setColumnCount(qMax(1, count));
    hideFrozenColumns();
    updateFrozenColumn();
}

int THtmlGrid::RowCount() const {
    // Adds 1 for the title row.
    return m_model->rowCount() + 1;
}

void THtmlGrid::setRowCount(int count) {
    // A count of 5 gives 4 data rows; a count of 0 or 1 gives 1 data row.
    const int dataRows = qMax(1, count - 1);
    // Objects of dropped rows are freed before the vector shrinks, so objectFreeing is emitted
    // while they still exist.
    for (int i = dataRows; i < int(m_objects.size()); ++i)
        freeObject(m_objects[i]);
    m_objects.resize(dataRows);
    m_model->setRowCount(dataRows);
}

QString THtmlGrid::Cells(int col, int row) const {
    if (col < 0 || col >= ColCount()) return {};
    // Row 0 reads the title under kTitleRole.
    if (row == 0) return m_model->headerData(col, Qt::Horizontal, kTitleRole).toString();
    if (!isDataRow(row)) return {};
    return m_model->data(m_model->index(row - 1, col)).toString();
}

void THtmlGrid::setCells(int col, int row, const QString& html) {
    // Debug builds assert, while release builds ignore an out-of-range cell below.
    Q_ASSERT(col >= 0 && col < ColCount() && row >= 0 && row < RowCount());
    if (col < 0 || col >= ColCount()) return;
    if (row == 0) {
        m_model->setHeaderData(col, Qt::Horizontal, html, kTitleRole);
        // A new title can change the header's height.
        updateGeometries();
    } else if (isDataRow(row)) {
        m_model->setData(m_model->index(row - 1, col), html);
    }
}

void THtmlGrid::clearRow(int row) {
    if (!isDataRow(row)) return;
    freeObject(m_objects[row - 1]);
    clearCells(row);
}

void THtmlGrid::clearCells(int row) {
    if (!isDataRow(row)) return;
    for (int col = 0; col < ColCount(); ++col)
        m_model->setData(m_model->index(row - 1, col), QVariant());
}

void THtmlGrid::removeRow(int row) {
    if (!isDataRow(row)) return;
    // With only one data row left, the row is cleared rather than removed, so at least one data
    // row always remains.
    if (RowCount() == 2) {
        clearRow(row);
        return;
    }
    freeObject(m_objects[row - 1]);
    // Erasing the slot keeps m_objects parallel to the model rows.
    m_objects.erase(m_objects.begin() + (row - 1));
    m_model->removeRow(row - 1);
}

TGridObject* THtmlGrid::Objects(int row) const {
    // The row keeps ownership of its object; an out-of-range row gives nullptr.
    return isDataRow(row) ? m_objects[row - 1].get() : nullptr;
}

void THtmlGrid::setObject(int row, std::unique_ptr<TGridObject> object) {
    Q_ASSERT(isDataRow(row));
    if (!isDataRow(row)) return;
    // The old object is freed, which emits objectFreeing, before the new object takes its slot.
    if (m_objects[row - 1] != object) freeObject(m_objects[row - 1]);
    m_objects[row - 1] = std::move(object);
}

std::unique_ptr<TGridObject> THtmlGrid::takeObject(int row) {
    // The slot is left empty, and no objectFreeing is emitted because the caller now owns the
    // object.
    return isDataRow(row) ? std::move(m_objects[row - 1]) : nullptr;
}

void THtmlGrid::freeObject(std::unique_ptr<TGridObject>& object) {
    if (!object) return;
    // Emitted while the object still exists, so listeners can drop any pointer to it.
    emit objectFreeing(object.get());
    object.reset();
}

int THtmlGrid::ColWidths(int col) const {
    return columnWidth(col);
}

void THtmlGrid::setColWidths(int col, int width) {
    setColumnWidth(col, width);
}

int THtmlGrid::RowHeights(int row) const {
    // The title row's height is the header's size hint, which is set by the tallest wrapped title.
    if (row == 0) return horizontalHeader()->sizeHint().height();
    return isDataRow(row) ? rowHeight(row - 1) : 0;
}

void THtmlGrid::setDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    // The overlay gets the same default, so rows added later match.
    if (m_frozen) m_frozen->verticalHeader()->setDefaultSectionSize(height);
}

// For row 0, updateGeometries recomputes the header's height from its size hint.
void THtmlGrid::autoSizeRow(int row) {
    if (row == 0)
        updateGeometries();
    else if (isDataRow(row))
        resizeRowToContents(row - 1);
}

int THtmlGrid::Row() const {
    // With no current cell, the first data row, 1, is reported.
    return currentIndex().isValid() ? currentIndex().row() + 1 : 1;
}

void THtmlGrid::setRow(int row) {
    // The row is made current at column 0; a row out of range is ignored.
    if (isDataRow(row)) setCurrentIndex(m_model->index(row - 1, 0));
}

void THtmlGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The overlay's height follows the viewport.
    updateFrozenColumn();
}

QModelIndex THtmlGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // Keep the cell the cursor moves to from hiding under the fixed column.
    if (m_frozen && cursorAction == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < columnWidth(0)) {
        // For example, with a scroll value of 200, a cell 30 pixels in and a 64-pixel column 0,
        // the value becomes 166 and the cell moves right of the overlay.
        const int shift = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - columnWidth(0);
        horizontalScrollBar()->setValue(shift);
    }
    return current;
}

void THtmlGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // With the overlay present, column 0 is always in view, so requests to scroll to it are
    // skipped and only other columns scroll.
    if (!m_frozen || index.column() > 0) QTableView::scrollTo(index, hint);
}

void THtmlGrid::updateGeometries() {
    QTableView::updateGeometries();
    // The overlay's geometry is refreshed after every layout change of the grid.
    updateFrozenColumn();
}

} // namespace dudodu
