/*
 * Builds the SQL text for reading and changing offerings and their teacher, room, prerequisite and
 * field rows. Numbers go through SqlNumber and free text through SqlQuote. RuleSpheresSql alone
 * pastes a caller-given list in as it stands.
 */
#include "model/OfferingSql.h"

#include "base/SqlText.h"

namespace dudodu {

QString OfferingTeachersSql(qint64 subjectGroup) {
    // The left join keeps teachers without a row in DN_tcher_mnger, with t2_name null; seq gives
    // the teaching order.
    return QStringLiteral("select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from "
                          "VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on "
                          "(a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=") +
           SqlNumber(subjectGroup) + QStringLiteral(" order by seq");
}

QString OfferingRoomsSql(qint64 subjectGroup) {
    // LoadRooms groups consecutive rows by classroom text, so this order decides which room
    // becomes list 1, 2 or 3.
    return QStringLiteral("select room_id_no, classroom, weekday, classno, location from "
                          "VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=") +
           SqlNumber(subjectGroup) + QStringLiteral(" order by room_id_no,weekday,classno");
}

QString RulePrerequisitesSql(qint64 subjectSysno, const QString& depyrCode) {
    // The group by collapses view rows that repeat the same prerequisite.
    return QStringLiteral("select pre_type, pre_subject_name, pre_subject_sysno from "
                          "VELM_DBASE..vwRule_Subject_Previous where subject_sysno=") +
           SqlNumber(subjectSysno) + QStringLiteral(" and depyr_code=") + SqlQuote(depyrCode) +
           QStringLiteral(
               " group by pre_type, pre_subject_name, pre_subject_sysno order by pre_subject_sysno");
}

QString OldPrerequisitesSql(qint64 subjectGroup) {
    return QStringLiteral("select pre_subject_name from VELM_DBASE..SEMEOLD_PRESUBJ where SUBJECT_GROUP=") +
           SqlNumber(subjectGroup) + QStringLiteral(" order by seq");
}

QString RuleSpheresSql(qint64 subjectSysno, const QString& quotedCodes) {
    // quotedCodes is pasted as it stands, so it must already be a quoted list such as TGC_GROUP's
    // FQuotedCodes. The default field sorts first.
    return QStringLiteral("select b.sphere_sname, b.sphere_id from VELM_DBASE..rule_subject_sphere a, "
                          "VELM_DBASE..rule_general_sphere b where a.subject_sysno=") +
           SqlNumber(subjectSysno) + QStringLiteral(" and a.dep_id in (") + quotedCodes +
           QStringLiteral(")") + QStringLiteral(" and a.across_sphere=b.sphere_id") +
           QStringLiteral(" order by sphere_default desc");
}

QString OfferingFieldsSql(qint64 subjectGroup) {
    return QStringLiteral("select gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=") +
           SqlNumber(subjectGroup) + QStringLiteral(" order by seq");
}

QString StatusUpdateSql(int status, qint64 serial) {
    return QStringLiteral("update VELM_DBASE..SEMESUBJECT set status=") + SqlNumber(status) +
           QStringLiteral(" where RSUBJ_SERNO=") + SqlNumber(serial);
}

QString DuplicateOfferingSql(const QString& subjectId, int year, int semester) {
    // Returns one row per department name, with the count of offerings of this subject id in the
    // semester; no rows means none exists.
    return QStringLiteral("select B.NAME,count(*) from VELM_DBASE..SEMESUBJECT  AS A inner join  "
                          "VELM_DBASE..SUB_CLASS  AS B ON A.DEPARTMENT=B.CLASS_ID where SUBJECT_ID=") +
           SqlQuote(subjectId) + QStringLiteral(" and year=") + SqlNumber(year) +
           QStringLiteral(" and semester=") + SqlNumber(semester) + QStringLiteral(" group by B.NAME");
}

QString RentalWindowSql(const QString& yearText, const QString& semesterText) {
    // Year and semester are compared as quoted text, and the count is per distinct start and end
    // date.
    return QStringLiteral("SELECT [SDATE],[EDATE],count(*) FROM [GADEP].[dbo].[RMR_YEARSEME] where YEAR=") +
           SqlQuote(yearText) + QStringLiteral(" and SEME=") + SqlQuote(semesterText) +
           QStringLiteral("group by [SDATE],[EDATE]");
}

QString OfferingSerialTakenSql(qint64 candidate) {
    // A candidate counts as taken if any offering uses it as serial or as group; a count of 0
    // means it is free for both.
    return QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT where (RSUBJ_SERNO=") +
           SqlNumber(candidate) + QStringLiteral(") or (SUBJECT_GROUP=") + SqlNumber(candidate) +
           QLatin1Char(')');
}

QString OfferingWrittenValuesSql(qint64 serial) {
    // Reads back the stored names, note, place, limit and last editor of one offering by serial.
    return QStringLiteral(
               "select S_NAME, E_NAME, NOTE, WORK_PLACE, LIMIT, md_userid from VELM_DBASE..SEMESUBJECT "
               "where RSUBJ_SERNO=") +
           SqlNumber(serial);
}

QString RentNoTakenSql(qint64 candidate) {
    // rent_no is compared with the candidate's number text in quotes.
    return QStringLiteral("select count(*) from GADEP..RMR_Rent_master where (rent_no=") +
           SqlQuote(SqlNumber(candidate)) + QStringLiteral(") or (rent_no=") +
           SqlQuote(SqlNumber(candidate)) + QLatin1Char(')');
}

} // namespace dudodu
