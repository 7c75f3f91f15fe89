/*
 * Composes the SQL text of the combined-class tab, with numeric arguments through SqlNumber and
 * rent numbers through SqlQuote. Reads return plain statements. Joining, copying a rental and
 * separating build T-SQL batches with one line per statement. Each write runs inside one
 * transaction and is followed by a Failed block that names the offering. The clash statements find
 * room slots held by more than one classroom row, then list the offerings of each slot.
 */
#include "model/CombineSql.h"

#include "base/SqlText.h"
#include "model/OfferingBatches.h"

#include <QPair>
#include <QStringList>

namespace dudodu {

namespace {

// The group-list statement groups by every server function it shows.
const QString kGroupFunctions = QStringLiteral(
    ",velm_dbase.dbo.COMB_SUBJECT_ID(subject_group),velm_dbase.dbo.COMB_SNAME(subject_group),"
    "velm_dbase.dbo.SUBJECT_TEACHER_List(SUBJECT_GROUP),velm_dbase.dbo.SUBJECT_ROOM_List(SUBJECT_GROUP),"
    "velm_dbase.dbo.COMB_STATUS(subject_group),velm_dbase.dbo.SUBJECT_TIME_List(SUBJECT_GROUP)");

// The error block after a statement of a per-offering batch, keyed by the offering.
QStringList Failed(const QString& serial, const QString& message) {
    // The message takes the form "[serial]text" and is raised at severity 16, state 1.
    return RaiseBlock(QStringLiteral("   raiserror ('[") + serial + QLatin1Char(']') + message +
                      QStringLiteral("', 16, 1)"));
}

} // namespace

QString CombinedGroupsSql(const QString& year, const QString& semester) {
    return QStringLiteral(
               "select SUBJECT_GROUP,velm_dbase.dbo.COMB_SUBJECT_ID(subject_group) as "
               "COMB_SUBJECT_ID,velm_dbase.dbo.COMB_SNAME(subject_group) as "
               "S_NAME,velm_dbase.dbo.SUBJECT_TEACHER_List(SUBJECT_GROUP) as "
               "TEACHER_LIST,velm_dbase.dbo.SUBJECT_ROOM_List(SUBJECT_GROUP) as "
               "CLASSROOM,velm_dbase.dbo.SUBJECT_TIME_List(SUBJECT_GROUP) as "
               "CLASSTIME,velm_dbase.dbo.COMB_STATUS(subject_group) AS STATUS from VELM_DBASE..semesubject "
               "where SUBJECT_GROUP in (select subject_group from VELM_DBASE..SEMESUBJECT where year=") +
           year + QStringLiteral(" and SEMESTER=") + semester +
           QStringLiteral(" group by subject_group having count(*) > 1) group by SUBJECT_GROUP") +
           kGroupFunctions;
}

QString CombinedGroupOfferingsSql(qint64 subjectGroup) {
    return QStringLiteral("select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where SUBJECT_GROUP=") +
           SqlNumber(subjectGroup);
}

QString PickStatusSql(qint64 serial) {
    return QStringLiteral("select status from VELM_DBASE..semesubject where RSUBJ_SERNO=") +
           SqlNumber(serial);
}

QString JoinTargetGroupSql(qint64 serial) {
    return QStringLiteral("select subject_group from VELM_DBASE..semesubject where RSUBJ_SERNO=") +
           SqlNumber(serial);
}

QString JoinTargetSizeSql(qint64 subjectGroup) {
    return QStringLiteral("select count(*) from VELM_DBASE..semesubject where subject_group=") +
           SqlNumber(subjectGroup);
}

QString JoinClassBatch(qint64 serial, qint64 subjectGroup) {
    const QString r = SqlNumber(serial);
    // @subject_group is the offering's group before the join. Every delete below targets that old
    // group.
    QStringList b{QStringLiteral("declare @subject_group int"),
                  QStringLiteral(
                      "select @subject_group=subject_group from VELM_DBASE..semesubject where RSUBJ_SERNO=") +
                      r,
                  QStringLiteral("begin transaction")};
    b << QStringLiteral("delete VELM_DBASE..SEMECLASSROOM where subject_group=@subject_group")
      << Failed(r, QStringLiteral("無法刪除教室、上課時間資料。"));
    // The slot rows of every rental of the old group, before the rentals they hang on: rows left
    // behind would keep the rooms booked.
    b << QStringLiteral("delete GADEP..RMR_Rent_list where rent_no in (select rent_no from "
                        "GADEP..RMR_Rent_master where subject_group=@subject_group)")
      << Failed(r, QStringLiteral("無法刪除講堂明細資料。"));
    // This runs after the list delete, because that delete finds its rows through the rent_no
    // values still present in these master rows.
    b << QStringLiteral("delete GADEP..RMR_Rent_master where subject_group=@subject_group")
      << Failed(r, QStringLiteral("無法刪除講堂主檔資料。"));
    // After this update the offering belongs to the target group, and the old group is left
    // without classroom rows or rentals.
    b << QStringLiteral("update VELM_DBASE..semesubject set subject_group=") + SqlNumber(subjectGroup) +
             QStringLiteral(" where RSUBJ_SERNO=") + r
      << Failed(r, QStringLiteral("無法更新合班系統碼。"));
    b << QStringLiteral("commit transaction");
    return b.join(QLatin1Char('\n'));
}

QString SeparateBookingsSql(qint64 serial) {
    return QStringList{
        QStringLiteral("declare @subject_group int"),
        QStringLiteral("select @subject_group=rsubj_serno from VELM_DBASE..semesubject where RSUBJ_SERNO=") +
            SqlNumber(serial),
        QStringLiteral(
            "select rent_no,subject_group from [GADEP].[dbo].[RMR_Rent_master] where subject_group "
            "=@subject_group")}
        .join(QLatin1Char('\n'));
}

QString SeparateMembersSql(qint64 subjectGroup) {
    return QStringLiteral(" select rsubj_serno from VELM_DBase..SEMESUBJECT where SUBJECT_GROUP=") +
           SqlNumber(subjectGroup) + QStringLiteral("  and (subject_group<>RSUBJ_SERNO)");
}

QString CopyBookingBatch(qint64 toRentNo, qint64 member, const QString& fromRentNo) {
    const QString to = SqlNumber(toRentNo);
    const QString m = SqlNumber(member);
    QStringList b{QStringLiteral("begin transaction")};
    // Copies the master row under the new rent number. SUBJECT_GROUP is set to the member,
    // rent_status to '核准', and building_dep_yn, email, md_user and status_date to two spaces. All
    // other columns keep the source's values.
    b << QStringLiteral(
             " insert into GADEP..RMR_Rent_master (rent_no,rent_dept,rent_person,ask_date,con_tel,rem,"
             "room_id_no  ,rent_date_week,rent_start_date,rent_end_date,rent_start_time,rent_end_time,"
             "room_man,input_date  ,input_seq,rent_ym,sysrem,SUBJECT_GROUP,building_dep_yn,rent_status,"
             "email,md_user,status_date) select ") +
             to + QStringLiteral(",rent_dept ") + QStringLiteral(",rent_person") +
             QStringLiteral(",ask_date") + QStringLiteral(",con_tel") + QStringLiteral(",rem") +
             QStringLiteral(",room_id_no ") + QStringLiteral(",rent_date_week ") +
             QStringLiteral(",rent_start_date") + QStringLiteral(",rent_end_date") +
             QStringLiteral(",rent_start_time ") + QStringLiteral(",rent_end_time ") +
             QStringLiteral(",room_man ") + QStringLiteral(",input_date") + QStringLiteral(",input_seq") +
             QStringLiteral(",rent_ym") + QStringLiteral(",sysrem") + QLatin1Char(',') + m +
             QLatin1Char(',') + QStringLiteral("'  '") + QLatin1Char(',') + QStringLiteral("'核准'") +
             QLatin1Char(',') + QStringLiteral("'  '") + QLatin1Char(',') + QStringLiteral("'  '") +
             QLatin1Char(',') + QStringLiteral("'  '") +
             QStringLiteral(" from GADEP..RMR_Rent_master where rent_no=") + SqlQuote(fromRentNo)
      << Failed(m, QStringLiteral("無法複製講堂主檔資料。"));
    // The day rows are copied after the master row, with the same room, date and time, and point
    // at the new rent number.
    b << QStringLiteral(
             " insert into [GADEP].[dbo].[RMR_Rent_list] (room_id_no,rent_date,rent_time,rent_no) ") +
             QStringLiteral(" select room_id_no,rent_date,rent_time,") + to +
             QStringLiteral(" from   [GADEP].[dbo].[RMR_Rent_list]  where rent_no=") + SqlQuote(fromRentNo)
      << Failed(m, QStringLiteral("無法複製講堂明細資料。"));
    b << QStringLiteral("commit transaction");
    return b.join(QLatin1Char('\n'));
}

QString SeparateClassBatch(qint64 serial) {
    const QString r = SqlNumber(serial);
    QStringList b{QStringLiteral("declare @subject_group int"),
                  QStringLiteral(
                      "select @subject_group=subject_group from VELM_DBASE..semesubject where RSUBJ_SERNO=") +
                      r,
                  QStringLiteral("begin transaction")};
    struct Copy {
        QString table, columns, failed;
    };
    // Four child tables are copied. The leading comma in each column list follows the new
    // subject_group value, which is the offering's serial.
    const Copy copies[] = {{QStringLiteral("SEMETEACHER"), QStringLiteral(",seq,TCHER_NO,TCHER_NAME"),
                            QStringLiteral("無法複製教師資料。")},
                           {QStringLiteral("SEMEOLD_PRESUBJ"), QStringLiteral(",seq, pre_subject_name"),
                            QStringLiteral("無法複製先修科目資料。")},
                           {QStringLiteral("SEMEGC_FIELD"), QStringLiteral(", seq, gc_code, gc_field"),
                            QStringLiteral("無法複製通識領域資料。")},
                           {QStringLiteral("SEMECLASSROOM"),
                            QStringLiteral(", room_id_no, classroom, weekday, classno, location"),
                            QStringLiteral("無法複製教室、上課時間資料。")}};
    // A table is copied only when it has no rows under the serial yet. For a group head, the
    // serial already is the group id, so its rows exist and nothing is copied.
    for (const Copy& copy : copies)
        b << QStringLiteral("if not exists (select subject_group from VELM_DBASE..") + copy.table +
                 QStringLiteral(" where subject_group=") + r + QLatin1Char(')')
          << QStringLiteral("insert into VELM_DBASE..") + copy.table + QStringLiteral(" select ") + r +
                 copy.columns + QStringLiteral(" from VELM_DBASE..") + copy.table +
                 QStringLiteral(" where subject_group=@subject_group")
          << Failed(r, copy.failed);
    // The group id is set to the offering's own serial only after the copies. @subject_group was
    // read before any of them.
    b << QStringLiteral("update VELM_DBASE..semesubject set subject_group=RSUBJ_SERNO where RSUBJ_SERNO=") + r
      << Failed(r, QStringLiteral("無法拆班。"));
    b << QStringLiteral("commit transaction");
    return b.join(QLatin1Char('\n'));
}

QString ClashSlotsSql(const QString& year, const QString& semester) {
    return QStringLiteral(
               "select room_id_no, weekday, classno from VELM_DBASE..semeclassroom where room_id_no "
               "!= -1 and subject_group in  (select subject_group from VELM_DBASE..semesubject "
               "where year=") +
           year + QStringLiteral(" and semester=") + semester + QStringLiteral(" and status!=1)") +
           QStringLiteral(" group by room_id_no, weekday, classno having count(*)>1");
}

QString ClashOfferingsSql(const QString& year, const QString& semester, const QString& room,
                          const QString& weekday, const QString& period) {
    return QStringLiteral(
               "select a.rsubj_serno, a.subject_id, "
               "a.s_name,velm_dbase.dbo.SUBJECT_TEACHER_List(b.SUBJECT_GROUP) as "
               "TEACHER_LIST,velm_dbase.dbo.SUBJECT_ROOM_List(b.SUBJECT_GROUP) as "
               "CLASSROOM,velm_dbase.dbo.SUBJECT_TIME_List(b.SUBJECT_GROUP) as CLASSTIME,a.note,case  "
               "a.SEME_ENG when 1 then '英文授課' when 2 then '中文授課' end as SEME_ENG   from "
               "VELM_DBASE..semesubject a join VELM_DBASE..semeclassroom b on  a.subject_group=b.subject_group "
               "where a.year=") +
           year + QStringLiteral(" and a.semester=") + semester + QStringLiteral(" and b.room_id_no=") +
           room + QStringLiteral(" and b.weekday=") + weekday + QStringLiteral(" and a.STATUS <>1") +
           QStringLiteral(" and b.classno=") + period;
}

} // namespace dudodu
