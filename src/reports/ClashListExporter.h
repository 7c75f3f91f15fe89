// The clash list as the curriculum office's other tools read it: one line of Big5 text with the
// field titles and then every record, each value followed by a tab and each record by a carriage
// return, the joins of a multi-offering value turned into blanks, and the line ended by CR LF.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace dudodu {

class TClashListExporter {
  public:
    // The file's bytes; empty with *error set when a text cannot be written in Big5.
    static QByteArray Bytes(const QStringList& titles, const QList<QStringList>& rows, QString* error);
    // Writes the bytes to path as a whole (nothing is left half-written); an error text or empty.
    static QString Write(const QString& path, const QStringList& titles, const QList<QStringList>& rows);
};

} // namespace dudodu
