// Small helpers every window uses: coded combo items, the word-driven message box, messages and the
// default error display. The text helpers below the widgets come with db/Text.h.
#pragma once

#include "base/Dialogs.h"
#include "base/Text.h"

#include <QList>
#include <QString>
#include <exception>
#include <functional>

class QComboBox;

namespace dudodu {

class TQueryDataSet;

// --- Coded combo items. Each item carries a QStringList whose first string is its code.

// Replaces the combo's items by the rows of sql on dataset: the first column is the text shown, the
// second the code kept with the item, both trimmed; no item is selected afterwards. Raises TAppError
// "無法將資料載入到 TCombobox: " plus the server's text when the query fails (the combo is then empty). The
// dataset is closed on the way out in every case.
bool LoadComboFromSQL(QComboBox* combo, TQueryDataSet& dataset, const QString& sql);
// One coded item: the text shown and the code kept with it.
struct CodedItem {
    QString text, code;
    bool operator==(const CodedItem&) const = default;
};
// The rows of sql on dataset as LoadComboFromSQL adds them, for a window that fills its own combo
// later. Raises as LoadComboFromSQL does; the dataset is closed on the way out in every case.
QList<CodedItem> ReadCodedItems(TQueryDataSet& dataset, const QString& sql);
// Replaces the combo's items by items (through RefillCombo: none is selected afterwards).
void FillCodedCombo(QComboBox* combo, const QList<CodedItem>& items);
// Empties the combo (freeing what its items keep), runs fill to add the new items and leaves no item
// selected, also when fill raises. Every combo filled from the database is filled through this.
void RefillCombo(QComboBox* combo, const std::function<void()>& fill);
// Releases the objects kept with the items; the items stay.
void FreeComboObjects(QComboBox* combo);
// The code kept with an item; empty when the index is out of range or the item carries none.
QString ComboItemCode(const QComboBox* combo, int index);
// Adds an item with its code.
void AddCodedItem(QComboBox* combo, const QString& text, const QString& code);

} // namespace dudodu
