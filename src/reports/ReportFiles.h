// The files a report becomes: a self-contained HTML page and a PDF printed from the same page with
// Qt's own text layout (A4 landscape, fonts embedded so that Chinese text stays selectable). Both are
// written through QSaveFile: a failed write leaves any earlier file untouched.
#pragma once

#include <QString>

namespace dudodu {

// A whole HTML page around body: the title as the heading and the style both the browser and the
// PDF layout understand.
QString ReportPage(const QString& title, const QString& body);

// Each returns empty text on success, else what went wrong.
QString WriteReportHtml(const QString& path, const QString& page);
// pages, when given, receives the number of pages written.
QString WriteReportPdf(const QString& path, const QString& page, int* pages = nullptr);

// The pages of a PDF file's bytes (its page objects).
int PdfPageCount(const QByteArray& pdf);

} // namespace dudodu
