// What the curriculum-rule view reads (the department-year tree of a rule year, the rules of a node,
// the grading method of a subject) and what the subject code change reads and writes. Years arrive
// as integers, so a table name built from a year can hold nothing but digits; every text is quoted.
#pragma once

#include <QString>

namespace dudodu {

// The department-year tree of a rule year. depFilter is appended before the order (RuleTreeFilter).
QString RuleTreeSql(int year, const QString& depFilter);
// The tree's department filter: a general-education department that is not the curriculum office
// sees only its editable departments (quotedDeps, already quoted and comma separated; a department's
// own account, which has none, its own department); the office
// working for a teacher-education department sees only that department; everybody else all.
QString RuleTreeFilter(bool gcGroupDep, bool curriculumOffice, bool teacherEduDep, const QString& quotedDeps,
                       const QString& currentDep);

// The subject rows of the old rule table of year for a department-year code.
QString OldRulesSql(int year, const QString& depyrCode);
// The programme rules of a general-education node (8 columns: sphere, no level).
QString GeneralEducationRulesSql(int year, const QString& depyrCode);
// The programme rules of a teacher-training node (category, no sphere).
QString TeacherTrainingRulesSql(int year, const QString& depyrCode);
// The programme rules of a class or study group (level, sphere and category).
QString ProgramRulesSql(int year, const QString& depyrCode);
// The kind (D_TYPE) of the node's parent.
QString RuleParentKindSql(int year, const QString& depyrCode);
// The S, U and I marks ("T"/"F") of a subject's grading method.
QString SubjectSuiSql(const QString& subjectId);

// --- Subject code change.
// The codes of the old rule table of year that begin with the first 8 characters of subjectId.
QString OldRuleCodesSql(int year, const QString& subjectId);
// The department (DEP_CODE) of a department-year code.
QString DepartmentOfDepyrSql(const QString& depyrCode);
// Offerings of any semester whose code begins with the first 8 characters of newCode.
QString CodeReuseSql(const QString& newCode);

struct TCodeChange {
    QString newCode;    // the offering's new code, trimmed
    QString newCodeSec; // the new syllabus subject code, trimmed
    qint64 serial = 0;  // RSUBJ_SERNO
    qint64 group = 0;   // SUBJECT_GROUP
    bool expanded = false;
    QString groupText; // written for an expanded section
    bool saveBack = false;
    QString ruleNewCode; // the code the rule row takes
    // Old rules: the rule year, the code replaced, the offering's department and the login's.
    int ruleYear = 0;
    QString ruleOldCode, offeringDep, loginDep;
    // Programme rules: the curriculum row.
    qint64 subjectSysno = -1;
};

// The change of an offering taken from an old rule, with the rule row when saved back.
QString OldRuleCodeChangeBatch(const TCodeChange& change);
// The change of an offering taken from a programme rule; saved back, the rule row (every row and
// offset row sharing its first 8 characters for a cross-year subject) takes the new code.
QString ProgramRuleCodeChangeBatch(const TCodeChange& change);

} // namespace dudodu
