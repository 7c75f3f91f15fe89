// The write batches of an offering: insert, update and delete with their child rows and room
// rentals, and joining a class into a combined group or separating it again. Each batch is one text,
// lines joined with line breaks; a statement that must not fail is followed by an error block that
// raises its message and rolls the batch back.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dudodu {

struct TTeacherWrite {
    qint64 FTcherNo = 0; // -1: a teacher still to be hired
    QString FName;
};

struct TFieldWrite {
    QString FCode; // general-education sphere code
    QString FName;
};

struct TSlotWrite {
    int FWeekday = 0; // 1 Monday .. 7 Sunday
    int FPeriod = 0;
};

// One room list of the editor: a list without a room name writes nothing.
struct TRoomWrite {
    qint64 FRoomIdNo = -1;
    QString FRoomName;
    int FLocation = 1;
    QList<TSlotWrite> FSlots; // in the order they were added
};

// The values of one offering as the insert and update write them; the names follow the offering
// record's fields.
struct TOfferingWrite {
    qint64 FRsubjSerno = 0;
    qint64 FSubjectGroup = 0;
    QString FDepyrCode, FSubjectId, FSubjectIdSec, FDepartment;
    QString FMust = QStringLiteral("選");
    int FYear = 0, FSemester = 0;
    QString FYearText, FSemesterText; // as typed in the window: the rental month key is built of them
    QString FSubjMode = QStringLiteral("0");
    int FLimit = 999;
    QString FSName, FEName;
    double FCredit = 3, FHour = 3;
    int FLab = 0;
    QString FBelong, FBelongDepyrCode, FWorkPlace = QStringLiteral("學一"), FNote, FEpField;
    int FSemeEng = 2;
    qint64 FSubjectSysno = -1, FProgramId = -1;
    QString FPreDepyrCode;
    int FIsEval = 1, FStatus = 2, FIsExpand = 2, FFromYear = 0;
    QString FFromDep;
    int FSalaryGroup = 1, FEvalGroup = 1;
    QString FCrUserId, FMdUserId, FTermId = QStringLiteral("0"), FTerm, FCrsDepyrCode, FSubjKind;
    QString FFlagS, FFlagU, FFlagI;
    int FRuleRel = 0;
    QList<TTeacherWrite> FTeachers;
    QStringList FPreSubjects; // written only for an offering without a curriculum subject
    QList<TFieldWrite> FFields;
    QList<TRoomWrite> FRooms; // up to three
    // The schedule kind: 0 ordinary room times with rentals; 1..4 a special kind, one row at weekday
    // -item and no rentals; -1 (no kind chosen) ordinary room times without rentals.
    int FSpecialSchedule = 0;
    QStringList FFeatured, FFeaturedSub;
    QString FRentStart, FRentEnd; // the semester's rental window as the database returns it
    QStringList FRentNos;         // one per run of every named room, in booking order
    // Rentals the save found colliding and the user chose to leave out (see RentalConflictLine).
    QStringList FRentalConflicts;
};

// A run: slots of a list in order on the same weekday with periods rising by one; one rental each.
struct TRentRun {
    int FWeekday = 0, FFirst = 0, FLast = 0;
};
QList<TRentRun> RentRuns(const TRoomWrite& room);
// Whether the save books the rooms' rentals: a normal timetable from semester 101-2 on.
bool BooksRentals(const TOfferingWrite& offering);

QString InsertOfferingBatch(const TOfferingWrite& offering);
// roomsTouched and fieldsTouched: the room and field lists were edited, so they are rewritten.
QString UpdateOfferingBatch(const TOfferingWrite& offering, bool roomsTouched, bool fieldsTouched);
// Deletes an offering, and its group's rows when no other offering keeps the group, moving its course
// selections to filter_sele.
QString DeleteOfferingBatch(qint64 serial, qint64 subjectGroup);

// Joins offering serial into subjectGroup: its old group's rooms and rentals go.
QString JoinClassBatch(qint64 serial, qint64 subjectGroup);
// The rentals of a listed offering, found when it heads its group.
QString SeparateBookingsSql(qint64 serial);
// The other members of a group.
QString SeparateMembersSql(qint64 subjectGroup);
// Copies rental fromRentNo with its day rows as rental toRentNo of group member.
QString CopyBookingBatch(qint64 toRentNo, qint64 member, const QString& fromRentNo);
// Makes offering serial its own group again with copies of its group's child rows it lacks.
QString SeparateClassBatch(qint64 serial);

} // namespace dudodu
