#include "model/OfferingBatches.h"

#include "base/SqlText.h"
#include "model/ClassRoomList.h"

#include <QDate>
#include <QPair>

namespace dudodu {

namespace {

// The six lines that follow a statement of a transactional batch; message goes after "[" + key.
QStringList ErrorBlock(const QString& key, const QString& message) {
    return {QStringLiteral("if @@error<>0"),
            QStringLiteral("begin"),
            QStringLiteral("   raiserror ('[") + SqlQuoteInner(key) + message,
            QStringLiteral("   rollback"),
            QStringLiteral("   return"),
            QStringLiteral("end")};
}

// The same block around a complete raiserror line.
QStringList RaiseBlock(const QString& raise) {
    return {QStringLiteral("if @@error<>0"), QStringLiteral("begin"),     raise,
            QStringLiteral("   rollback"),   QStringLiteral("   return"), QStringLiteral("end")};
}

const QString kRoomColumns = QStringLiteral(
    "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(");

QString RoomInsert(const TOfferingWrite& o, const TRoomWrite& r, const TSlotWrite& slot) {
    return kRoomColumns + SqlNumber(o.FSubjectGroup) + QLatin1Char(',') + SqlNumber(r.FRoomIdNo) +
           QLatin1Char(',') + SqlQuote(r.FRoomName) + QLatin1Char(',') + SqlNumber(slot.FWeekday) +
           QLatin1Char(',') + SqlNumber(slot.FPeriod) + QLatin1Char(',') + SqlNumber(r.FLocation) +
           QLatin1Char(')');
}

// The one row of a special schedule: no room, weekday -item, period -1.
QString SpecialRoomInsert(const TOfferingWrite& o) {
    return kRoomColumns + SqlNumber(o.FSubjectGroup) + QStringLiteral(", -1") + QStringLiteral(", ") +
           SqlQuote(QStringLiteral("其他")) + QLatin1Char(',') + SqlNumber(-o.FSpecialSchedule) +
           QStringLiteral(", -1") + QStringLiteral(", 3") + QLatin1Char(')');
}

// The rental master row's head; the insert and the update spell its column list with other blanks.
const QString kRentMasterColumns =
    QStringLiteral(",[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   "
                   ",[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   "
                   ",[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]");
const QString kInsertRentMaster =
    QStringLiteral("  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]    ") + kRentMasterColumns +
    QStringLiteral("    ,[sysrem]   ,SUBJECT_GROUP  ,rent_status)   VALUES   (");
const QString kUpdateRentMaster =
    QStringLiteral("  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]   ") + kRentMasterColumns +
    QStringLiteral("     ,[sysrem]    ,SUBJECT_GROUP   ,rent_status)   VALUES   (");

// Master and day rows of the rentals of one room, taking one rent number per run from *nextRentNo
// on; masterPrefix differs in blanks between the insert and the update.
QStringList RentalLines(const TOfferingWrite& o, const TRoomWrite& r, int* nextRentNo,
                        const QString& masterPrefix) {
    QStringList lines;
    const QList<TRentRun> runs = RentRuns(r);
    for (int k = 0; k < runs.size(); ++k) {
        const TRentRun& run = runs.at(k);
        const QString no = o.FRentNos.value((*nextRentNo)++);
        // The rental calendar counts Sunday as day 1.
        const int week = run.FWeekday <= 6 ? run.FWeekday + 1 : 1;
        const QString ym = o.FYearText + o.FSemesterText;
        lines << masterPrefix + SqlQuote(no) + QStringLiteral("  ,") + SqlQuote(QStringLiteral("課務組")) +
                     QStringLiteral("  ,") + SqlQuote(QStringLiteral("課表")) +
                     QStringLiteral("  , GETDATE()") + QStringLiteral("  ,") +
                     SqlQuote(QStringLiteral("2124")) + QStringLiteral("  ,") +
                     SqlQuote(QStringLiteral("課表轉檔")) + QStringLiteral("  ,") + SqlNumber(r.FRoomIdNo) +
                     QStringLiteral("  ,") + SqlNumber(week) + QStringLiteral("  ,") +
                     SqlQuote(o.FRentStart) + QStringLiteral("  ,") + SqlQuote(o.FRentEnd) +
                     QStringLiteral("  ,") + SqlNumber(run.FFirst + 5) + QStringLiteral("  ,") +
                     SqlNumber(run.FLast + 6) + QStringLiteral("  ,") + SqlQuote(QStringLiteral("qv")) +
                     QStringLiteral("  ,GETDATE()") + QStringLiteral("  ,") + SqlNumber(k + 1) +
                     QStringLiteral("  ,") + SqlQuote(ym) + QStringLiteral("  ,") +
                     SqlQuote(ym + QStringLiteral("課表")) + QStringLiteral("  ,") +
                     SqlNumber(o.FSubjectGroup) + QStringLiteral("  ,") + SqlQuote(QStringLiteral("核准")) +
                     QLatin1Char(')');
        // Every day is written in the one short form the rental check lists its conflicts in; a
        // window that cannot be read books no days (the caller refuses it before composing).
        const QString roomId = SqlNumber(r.FRoomIdNo);
        const QDate end = ReadDate(o.FRentEnd);
        for (QDate day = ReadDate(o.FRentStart); day.isValid() && end.isValid() && day <= end;
             day = day.addDays(1)) {
            if (day.dayOfWeek() % 7 != week - 1) continue;
            const QString dayText = RentDateText(day);
            for (int t = run.FFirst + kRentTimeOffset; t <= run.FLast + kRentTimeOffset; ++t) {
                if (!o.FRentalConflicts.isEmpty() && !IsRentalFree(o.FRentalConflicts, roomId, dayText, t))
                    continue;
                lines << QStringLiteral("INSERT INTO [GADEP].[dbo].[RMR_Rent_list]([room_id_no],[rent_date],"
                                        "[rent_time],[rent_no]) VALUES(") +
                             roomId + QLatin1Char(',') + SqlQuote(dayText) + QLatin1Char(',') + SqlNumber(t) +
                             QLatin1Char(',') + SqlQuote(no) + QLatin1Char(')');
            }
        }
    }
    return lines;
}

QString TeacherInsert(const TOfferingWrite& o, int i) {
    const TTeacherWrite& teacher = o.FTeachers.at(i);
    return QStringLiteral("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(") +
           SqlNumber(o.FSubjectGroup) + QLatin1Char(',') + SqlNumber(teacher.FTcherNo) + QLatin1Char(',') +
           SqlQuote(teacher.FName) + QLatin1Char(',') + SqlNumber(i + 1) + QLatin1Char(')');
}

// The featured items and sub-items; the update spells the sub-item table and two lines differently.
QStringList FeaturedLines(qint64 serial, const QStringList& featured, const QStringList& featuredSub,
                          bool update) {
    QStringList lines;
    for (const QString& item : featured)
        lines << QStringLiteral("  INSERT INTO [VELM_DBASE].[dbo].[SEMECDIO] (RSUBJ_SERNO,CDIO_NAME,CR_DATE)")
              << QStringLiteral(" VALUES(") + SqlNumber(serial) << QStringLiteral(" ,") + SqlQuote(item)
              << QStringLiteral(" ,GETDATE() ) ");
    for (const QString& sub : featuredSub)
        lines << QStringLiteral("  INSERT INTO [VELM_DBASE].[dbo].") +
                     (update ? QStringLiteral("[SEMEsubCDIO]") : QStringLiteral("[SEMESUBCDIO]")) +
                     QStringLiteral(" (RSUBJ_SERNO,CDIOSYSNO,CDIO_SUBNAME,CR_DATE,subsysno)")
              << QStringLiteral(" VALUES(") + SqlNumber(serial) << QStringLiteral(" ,9")
              << QStringLiteral(" ,") + SqlQuote(sub)
              << (update ? QStringLiteral(" ,GETDATE()") : QStringLiteral(" ,GETDATE() "))
              << QStringLiteral(" ,(select  sysno from VELM_DBASE..SEMECDIOSUBITEM  ")
              << QStringLiteral(" where cdiosubitem=") + SqlQuote(sub) + QLatin1Char(')')
              << (update ? QStringLiteral("  ) ") : QStringLiteral(" ) "));
    return lines;
}

QString FieldInsert(qint64 group, int seq, const TFieldWrite& field) {
    return QStringLiteral("insert VELM_DBASE..SEMEGC_FIELD(SUBJECT_GROUP,seq,gc_code,gc_field) values(") +
           SqlNumber(group) + QLatin1Char(',') + SqlNumber(seq) + QLatin1Char(',') + SqlQuote(field.FCode) +
           QLatin1Char(',') + SqlQuote(field.FName) + QLatin1Char(')');
}

} // namespace

QList<TRentRun> RentRuns(const TRoomWrite& room) {
    QList<TRentRun> runs;
    for (const TSlotWrite& slot : room.FSlots) {
        if (!runs.isEmpty() && runs.last().FWeekday == slot.FWeekday && slot.FPeriod == runs.last().FLast + 1)
            runs.last().FLast = slot.FPeriod;
        else
            runs.append({slot.FWeekday, slot.FPeriod, slot.FPeriod});
    }
    return runs;
}

bool BooksRentals(const TOfferingWrite& o) {
    return o.FSpecialSchedule == 0 && (o.FYearText + o.FSemesterText).toInt() > 1011;
}

QString InsertOfferingBatch(const TOfferingWrite& o) {
    const QString id = o.FSubjectId;
    QStringList b{QStringLiteral("begin transaction")};
    const QStringList values{SqlNumber(o.FRsubjSerno),
                             SqlNumber(o.FSubjectGroup),
                             SqlQuote(o.FDepyrCode),
                             SqlQuote(o.FSubjectId),
                             SqlQuote(o.FDepartment),
                             SqlQuote(o.FMust),
                             SqlNumber(o.FYear),
                             SqlNumber(o.FSemester),
                             SqlQuote(o.FSubjMode),
                             SqlNumber(o.FLimit),
                             SqlQuote(o.FSName),
                             SqlNumber(o.FCredit),
                             SqlNumber(o.FHour),
                             SqlNumber(o.FLab),
                             SqlQuote(o.FEName),
                             SqlQuote(o.FBelong),
                             SqlQuote(o.FBelongDepyrCode),
                             SqlQuote(o.FWorkPlace),
                             SqlQuote(o.FNote),
                             SqlQuote(o.FEpField),
                             SqlNumber(o.FSemeEng),
                             SqlNumber(o.FSubjectSysno),
                             SqlNumber(o.FProgramId),
                             SqlQuote(o.FPreDepyrCode),
                             SqlNumber(o.FIsEval),
                             SqlNumber(o.FStatus),
                             SqlNumber(o.FIsExpand),
                             SqlNumber(o.FFromYear),
                             SqlQuote(o.FFromDep),
                             SqlNumber(o.FSalaryGroup),
                             SqlNumber(o.FEvalGroup),
                             QStringLiteral("getdate()"),
                             SqlQuote(o.FCrUserId),
                             SqlQuote(o.FTermId),
                             SqlQuote(o.FTerm),
                             SqlQuote(o.FCrsDepyrCode),
                             SqlQuote(o.FSubjectIdSec),
                             SqlQuote(SqlNumber(o.FRuleRel)),
                             SqlQuote(o.FSubjKind),
                             SqlQuote(o.FFlagS),
                             SqlQuote(o.FFlagU),
                             SqlQuote(o.FFlagI)};
    b << QStringLiteral(
             "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,DEPYR_CODE,SUBJECT_ID,DEPARTMENT,"
             "MUST,YEAR,SEMESTER,SUBJ_MODE,LIMIT,S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,"
             "WORK_PLACE,NOTE,EP_FIELD,SEME_ENG,SUBJECT_SYSNO,PROGRAM_ID,PRE_DEPYRCODE,IsEval,status,"
             "IsExpand,fromyear,fromdep,salarygroup,evalgroup,cr_date,cr_userid,term_id,term,"
             "CRS_DEPYR_CODE,SUBJECT_ID_SEC,rule_rel,subj_kind,S,U,I) values(") +
             values.join(QLatin1Char(',')) + QLatin1Char(')');
    b << ErrorBlock(id, QStringLiteral("]無法新增課主檔。', 16, 1)"));
    for (int i = 0; i < o.FTeachers.size(); ++i)
        b << TeacherInsert(o, i) << ErrorBlock(id, QStringLiteral("] 無法新增教師資料。', 16, 1)"));
    // Prerequisites of a curriculum subject live with the rule.
    if (o.FSubjectSysno < 0) {
        for (int i = 0; i < o.FPreSubjects.size(); ++i)
            b << QStringLiteral(
                     "insert VELM_DBASE..SEMEOLD_PRESUBJ(SUBJECT_GROUP,seq,pre_subject_name) values(") +
                     SqlNumber(o.FSubjectGroup) + QLatin1Char(',') + SqlNumber(i) + QLatin1Char(',') +
                     SqlQuote(o.FPreSubjects.at(i)) + QLatin1Char(')')
              << ErrorBlock(id, QStringLiteral("] 無法新增舊課規先修科目。', 16, 1)"));
    }
    for (int i = 0; i < o.FFields.size(); ++i)
        b << FieldInsert(o.FSubjectGroup, i + 1, o.FFields.at(i))
          << ErrorBlock(SqlNumber(o.FSubjectGroup), QStringLiteral("]無法新增通識領域。', 16, 1)"));
    const QString roomMessage = QStringLiteral("]無法新增教室、上課時間資料。', 16, 1)");
    if (o.FSpecialSchedule > 0) {
        b << SpecialRoomInsert(o) << ErrorBlock(id, roomMessage);
    } else {
        for (const TRoomWrite& r : o.FRooms)
            if (!r.FRoomName.isEmpty())
                for (const TSlotWrite& slot : r.FSlots)
                    b << RoomInsert(o, r, slot) << ErrorBlock(id, roomMessage);
    }
    b << FeaturedLines(o.FRsubjSerno, o.FFeatured, o.FFeaturedSub, false);
    if (BooksRentals(o)) {
        int nextRentNo = 0;
        for (const TRoomWrite& r : o.FRooms)
            if (!r.FRoomName.isEmpty()) b << RentalLines(o, r, &nextRentNo, kInsertRentMaster);
    }
    b << QStringLiteral("commit transaction");
    return b.join(QLatin1Char('\n'));
}

QString UpdateOfferingBatch(const TOfferingWrite& o, bool roomsTouched, bool fieldsTouched) {
    const QString g = SqlNumber(o.FSubjectGroup);
    const QString s = SqlNumber(o.FRsubjSerno);
    QStringList b{QStringLiteral("begin transaction")};
    b << QStringLiteral("update VELM_DBASE..SEMESUBJECT set DEPYR_CODE=") + SqlQuote(o.FDepyrCode) +
             QStringLiteral(",MUST=") + SqlQuote(o.FMust) + QStringLiteral(",SUBJ_MODE=") +
             SqlQuote(o.FSubjMode) + QStringLiteral(",LIMIT=") + SqlNumber(o.FLimit) +
             QStringLiteral(",S_NAME=") + SqlQuote(o.FSName) + QStringLiteral(",CREDIT=") +
             SqlNumber(o.FCredit) + QStringLiteral(",HOUR=") + SqlNumber(o.FHour) + QStringLiteral(",LAB=") +
             SqlNumber(o.FLab) + QStringLiteral(",E_NAME=") + SqlQuote(o.FEName) +
             QStringLiteral(",BELONG=") + SqlQuote(o.FBelong) + QStringLiteral(",BELONG_DEPYR_CODE =") +
             SqlQuote(o.FBelongDepyrCode) + QStringLiteral(",WORK_PLACE=") + SqlQuote(o.FWorkPlace) +
             QStringLiteral(",NOTE=") + SqlQuote(o.FNote) + QStringLiteral(",EP_FIELD=") +
             SqlQuote(o.FEpField) + QStringLiteral(",SEME_ENG=") + SqlNumber(o.FSemeEng) +
             QStringLiteral(",IsEval=") + SqlNumber(o.FIsEval) + QStringLiteral(",SalaryGroup=") +
             SqlNumber(o.FSalaryGroup) + QStringLiteral(",EvalGroup=") + SqlNumber(o.FEvalGroup) +
             QStringLiteral(",md_date=getdate()") + QStringLiteral(",md_userid=") + SqlQuote(o.FMdUserId) +
             QStringLiteral(",term_id=") + SqlQuote(o.FTermId) + QStringLiteral(",term=") +
             SqlQuote(o.FTerm) + QStringLiteral(",CRS_DEPYR_CODE=") + SqlQuote(o.FCrsDepyrCode) +
             QStringLiteral(",subj_kind=") + SqlQuote(o.FSubjKind) + QStringLiteral(",S=") +
             SqlQuote(o.FFlagS) + QStringLiteral(",U=") + SqlQuote(o.FFlagU) + QStringLiteral(",I=") +
             SqlQuote(o.FFlagI) + QStringLiteral(" where RSUBJ_SERNO=") + s;
    b << ErrorBlock(s, QStringLiteral("]無法更新開課主檔。', 16, 1)"));
    if (o.FSpecialSchedule > 0 || roomsTouched) {
        b << QStringLiteral("delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=") + g
          << ErrorBlock(g, QStringLiteral("]無法刪除教室、上課時間資料。', 16, 1)"))
          << QStringLiteral(" delete GADEP..RMR_Rent_list where rent_no in(select rent_no from "
                            "GADEP..RMR_Rent_master where SUBJECT_GROUP=") +
                 g + QLatin1Char(')')
          << QStringLiteral(" delete GADEP..RMR_Rent_master where SUBJECT_GROUP=") + g;
    }
    if (o.FSpecialSchedule > 0) {
        b << SpecialRoomInsert(o)
          << ErrorBlock(o.FSubjectId, QStringLiteral("]無法新增教室、上課時間資料。', 16, 1)"));
    } else if (roomsTouched) {
        int nextRentNo = 0;
        for (const TRoomWrite& r : o.FRooms) {
            if (r.FRoomName.isEmpty()) continue;
            for (const TSlotWrite& slot : r.FSlots)
                b << RoomInsert(o, r, slot)
                  << ErrorBlock(g, QStringLiteral("]無法更新教室、上課時間資料。', 16, 1)"));
            if (BooksRentals(o)) b << RentalLines(o, r, &nextRentNo, kUpdateRentMaster);
        }
    }
    b << QStringLiteral("delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=") + g
      << ErrorBlock(g, QStringLiteral("]無法刪除教師資料。', 16, 1)"));
    for (int i = 0; i < o.FTeachers.size(); ++i)
        b << TeacherInsert(o, i) << ErrorBlock(g, QStringLiteral("]無法新增教師資料。', 16, 1)"));
    b << QStringLiteral(" delete VELM_Dbase..SEMECDIO where RSUBJ_SERNO=") + s
      << FeaturedLines(o.FRsubjSerno, o.FFeatured, {}, true);
    b << QStringLiteral(" delete VELM_Dbase..SEMESUBCDIO where RSUBJ_SERNO=") + s
      << FeaturedLines(o.FRsubjSerno, {}, o.FFeaturedSub, true);
    if (fieldsTouched) {
        b << QStringLiteral("delete VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=") + g
          << ErrorBlock(g, QStringLiteral("]無法刪除通識領域資料。', 16, 1)"));
        // The update numbers the fields from 0, the insert from 1.
        for (int i = 0; i < o.FFields.size(); ++i)
            b << FieldInsert(o.FSubjectGroup, i, o.FFields.at(i))
              << ErrorBlock(g, QStringLiteral("]無法新增通識領域資料。', 16, 1)"));
    }
    b << QStringLiteral("commit transaction");
    return b.join(QLatin1Char('\n'));
}

QString DeleteOfferingBatch(qint64 serial, qint64 subjectGroup) {
    const QString s = SqlNumber(serial);
    const QString g = SqlNumber(subjectGroup);
    const auto keyed = [&](const QString& text) {
        return RaiseBlock(QStringLiteral("   raiserror ('[") + g + text);
    };
    QStringList b{QStringLiteral("begin transaction")};
    b << QStringLiteral("delete VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=") + s
      << RaiseBlock(QStringLiteral("   raiserror ('無法新增開課記錄。', 16, 1)"));
    // Rooms, rentals, teachers and fields hang on the group: while another offering of a combined
    // class keeps the group, they are its rows too and stay.
    b << QStringLiteral(
             "if not exists (select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where SUBJECT_GROUP=") +
             g + QLatin1Char(')')
      << QStringLiteral("begin");
    b << QStringLiteral("delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=") + g
      << keyed(QStringLiteral("]無法刪除教室、上課時間資料。', 16, 1)"));
    b << QStringLiteral(" delete GADEP..RMR_Rent_LIST where rent_no in (select distinct rent_no from "
                        "GADEP..RMR_Rent_master where subject_group =") +
             g + QLatin1Char(')')
      << keyed(QStringLiteral("]無法刪除講堂明細資料。', 16, 1)"));
    b << QStringLiteral(" delete  GADEP..RMR_Rent_master where  SUBJECT_GROUP=") + g
      << keyed(QStringLiteral("]無法刪除講堂主檔資料。', 16, 1)"));
    b << QStringLiteral("delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=") + g
      << keyed(QStringLiteral("]無法刪除教師資料。', 16, 1)"));
    b << QStringLiteral("delete VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=") + g
      << keyed(QStringLiteral("]無法刪除通識領域資料。', 16, 1)"));
    b << QStringLiteral("end");
    b << QStringLiteral(" delete VELM_DBASE..SEMECDIO  where  RSUBJ_SERNO=") + s
      << keyed(QStringLiteral("]無法刪除特色課程資料。', 16, 1)"));
    for (const QString& table : {QStringLiteral("history"), QStringLiteral("current")}) {
        const QString upper = table.toUpper();
        b << QStringLiteral("if (select count(*) from velm_dbase..subjsele_") + table +
                 QStringLiteral(") > 0")
          << QStringLiteral("begin")
          << (table == QLatin1String("history")
                  ? QStringLiteral("insert into velm_dbase..filter_sele (year,section,rsele_serno,student_id,"
                                   "subject_id,rsubj_serno,sorder,filt_comment,insert_datetime)")
                  : QStringLiteral(
                        "insert into velm_dbase..filter_sele (year,section  ,rsele_serno,student_id,"
                        "subject_id,rsubj_serno,sorder,filt_comment,insert_datetime)"))
          << QStringLiteral(
                 "select year,semester,rsele_serno,student_id,subject_id,rsubj_serno,sorder,'開課刪除',"
                 "getdate()")
          << QStringLiteral("from velm_dbase..subjsele_") + table + QStringLiteral(" se where rsubj_serno=") +
                 s
          << RaiseBlock(QStringLiteral("   raiserror ('無法搬動") + upper +
                        QStringLiteral("選課記錄。', 16, 1)"))
          << QStringLiteral("delete from velm_dbase..subjsele_") + table +
                 QStringLiteral(" where rsubj_serno=") + s
          << RaiseBlock(QStringLiteral("   raiserror ('無法刪除") + upper +
                        QStringLiteral("選課記錄。', 16, 1)"))
          << QStringLiteral("end");
    }
    b << QStringLiteral("commit transaction");
    return b.join(QLatin1Char('\n'));
}

QString JoinClassBatch(qint64 serial, qint64 subjectGroup) {
    return QStringList{
        QStringLiteral("declare @subject_group int"),
        QStringLiteral("declare @rent_no varchar(15)"),
        QStringLiteral(
            "select @subject_group=subject_group from VELM_DBASE..semesubject where RSUBJ_SERNO=") +
            SqlNumber(serial),
        QStringLiteral(
            " select @rent_no=rent_no from GADEP..RMR_Rent_master where subject_group=@subject_group"),
        QStringLiteral("if exists (select subject_group from VELM_DBASE..SEMECLASSROOM where "
                       "subject_group=@subject_group)"),
        QStringLiteral("delete VELM_DBASE..SEMECLASSROOM where subject_group=@subject_group"),
        QStringLiteral("if  exists ( select subject_group from GADEP..RMR_Rent_master where "
                       "subject_group=@subject_group)"),
        QStringLiteral("delete GADEP..RMR_Rent_master where subject_group=@subject_group"),
        QStringLiteral("if  exists ( select rent_no from GADEP..RMR_Rent_list where rent_no=@rent_no)"),
        QStringLiteral("delete GADEP..RMR_Rent_list where rent_no=@rent_no"),
        QStringLiteral("update VELM_DBASE..semesubject set subject_group=") + SqlNumber(subjectGroup) +
            QStringLiteral(" where RSUBJ_SERNO=") + SqlNumber(serial)}
        .join(QLatin1Char('\n'));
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
    return QStringList{
        QStringLiteral(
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
            QStringLiteral(",rent_ym") + QStringLiteral(",sysrem") + QLatin1Char(',') + SqlNumber(member) +
            QLatin1Char(',') + QStringLiteral("'  '") + QLatin1Char(',') + QStringLiteral("'核准'") +
            QLatin1Char(',') + QStringLiteral("'  '") + QLatin1Char(',') + QStringLiteral("'  '") +
            QLatin1Char(',') + QStringLiteral("'  '") +
            QStringLiteral(" from GADEP..RMR_Rent_master where rent_no=") + SqlQuote(fromRentNo),
        QStringLiteral(
            " insert into [GADEP].[dbo].[RMR_Rent_list] (room_id_no,rent_date,rent_time,rent_no) "),
        QStringLiteral(" select room_id_no,rent_date,rent_time,") + to +
            QStringLiteral(" from   [GADEP].[dbo].[RMR_Rent_list]  where rent_no=") + SqlQuote(fromRentNo)}
        .join(QLatin1Char('\n'));
}

QString SeparateClassBatch(qint64 serial) {
    const QString r = SqlNumber(serial);
    QStringList b{QStringLiteral("declare @subject_group int"),
                  QStringLiteral(
                      "select @subject_group=subject_group from VELM_DBASE..semesubject where RSUBJ_SERNO=") +
                      r};
    const QList<QPair<QString, QString>> copies{
        {QStringLiteral("SEMETEACHER"), QStringLiteral(",seq,TCHER_NO,TCHER_NAME")},
        {QStringLiteral("SEMEOLD_PRESUBJ"), QStringLiteral(",seq, pre_subject_name")},
        {QStringLiteral("SEMEGC_FIELD"), QStringLiteral(", seq, gc_code, gc_field")},
        {QStringLiteral("SEMECLASSROOM"),
         QStringLiteral(", room_id_no, classroom, weekday, classno, location")}};
    for (const auto& [table, columns] : copies)
        b << QStringLiteral("if not exists (select subject_group from VELM_DBASE..") + table +
                 QStringLiteral(" where subject_group=") + r + QLatin1Char(')')
          << QStringLiteral("insert into VELM_DBASE..") + table + QStringLiteral(" select ") + r + columns +
                 QStringLiteral(" from VELM_DBASE..") + table +
                 QStringLiteral(" where subject_group=@subject_group");
    b << QStringLiteral("update VELM_DBASE..semesubject set subject_group=RSUBJ_SERNO where RSUBJ_SERNO=") +
             r;
    return b.join(QLatin1Char('\n'));
}

} // namespace dudodu
