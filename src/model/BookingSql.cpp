/*
 * Builds the statements the booking checks send: other offerings in the room at a slot, the room's
 * capacity, a teacher's offerings at a slot, the semester's rental start and the rentals of a
 * slot. Every number goes in through SqlNumber. Multi-part statements are joined with newlines.
 * The year and semester filter of the rental calendar comes from YearSemeCondition.
 */
#include "model/BookingSql.h"

#include "base/SqlText.h"

#include <QStringList>

namespace dudodu {

namespace {

// Unqualified columns, used here only against RMR_YEARSEME.
QString YearSemeCondition(int year, int semester) {
    return QStringLiteral("YEAR=") + SqlNumber(year) + QStringLiteral(" and SEME=") + SqlNumber(semester);
}

} // namespace

// The subject_group condition leaves out the offering being saved, and status 1 offerings are not
// counted.
QString RoomSharingSql(qint64 subjectGroup, int year, int semester, qint64 roomIdNo, int weekday,
                       int period) {
    return QStringLiteral("select b.DEPARTMENT, b.SUBJECT_ID, b.S_NAME from VELM_DBASE..SEMECLASSROOM a join "
                          "VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_GROUP=b.SUBJECT_GROUP) where b.year=") +
           SqlNumber(year) + QStringLiteral(" and b.semester=") + SqlNumber(semester) +
           QStringLiteral(" and b.status<>1") + QStringLiteral(" and a.subject_group<>") +
           SqlNumber(subjectGroup) + QStringLiteral(" and a.room_id_no=") + SqlNumber(roomIdNo) +
           QStringLiteral(" and a.weekday=") + SqlNumber(weekday) + QStringLiteral(" and a.classno=") +
           SqlNumber(period);
}

QString RoomCapacitySql(qint64 roomIdNo) {
    return QStringLiteral("select people_num from GADEP..RMR_Room_master  where room_id_no=") +
           SqlNumber(roomIdNo);
}

// Period comes before weekday here, the reverse of RoomSharingSql and RentalConflictsSql. Only
// offerings in a room other than roomIdNo are returned, so two slots in the same room never show
// as a clash.
QString TeacherTimesSql(int year, int semester, qint64 teacher, int period, int weekday, qint64 roomIdNo,
                        qint64 excludedSerial) {
    QStringList sql{QStringLiteral("select"),
                    QStringLiteral(" A.SUBJECT_ID,"),
                    QStringLiteral(" A.S_NAME,"),
                    QStringLiteral(" C.SUBJECT_GROUP,"),
                    QStringLiteral(" C.classno, "),
                    QStringLiteral(" C.weekday,"),
                    QStringLiteral(" C.room_id_no,"),
                    QStringLiteral(" B.TCHER_NO,"),
                    QStringLiteral(" CAST(B.TCHER_NO AS VARCHAR)"),
                    QStringLiteral(" +CAST(C.weekday AS VARCHAR)"),
                    QStringLiteral(" +CAST(C.classno AS VARCHAR)"),
                    QStringLiteral(" from      "),
                    QStringLiteral("  VELM_DBase..SEMESUBJECT   as A INNER JOIN   "),
                    QStringLiteral("  VELM_DBASE..SEMETEACHER  AS B  ON A.SUBJECT_GROUP=B.SUBJECT_GROUP   "
                                   "INNER JOIN   "),
                    QStringLiteral("  VELM_DBASE..SEMECLASSROOM AS C ON A.SUBJECT_GROUP=C.SUBJECT_GROUP  "),
                    QStringLiteral("  where  "),
                    QStringLiteral("      A.YEAR=") + SqlNumber(year),
                    QStringLiteral("  and A.SEMESTER=") + SqlNumber(semester),
                    QStringLiteral("  and A.status !=1"),
                    QStringLiteral("  AND B.TCHER_NO=") + SqlNumber(teacher),
                    QStringLiteral("  and classno =") + SqlNumber(period),
                    QStringLiteral("  AND weekday  =") + SqlNumber(weekday),
                    QStringLiteral("  AND room_id_no  <>") + SqlNumber(roomIdNo)};
    // 0 means no offering to leave out, such as one not yet saved.
    if (excludedSerial != 0) sql.append(QStringLiteral("  AND RSUBJ_SERNO <>") + SqlNumber(excludedSerial));
    return sql.join(QLatin1Char('\n'));
}

QString RentalSemesterStartSql(int year, int semester) {
    return QStringLiteral("SELECT       SDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  ") +
           YearSemeCondition(year, semester);
}

QString RentalConflictsSql(qint64 roomIdNo, int weekday, int period, int year, int semester,
                           bool beforeStart) {
    // The server counts Sunday as day 1, so the query's weekday of a Sunday is 0.
    const int serverWeekday = weekday == 7 ? 0 : weekday;
    const QString yearSeme = YearSemeCondition(year, semester);
    // rent_time-5 is compared to the period. For the weekday test, DatePart(weekday)-1 gives 0 for
    // Sunday and 1 for Monday, so Monday 1 matches directly. The 星期 column turns 0 back into 7.
    QStringList sql{
        QStringLiteral(
            "SELECT A.rent_no,A.room_id_no, B.rent_time-5 as room,  C.room_name, case DatePart(weekday "
            ", B.rent_date)-1  when 0 then 7  else  DatePart(weekday , B.rent_date)-1 end as 星期 "
            ",B.rent_date from GADEP..RMR_Rent_master AS A  inner join        GADEP..RMR_Rent_list AS "
            "B ON A.rent_no=B.rent_no   inner join          GADEP..RMR_Room_master as C on "
            "A.room_id_no=C.room_id_no where A.room_id_no=") +
        SqlNumber(roomIdNo) + QStringLiteral("      and B.rent_time-5=") + SqlNumber(period) +
        // A rental without a remark is still a rental: `rem <> ...` alone would pass it by.
        QStringLiteral("      and isnull(A.rem,'') <>'課表轉檔' and isnull(A.rent_status,'')<>'取消' ") +
        QStringLiteral("      and ( DatePart(weekday , B.rent_date)-1) =") + SqlNumber(serverWeekday) +
        QStringLiteral("      and B.rent_date BETWEEN ")};
    // Before the semester starts, the range begins at its SDATE; afterwards it begins at the date
    // part of the server's clock (style 111), so rentals later today still count.
    if (beforeStart) {
        sql << QStringLiteral("  (SELECT  ") << QStringLiteral("       SDATE  ")
            << QStringLiteral("  FROM [GADEP].[dbo].[RMR_YEARSEME]   ")
            << QStringLiteral("  where  ") + yearSeme + QStringLiteral(") ");
    } else {
        sql << QStringLiteral("( convert(varchar(10),getdate(),111 ) )");
    }
    // BETWEEN takes both ends, so rentals on the semester's EDATE count. Ordering by date keeps
    // the message in date order and lets oneDate compare neighbouring rows.
    sql << QStringLiteral(" AND (   SELECT       EDATE    FROM [GADEP].[dbo].[RMR_YEARSEME]   where  ") +
               yearSeme + QStringLiteral(" )   ") + QStringLiteral(" order by rent_DATE");
    return sql.join(QLatin1Char('\n'));
}

} // namespace dudodu
