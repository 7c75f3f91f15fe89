// What the editor reads when it opens an offering: its featured items and sub-items, its S/U/I marks,
// the year of its syllabus unit and the design class of its subject.
#pragma once

#include <QString>

namespace dudodu {

// Column 1 is the item's name. The serial goes in quoted, as the table is read elsewhere.
QString FeaturedItemsSql(qint64 serial);
QString FeaturedSubItemsSql(qint64 serial);
// Columns S, U, I ("T"/"F") of the offering.
QString SuiMarksSql(qint64 serial);
// The year of a syllabus unit (column YEAR).
QString SyllabusYearSql(const QString& depyrCode);
// The design class (DEP_CLASS) of a subject in an old-rule design table of year; code8 is the first
// eight characters of the subject code. Only tables of years before 102 exist.
QString OldRuleClassSql(int year, const QString& code8);
// How many curriculum-rule rows name the subject (one column).
QString RuleSubjectCountSql(qint64 subjectSysno);

} // namespace dudodu
