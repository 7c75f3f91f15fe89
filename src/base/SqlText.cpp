/*
 * Quotes texts and formats numbers for SQL statements.
 */
#include "base/SqlText.h"

#include <QLocale>
#include <cmath>

namespace dudodu {

QString SqlQuoteInner(const QString& text) {
    QString quoted = text;
    return quoted.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString SqlQuote(const QString& text) {
    return QLatin1Char('\'') + SqlQuoteInner(text) + QLatin1Char('\'');
}

QString SqlNumber(double value) {
    if (!std::isfinite(value)) return QStringLiteral("NULL");
    // -0.0 compares equal to 0 and so also becomes "0"; other values print in full, e.g. 1e20 as
    // 100000000000000000000.
    if (value == 0) return QStringLiteral("0"); // no "-0"
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString SqlNumber(qint64 value) {
    return QString::number(value);
}

} // namespace dudodu
