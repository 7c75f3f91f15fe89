/*
 * Turns report HTML into files. ReportPage wraps a body in one styled page, and the two writers
 * save that page either as UTF-8 HTML or as a PDF laid out by QTextDocument. Both writers open a
 * QSaveFile before doing any work and commit only at the end through Commit, so a failure at any
 * step leaves the target as it was. The PDF is printed into a memory buffer so that PdfPageCount
 * can count its pages from the same bytes that are then written.
 */
#include "reports/ReportFiles.h"

#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

namespace dudodu {

namespace {

// Fonts with the traditional characters first; the PDF embeds the subset it uses.
const QString kFontFamilies = QStringLiteral(
    "'Noto Sans CJK TC', 'Noto Sans TC', 'Microsoft JhengHei', 'PingFang TC', 'AR PL UMing TW', sans-serif");

// A short write also counts as a failure. commit replaces the target only after every byte is in
// place, and a QSaveFile that is never committed is discarded.
QString Commit(QSaveFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("無法寫入檔案 %1: %2").arg(file.fileName(), file.errorString());
    return {};
}

} // namespace

QString ReportPage(const QString& title, const QString& body) {
    // The title is escaped both for the title tag and for the heading. body is inserted exactly as
    // given, so callers escape their own text.
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
           title.toHtmlEscaped() +
           QStringLiteral("</title>\n<style>\n"
                          "@page { size: A4 landscape; margin: 10mm; }\n"
                          "body { font-family: ") +
           kFontFamilies +
           QStringLiteral("; font-size: 9pt; }\n"
                          "h1 { font-size: 14pt; margin: 0 0 4pt 0; }\n"
                          "h2 { font-size: 12pt; margin: 8pt 0 4pt 0; }\n"
                          "table { border-collapse: collapse; width: 100%; }\n"
                          "th { background-color: #e4e8ee; }\n"
                          "th, td { border: 1px solid #777; padding: 2px; vertical-align: top; }\n"
                          ".mark { color: #a0301c; font-weight: bold; }\n"
                          ".note { color: #555; font-size: 7.5pt; }\n"
                          ".newpage { page-break-before: always; }\n"
                          "</style></head>\n<body>\n<h1>") +
           title.toHtmlEscaped() + QStringLiteral("</h1>\n") + body + QStringLiteral("</body></html>\n");
}

QString WriteReportHtml(const QString& path, const QString& page) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("無法寫入檔案 %1: %2").arg(path, file.errorString());
    return Commit(file, page.toUtf8());
}

QString WriteReportPdf(const QString& path, const QString& page, int* pages) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("無法寫入檔案 %1: %2").arg(path, file.errorString());
    // Printed into memory first so that the page count is known before the file is committed.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and document live only inside this block, so both have been destroyed before
        // buffer.data() is read.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("dudodu"));
        QTextDocument document;
        QFont font;
        // These are the same families, in the same order, as kFontFamilies, set as the document's
        // default font at the body's 9 pt.
        font.setFamilies({QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Noto Sans TC"),
                          QStringLiteral("Microsoft JhengHei"), QStringLiteral("PingFang TC")});
        font.setPointSizeF(9);
        document.setDefaultFont(font);
        document.setHtml(page);
        document.print(&writer);
    }
    const QByteArray bytes = buffer.data();
    if (pages) *pages = PdfPageCount(bytes);
    return Commit(file, bytes);
}

int PdfPageCount(const QByteArray& pdf) {
    // Counts "/Type /Page" entries; the lookahead skips "/Type /Pages", so a file with two page
    // objects and one Pages node counts 2. Latin-1 decoding maps each byte to exactly one
    // character, so binary streams cannot break the scan.
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return int(QString::fromLatin1(pdf).count(pageObject));
}

} // namespace dudodu
