#include "model/OfferingSql.h"

#include "db/SqlText.h"

namespace dudodu {

QString OfferingTeachersSql(qint64 subjectGroup) {
    return QStringLiteral("select a.TCHER_NO, a.TCHER_NAME as t1_name, b.TCHER_CNAME as t2_name from "
                          "VELM_DBASE..SEMETEACHER a left join VELM_DBASE..DN_tcher_mnger b on "
                          "(a.tcher_no=b.tcher_no) where a.SUBJECT_GROUP=") +
           SqlNumber(subjectGroup) + QStringLiteral(" order by seq");
}

QString OfferingRoomsSql(qint64 subjectGroup) {
    return QStringLiteral("select room_id_no, classroom, weekday, classno, location from "
                          "VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=") +
           SqlNumber(subjectGroup) + QStringLiteral(" order by room_id_no,weekday,classno");
}

QString RulePrerequisitesSql(qint64 subjectSysno, const QString& depyrCode) {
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

} // namespace dudodu
