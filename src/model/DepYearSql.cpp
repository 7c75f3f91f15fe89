/*
 * Builds the SQL for the editor's department-year lists. Most of these queries join tbZT_DEPYEAR
 * to itself, with a as the year's parent unit and b as its children. They return year, location,
 * codes and display names, with dep_name2, depyr_code2, d_type2 and s1_class2 fixed to null. Year
 * texts are appended unquoted, and department codes go through SqlQuote.
 */
#include "model/DepYearSql.h"

#include "base/SqlText.h"

#include <QStringList>

namespace dudodu {

// dep_name1 is the child's dep_name when DEP_ABBREV is empty or one of a few listed degree labels.
// Two listed abbreviations get fixed replacements, and the rest keep their abbreviation. The
// parent's name is swapped for the SUB_CLASS name when it equals one listed label. Rows are
// limited to d_type B, M, P and G and ordered by parent name.
QString BelongListSql(const QString& yearText) {
    return QStringLiteral(
               "select a.year,case a.dep_name when '博士班' then c.name else a.dep_name end dep_name, "
               "a.location, b.dep_code ,b.s1_class,   case b.DEP_ABBREV     when '' then  b.dep_name      "
               "when '學士班' then  b.dep_name       when '碩士班' then  b.dep_name        when '博士班' "
               "then  "
               "b.dep_name       when '碩專班' then  b.dep_name     else case b.DEP_ABBREV when "
               "'學士班統計組' "
               "then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' then '臺灣區域研究組' when "
               "'臺灣系碩士班亞太組(教學,全英)' then b.dep_name else b.DEP_ABBREV end  end as dep_name1 "
               ",null "
               "as dep_name2, b.depyr_code as depyr_code1, null as depyr_code2 ,b.d_type as d_type1, null as "
               "d_type2, b.s1_class as s1_class1, null as s1_class2 from ACADEMIC..tbZT_DEPYEAR a join "
               "ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent)  INNER JOIN VELM_DBASE..SUB_CLASS AS C ON "
               "C.CLASS_ID=B.DEP_CODE where a.year=") +
           yearText + QStringLiteral(" and b.d_type in ('B','M','P','G')") +
           QStringLiteral(" order by a.dep_name");
}

// Unlike BelongListSql, this filters on the parent's dep_code and leaves out type G. dep_name1
// shortens three abbreviation patterns with nested replace, then appends a marker chosen by D_TYPE
// B, M or P. There is no ORDER BY, so the server decides the row order.
QString ClassTypeListSql(const QString& yearText, const QString& department) {
    return QStringLiteral(
               "select a.year, a.location, b.dep_code, b.s1_class      ,case b.DEP_ABBREV        when "
               "'' then b.dep_name else "
               "replace(replace(replace(b.DEP_ABBREV,'碩士班一般組','一般組'),'博士班一般組','一般組'),"
               "'博士班國際組','國際組')      end     +case b.D_TYPE when 'B' then '(學)'when 'M' then "
               "'(碩)'when 'P' then '(博)'end as dep_name1    ,null as dep_name2, b.depyr_code as "
               "depyr_code1, null as depyr_code2 ,b.d_type as d_type1, null as d_type2, b.s1_class as "
               "s1_class1, null as s1_class2 from ACADEMIC..tbZT_DEPYEAR a join ACADEMIC..tbZT_DEPYEAR b "
               "on (a.depyr_id=b.parent) where a.year=") +
           yearText + QStringLiteral(" and a.dep_code=") + SqlQuote(department) +
           QStringLiteral(" and b.d_type in ('B','M','P')");
}

// The units of the code are read straight from a, with no parent join. The columns differ from the
// other lists: there is a single dep_name and d_type, and no null second columns.
QString TeacherEduClassTypeListSql(const QString& yearText, const QString& department) {
    return QStringLiteral("select a.year, a.location, a.dep_code, a.s1_class ,a.depyr_code, case "
                          "a.DEP_ABBREV when '' then a.dep_name else a.DEP_ABBREV end as dep_name, "
                          "a.d_type from ACADEMIC..tbZT_DEPYEAR a where a.year=") +
           yearText + QStringLiteral(" and a.dep_code=") + SqlQuote(department);
}

// The joins, filter and order match BelongListSql. Only dep_name1 differs: here only an empty
// abbreviation falls back to dep_name before the nested replacements.
QString CrsDepyrListSql(const QString& yearText) {
    return QStringLiteral(
               "select a.year,case a.dep_name when '博士班' then c.name else a.dep_name end dep_name, "
               "a.location, b.dep_code ,b.s1_class, case b.DEP_ABBREV when '' then b.dep_name else case "
               "b.DEP_ABBREV when '學士班統計組' then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' "
               "then "
               "'臺灣區域研究組'  when '臺灣系碩士班亞太組(教學,全英)' then b.dep_name else b.DEP_ABBREV end "
               " "
               "end as dep_name1 ,null as dep_name2, b.depyr_code as depyr_code1, null as depyr_code2 "
               ",b.d_type as d_type1, null as d_type2, b.s1_class as s1_class1, null as s1_class2 from "
               "ACADEMIC..tbZT_DEPYEAR a join ACADEMIC..tbZT_DEPYEAR b on (a.depyr_id=b.parent)  INNER JOIN "
               "VELM_DBASE..SUB_CLASS AS C ON C.CLASS_ID=B.DEP_CODE where a.year=") +
           yearText + QStringLiteral(" and b.d_type in ('B','M','P','G')") +
           QStringLiteral(" order by a.dep_name");
}

// The subquery takes each subject's greatest year among the department prefixes traced from
// department. The outer query keeps offerings whose subject id plus year match one of those pairs,
// and shows year, name, MUST and credit as one text. For example, year "105" gives BETWEEN '102'
// AND '105'. With firstSemester true, offerings of 105 itself are left out as well.
QString TermListSql(const QString& year, const QString& department, bool firstSemester) {
    QStringList lines;
    lines
        << QStringLiteral(
               "    SELECT "
               "RSUBJ_SERNO,LTRIM(CONVERT(VARCHAR(3),YEAR))+S_NAME+MUST+'學分數'+convert(varchar(3),"
               "CREDIT) AS S_NAME FROM VELM_DBASE..SEMESUBJECT WHERE SUBJECT_ID+CONVERT(VARCHAR(3),YEAR) in "
               "(     SELECT          SUBJECT_ID+LTRIM(CONVERT(VARCHAR(3),MAX(YEAR)))   FROM                 "
               "    VELM_DBASE..SEMESUBJECT where             DEPARTMENT in                          (SELECT "
               "DISTINCT                                   substring([depyr_codeb],1,4)                     "
               "           FROM      [ACADEMIC].[dbo].[tbZT_depyr_year_trace]                            "
               "where SUBSTRING(depyr_codea,1,4) in (") +
               SqlQuote(department) + QStringLiteral("))  ") +
               QStringLiteral("    AND            Term_id='1'") + QStringLiteral("  AND") +
               QStringLiteral(" status<>'1'") + QStringLiteral("and YEAR BETWEEN ") +
               SqlQuote(QString::number(year.toInt() - 3)) + QStringLiteral("AND") + SqlQuote(year);
    // This condition belongs to the subquery's WHERE, so it has to come before the group-by line
    // that closes the subquery.
    if (firstSemester) lines << QStringLiteral(" and YEAR <>") + SqlQuote(year);
    lines << QStringLiteral(" group by   SUBJECT_ID) ORDER BY YEAR DESC,S_NAME");
    return lines.join(QLatin1Char('\n'));
}

} // namespace dudodu
