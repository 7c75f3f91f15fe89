/*
 * Builds the SQL text sent when a department's course list is loaded: lookups for the salary and
 * evaluation combos, the department caption, the teacher-education units of a year, the general
 * spheres in use, and the offering query itself. Each function only returns text, and the caller
 * runs it. Department codes go through SqlQuote. Year and semester texts are spliced in unchanged.
 */
#include "model/CourseListSql.h"

#include "base/SqlText.h"

#include <QStringList>

namespace dudodu {

// The description is column 0 and the id is column 1, ordered by id. EvalGroupsSql has the same
// shape.
QString SalaryGroupsSql() {
    return QStringLiteral("select descrip, salary_id from VELM_DBASE..SEMESALARYGROUP order by salary_id");
}

QString EvalGroupsSql() {
    return QStringLiteral("select descrip, eval_id from VELM_DBASE..SEMEEVALGROUP order by eval_id");
}

QString DepartmentLookupSql(const QString& department) {
    return QStringLiteral(
               "SELECT NAME,CLASS_ID,COLLEGE,short_name FROM VELM_DBASE..SUB_CLASS WHERE CLASS_ID=") +
           SqlQuote(department);
}

// The depyear table is joined to itself. The rows returned are the children of the year's unit
// coded TC__, matched by b.parent = a.depyr_id.
QString TeacherEduUnitsSql(const QString& yearText) {
    return QStringLiteral("select b.dep_code from ACADEMIC..tbZT_DEPYEAR a join  ACADEMIC..tbZT_DEPYEAR b on "
                          "(a.depyr_id=b.parent) where a.dep_code='TC__' and a.year=") +
           yearText;
}

QString GeneralSpheresSql() {
    return QStringLiteral("select * from velm_dbase..rule_general_sphere where sphere_flag='T'");
}

QString CourseListSql(const QString& department, const QString& yearText, const QString& semesterText,
                      bool curriculumOffice) {
    // The select list, the department condition and the year-and-semester condition make up the
    // first three lines of the text.
    QStringList lines{
        QStringLiteral("SELECT RSUBJ_SERNO,SUBJECT_GROUP, DEPYR_CODE, "
                       "SUBJECT_ID,MUST,DEPARTMENT,YEAR,SEMESTER,SUBJ_MODE,LIMIT,"
                       "S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,WORK_PLACE,NOTE,EP_FIELD,"
                       "SEME_ENG,isnull(program_id,-1) as program_id, isnull(SUBJECT_SYSNO,-1) as "
                       "SUBJECT_SYSNO,PRE_DEPYRCODE,IsEval,status, IsExpand, "
                       "isnull(FromYear,0) as FromYear, isnull(FromDEP,'') as FromDEP, isnull(salarygroup, "
                       "0) as salarygroup, "
                       "isnull(evalgroup, 0) as "
                       "evalgroup,CRS_DEPYR_CODE,Term_id,TERM,SUBJECT_ID_SEC,rule_rel,SUBJ_KIND  FROM "
                       "VELM_DBASE..SEMESUBJECT"),
        QStringLiteral("where DEPARTMENT=") + SqlQuote(department),
        QStringLiteral(" and YEAR=") + yearText + QStringLiteral(" and SEMESTER=") + semesterText};
    // This line comes after the year condition and before ORDER BY, so it stays inside the WHERE
    // clause. For the office it is left out, and rows with status 1 come back too.
    if (!curriculumOffice) lines << QStringLiteral("and status<>") + SqlNumber(1);
    // Rows sort by the first character of WORK_PLACE descending, then by the rest of WORK_PLACE
    // ascending, then by subject id.
    lines << QStringLiteral("ORDER BY SUBSTRING(WORK_PLACE,1,1) DESC,SUBSTRING(WORK_PLACE,2,100),subject_id");
    return lines.join(QLatin1Char('\n'));
}

} // namespace dudodu
