/*
 * Writes one sheet of titles and rows to an .xlsx file through libxlsxwriter. Write checks the
 * path and has WriteWorkbook produce the workbook in a scratch file in the target's folder. It
 * then copies those bytes into the target through QSaveFile. WriteWorkbook writes the titles in
 * bold in row 0, numbers as numbers and every other value as text. It sizes each column from the
 * widest text it writes.
 */
#include "reports/XlsxExporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <algorithm>
#include <memory>

namespace dudodu {

namespace {

// Columns wider than this wrap their longest texts out of sight rather than push the sheet apart.
constexpr int kMaxColumnChars = 60;

QString Failure(const QString& path, const QString& why) {
    return QStringLiteral("無法寫入檔案 %1：%2").arg(QDir::toNativeSeparators(path), why);
}

// How many character cells a text takes in a spreadsheet column: the wide (CJK) characters two.
int DisplayWidth(const QString& text) {
    // Example: "AB科目" counts 1 + 1 + 2 + 2 = 6. Each UTF-16 unit is judged on its own, so a
    // character outside the basic plane counts as 2 narrow units.
    int width = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                          (u >= 0xFFE0 && u <= 0xFFE6);
        width += wide ? 2 : 1;
    }
    return width;
}

bool IsNumber(const QVariant& value) {
    // Only these numeric types are written as numbers; a numeric string or a bool is written as
    // text.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString CellText(const QVariant& value) {
    // Invalid and null values give empty text, and empty cells are not written at all.
    if (!value.isValid() || value.isNull()) return {};
    return value.toString();
}

struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

// Writes the workbook to file (a name of our own); empty text or the library's reason.
QString WriteWorkbook(const QString& file, const TSheetData& sheet) {
    const QByteArray fileName = QFile::encodeName(file);
    lxw_workbook* workbook = workbook_new(fileName.constData());
    // If workbook_new fails, nothing else has been allocated yet, so returning here leaks nothing.
    if (!workbook) return QStringLiteral("the workbook could not be created");
    const QByteArray name = TXlsxExporter::SheetName(sheet.name).toUtf8();
    // SheetName never returns empty, so a named sheet is always requested here.
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.isEmpty() ? nullptr : name.constData());
    lxw_format* header = workbook_add_format(workbook);
    format_set_bold(header);
    format_set_bottom(header, LXW_BORDER_THIN);

    const int columns = int(sheet.titles.size());
    QList<int> widths(columns, 0);
    for (int c = 0; c < columns; ++c) {
        const QString& title = sheet.titles.at(c);
        worksheet_write_string(worksheet, 0, lxw_col_t(c), title.toUtf8().constData(), header);
        widths[c] = DisplayWidth(title);
    }
    lxw_row_t row = 1;
    for (const QVariantList& values : sheet.rows) {
        // Values beyond the number of titles are ignored, and missing values leave their cells
        // blank.
        for (int c = 0; c < columns && c < values.size(); ++c) {
            const QVariant& value = values.at(c);
            if (IsNumber(value)) {
                worksheet_write_number(worksheet, row, lxw_col_t(c), value.toDouble(), nullptr);
                // A number's width is the length of its text form; for example, 12.5 counts 4.
                widths[c] = std::max(widths[c], int(value.toString().size()));
                continue;
            }
            const QString text = CellText(value);
            if (text.isEmpty()) continue;
            worksheet_write_string(worksheet, row, lxw_col_t(c), text.toUtf8().constData(), nullptr);
            widths[c] = std::max(widths[c], DisplayWidth(text));
        }
        ++row;
    }
    for (int c = 0; c < columns; ++c)
        worksheet_set_column(worksheet, lxw_col_t(c), lxw_col_t(c), std::min(widths[c], kMaxColumnChars) + 2,
                             nullptr);
    // Freezing below row 0 keeps the title row in view while scrolling.
    worksheet_freeze_panes(worksheet, 1, 0);
    // workbook_close both writes the file and frees the workbook, so any write failure surfaces
    // only here.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) return QString::fromUtf8(lxw_strerror(error));
    return {};
}

} // namespace

QString TXlsxExporter::SheetName(const QString& caption) {
    QString name = caption;
    for (QChar& ch : name)
        if (QStringLiteral("[]:*?/\\").contains(ch)) ch = QLatin1Char(' ');
    name = name.trimmed().left(31);
    // A sheet name may not start or end with an apostrophe either.
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    // A caption made only of apostrophes or forbidden characters falls back to Sheet1.
    return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

QString TXlsxExporter::Write(const QString& path, const TSheetData& sheet) {
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir()) return Failure(path, QStringLiteral("not a file name"));
    // The library writes to a name of its own choosing only: it gets a scratch file beside the
    // target, whose bytes then replace the target in one step.
    QTemporaryFile scratch(target.absoluteDir().filePath(QStringLiteral(".dudodu-XXXXXX.xlsx")));
    if (!scratch.open()) return Failure(path, scratch.errorString());
    // The file is closed so that the library can open the same name itself, while the
    // QTemporaryFile object still owns it and deletes it later.
    scratch.close();
    if (const QString error = WriteWorkbook(scratch.fileName(), sheet); !error.isEmpty())
        return Failure(path, error);
    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly)) return Failure(path, written.errorString());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return Failure(path, out.errorString());
    // The scratch bytes go into QSaveFile, so the target is replaced only when commit succeeds.
    if (out.write(written.readAll()) < 0 || !out.commit()) return Failure(path, out.errorString());
    return {};
}

} // namespace dudodu
