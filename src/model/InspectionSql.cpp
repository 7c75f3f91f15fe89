/*
 * Builds the SQL for the semester's inspection and maintenance views. These cover the offering
 * check with its teacher and classroom filters, copying one offering into a per-semester old
 * table, and lists of cancelled, freshman, S/U/I and featured offerings. They also cover the
 * combine picker, the salary and evaluation categories, and add, update and delete statements for
 * CDIO items and sub-items. Each function only returns text. Year and semester are mostly spliced
 * in unquoted, though CancelledSql quotes them. Serials given as text pass through Digits first.
 */
#include "model/InspectionSql.h"

#include "base/SqlText.h"
#include "base/Text.h"
#include "db/DataSet.h"

#include <QStringList>

namespace dudodu {

namespace {

// Returns the trimmed text only when IsDigitsOnly accepts it, and an empty string otherwise. The
// statement therefore receives either those digits or nothing, never the typed text.
QString Digits(const QString& text) {
    const QString trimmed = text.trimmed();
    return IsDigitsOnly(trimmed) ? trimmed : QString();
}

} // namespace

// Returns one row per offering of the semester, grouped so that STRING_AGG can join its CDIO
// names. limit2 sums LIMIT over the same subject group and semester and caps it at 999. sui gives
// SUI for TTT, SU for TTF and empty otherwise. Coded columns such as status, SALARYGROUP and
// EVALGROUP are turned into display words by CASE.
QString OfferingCheckSql(const QString& year, const QString& semester, TCheckFilter filter,
                         const QString& department, bool englishOnly) {
    QStringList lines;
    lines
        << QStringLiteral(
               "select a.RSUBJ_SERNO, a.SUBJECT_ID, a.S_NAME, a.E_NAME, a.DEPARTMENT,a.DEPYR_CODE, "
               "cast(a.CREDIT as varchar(4))+'/'+cast(a.HOUR as varchar(4))+':'+cast(a.LAB as varchar(4))as "
               "CREDIT,velm_dbase.dbo.SUBJECT_TEACHER_List(a.subject_group) as "
               "teacherlist,velm_dbase.dbo.SUBJECT_TCHERNO_List(a.subject_group) as teachernolist,(SELECT "
               "COUNT(*) FROM VELM_DBASE..SEMETEACHER WHERE SUBJECT_GROUP=A.SUBJECT_GROUP) as "
               "Teachercount,velm_dbase.dbo.SUBJECT_ROOM_List(a.subject_group) as "
               "roomlist,velm_dbase.dbo.SUBJECT_ROOM_ID_List(a.subject_group) as "
               "roomidlist,velm_dbase.dbo.SUBJECT_TIME_List(a.subject_group) as timelist,a.MUST, a.WORK_PLACE, "
               "a.SUBJ_MODE, a.LIMIT, a.BELONG, a.BELONG_DEPYR_CODE,a.NOTE, case a.SEME_ENG when '1' then '是' "
               "when '2' then '否' end SEME_ENG,case a.IsEval when '1' then '是' when '2' then '否' end IsEval, "
               "case  a.Status when '1' then '停開' when'2' then '正常' when '3' then '停選' when '4' then "
               "'統一排課' when '5' then '新生選課' end as status, case a.SALARYGROUP  when '1'  then '一般正課' "
               "when '2' then '體育運動課' when '3' then '實驗實習課' when '4' then '指導論文課' when '5' then "
               "'音樂系主修課' when '6'   then '音樂系副修課'        when '7' then '音樂系實作課' when '8' then "
               "'演講討論課' when '9' then '必選修校核心課程' end as SALARYGROUP,   case  a.EVALGROUP when '0' "
               "then '尚未指定' when '1' then '一般課程' when '2' then '體育課程' when '3' then '實驗課程' when "
               "'99' then '校際選課' end as EVALGROUP , a.FROMYEAR,a.subject_group,    (select case  when "
               "sum(LIMIT)>999 then 999 else sum(LIMIT) end as limit2 from VELM_DBASE..SEMESUBJECT    where "
               "year=") +
               year + QStringLiteral(" and SEMESTER=") + semester +
               QStringLiteral(
                   " and SUBJECT_GROUP=a.SUBJECT_GROUP   group by SUBJECT_GROUP ) as limit2,  CASE s + u + i  "
                   "WHEN 'TTT' THEN 'SUI' WHEN 'TTF' THEN 'SU'  ELSE ''  END sui, STRING_AGG(c.CDIO_NAME, '/') "
                   "AS CDIO_NAME,   (            SELECT bb.CDIOITEM + ':' + STRING_AGG(CDIO_SUBNAME, '/') AS "
                   "CDIO_SUBNAME  FROM velm_dbase..SEMESUBCDIO AS aa                      INNER JOIN "
                   "velm_dbase..SEMECDIOITEM AS bb ON aa.CDIOSYSNO = bb.SYSNO  WHERE RSUBJ_SERNO = "
                   "a.RSUBJ_SERNO      GROUP BY bb.CDIOITEM      ) AS CDIO_SUBNAME  ");
    // The CDIO join ends with the WHERE keyword, so it is appended after every FROM variant and
    // the year follows it directly.
    const QString cdioJoin = QStringLiteral(
        "LEFT OUTER JOIN VELM_DBASE.[dbo].[SEMECDIO] AS c ON a.RSUBJ_SERNO = c.RSUBJ_SERNO  where a.year=");
    QString from = QStringLiteral(" from VELM_DBASE..semesubject a ");
    // Teacher and Classroom each add a left join aliased b. The filter conditions below use b, so
    // the join and its condition must be chosen for the same filter.
    if (filter == TCheckFilter::Teacher)
        from += QStringLiteral("left join VELM_DBASE..SEMETEACHER b on a.subject_group=b.subject_group ");
    else if (filter == TCheckFilter::Classroom)
        from += QStringLiteral("left join VELM_DBASE..SEMECLASSROOM b on a.subject_group=b.subject_group ");
    // The FROM clause, the optional join, the CDIO join, and the year and semester conditions all
    // go out as one line.
    lines << from + cdioJoin + year + QStringLiteral(" and a.SEMESTER=") + semester;
    // Each optional condition gets its own line, and all of them come before GROUP BY. An empty
    // department checks every department.
    if (!department.isEmpty()) lines << QStringLiteral(" and a.DEPARTMENT=") + SqlQuote(department);
    // Keeps offerings whose list function returns null, or that have a joined b row with number
    // -1.
    if (filter == TCheckFilter::Teacher)
        lines << QStringLiteral(
            " and ((velm_dbase.dbo.SUBJECT_TEACHER_List(a.subject_group) is null) or (b.TCHER_NO=-1))");
    else if (filter == TCheckFilter::Classroom)
        lines << QStringLiteral(
            " and ((velm_dbase.dbo.SUBJECT_ROOM_List(a.subject_group) is null) or (b.room_id_no=-1))");
    if (englishOnly) lines << QStringLiteral("  and a.SEME_ENG=1");
    // Every non-aggregated selected column of a must be listed here for STRING_AGG to be allowed.
    // A column added to the select list has to be added here too.
    lines << QStringLiteral(
        " group by  a.RSUBJ_SERNO,   SUBJECT_ID,    S_NAME,     E_NAME,     DEPARTMENT,    a.SUBJECT_GROUP,  HOUR,  "
        "   lab,     YEAR,     semester,   a.DEPYR_CODE,   a.CREDIT,    a.MUST,      a.WORK_PLACE,   a.SUBJ_MODE,  "
        " a.LIMIT,    a.BELONG,    a.BELONG_DEPYR_CODE,   a.NOTE,    a.SEME_ENG,    a.IsEval,   a.STATUS,    "
        "a.SALARYGROUP,   a.EVALGROUP,    a.FROMYEAR,   a.s,a.u,a.i");
    lines << QStringLiteral(" order by A.subject_id");
    return lines.join(QLatin1Char('\n'));
}

// Reads one offering under the column names that OldTableInsertSql asks for. Teacher, time, room,
// prerequisite and general-course lists are computed by server functions. Credit, hours and lab
// are folded into S_SCORE; for example, credit 3, hour 3 and lab 0 give "3/3:0".
QString OldTableOfferingSql(const QString& serial) {
    return QStringLiteral(
               "select RSUBJ_SERNO,SUBJECT_ID,DEPARTMENT, MUST,velm_dbase.dbo.SUBJECT_TEACHER_List(subject_group) "
               "as teacherlist,velm_dbase.dbo.SUBJECT_TIME_List(subject_group) as "
               "timelist,velm_dbase.dbo.SUBJECT_ROOM_List(subject_group) as "
               "roomlist,YEAR,SEMESTER,SUBJ_MODE,LIMIT,S_NAME,DEPYR_CODE, cast(CREDIT as "
               "varchar(4))+'/'+cast(HOUR as varchar(4))+':'+cast(LAB as varchar(4))as "
               "S_SCORE,E_NAME,BELONG,WORK_PLACE,NOTE,SUBMIT_ID,SAVE_ID,velm_dbase.dbo.SUBJECT_PRESUBJ_List("
               "SUBJECT_SYSNO, subject_group) as PRE_SUBJECT_ID,velm_dbase.dbo.SUBJECT_GCFIELD_List(SUBJECT_SYSNO, "
               "subject_group) as GC_CODE,velm_dbase.dbo.SUBJECT_TCHERNO_List(subject_group) as "
               "teachernolist,SEME_ENG,SUBJECT_SYSNO,velm_dbase.dbo.SUBJECT_GCFIELD_List(SUBJECT_SYSNO, "
               "subject_group) as GC_FIELD,velm_dbase.dbo.SUBJECT_PRESUBJ_List(SUBJECT_SYSNO, subject_group) as "
               "PRE_SUBJECT_CODE,IsEval from VELM_DBASE..semesubject where RSUBJ_SERNO=") +
           Digits(serial);
}

// Builds one INSERT from the current row of offering. Text fields are quoted with SqlQuote. Year,
// semester, LIMIT, SUBJECT_SYSNO and IsEval go in as read. EP_FIELD, FILT_SUBJ_MODE and FILT_LIMIT
// are set to NULL. The values list must keep the order of the column list.
QString OldTableInsertSql(const QString& year, const QString& semester, const TDataSet& offering) {
    const auto text = [&](const char* field) {
        return offering.fieldByName(QLatin1String(field)).asString();
    };
    const auto quoted = [&](const char* field) { return SqlQuote(text(field)); };
    // Code 1 or 2 becomes a display word. Any other value becomes an empty quoted string.
    const QString english = text("SEME_ENG");
    const QString englishText = english == QLatin1String("1")   ? QStringLiteral("是")
                                : english == QLatin1String("2") ? QStringLiteral("否")
                                                                : QString();
    const QStringList values{quoted("SUBJECT_ID"),
                             quoted("DEPARTMENT"),
                             quoted("MUST"),
                             quoted("teacherlist"),
                             quoted("timelist"),
                             quoted("roomlist"),
                             text("year"),
                             text("semester"),
                             quoted("SUBJ_MODE"),
                             text("LIMIT"),
                             quoted("S_NAME"),
                             quoted("S_SCORE"),
                             quoted("E_NAME"),
                             quoted("BELONG"),
                             quoted("WORK_PLACE"),
                             quoted("NOTE"),
                             quoted("SUBMIT_ID"),
                             quoted("SAVE_ID"),
                             quoted("PRE_SUBJECT_ID"),
                             quoted("GC_CODE"),
                             QStringLiteral("NULL"),
                             quoted("teachernolist"),
                             SqlQuote(englishText),
                             text("SUBJECT_SYSNO"),
                             quoted("GC_FIELD"),
                             quoted("PRE_SUBJECT_CODE"),
                             QStringLiteral("NULL"),
                             QStringLiteral("NULL"),
                             text("IsEval")};
    // Year and semester name the target table; for example, "110" and "1" give SEMESUBJ_110_1.
    return QStringLiteral("insert into SEMESUBJ_") + year + QLatin1Char('_') + semester +
           QStringLiteral(
               " (SUBJECT_ID,DEPARTMENT,MUST,TEACHER,CLASS_TIME,CLASS_ROOM,YEAR,SECTION,SUBJ_MODE,LIMIT,"
               "S_NAME,S_SCORE,E_NAME,BELONG,WORK_PLACE,NOTE,SUBMIT_ID,SAVE_ID,PRE_SUBJECT_ID,GC_CODE,"
               "EP_FIELD,TCHER_NO,SEME_ENG,subj_sys_no,GC_FIELD,PRE_SUBJECT_CODE,FILT_SUBJ_MODE,FILT_"
               "LIMIT,IsEval)values (\t") +
           values.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Lists cancelled offerings (status 1). Their college and department names come from the unit's
// parent and grandparent in the depyear tree, along with the teacher list and counts of current
// and history selections. When the grandparent's level is 1, the college column takes the parent's
// name instead. An empty department lists every department.
QString CancelledSql(const QString& year, const QString& semester, const QString& department) {
    QStringList lines;
    lines
        << QStringLiteral(
               " SELECT           SUBJECT_ID          ,S_NAME          ,CASE D.DEP_LEVEL             WHEN '1' "
               "THEN C.DEP_NAME              ELSE D.DEP_NAME              END  AS COLLAGE          ,C.DEP_NAME  "
               ",[VELM_DBASE].[dbo].[SUBJECT_TEACHER_List](A.SUBJECT_GROUP) as teacher  , (SELECT "
               "isnull(COUNT(RSUBJ_SERNO),0) FROM   VELM_DBASE..SUBJSELE_CURRENT where RSUBJ_SERNO=A.RSUBJ_SERNO "
               "  group by RSUBJ_SERNO) as aa, (SELECT isnull(COUNT(RSUBJ_SERNO),0) FROM   "
               "VELM_DBASE..SUBJSELE_HISTORY where RSUBJ_SERNO=A.RSUBJ_SERNO   group by RSUBJ_SERNO)  as bb  FROM "
               "VELM_DBASE..SEMESUBJECT AS A INNER JOIN       ACADEMIC..tbZT_DEPYEAR as B ON "
               "A.DEPYR_CODE=B.DEPYR_CODE INNER JOIN         ACADEMIC..tbZT_DEPYEAR AS C ON B.PARENT=C.DEPYR_ID "
               "INNER JOIN      ACADEMIC..tbZT_DEPYEAR AS D ON C.PARENT=D.DEPYR_ID  WHERE A.YEAR=") +
               SqlQuote(year) + QStringLiteral(" AND A.SEMESTER=") + SqlQuote(semester) +
               QStringLiteral(" AND A.status='1'");
    if (!department.isEmpty()) lines << QStringLiteral(" and   DEPARTMENT=") + SqlQuote(department);
    lines << QStringLiteral("   ORDER BY SUBJECT_ID ");
    return lines.join(QLatin1Char('\n'));
}

// The picker text is subject_id:S_NAME, with the serial in the second column, for every offering
// of the semester.
QString CombineSubjectsSql(const QString& year, const QString& semester) {
    return QStringLiteral(
               "select subject_id+':'+S_NAME, RSUBJ_SERNO from VELM_DBASE..semesubject where year=") +
           year + QStringLiteral(" and SEMESTER=") + semester + QStringLiteral(" order by subject_id");
}

// Offerings with status 5, that code shown as its label.
QString FreshmanSql(const QString& year, const QString& semester) {
    return QStringList{
        QStringLiteral(" select   a.SUBJECT_ID,a.S_NAME,a.department, case [status] when '5' then "
                       "'新生選課' end as [status]  "),
        QStringLiteral("from VELM_DBASE..SEMESUBJECT as a      "),
        QStringLiteral(" where year=") + year + QStringLiteral(" and semester =") + semester +
            QStringLiteral(" and status=5"),
        QStringLiteral("order by a.SUBJECT_ID ")}
        .join(QLatin1Char('\n'));
}

QString SuiSql(const QString& year, const QString& semester) {
    return QStringList{
        QStringLiteral(" select   a.SUBJECT_ID,a.S_NAME,a.department, S,U,I  "),
        QStringLiteral("from VELM_DBASE..SEMESUBJECT as a      "),
        QStringLiteral(" where year=") + year + QStringLiteral(" and semester =") + semester +
            QStringLiteral(" and isnull(S,'')<>'' and isnull(U,'')<>''and isnull(I,'')<>''  and "
                           "status>1  "),
        QStringLiteral("order by a.SUBJECT_ID ")}
        .join(QLatin1Char('\n'));
}

// The id comes first here, unlike SalaryGroupsSql, which puts the description first.
QString SalaryCategoriesSql() {
    return QStringLiteral("select salary_id, descrip from VELM_DBASE..SEMESALARYGROUP");
}

QString EvalCategoriesSql() {
    return QStringLiteral("select eval_id, descrip from VELM_DBASE..SEMEEVALGROUP");
}

QString CdioItemListSql() {
    return QStringLiteral("select sysno,cdioitem from velm_dbase..semecdioitem ");
}

// New items are stored with cdio_status 1.
QString AddCdioItemSql(const QString& item) {
    return QStringLiteral("insert into VELM_DBASE..semecdioitem  (cdioitem,cdio_status) values(") +
           SqlQuote(item) + QStringLiteral(",1)");
}

// The sysno goes through Digits and is then quoted. The delete statement and the sub-item
// statements below do the same.
QString UpdateCdioItemSql(const QString& item, const QString& sysno) {
    return QStringLiteral("update VELM_DBASE..semecdioitem  set cdioitem=") + SqlQuote(item) +
           QStringLiteral("where sysno=") + SqlQuote(Digits(sysno));
}

QString DeleteCdioItemSql(const QString& sysno) {
    return QStringLiteral("delete VELM_DBASE..semecdioitem where sysno=") + SqlQuote(Digits(sysno));
}

QString CdioSubItemListSql() {
    return QStringLiteral("select sysno,cdiosubitem from velm_dbase..semecdiosubitem ");
}

QString AddCdioSubItemSql(const QString& subItem) {
    // Every sub-item added here is stored with cdiosysno 9, whatever item is meant.
    return QStringLiteral("insert into VELM_DBASE..semecdiosubitem  (cdiosysno,cdiosubitem) values(9,") +
           SqlQuote(subItem) + QLatin1Char(')');
}

QString UpdateCdioSubItemSql(const QString& subItem, const QString& sysno) {
    return QStringLiteral("update VELM_DBASE..semecdiosubitem  set cdiosubitem=") + SqlQuote(subItem) +
           QStringLiteral("where sysno=") + SqlQuote(Digits(sysno));
}

QString DeleteCdioSubItemSql(const QString& sysno) {
    return QStringLiteral("delete VELM_DBASE..semecdiosubitem where sysno=") + SqlQuote(Digits(sysno));
}

// Only offerings with at least one SEMECDIO row pass the distinct join on b. Sub-items and their
// item names are joined outward and folded by STRING_AGG into item:subname pairs separated by '/'.
// depname is the parent unit's name, then the unit's name, then a degree marker. The tabs and
// trailing spaces inside the pieces do not change the query.
QString FeaturedCoursesSql(const QString& year, const QString& semester) {
    const QString tab = QStringLiteral("\t");
    return QStringList{
        QStringLiteral(" select  distinct a.rsubj_serno, a.SUBJECT_ID,a.S_NAME,a.CREDIT,  "),
        QStringLiteral("[VELM_DBASE].[dbo].[SUBJECT_CDIO_List](a.RSUBJ_SERNO) as GG  "),
        QStringLiteral(" ,velm_dbase.[dbo].[SUBJECT_TEACHER_List] (a.SUBJECT_GROUP) AS tcher_name "),
        QStringLiteral("  ,STRING_AGG(e.CDIOITEM+':'+d.cdio_subname,'/') as subname, "),
        QStringLiteral(
            " g.DEP_NAME+f.DEP_NAME+case f.D_TYPE when 'B' then '(學)' when 'M' then '(碩)' when 'P' "
            "then '(博)'  end as depname,  "),
        tab + QStringLiteral("   a.SUBJECT_GROUP       "),
        QStringLiteral(" from VELM_DBASE..SEMESUBJECT as a inner join     "),
        QStringLiteral(
            "(select distinct RSUBJ_SERNO from [VELM_DBASE].[dbo].[SEMECDIO]) as b on a.RSUBJ_SERNO "
            "=b.RSUBJ_SERNO   "),
        QStringLiteral("  left outer join VELM_DBASE..SEMESUBCDIO as d on d.RSUBJ_SERNO=a.RSUBJ_SERNO "),
        QStringLiteral(" left outer join VELM_DBASE..SEMECDIOITEM as e on  e.SYSNO=d.CDIOSYSNO "),
        tab + QStringLiteral(" inner join ACADEMIC..tbZT_DEPYEAR as f on  a.DEPYR_CODE= f.DEPYR_CODE "),
        tab + QStringLiteral(" inner join ACADEMIC..tbZT_DEPYEAR as g on  g.DEPYR_ID= f.PARENT    "),
        QStringLiteral("where a.year=") + year + QStringLiteral(" and a.semester =") + semester +
            QStringLiteral("  "),
        QStringLiteral(" GROUP BY a.SUBJECT_GROUP,    "),
        QStringLiteral("         a.rsubj_serno,  "),
        QStringLiteral("         a.SUBJECT_ID, "),
        QStringLiteral("         a.S_NAME,a.CREDIT,   "),
        tab + tab + QStringLiteral(" g.DEP_NAME,  "),
        tab + tab + QStringLiteral(" f.DEP_NAME, "),
        tab + tab + QStringLiteral(" f.D_TYPE,   "),
        tab + tab + QStringLiteral(" a.SUBJECT_GROUP "),
        QStringLiteral("order by a.SUBJECT_ID ")}
        .join(QLatin1Char('\n'));
}

} // namespace dudodu
