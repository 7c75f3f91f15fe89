// Reads back what a workbook holds, the way a spreadsheet program would find it: the zip entries
// through minizip, the sheet's cells from its XML, shared strings resolved.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>
#include <unzip.h>

namespace dudodu::test {

// One cell as read back: for Text, value is the resolved shared string; for Number, value is the
// raw text of the cell's v element, unparsed. Tests compare whole rows with the defaulted
// equality.
struct TReadCell {
    enum Kind { Empty, Number, Text } kind = Empty;
    QString value;
    bool operator==(const TReadCell&) const = default;
};

struct TReadSheet {
    QString problem;   // empty when the workbook was read
    QString sheetName; // of the first (only) sheet
    bool headerFrozen = false;
    QList<QList<TReadCell>> rows;   // by row, cells from column A on, gaps as Empty
    QMap<int, double> columnWidths; // by 0-based column
};

// One entry of the zip file, or an empty array when it is not there.
inline QByteArray ZipEntry(const QString& path, const char* entry) {
    // The archive is opened anew on every call, so ReadXlsx opens it once per entry it wants.
    unzFile zip = unzOpen(QFile::encodeName(path).constData());
    if (!zip) return {};
    QByteArray bytes;
    // A missing entry, or one that cannot be opened, leaves bytes empty, just as a missing file
    // does.
    if (unzLocateFile(zip, entry, 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[16384];
        int n = 0;
        // Reading stops when unzReadCurrentFile returns 0 at the end or a negative error code,
        // keeping whatever was read before.
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return bytes;
}

// "B12" -> column 1.
inline int ColumnOf(const QString& reference) {
    // Letters are read in base 26 with A as 1. For example, "AB3" gives 1*26+2 = 28, and
    // subtracting one gives column 27; a reference without letters gives -1.
    int column = 0;
    for (const QChar ch : reference) {
        if (!ch.isLetter()) break;
        column = column * 26 + (ch.unicode() - 'A' + 1);
    }
    return column - 1;
}

inline TReadSheet ReadXlsx(const QString& path) {
    TReadSheet sheet;
    const QByteArray workbook = ZipEntry(path, "xl/workbook.xml");
    const QByteArray xml = ZipEntry(path, "xl/worksheets/sheet1.xml");
    // Both entries must be present and non-empty; only the first worksheet's file is read.
    if (workbook.isEmpty() || xml.isEmpty()) {
        sheet.problem = QStringLiteral("not a workbook: ") + path;
        return sheet;
    }
    // Each sheet element overwrites the name, so with several sheets the last one listed is kept.
    for (QXmlStreamReader reader(workbook); !reader.atEnd();)
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("sheet"))
            sheet.sheetName = reader.attributes().value(QLatin1String("name")).toString();
    QStringList shared;
    // A missing sharedStrings.xml yields an empty array, so shared stays empty. A reference to it
    // then resolves to an empty text.
    for (QXmlStreamReader reader(ZipEntry(path, "xl/sharedStrings.xml")); !reader.atEnd();)
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("t"))
            shared << reader.readElementText();
    QXmlStreamReader reader(xml);
    QString type;
    // type and column come from the latest c element and are used by the v element inside it.
    int column = 0;
    int row = -1;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = reader.name();
        const auto attributes = reader.attributes();
        if (name == QLatin1String("pane")) {
            sheet.headerFrozen = attributes.value(QLatin1String("ySplit")) == QLatin1String("1") &&
                                 attributes.value(QLatin1String("state")) == QLatin1String("frozen");
        } else if (name == QLatin1String("col")) {
            const int min = attributes.value(QLatin1String("min")).toInt();
            const int max = attributes.value(QLatin1String("max")).toInt();
            // For example, min=2, max=3 and width=20 give 0-based columns 1 and 2 a width of 20.
            for (int c = min; c <= max; ++c)
                sheet.columnWidths[c - 1] = attributes.value(QLatin1String("width")).toDouble();
        } else if (name == QLatin1String("row")) {
            // Rows are 1-based in the file; padding with empty lists keeps skipped rows as empty
            // entries.
            row = attributes.value(QLatin1String("r")).toInt() - 1;
            while (sheet.rows.size() <= row)
                sheet.rows.append(QList<TReadCell>());
        } else if (name == QLatin1String("c")) {
            type = attributes.value(QLatin1String("t")).toString();
            column = ColumnOf(attributes.value(QLatin1String("r")).toString());
        } else if (name == QLatin1String("v") && row >= 0) {
            const QString value = reader.readElementText();
            QList<TReadCell>& cells = sheet.rows[row];
            while (cells.size() <= column)
                cells.append(TReadCell());
            // Only "s" cells are looked up in shared, by index; any other type, such as "str", is
            // recorded as Number.
            if (type == QLatin1String("s"))
                cells[column] = {TReadCell::Text, shared.value(value.toInt())};
            else
                cells[column] = {TReadCell::Number, value};
        }
    }
    return sheet;
}

} // namespace dudodu::test
