// Where an offering record and its lists show themselves: a row of the course grid, the editor's
// coded combo boxes and its list boxes. The windows implement these; the model never sees a widget.
#pragma once

#include "model/GridObject.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace dudodu {

// A list box showing lines.
class TLinesView {
  public:
    virtual ~TLinesView() = default;
    virtual void ShowLines(const QStringList& lines) = 0;
};

// The editor's combo boxes whose items carry a code an offering record looks them up by.
enum class TCodedCombo { Term, CrsDepyr, ClassType, Belong };

class TOfferingView {
  public:
    virtual ~TOfferingView() = default;

    // Rows of the grid including the title row 0.
    virtual int GridRowCount() const = 0;
    virtual QString Cell(int col, int row) const = 0;
    virtual void SetCell(int col, int row, const QString& text) = 0;
    // Fits a row's height to its content once its cells have been rewritten.
    virtual void FitRowHeight(int /*row*/) {}

    // Whether the view has that combo at all.
    virtual bool HasCombo(TCodedCombo combo) const = 0;
    // Selects the first item carrying code, or none when no item does; returns the selected item's
    // text, empty when none is selected.
    virtual QString SelectComboCode(TCodedCombo combo, const QString& code) = 0;
    // The text of the first item carrying code, without selecting it; nothing when no item does.
    virtual std::optional<QString> ComboCodeText(TCodedCombo combo, const QString& code) const = 0;
};

} // namespace dudodu
