/*
 * Composes the SQL Server batches that insert, update and delete one offering, each returned as a
 * single text of lines joined by line breaks and wrapped in begin transaction and commit
 * transaction. Most statements are followed by an if @@error block from ErrorBlock or RaiseBlock,
 * which raises a message, rolls back and returns. The insert writes the master row and then its
 * teacher, prerequisite, field, room, featured and rental rows; the update rewrites the master row
 * and only the child sets it is told to. The delete drops group-wide rows only when no other
 * offering still uses the group. RentRuns merges the slots that become single rentals, and one
 * rent-number counter runs across every room of a batch.
 */
#include "model/OfferingBatches.h"

#include "base/SqlText.h"
#include "model/ClassRoomList.h"

#include <QDate>
#include <QPair>

namespace dudodu {

// The caller's raise text goes in verbatim as the third line, so it must already be a complete
// raiserror statement. The rollback and return that follow undo the transaction and stop the rest
// of the batch.
QStringList RaiseBlock(const QString& raise) {
    return {QStringLiteral("if @@error<>0"), QStringLiteral("begin"),     raise,
            QStringLiteral("   rollback"),   QStringLiteral("   return"), QStringLiteral("end")};
}

namespace {

// The six lines that follow a statement of a transactional batch; message goes after "[" + key.
QStringList ErrorBlock(const QString& key, const QString& message) {
    // The key goes through SqlQuoteInner before it is spliced into the already opened literal. The
    // message must then close the bracket, the literal and the call, e.g. "]無法新增課主檔。', 16, 1)".
    return {QStringLiteral("if @@error<>0"),
            QStringLiteral("begin"),
            QStringLiteral("   raiserror ('[") + SqlQuoteInner(key) + message,
            QStringLiteral("   rollback"),
            QStringLiteral("   return"),
            QStringLiteral("end")};
}

// The column order here (group, room id, room name, weekday, classno, location) is the order both
// RoomInsert and SpecialRoomInsert append their values in.
const QString kRoomColumns = QStringLiteral(
    "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) values(");

// Writes one row per time slot, with the slot's period going into classno. A room with three slots
// therefore becomes three rows.
QString RoomInsert(const OfferingWrite& o, const RoomWrite& r, const SlotWrite& slot) {
    return kRoomColumns + SqlNumber(o.subjectGroup) + QLatin1Char(',') + SqlNumber(r.roomIdNo) +
           QLatin1Char(',') + SqlQuote(r.roomName) + QLatin1Char(',') + SqlNumber(slot.weekday) +
           QLatin1Char(',') + SqlNumber(slot.period) + QLatin1Char(',') + SqlNumber(r.location) +
           QLatin1Char(')');
}

// The one row of a special schedule: no room, weekday -item, period -1.
QString SpecialRoomInsert(const OfferingWrite& o) {
    // Fixed values are room id -1, room name 其他, classno -1 and location 3, and the weekday is the
    // negated kind. Special kind 2, for example, writes weekday -2.
    return kRoomColumns + SqlNumber(o.subjectGroup) + QStringLiteral(", -1") + QStringLiteral(", ") +
           SqlQuote(QStringLiteral("其他")) + QLatin1Char(',') + SqlNumber(-o.specialSchedule) +
           QStringLiteral(", -1") + QStringLiteral(", 3") + QLatin1Char(')');
}

// The rental master row's head; the insert and the update spell its column list with other blanks.
const QString kRentMasterColumns =
    QStringLiteral(",[rent_dept]     ,[rent_person]   ,[ask_date]   ,[con_tel]    ,[rem]    ,[room_id_no]   "
                   ",[rent_date_week]   ,[rent_start_date]   ,[rent_end_date]    ,[rent_start_time]   "
                   ",[rent_end_time]   ,[room_man]      ,[input_date]   ,[input_seq]  ,[rent_ym]");
// Both prefixes are INSERTs and differ only in blanks. The update batch uses the second one after
// it has deleted the group's old master and list rows.
const QString kInsertRentMaster =
    QStringLiteral("  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]    ") + kRentMasterColumns +
    QStringLiteral("    ,[sysrem]   ,SUBJECT_GROUP  ,rent_status)   VALUES   (");
const QString kUpdateRentMaster =
    QStringLiteral("  INSERT INTO [GADEP].[dbo].[RMR_Rent_master]    ([rent_no]   ") + kRentMasterColumns +
    QStringLiteral("     ,[sysrem]    ,SUBJECT_GROUP   ,rent_status)   VALUES   (");

// Master and day rows of the rentals of one room, taking one rent number per run from *nextRentNo
// on; masterPrefix differs in blanks between the insert and the update.
QStringList RentalLines(const OfferingWrite& o, const RoomWrite& r, int* nextRentNo,
                        const QString& masterPrefix) {
    // Makes one master row per run. For each day of the rental window that falls on that run's
    // weekday, it then makes one list row per period.
    QStringList lines;
    const QList<RentRun> runs = RentRuns(r);
    for (int k = 0; k < runs.size(); ++k) {
        const RentRun& run = runs.at(k);
        // The counter is shared by the caller across rooms, so rent numbers keep advancing from
        // room to room in booking order. QList::value yields a default value rather than failing
        // when the index passes the end.
        const QString no = o.rentNos.value((*nextRentNo)++);
        // The rental calendar counts Sunday as day 1.
        const int week = run.weekday <= 6 ? run.weekday + 1 : 1;
        // With year text 112 and semester text 1, ym is "1121". It fills rent_ym, and with 課表
        // appended it fills sysrem.
        const QString ym = o.yearText + o.semesterText;
        // The values follow kRentMasterColumns and then sysrem, subject group and status. The
        // start and end times are the run's first period plus 5 and last period plus 6, so periods
        // 3 to 4 give 8 and 10. input_seq is k+1, which restarts at 1 for each room even though
        // the rent number does not.
        lines << masterPrefix + SqlQuote(no) + QStringLiteral("  ,") + SqlQuote(QStringLiteral("課務組")) +
                     QStringLiteral("  ,") + SqlQuote(QStringLiteral("課表")) +
                     QStringLiteral("  , GETDATE()") + QStringLiteral("  ,") +
                     SqlQuote(QStringLiteral("2124")) + QStringLiteral("  ,") +
                     SqlQuote(QStringLiteral("課表轉檔")) + QStringLiteral("  ,") + SqlNumber(r.roomIdNo) +
                     QStringLiteral("  ,") + SqlNumber(week) + QStringLiteral("  ,") + SqlQuote(o.rentStart) +
                     QStringLiteral("  ,") + SqlQuote(o.rentEnd) + QStringLiteral("  ,") +
                     SqlNumber(run.first + 5) + QStringLiteral("  ,") + SqlNumber(run.last + 6) +
                     QStringLiteral("  ,") + SqlQuote(QStringLiteral("qv")) + QStringLiteral("  ,GETDATE()") +
                     QStringLiteral("  ,") + SqlNumber(k + 1) + QStringLiteral("  ,") + SqlQuote(ym) +
                     QStringLiteral("  ,") + SqlQuote(ym + QStringLiteral("課表")) + QStringLiteral("  ,") +
                     SqlNumber(o.subjectGroup) + QStringLiteral("  ,") + SqlQuote(QStringLiteral("核准")) +
                     QLatin1Char(')');
        // Every day is written in the one short form the rental check lists its conflicts in; a
        // window that cannot be read books no days (the caller refuses it before composing).
        const QString roomId = SqlNumber(r.roomIdNo);
        // An unreadable start or end makes the loop condition false at once, so the master row is
        // written but no days are.
        const QDate end = ReadDate(o.rentEnd);
        for (QDate day = ReadDate(o.rentStart); day.isValid() && end.isValid() && day <= end;
             day = day.addDays(1)) {
            // QDate counts Monday 1 to Sunday 7, so %7 maps Sunday to 0 and Monday to 1. These
            // match week-1 for the rental calendar's Sunday 1 and Monday 2.
            if (day.dayOfWeek() % 7 != week - 1) continue;
            const QString dayText = RentDateText(day);
            // Each period of the run, shifted by kRentTimeOffset, gets its own list row for that
            // day.
            for (int t = run.first + kRentTimeOffset; t <= run.last + kRentTimeOffset; ++t) {
                // With no conflict list every period is written without consulting IsRentalFree.
                // Otherwise, only the periods for which IsRentalFree returns true are written.
                if (!o.rentalConflicts.isEmpty() && !IsRentalFree(o.rentalConflicts, roomId, dayText, t))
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

// seq is the teacher's one-based position in the list, so list order decides the stored order.
QString TeacherInsert(const OfferingWrite& o, int i) {
    const TeacherWrite& teacher = o.teachers.at(i);
    return QStringLiteral("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,seq) values(") +
           SqlNumber(o.subjectGroup) + QLatin1Char(',') + SqlNumber(teacher.tcherNo) + QLatin1Char(',') +
           SqlQuote(teacher.name) + QLatin1Char(',') + SqlNumber(i + 1) + QLatin1Char(')');
}

// The featured items and sub-items; the update spells the sub-item table and two lines differently.
QStringList FeaturedLines(qint64 serial, const QStringList& featured, const QStringList& featuredSub,
                          bool update) {
    // Each statement spans several list entries that become consecutive lines of the batch. None
    // of these inserts is followed by an error block. Every sub-item is stored with CDIOSYSNO 9,
    // and its subsysno is looked up by matching the sub-item name in SEMECDIOSUBITEM.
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

// The caller supplies seq: the insert numbers fields from 1 and the update from 0.
QString FieldInsert(qint64 group, int seq, const FieldWrite& field) {
    return QStringLiteral("insert VELM_DBASE..SEMEGC_FIELD(SUBJECT_GROUP,seq,gc_code,gc_field) values(") +
           SqlNumber(group) + QLatin1Char(',') + SqlNumber(seq) + QLatin1Char(',') + SqlQuote(field.code) +
           QLatin1Char(',') + SqlQuote(field.name) + QLatin1Char(')');
}

} // namespace

// Only neighbours in list order merge. For example, (Mon,3),(Mon,4),(Mon,6),(Tue,1) gives runs Mon
// 3–4, Mon 6–6 and Tue 1–1. (Mon,4),(Mon,3) gives two runs because the period must rise by exactly
// one.
QList<RentRun> RentRuns(const RoomWrite& room) {
    QList<RentRun> runs;
    for (const SlotWrite& slot : room.timeSlots) {
        if (!runs.isEmpty() && runs.last().weekday == slot.weekday && slot.period == runs.last().last + 1)
            runs.last().last = slot.period;
        else
            runs.append({slot.weekday, slot.period, slot.period});
    }
    return runs;
}

// Schedule kind -1 or 1..4 books nothing. The texts are concatenated before conversion, so 101 and
// 2 give 1012 and book, while 101 and 1 give 1011 and do not. Text that does not convert yields 0
// and books nothing.
bool BooksRentals(const OfferingWrite& o) {
    return o.specialSchedule == 0 && (o.yearText + o.semesterText).toInt() > 1011;
}

QString InsertOfferingBatch(const OfferingWrite& o) {
    const QString id = o.subjectId;
    QStringList b{QStringLiteral("begin transaction")};
    // The list is positional: its 42 entries must stay in step with the 42 columns of the insert
    // below. rule_rel is written as the number's text inside quotes.
    const QStringList values{SqlNumber(o.rsubjSerno),
                             SqlNumber(o.subjectGroup),
                             SqlQuote(o.depyrCode),
                             SqlQuote(o.subjectId),
                             SqlQuote(o.department),
                             SqlQuote(o.must),
                             SqlNumber(o.year),
                             SqlNumber(o.semester),
                             SqlQuote(o.subjMode),
                             SqlNumber(o.limit),
                             SqlQuote(o.sName),
                             SqlNumber(o.credit),
                             SqlNumber(o.hour),
                             SqlNumber(o.lab),
                             SqlQuote(o.eName),
                             SqlQuote(o.belong),
                             SqlQuote(o.belongDepyrCode),
                             SqlQuote(o.workPlace),
                             SqlQuote(o.note),
                             SqlQuote(o.epField),
                             SqlNumber(o.semeEng),
                             SqlNumber(o.subjectSysno),
                             SqlNumber(o.programId),
                             SqlQuote(o.preDepyrCode),
                             SqlNumber(o.isEval),
                             SqlNumber(o.status),
                             SqlNumber(o.isExpand),
                             SqlNumber(o.fromYear),
                             SqlQuote(o.fromDep),
                             SqlNumber(o.salaryGroup),
                             SqlNumber(o.evalGroup),
                             QStringLiteral("getdate()"),
                             SqlQuote(o.crUserId),
                             SqlQuote(o.termId),
                             SqlQuote(o.term),
                             SqlQuote(o.crsDepyrCode),
                             SqlQuote(o.subjectIdSec),
                             SqlQuote(SqlNumber(o.ruleRel)),
                             SqlQuote(o.subjKind),
                             SqlQuote(o.flagS),
                             SqlQuote(o.flagU),
                             SqlQuote(o.flagI)};
    b << QStringLiteral(
             "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,DEPYR_CODE,SUBJECT_ID,DEPARTMENT,"
             "MUST,YEAR,SEMESTER,SUBJ_MODE,LIMIT,S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,"
             "WORK_PLACE,NOTE,EP_FIELD,SEME_ENG,SUBJECT_SYSNO,PROGRAM_ID,PRE_DEPYRCODE,IsEval,status,"
             "IsExpand,fromyear,fromdep,salarygroup,evalgroup,cr_date,cr_userid,term_id,term,"
             "CRS_DEPYR_CODE,SUBJECT_ID_SEC,rule_rel,subj_kind,S,U,I) values(") +
             values.join(QLatin1Char(',')) + QLatin1Char(')');
    // The master, teacher, prerequisite and room errors are keyed by the subject id, while the
    // field errors are keyed by the group number.
    b << ErrorBlock(id, QStringLiteral("]無法新增課主檔。', 16, 1)"));
    for (int i = 0; i < o.teachers.size(); ++i)
        b << TeacherInsert(o, i) << ErrorBlock(id, QStringLiteral("] 無法新增教師資料。', 16, 1)"));
    // Prerequisites of a curriculum subject live with the rule.
    if (o.subjectSysno < 0) {
        // Prerequisite seq starts at 0, unlike teachers and fields in this batch.
        for (int i = 0; i < o.preSubjects.size(); ++i)
            b << QStringLiteral(
                     "insert VELM_DBASE..SEMEOLD_PRESUBJ(SUBJECT_GROUP,seq,pre_subject_name) values(") +
                     SqlNumber(o.subjectGroup) + QLatin1Char(',') + SqlNumber(i) + QLatin1Char(',') +
                     SqlQuote(o.preSubjects.at(i)) + QLatin1Char(')')
              << ErrorBlock(id, QStringLiteral("] 無法新增舊課規先修科目。', 16, 1)"));
    }
    for (int i = 0; i < o.fields.size(); ++i)
        b << FieldInsert(o.subjectGroup, i + 1, o.fields.at(i))
          << ErrorBlock(SqlNumber(o.subjectGroup), QStringLiteral("]無法新增通識領域。', 16, 1)"));
    const QString roomMessage = QStringLiteral("]無法新增教室、上課時間資料。', 16, 1)");
    // A special kind writes only its single row and ignores the room lists. Kinds 0 and -1 write
    // one row per slot of each room that has a name.
    if (o.specialSchedule > 0) {
        b << SpecialRoomInsert(o) << ErrorBlock(id, roomMessage);
    } else {
        for (const RoomWrite& r : o.rooms)
            if (!r.roomName.isEmpty())
                for (const SlotWrite& slot : r.timeSlots)
                    b << RoomInsert(o, r, slot) << ErrorBlock(id, roomMessage);
    }
    // The featured rows use the serial rather than the group, and they are written for every
    // insert.
    b << FeaturedLines(o.rsubjSerno, o.featured, o.featuredSub, false);
    if (BooksRentals(o)) {
        // One counter across all named rooms consumes rentNos in the same order RentalLines books
        // runs. rentNos therefore needs one entry per run of every named room.
        int nextRentNo = 0;
        for (const RoomWrite& r : o.rooms)
            if (!r.roomName.isEmpty()) b << RentalLines(o, r, &nextRentNo, kInsertRentMaster);
    }
    b << QStringLiteral("commit transaction");
    return b.join(QLatin1Char('\n'));
}

// The update is keyed by RSUBJ_SERNO. Subject id, department, year, semester, group and the other
// columns missing from the SET list keep their stored values.
QString UpdateOfferingBatch(const OfferingWrite& o, bool roomsTouched, bool fieldsTouched) {
    const QString g = SqlNumber(o.subjectGroup);
    const QString s = SqlNumber(o.rsubjSerno);
    QStringList b{QStringLiteral("begin transaction")};
    b << QStringLiteral("update VELM_DBASE..SEMESUBJECT set DEPYR_CODE=") + SqlQuote(o.depyrCode) +
             QStringLiteral(",MUST=") + SqlQuote(o.must) + QStringLiteral(",SUBJ_MODE=") +
             SqlQuote(o.subjMode) + QStringLiteral(",LIMIT=") + SqlNumber(o.limit) +
             QStringLiteral(",S_NAME=") + SqlQuote(o.sName) + QStringLiteral(",CREDIT=") +
             SqlNumber(o.credit) + QStringLiteral(",HOUR=") + SqlNumber(o.hour) + QStringLiteral(",LAB=") +
             SqlNumber(o.lab) + QStringLiteral(",E_NAME=") + SqlQuote(o.eName) + QStringLiteral(",BELONG=") +
             SqlQuote(o.belong) + QStringLiteral(",BELONG_DEPYR_CODE =") + SqlQuote(o.belongDepyrCode) +
             QStringLiteral(",WORK_PLACE=") + SqlQuote(o.workPlace) + QStringLiteral(",NOTE=") +
             SqlQuote(o.note) + QStringLiteral(",EP_FIELD=") + SqlQuote(o.epField) +
             QStringLiteral(",SEME_ENG=") + SqlNumber(o.semeEng) + QStringLiteral(",IsEval=") +
             SqlNumber(o.isEval) + QStringLiteral(",SalaryGroup=") + SqlNumber(o.salaryGroup) +
             QStringLiteral(",EvalGroup=") + SqlNumber(o.evalGroup) + QStringLiteral(",md_date=getdate()") +
             QStringLiteral(",md_userid=") + SqlQuote(o.mdUserId) + QStringLiteral(",term_id=") +
             SqlQuote(o.termId) + QStringLiteral(",term=") + SqlQuote(o.term) +
             QStringLiteral(",CRS_DEPYR_CODE=") + SqlQuote(o.crsDepyrCode) + QStringLiteral(",subj_kind=") +
             SqlQuote(o.subjKind) + QStringLiteral(",S=") + SqlQuote(o.flagS) + QStringLiteral(",U=") +
             SqlQuote(o.flagU) + QStringLiteral(",I=") + SqlQuote(o.flagI) +
             QStringLiteral(" where RSUBJ_SERNO=") + s;
    b << ErrorBlock(s, QStringLiteral("]無法更新開課主檔。', 16, 1)"));
    // Rooms and rentals are cleared whenever a special kind is set, even if the room lists were
    // not edited. The two rental deletes carry no error block. With kind 0 or -1 and untouched
    // rooms, existing rooms and rentals stay as they are.
    if (o.specialSchedule > 0 || roomsTouched) {
        b << QStringLiteral("delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=") + g
          << ErrorBlock(g, QStringLiteral("]無法刪除教室、上課時間資料。', 16, 1)"))
          << QStringLiteral(" delete GADEP..RMR_Rent_list where rent_no in(select rent_no from "
                            "GADEP..RMR_Rent_master where SUBJECT_GROUP=") +
                 g + QLatin1Char(')')
          << QStringLiteral(" delete GADEP..RMR_Rent_master where SUBJECT_GROUP=") + g;
    }
    if (o.specialSchedule > 0) {
        b << SpecialRoomInsert(o)
          << ErrorBlock(o.subjectId, QStringLiteral("]無法新增教室、上課時間資料。', 16, 1)"));
    } else if (roomsTouched) {
        // Unlike the insert, rentals are written room by room right after that room's slots. The
        // shared counter still hands out rentNos in run order.
        int nextRentNo = 0;
        for (const RoomWrite& r : o.rooms) {
            if (r.roomName.isEmpty()) continue;
            for (const SlotWrite& slot : r.timeSlots)
                b << RoomInsert(o, r, slot)
                  << ErrorBlock(g, QStringLiteral("]無法更新教室、上課時間資料。', 16, 1)"));
            if (BooksRentals(o)) b << RentalLines(o, r, &nextRentNo, kUpdateRentMaster);
        }
    }
    // Teachers are always deleted and rewritten, so the list must hold every teacher, not only
    // changed ones.
    b << QStringLiteral("delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=") + g
      << ErrorBlock(g, QStringLiteral("]無法刪除教師資料。', 16, 1)"));
    for (int i = 0; i < o.teachers.size(); ++i)
        b << TeacherInsert(o, i) << ErrorBlock(g, QStringLiteral("]無法新增教師資料。', 16, 1)"));
    // Items and sub-items are each deleted and rewritten through separate FeaturedLines calls, so
    // each delete comes directly before the inserts into its own table.
    b << QStringLiteral(" delete VELM_Dbase..SEMECDIO where RSUBJ_SERNO=") + s
      << FeaturedLines(o.rsubjSerno, o.featured, {}, true);
    b << QStringLiteral(" delete VELM_Dbase..SEMESUBCDIO where RSUBJ_SERNO=") + s
      << FeaturedLines(o.rsubjSerno, {}, o.featuredSub, true);
    // When fieldsTouched is false the stored fields stay untouched.
    if (fieldsTouched) {
        b << QStringLiteral("delete VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=") + g
          << ErrorBlock(g, QStringLiteral("]無法刪除通識領域資料。', 16, 1)"));
        // The update numbers the fields from 0, the insert from 1.
        for (int i = 0; i < o.fields.size(); ++i)
            b << FieldInsert(o.subjectGroup, i, o.fields.at(i))
              << ErrorBlock(g, QStringLiteral("]無法新增通識領域資料。', 16, 1)"));
    }
    b << QStringLiteral("commit transaction");
    return b.join(QLatin1Char('\n'));
}

QString DeleteOfferingBatch(qint64 serial, qint64 subjectGroup) {
    const QString s = SqlNumber(serial);
    const QString g = SqlNumber(subjectGroup);
    // Prefixes the group number as the key of each error, producing for example "   raiserror ('["
    // followed by the group and the given message.
    const auto keyed = [&](const QString& text) {
        return RaiseBlock(QStringLiteral("   raiserror ('[") + g + text);
    };
    QStringList b{QStringLiteral("begin transaction")};
    // The master row goes first, so the following not-exists test sees only the other offerings of
    // the group.
    b << QStringLiteral("delete VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=") + s
      << RaiseBlock(QStringLiteral("   raiserror ('無法新增開課記錄。', 16, 1)"));
    // Rooms, rentals, teachers and fields hang on the group: while another offering of a combined
    // class keeps the group, they are its rows too and stay.
    b << QStringLiteral(
             "if not exists (select RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT where SUBJECT_GROUP=") +
             g + QLatin1Char(')')
      << QStringLiteral("begin");
    // These five deletes run only inside the begin/end opened above, i.e. when no offering of the
    // group remains.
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
    // The featured items hang on the serial, so they are deleted whatever happens to the group.
    b << QStringLiteral(" delete VELM_DBASE..SEMECDIO  where  RSUBJ_SERNO=") + s
      << keyed(QStringLiteral("]無法刪除特色課程資料。', 16, 1)"));
    // History is handled before current. Each pass runs only when the table has any rows at all,
    // since the count is not filtered by serial. It copies this serial's selections into
    // filter_sele, marked 開課刪除, and then deletes them. upper puts HISTORY or CURRENT into the
    // error text.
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

} // namespace dudodu
