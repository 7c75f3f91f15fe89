/*
 * Wraps rows of cells in a plain UTF-8 HTML table and writes it through QSaveFile. Write returns
 * an error text, or empty on success.
 */
#include "reports/HtmlGridExporter.h"

#include <QSaveFile>

namespace dudodu {

QString THtmlGridExporter::Html(const QList<QStringList>& rows) {
    QString html =
        QStringLiteral("<html>\n<head><meta charset=\"utf-8\"></head>\n<body>\n<table border=\"1\">\n");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n</body>\n</html>\n");
}

QString THtmlGridExporter::Write(const QString& path, const QList<QStringList>& rows) {
    QSaveFile file(path);
    const QByteArray bytes = Html(rows).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("無法寫入檔案 %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace dudodu
