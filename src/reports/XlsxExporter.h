// The spreadsheet export of a result table: one worksheet named after its tab, the column titles as a
// bold header row that stays in view (frozen), numbers stored as numbers and texts as texts, columns
// as wide as their content. Written as an Excel workbook (.xlsx).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace dudodu {

// What one worksheet holds. A cell is a number when its value is an integer or a floating-point
// number, text when it is text, empty when it is NULL (invalid).
struct TSheetData {
    QString name; // the sheet's name; characters a sheet name may not hold become blanks
    QStringList titles;
    QList<QVariantList> rows; // each as long as titles
};

class TXlsxExporter {
  public:
    // Writes the workbook to path, replacing a file there only once the new one is complete. Returns
    // empty text on success, else what went wrong (no file is then left at path, and a file that was
    // there is unchanged).
    static QString Write(const QString& path, const TSheetData& sheet);
    // The name a worksheet gets for a tab caption: at most 31 characters, none of []:*?/\.
    static QString SheetName(const QString& caption);
};

} // namespace dudodu
