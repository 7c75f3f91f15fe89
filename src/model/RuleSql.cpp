/*
 * Builds SQL text for the curriculum-rule view and the subject code change; the caller runs it,
 * and nothing here opens a connection. Integers go in as plain digits and every text goes through
 * SqlQuote, so a year can also name a per-year table such as SUBJ_DESG_112. The three
 * programme-rule queries share ProgrammeRulesSql and differ only in columns, tables and sort key.
 * Each change batch is one transaction whose checks raise an error and roll back before its
 * commit.
 */
#include "model/RuleSql.h"

#include "base/SqlText.h"

#include <QStringList>

namespace dudodu {

namespace {

// Digits only: 112 becomes "112", so the result can end a table name as well as stand as a
// literal.
QString Year(int year) {
    return QString::number(year);
}

// The programme rules of a node share their tables and conditions; only the columns differ.
QString ProgrammeRulesSql(const QString& select, const QString& from, int year, const QString& depyrCode,
                          const QString& groupBy, const QString& orderBy) {
    // The year and department-year code narrow the programme table a, b links it to its subjects
    // in c, and grouping by exactly the selected columns folds identical rows into one.
    return select + from + QStringLiteral(" where a.rule_year=") + Year(year) +
           QStringLiteral(" and a.depyr_code=") + SqlQuote(depyrCode) +
           QStringLiteral(" and a.program_id=b.program_id") +
           QStringLiteral(" and b.subject_sysno = c.subject_sysno") + QStringLiteral(" group by ") + groupBy +
           QStringLiteral(" order by ") + orderBy;
}

// Comma-joined tables for the general-education and teacher-training queries; the joins come from
// the where conditions that ProgrammeRulesSql appends.
const QString kCommaTables = QStringLiteral(
    " from VELM_DBASE..rule_program_basic a, VELM_DBASE..rule_program_relation b, VELM_DBASE..rule_subject c");

} // namespace

// depFilter lands between the year condition and the order by, so it must be empty or begin with "
// and", as RuleTreeFilter returns it. The left outer join keeps nodes whose d_type has no row in
// the DTYPE table. Rows come out by level, then parent, then the kind's order and the node's own
// order.
QString RuleTreeSql(int year, const QString& depFilter) {
    return QStringLiteral(
               "select  d1.depyr_id as depyr_id1, d1.s1_class  , d1.dep_name+CASE "
               "isnull(d1.D_TYPE,'')WHEN 'B'THEN '(學)'WHEN 'M'THEN '(碩)'WHEN 'P'THEN "
               "'(博)'else ''END AS dep_name1 ,case when d1.dep_name= '國際組' then  "
               "dep_abbrev+d1.DEP_NAME when d1.DEP_NAME='資工組' then  "
               "dep_abbrev+d1.DEP_NAME+ case d1.D_TYPE when 'B' then '(學)'when 'M' then "
               "'(碩)'when 'P' then '(博)' end else d1.dep_name    end dep_name1,case when "
               "d1.DEP_NAME='資工組' then  d1.DEP_ABBREV  +case d1.D_TYPE when 'B'then "
               "'(學)'when 'M' then '(碩)'when 'P' then '(博)'end else case d1.DEP_NAME when "
               "'' then d1.DEP_ABBREV  when '臺灣區域研究組' then  d1.DEP_NAME when "
               "'亞太區域研究組(全英授課)' then  d1.DEP_NAME  else  case when d1.DEP_ABBREV ='' then "
               "case d1.D_TYPE+d1.DEP_NAME    when 'B一般組' then '學士班一般組'   when 'M一般組' then "
               "'碩士班一般組'   when 'P一般組' then '博士班一般組'   when 'M國際組' then '碩士班國際組'    else  "
               "d1.DEP_NAME     end  else d1.DEP_ABBREV end end end as dep_abbrev  "
               ",d1.d_type, d1.dep_level "
               ",d1.dorder,d1.parent,d.d_order,d1.depyr_code,d1.dep_code,d1.location "
               ",d1.s1_class,d1.year from academic..tbZT_DEPYEAR d1 left outer join  "
               "academic..tbZT_DEPYEAR_DTYPE d on d1.d_type=d.d_type where d1.year=") +
           Year(year) + depFilter + QStringLiteral(" order by d1.dep_level,parent,d.d_order,d1.dorder");
}

QString RuleTreeFilter(bool gcGroupDep, bool curriculumOffice, bool teacherEduDep, const QString& quotedDeps,
                       const QString& currentDep) {
    // Without the general-education flag no filter applies, whatever the other flags say.
    if (!gcGroupDep) return {};
    // A department's own account has no list of granted departments: its own is the one it may see.
    if (!curriculumOffice)
        return QStringLiteral(" and dep_code in (") +
               (quotedDeps.isEmpty() ? SqlQuote(currentDep) : quotedDeps) + QLatin1Char(')');
    // Reached only for the curriculum office: when working for a teacher-education department, it
    // sees just that department.
    if (teacherEduDep) return QStringLiteral(" and dep_code=") + SqlQuote(currentDep);
    // The curriculum office in any other case sees every department.
    return {};
}

QString OldRulesSql(int year, const QString& depyrCode) {
    // The lines are joined by newlines. The year both names the table SUBJ_DESG_<year> and filters
    // SYEAR. Only rows whose LINETYPE begins with SUBJ come back, with higher DEP_CLASS first.
    return QStringList{QStringLiteral("SELECT LINETYPE, SUBJ_CODE, CONTENT,ENG_NAME, DEP_CLASS, DEPYR_CODE, "
                                      "GC_TYPE, EP_TYPE FROM ") +
                           QStringLiteral("VELM_DBASE..SUBJ_DESG_") + Year(year),
                       QStringLiteral("WHERE (SYEAR=") + Year(year) + QLatin1Char(')'),
                       QStringLiteral("AND (depyr_code=") + SqlQuote(depyrCode) + QLatin1Char(')'),
                       QStringLiteral("AND (LINETYPE LIKE 'SUBJ%')"),
                       QStringLiteral("ORDER BY DEP_CLASS DESC,CONTENT")}
        .join(QLatin1Char('\n'));
}

QString GeneralEducationRulesSql(int year, const QString& depyrCode) {
    // The column list is also the group-by list, so a column added here is added to both.
    const QString columns =
        QStringLiteral("c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, "
                       "c.across_sphere_id, b.subject_must_sele, b.subject_sysno,b.ident");
    return ProgrammeRulesSql(QStringLiteral("select ") + columns, kCommaTables, year, depyrCode, columns,
                             QStringLiteral("c.subject_id"));
}

QString TeacherTrainingRulesSql(int year, const QString& depyrCode) {
    const QString columns =
        QStringLiteral("c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, "
                       "b.subject_must_sele, b.subject_sysno, c.subject_eptype,b.ident");
    return ProgrammeRulesSql(QStringLiteral("select ") + columns, kCommaTables, year, depyrCode, columns,
                             QStringLiteral("c.subject_id"));
}

QString ProgramRulesSql(int year, const QString& depyrCode) {
    // Same grouping rule as the other two: these columns are also the group-by list.
    const QString columns = QStringLiteral(
        "c.subject_id, c.subject_name, c.subject_engname, c.subject_credit, b.subject_level, c.across_sphere_id, "
        "b.subject_must_sele, b.subject_sysno,b.ident,c.subject_eptype");
    // Unlike the other two, this query joins its tables explicitly and orders by the bare
    // subject_id.
    return ProgrammeRulesSql(
        QStringLiteral("select ") + columns,
        QStringLiteral(
            " from VELM_DBASE..rule_program_basic a join VELM_DBASE..rule_program_relation b on "
            "a.depyr_code=b.depyr_code join VELM_DBASE..rule_subject c on b.subject_sysno=c.subject_sysno"),
        year, depyrCode, columns, QStringLiteral("subject_id"));
}

QString RuleParentKindSql(int year, const QString& depyrCode) {
    // Finds the parent through a self-join of PARENT on DEPYR_ID; a node with no parent row gives
    // no rows.
    return QStringLiteral(
               "  select b.D_TYPE   from ACADEMIC..tbZT_DEPYEAR as a inner join ACADEMIC..tbZT_DEPYEAR "
               "as b on a.PARENT=b.DEPYR_ID where a.YEAR=") +
           Year(year) + QStringLiteral(" and a.DEPYR_CODE=") + SqlQuote(depyrCode);
}

QString SubjectSuiSql(const QString& subjectId) {
    return QStringLiteral("SELECT S,U,I from velm_dbase..seme_sui_basic where subject_id=") +
           SqlQuote(subjectId);
}

QString OldRuleCodesSql(int year, const QString& subjectId) {
    // Example: subject "ABCD1234X" gives like 'ABCD1234%'; a code shorter than 8 characters is
    // used whole.
    return QStringLiteral("select SUBJ_CODE as SUBJ_CODE from VELM_DBASE..SUBJ_DESG_") + Year(year) +
           QStringLiteral(" where SUBJ_CODE like ") + SqlQuote(subjectId.left(8) + QLatin1Char('%'));
}

QString DepartmentOfDepyrSql(const QString& depyrCode) {
    return QStringLiteral("select DEP_CODE from ACADEMIC..tbZT_DEPYEAR where depyr_code=") +
           SqlQuote(depyrCode);
}

QString CodeReuseSql(const QString& newCode) {
    // Grouping by year, semester and code makes each earlier offering of the 8-character stem one
    // row with its count.
    return QStringLiteral("SELECT        COUNT(*),YEAR,SEMESTER,subject_id+S_NAME as S_NAME  FROM "
                          "VELM_DBASE..SEMESUBJECT WHERE substring(SUBJECT_ID,1,8)=") +
           SqlQuote(newCode.left(8)) + QStringLiteral("group by  YEAR,SEMESTER,S_NAME,subject_id ");
}

// The offering's codes change by serial first. If no row has that serial, the batch raises an
// error naming the new code and rolls back before anything else runs.
QString OldRuleCodeChangeBatch(const TCodeChange& c) {
    QStringList lines{QStringLiteral("begin transaction"),
                      QStringLiteral("UPDATE VELM_DBASE..SEMESUBJECT SET SUBJECT_ID=") + SqlQuote(c.newCode) +
                          QStringLiteral(",SUBJECT_ID_SEC=") + SqlQuote(c.newCodeSec) +
                          QStringLiteral(" WHERE RSUBJ_SERNO=") + SqlNumber(c.serial),
                      QStringLiteral("if @@rowcount=0"),
                      QStringLiteral("begin"),
                      QStringLiteral("  raiserror ('無法更改科目代碼") + SqlQuoteInner(c.newCode) +
                          QStringLiteral("', 16, 1)"),
                      QStringLiteral("  rollback transaction"),
                      QStringLiteral("  return "),
                      QStringLiteral("end")};
    // An expanded section's group text is updated, or inserted when the group has no row yet; this
    // step raises no error.
    if (c.expanded)
        lines << QStringLiteral("UPDATE VELM_DBASE..SEMESUBJECT_GROUP SET group_text=") +
                     SqlQuote(c.groupText) + QStringLiteral(" WHERE subject_group=") + SqlNumber(c.group)
              << QStringLiteral("if @@rowcount=0") << QStringLiteral("begin")
              << QStringLiteral("  insert VELM_DBASE..SEMESUBJECT_GROUP(SUBJECT_GROUP, GROUP_TEXT) values(") +
                     SqlNumber(c.group) + QLatin1Char(',') + SqlQuote(c.groupText) + QLatin1Char(')')
              << QStringLiteral("end");
    // Saving back renames the old rule row, trying the offering's department first and the login's
    // department only if the first try matched nothing. If both miss, the whole change rolls back,
    // the offering's update included.
    if (c.saveBack) {
        const QString update = QStringLiteral("UPDATE VELM_DBASE..SUBJ_DESG_") + Year(c.ruleYear) +
                               QStringLiteral(" SET SUBJ_CODE=") + SqlQuote(c.ruleNewCode);
        // The where is left open after DEP_ID= so that each try closes it with its own department.
        const QString where =
            QStringLiteral("WHERE (SUBJ_CODE=") + SqlQuote(c.ruleOldCode) + QStringLiteral(") AND (DEP_ID=");
        lines << update << where + SqlQuote(c.offeringDep) + QLatin1Char(')')
              << QStringLiteral("if @@rowcount=0") << QStringLiteral("begin") << update
              << where + SqlQuote(c.loginDep) + QLatin1Char(')') << QStringLiteral("if @@rowcount=0")
              << QStringLiteral("begin")
              << QStringLiteral("  raiserror ('科目代碼「") + SqlQuoteInner(c.ruleOldCode) +
                     QStringLiteral("」在課規") + Year(c.ruleYear) +
                     QStringLiteral("年課規中並不存在，無法回存。', 16, 1)")
              << QStringLiteral("  rollback transaction") << QStringLiteral("  return")
              << QStringLiteral("end") << QStringLiteral("end");
    }
    // The commit is reached only when no check has returned.
    lines << QStringLiteral("commit transaction");
    return lines.join(QLatin1Char('\n'));
}

// The offering update matches the old-rule batch but uses a fixed error text. The save-back works
// on the programme curriculum row named by subjectSysno.
QString ProgramRuleCodeChangeBatch(const TCodeChange& c) {
    const QString q = SqlQuote(c.ruleNewCode);
    const QString t = SqlNumber(c.subjectSysno);
    // Builds the begin…end block that raises text, rolls back and returns; indent only lines it up
    // under the enclosing branch.
    const auto refuse = [](const QString& indent, const QString& text) {
        return QStringList{indent + QStringLiteral("begin"),
                           indent + QStringLiteral("  raiserror ('") + text + QStringLiteral("', 16, 1)"),
                           indent + QStringLiteral("  rollback transaction"),
                           indent + QStringLiteral("  return"), indent + QStringLiteral("end")};
    };
    QStringList lines{QStringLiteral("begin transaction"),
                      QStringLiteral("update VELM_DBASE..SEMESUBJECT SET SUBJECT_ID=") + SqlQuote(c.newCode) +
                          QStringLiteral(",SUBJECT_ID_SEC=") + SqlQuote(c.newCodeSec),
                      QStringLiteral("where RSUBJ_SERNO=") + SqlNumber(c.serial),
                      QStringLiteral("if @@rowcount=0"),
                      QStringLiteral("begin"),
                      QStringLiteral("  raiserror ('無法更新科目代碼', 16, 1)"),
                      QStringLiteral("  rollback transaction"),
                      QStringLiteral("  return "),
                      QStringLiteral("end;")};
    if (c.saveBack) {
        const QString missing = QStringLiteral("科目代碼在學程化課規中並不存在，無法回存。");
        // The row's crossyear_flag and code are read first. A cross-year subject renames every
        // curriculum row sharing the code's first 8 characters, refused if none match, and then
        // the matching offset rows, where only an SQL error refuses. Any other subject renames
        // just the one row by subjectSysno.
        lines << QStringLiteral("declare @cross_year int, @subject_id char(10)")
              << QStringLiteral("select @cross_year=crossyear_flag, @subject_id=subject_id from "
                                "VELM_DBASE..rule_subject where subject_sysno=") +
                     t
              << QStringLiteral("if @cross_year = 1") << QStringLiteral("begin")
              << QStringLiteral("   update VELM_DBASE..rule_subject set subject_id=") + q
              << QStringLiteral("   where substring(subject_id,1,8)=substring(@subject_id,1,8)")
              << QStringLiteral("   if @@rowcount=0") << refuse(QStringLiteral("   "), missing)
              << QStringLiteral("   update ACADEMIC..tb_Offset_SUBJECT set subject_id1=") + q
              << QStringLiteral("   where substring(subject_id1,1,8)=substring(@subject_id,1,8)")
              << QStringLiteral("   if @@error!=0")
              << refuse(QStringLiteral("   "),
                        QStringLiteral("科目代碼在 Academic..tb_Offset_SUBJECT 並不存在，無法回存。"))
              << QStringLiteral("end") << QStringLiteral("else") << QStringLiteral("begin")
              << QStringLiteral("   update VELM_DBASE..rule_subject set subject_id=") + q
              << QStringLiteral("   where subject_sysno=") + t << QStringLiteral("   if @@rowcount=0")
              << refuse(QStringLiteral("   "), missing) << QStringLiteral("end");
    }
    lines << QStringLiteral("commit transaction");
    return lines.join(QLatin1Char('\n'));
}

} // namespace dudodu
