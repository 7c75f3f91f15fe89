// What the timetable reports read: a department's offerings of a semester that are not cancelled,
// with their class names, the teachers and class times of their groups, and the other offerings
// taught together with them (combined classes, possibly of other departments).
#pragma once

#include <QString>

namespace dudodu {

QString ReportOfferingsSql(const QString& department, int year, int semester);
QString ReportTeachersSql(const QString& department, int year, int semester);
QString ReportTimesSql(const QString& department, int year, int semester);
QString ReportPartnersSql(const QString& department, int year, int semester);

} // namespace dudodu
