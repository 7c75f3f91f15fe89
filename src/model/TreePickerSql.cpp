/*
 * Builds the two department-year statements for the tree pickers. Both select the same columns
 * from tbZT_DEPYEAR, left-joined to its kind table on d_type, with the year text appended and the
 * same order; BelongTreeSql adds one condition on the joined kind.
 */
#include "model/TreePickerSql.h"

namespace dudodu {

QString BelongTreeSql(const QString& yearText) {
    // dep_name1 shows the abbreviation for a unit named "國際組". dep_abbrev takes the abbreviation
    // when the name is blank and the name for "博士班", "碩士班" and "學士班". Otherwise it takes the
    // abbreviation, or the name when the abbreviation is blank, with two abbreviations replaced by
    // fixed texts.
    return QStringLiteral("select  d1.depyr_id as depyr_id1, d1.s1_class ,case d1.dep_name when '國際組' "
                          "then DEP_ABBREV else d1.dep_name end as dep_name1  ,case   d1.DEP_NAME "
                          "    when '' then d1.DEP_ABBREV    when '博士班' then d1.DEP_NAME   "
                          "   when '碩士班' then d1.DEP_NAME     when '學士班' then d1.DEP_NAME "
                          "    else  case DEP_ABBREV when '' then d1.DEP_NAME when '學士班統計組' "
                          "then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' "
                          "then '臺灣區域研究組' else DEP_ABBREV end     end as dep_abbrev "
                          "    ,d1.d_type, d1.dep_level "
                          ",d1.dorder,d1.parent,d.d_order,d1.depyr_code,d1.dep_code,d1.location "
                          ",d1.s1_class,d1.year from academic..tbZT_DEPYEAR d1 left outer join  "
                          "academic..tbZT_DEPYEAR_DTYPE "
                          "d on d1.d_type=d.d_type where d1.year=") +
           yearText + QStringLiteral("  and d.d_type <>'G' ") +
           QStringLiteral(" order by d1.dep_level,parent,d.d_order,d1.dorder");
}

QString CrsTreeSql(const QString& yearText) {
    // Without a condition on the kind, a unit with no kind row stays in the result, with a null
    // d_order.
    return QStringLiteral("select  d1.depyr_id as depyr_id1, d1.s1_class ,case d1.dep_name when '國際組' "
                          "then DEP_ABBREV else d1.dep_name  end as dep_name1  ,case   d1.DEP_NAME "
                          "    when '' then d1.DEP_ABBREV    when '博士班' then d1.DEP_NAME   "
                          "   when '碩士班' then d1.DEP_NAME     when '學士班' then d1.DEP_NAME "
                          "     else case  DEP_ABBREV when '' then d1.DEP_NAME when '學士班統計組' "
                          "then '學士班統計科學組' when '臺灣系碩士班臺灣組(教學)' "
                          "then '臺灣區域研究組' else DEP_ABBREV end   end as dep_abbrev  "
                          ",d1.d_type, d1.dep_level "
                          ",d1.dorder,d1.parent,d.d_order,d1.depyr_code,d1.dep_code,d1.location "
                          ",d1.s1_class,d1.year from academic..tbZT_DEPYEAR d1 left outer join  "
                          "academic..tbZT_DEPYEAR_DTYPE "
                          "d on d1.d_type=d.d_type where d1.year=") +
           yearText + QStringLiteral(" order by d1.dep_level,parent,d.d_order,d1.dorder");
}

} // namespace dudodu
