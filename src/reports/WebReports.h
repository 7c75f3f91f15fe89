// The pages of the university's web report site that the main window's report buttons open, and the
// name suggested for the course grid's HTML export.
#pragma once

#include <QString>
#include <QUrl>

namespace dudodu {

enum class TWebReport {
    Schedule, // btPrintSchedule: the offering timetable
    Teachers, // btPrintTcher: the teachers' specialities
    PdfCheck, // bbwebreport: the web printing as PDF with subject checks
};

// The department code as the site's key: each of its first four characters as its character code
// in decimal, with no separators (IM__ gives 73779595).
QString DepartmentKey(const QString& department);

// site: the scheme and host (a trailing "/" is dropped). Year and semester as typed.
QUrl WebReportUrl(const QString& site, TWebReport report, const QString& department, const QString& yearText,
                  const QString& semesterText);

// department + "_" + year + "_" + semester + ".htm".
QString GridExportName(const QString& department, const QString& yearText, const QString& semesterText);

} // namespace dudodu
