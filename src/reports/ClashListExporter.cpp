/*
 * Builds the clash list text, encodes it as Big5, and writes it through QSaveFile. Bytes makes the
 * text and the encoding; Write adds the file step and returns an error text, or empty on success.
 */
#include "reports/ClashListExporter.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace dudodu {

QByteArray TClashListExporter::Bytes(const QStringList& titles, const QList<QStringList>& rows,
                                     QString* error) {
    QString text;
    for (const QString& title : titles)
        text += title + QLatin1Char('\t');
    text += QLatin1Char('\r');
    for (const QStringList& row : rows) {
        for (const QString& value : row)
            text += value + QLatin1Char('\t');
        text += QLatin1Char('\r');
    }
    // Runs over titles and values alike, turning each "<BR>" into three blanks.
    text.replace(QStringLiteral("<BR>"), QStringLiteral("   "));
    text += QStringLiteral("\r\n");
    QStringEncoder big5("Big5", QStringConverter::Flag::Stateless);
    // error is written through without a check and must not be null.
    if (!big5.isValid()) {
        *error = QStringLiteral("此系統無法寫出Big5文字。");
        return {};
    }
    const QByteArray bytes = big5.encode(text);
    // Set when some character has no Big5 form; the whole file is then refused.
    if (big5.hasError()) {
        *error = QStringLiteral("有文字無法以Big5寫出。");
        return {};
    }
    return bytes;
}

QString TClashListExporter::Write(const QString& path, const QStringList& titles,
                                  const QList<QStringList>& rows) {
    QString error;
    const QByteArray bytes = Bytes(titles, rows, &error);
    if (!error.isEmpty()) return error;
    QSaveFile file(path);
    // If the open, the full write or the commit fails, QSaveFile drops its temporary file, and a
    // file already at path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("無法寫入檔案 %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace dudodu
