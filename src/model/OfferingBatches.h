// The write batches of an offering: insert, update and delete with their child rows and room
// rentals, and joining a class into a combined group or separating it again. Each batch is one text,
// lines joined with line breaks; a statement that must not fail is followed by an error block that
// raises its message and rolls the batch back.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dudodu {

struct TeacherWrite {
    qint64 tcherNo = 0; // -1: a teacher still to be hired
    QString name;
};

struct FieldWrite {
    QString code; // general-education sphere code
    QString name;
};

struct SlotWrite {
    int weekday = 0; // 1 Monday .. 7 Sunday
    int period = 0;
};

// One room list of the editor: a list without a room name writes nothing.
struct RoomWrite {
    qint64 roomIdNo = -1;
    QString roomName;
    int location = 1;
    QList<SlotWrite> timeSlots; // in the order they were added
};

// The values of one offering as the insert and update write them; each is named after the offering
// record's field it comes from (rsubjSerno from FRsubjSerno).
struct OfferingWrite {
    qint64 rsubjSerno = 0;
    qint64 subjectGroup = 0;
    QString depyrCode, subjectId, subjectIdSec, department;
    QString must = QStringLiteral("選");
    int year = 0, semester = 0;
    QString yearText, semesterText; // as typed in the window: the rental month key is built of them
    QString subjMode = QStringLiteral("0");
    int limit = 999;
    QString sName, eName;
    double credit = 3, hour = 3;
    int lab = 0;
    QString belong, belongDepyrCode, workPlace = QStringLiteral("學一"), note, epField;
    int semeEng = 2;
    qint64 subjectSysno = -1, programId = -1;
    QString preDepyrCode;
    int isEval = 1, status = 2, isExpand = 2, fromYear = 0;
    QString fromDep;
    int salaryGroup = 1, evalGroup = 1;
    QString crUserId, mdUserId, termId = QStringLiteral("0"), term, crsDepyrCode, subjKind;
    QString flagS, flagU, flagI;
    int ruleRel = 0;
    QList<TeacherWrite> teachers;
    QStringList preSubjects; // written only for an offering without a curriculum subject
    QList<FieldWrite> fields;
    QList<RoomWrite> rooms; // up to three
    // The schedule kind: 0 ordinary room times with rentals; 1..4 a special kind, one row at weekday
    // -item and no rentals; -1 (no kind chosen) ordinary room times without rentals.
    int specialSchedule = 0;
    QStringList featured, featuredSub;
    QString rentStart, rentEnd; // the semester's rental window as the database returns it
    QStringList rentNos;        // one per run of every named room, in booking order
    // Rentals the save found colliding and the user chose to leave out (see RentalConflictLine).
    QStringList rentalConflicts;
};

// A run: slots of a list in order on the same weekday with periods rising by one; one rental each.
struct RentRun {
    int weekday = 0, first = 0, last = 0;
};
QList<RentRun> RentRuns(const RoomWrite& room);
// The lines that follow a statement of a transactional batch around one complete raiserror line:
// on an error the batch rolls back and stops.
QStringList RaiseBlock(const QString& raise);
// Whether the save books the rooms' rentals: a normal timetable from semester 101-2 on.
bool BooksRentals(const OfferingWrite& offering);

QString InsertOfferingBatch(const OfferingWrite& offering);
// roomsTouched and fieldsTouched: the room and field lists were edited, so they are rewritten.
QString UpdateOfferingBatch(const OfferingWrite& offering, bool roomsTouched, bool fieldsTouched);
// Deletes an offering, and its group's rows when no other offering keeps the group, moving its course
// selections to filter_sele.
QString DeleteOfferingBatch(qint64 serial, qint64 subjectGroup);

} // namespace dudodu
