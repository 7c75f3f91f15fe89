/*
 * Builds the report queries, which all share one filter. That filter selects a department's
 * offerings of a year and semester whose status is not 1. The offerings query applies it directly.
 * The teacher and time queries take the matching SUBJECT_GROUPs through a subquery. The partner
 * query self-joins offerings on their group. Each result is sorted by group or serial, so a report
 * can merge rows in order.
 */
#include "model/ReportSql.h"

#include "base/SqlText.h"

namespace dudodu {

namespace {

// The condition on the department's offerings (alias a) that every report statement shares.
QString OfferingsWhere(const QString& department, int year, int semester) {
    return QStringLiteral(" where a.DEPARTMENT=") + SqlQuote(department) + QStringLiteral(" and a.YEAR=") +
           SqlNumber(year) + QStringLiteral(" and a.SEMESTER=") + SqlNumber(semester) +
           QStringLiteral(" and a.status<>") + SqlNumber(1);
}

// The groups of those offerings, for the child tables.
QString GroupsOf(const QString& department, int year, int semester) {
    // The in-subquery returns each child row once, however many of the department's offerings
    // share its group.
    return QStringLiteral(" where SUBJECT_GROUP in (select a.SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT a") +
           OfferingsWhere(department, year, semester) + QLatin1Char(')');
}

} // namespace

QString ReportOfferingsSql(const QString& department, int year, int semester) {
    // The left join keeps offerings without a tbZT_DEPYEAR row; their class_name falls back to
    // DEPYR_CODE.
    return QStringLiteral("select a.RSUBJ_SERNO, a.SUBJECT_GROUP, a.SUBJECT_ID, a.S_NAME, a.DEPYR_CODE, "
                          "isnull(d.dep_name, a.DEPYR_CODE) as class_name, a.WORK_PLACE, a.MUST, a.CREDIT, "
                          "a.HOUR, a.LAB, a.status from VELM_DBASE..SEMESUBJECT a left join "
                          "ACADEMIC..tbZT_DEPYEAR d on (a.DEPYR_CODE=d.depyr_code)") +
           OfferingsWhere(department, year, semester) +
           QStringLiteral(" order by a.DEPYR_CODE, a.SUBJECT_ID");
}

QString ReportTeachersSql(const QString& department, int year, int semester) {
    return QStringLiteral("select SUBJECT_GROUP, TCHER_NO, TCHER_NAME from VELM_DBASE..SEMETEACHER") +
           GroupsOf(department, year, semester) + QStringLiteral(" order by SUBJECT_GROUP, seq");
}

QString ReportTimesSql(const QString& department, int year, int semester) {
    return QStringLiteral("select SUBJECT_GROUP, room_id_no, classroom, weekday, classno from "
                          "VELM_DBASE..SEMECLASSROOM") +
           GroupsOf(department, year, semester) + QStringLiteral(" order by SUBJECT_GROUP, weekday, classno");
}

QString ReportPartnersSql(const QString& department, int year, int semester) {
    // Two offerings, 101 and 102, in group 50 give a row for each, naming the other. b is filtered
    // only by status, so partners of other departments appear too.
    return QStringLiteral(
               "select a.RSUBJ_SERNO, b.DEPARTMENT, b.SUBJECT_ID, isnull(d.dep_name, b.DEPYR_CODE) as "
               "class_name from VELM_DBASE..SEMESUBJECT a join VELM_DBASE..SEMESUBJECT b on "
               "(a.SUBJECT_GROUP=b.SUBJECT_GROUP and a.RSUBJ_SERNO<>b.RSUBJ_SERNO) left join "
               "ACADEMIC..tbZT_DEPYEAR d on (b.DEPYR_CODE=d.depyr_code)") +
           OfferingsWhere(department, year, semester) + QStringLiteral(" and b.status<>") + SqlNumber(1) +
           QStringLiteral(" order by a.RSUBJ_SERNO, b.DEPARTMENT, b.SUBJECT_ID");
}

} // namespace dudodu
