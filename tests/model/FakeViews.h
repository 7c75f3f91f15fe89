// Stand-ins for the window parts a record and its lists show themselves in: a list box, the coded
// combo boxes and the grid, with just enough behaviour to tell what the model did to them.
#pragma once

#include "model/OfferingView.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <array>

namespace dudodu::test {

class TFakeListBox : public TLinesView {
  public:
    void ShowLines(const QStringList& lines) override { m_lines = lines; }
    void addItem(const QString& line) { m_lines.append(line); }
    int count() const { return int(m_lines.size()); }
    const QStringList& lines() const { return m_lines; }

  private:
    QStringList m_lines;
};

inline QStringList ListBoxLines(const TFakeListBox& box) {
    return box.lines();
}

// A combo box whose items carry codes; -1 is no selection.
struct TFakeCombo {
    QList<QPair<QString, QString>> items; // text, code
    int current = -1;
    void addItem(const QString& text, const QString& code) { items.append({text, code}); }
    int count() const { return int(items.size()); }
    int currentIndex() const { return current; }
    void setCurrentIndex(int index) { current = index >= 0 && index < count() ? index : -1; }
};

// A grid of rows × 24 cells (row 0 the titles) and the four coded combos, each of which may be absent.
class TFakeOfferingView : public TOfferingView {
  public:
    explicit TFakeOfferingView(bool withCombos = true) { m_present.fill(withCombos); }

    TFakeCombo& combo(TCodedCombo which) { return m_combos[size_t(which)]; }
    void setRowCount(int rows) { m_rows = rows; }
    QString Cells(int col, int row) const { return m_cells.value({col, row}); }
    void setCells(int col, int row, const QString& text) { m_cells[{col, row}] = text; }

    int GridRowCount() const override { return m_rows; }
    QString Cell(int col, int row) const override { return Cells(col, row); }
    void SetCell(int col, int row, const QString& text) override { setCells(col, row, text); }
    bool HasCombo(TCodedCombo which) const override { return m_present[size_t(which)]; }
    QString SelectComboCode(TCodedCombo which, const QString& code) override {
        TFakeCombo& box = combo(which);
        box.current = -1;
        for (int i = 0; i < box.count() && box.current < 0; ++i)
            if (box.items.at(i).second == code) box.current = i;
        return box.current < 0 ? QString() : box.items.at(box.current).first;
    }
    std::optional<QString> ComboCodeText(TCodedCombo which, const QString& code) const override {
        for (const auto& [text, itemCode] : m_combos[size_t(which)].items)
            if (itemCode == code) return text;
        return std::nullopt;
    }

  private:
    int m_rows = 2;
    QHash<QPair<int, int>, QString> m_cells;
    std::array<TFakeCombo, 4> m_combos;
    std::array<bool, 4> m_present{};
};

} // namespace dudodu::test
