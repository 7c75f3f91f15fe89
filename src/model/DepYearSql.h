// The editor's department-year lists: the department an offering supports, the classes of the
// department, the units whose syllabus an offering may follow and the earlier offerings it may
// continue. Years go in as typed (digits, blanks kept): the caller checks them.
#pragma once

#include <QString>

namespace dudodu {

// Every class unit of the year with its department, for the supporting-department combo.
QString BelongListSql(const QString& yearText);
// The classes of a department in a year; the teacher-education centre's units are its own rows.
QString ClassTypeListSql(const QString& yearText, const QString& department);
QString TeacherEduClassTypeListSql(const QString& yearText, const QString& department);
// The syllabus units of a syllabus year.
QString CrsDepyrListSql(const QString& yearText);
// The latest first-term offerings of the department's lineage within the last three years (year is
// the trimmed design year); in the first semester the design year's own are left out.
QString TermListSql(const QString& year, const QString& department, bool firstSemester);

} // namespace dudodu
