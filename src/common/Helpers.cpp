#include "common/Helpers.h"

#include "base/Errors.h"
#include "db/DataSet.h"

#include <QComboBox>

namespace dudodu {

namespace {

constexpr int kCodeRole = Qt::UserRole;

// Closes the dataset however the scope is left.
struct CloseOnExit {
    TDataSet& dataset;
    ~CloseOnExit() { dataset.close(); }
};

} // namespace

void RefillCombo(QComboBox* combo, const std::function<void()>& fill) {
    // Whatever fill does, even when it fails, the combo ends with no item chosen: Qt selects the
    // first item added to an empty combo, which would show a choice the user never made.
    struct NoSelectionOnExit {
        QComboBox* combo;
        ~NoSelectionOnExit() { combo->setCurrentIndex(-1); }
    } noSelection{combo};
    FreeComboObjects(combo);
    combo->clear();
    fill();
}

QList<CodedItem> ReadCodedItems(TQueryDataSet& dataset, const QString& sql) {
    CloseOnExit closer{dataset};
    try {
        dataset.openSQL(sql);
    } catch (const std::exception& error) {
        throw TAppError(QStringLiteral("無法將資料載入到 TCombobox: ") + ErrorText(error));
    }
    QList<CodedItem> items;
    for (; !dataset.eof(); dataset.next())
        items.append({TrimText(dataset.field(0).asString()), TrimText(dataset.field(1).asString())});
    return items;
}

void FillCodedCombo(QComboBox* combo, const QList<CodedItem>& items) {
    RefillCombo(combo, [&] {
        for (const CodedItem& item : items)
            AddCodedItem(combo, item.text, item.code);
    });
}

bool LoadComboFromSQL(QComboBox* combo, TQueryDataSet& dataset, const QString& sql) {
    // Emptied first, so that a failed query leaves the combo empty.
    RefillCombo(combo, [&] {
        for (const CodedItem& item : ReadCodedItems(dataset, sql))
            AddCodedItem(combo, item.text, item.code);
    });
    return true;
}

void FreeComboObjects(QComboBox* combo) {
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, QVariant(), kCodeRole);
}

QString ComboItemCode(const QComboBox* combo, int index) {
    if (index < 0 || index >= combo->count()) return {};
    return combo->itemData(index, kCodeRole).toStringList().value(0);
}

void AddCodedItem(QComboBox* combo, const QString& text, const QString& code) {
    combo->addItem(text, QStringList{code});
}

} // namespace dudodu
