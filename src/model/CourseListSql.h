// What loading a department's course list sends: the editor's combos and lists, the department
// lookup and the offering query itself. Year and semester go in as typed (digits, blanks kept):
// the caller checks them.
#pragma once

#include <QString>

namespace dudodu {

QString SalaryGroupsSql();
QString EvalGroupsSql();
// The department's name and college for the window's caption.
QString DepartmentLookupSql(const QString& department);
// The units under the teacher-education centre in a year.
QString TeacherEduUnitsSql(const QString& yearText);
// The general-education spheres in use.
QString GeneralSpheresSql();
// The offerings of a department in a semester, one grid row each; other users than the curriculum
// office do not see cancelled ones. Five lines (four for the office), joined with line breaks.
QString CourseListSql(const QString& department, const QString& yearText, const QString& semesterText,
                      bool curriculumOffice);

} // namespace dudodu
