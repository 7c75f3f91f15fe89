// The course grid written as an HTML table: one table row per grid row (the title row included), one
// cell per column, each cell's HTML text as the grid shows it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dudodu {

class THtmlGridExporter {
  public:
    // The whole file's text for rows of cells (row 0: the titles).
    static QString Html(const QList<QStringList>& rows);
    // Writes Html(rows) as UTF-8 to path, replacing a file there only once the new one is complete.
    // Returns empty text on success, else what went wrong.
    static QString Write(const QString& path, const QList<QStringList>& rows);
};

} // namespace dudodu
