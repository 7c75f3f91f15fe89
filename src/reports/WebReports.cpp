/*
 * Builds the report site's addresses from a site base, a department key and the year and semester
 * exactly as typed, and also builds the file name suggested for the grid export.
 */
#include "reports/WebReports.h"

namespace dudodu {

QString DepartmentKey(const QString& department) {
    QString key;
    // Codes are not padded, so a code shorter than four characters gives a shorter key; for
    // example, "CS" gives 6783.
    for (const QChar c : department.left(4))
        key += QString::number(c.unicode());
    return key;
}

QUrl WebReportUrl(const QString& site, TWebReport report, const QString& department, const QString& yearText,
                  const QString& semesterText) {
    QString base = site.trimmed();
    // Trailing slashes are removed so that each appended path begins with exactly one.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString query = QStringLiteral("?id=") + DepartmentKey(department) + QStringLiteral("&year=") +
                          yearText + QStringLiteral("&seme=") + semesterText;
    switch (report) {
    case TWebReport::Schedule:
        return QUrl(base + QStringLiteral("/AA/class/semesubject/semeprint.aspx") + query);
    case TWebReport::Teachers:
        return QUrl(base + QStringLiteral("/AA/class/semesubject/teacher_ax.aspx") + query);
    case TWebReport::PdfCheck:
        // PdfCheck, like any value the switch does not return for, ends at the login page.
        break;
    }
    return QUrl(base + QStringLiteral("/AA/class/semesubject/login.aspx"));
}

QString GridExportName(const QString& department, const QString& yearText, const QString& semesterText) {
    return department + QLatin1Char('_') + yearText + QLatin1Char('_') + semesterText +
           QStringLiteral(".htm");
}

} // namespace dudodu
