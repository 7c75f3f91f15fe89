// The four checks the save runs on a room list before it writes anything.
#include "model/ClassRoomList.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "db/DataSet.h"
#include "db/ReadAhead.h"
#include "model/BookingSql.h"
#include "model/Clock.h"

namespace dudodu {

namespace {

// A number taken from a control or a slot line; checked, as it goes into SQL text unquoted.
int IntegerValue(const QString& text) {
    // Trims, then requires a whole integer. Example: "  3 " gives 3, while "" or "3a" throws
    // TAppError, which ends the check it is in.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) throw TAppError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

} // namespace

// Empty text when there is no room (FRoomIdNo -1) or when no other offering of the semester (one
// with a different subject group and a status other than 1) has the room at the slot's weekday
// (Names) and period (ValueFromIndex).
QString TCLASSROOMList::RoomSharingQuestion(int slot, int subjectGroup, int year, int semester,
                                            TBookingContext& context) const {
    if (FRoomIdNo == -1) return QString();
    const QString sql = RoomSharingSql(subjectGroup, year, semester, FRoomIdNo, IntegerValue(Names(slot)),
                                       IntegerValue(ValueFromIndex(slot)));
    QString question;
    ForEachRow(&context.Query(), sql, [&](TQueryDataSet& q) {
        if (!question.isEmpty()) return; // only the first colliding offering is named
        question = QStringLiteral("上課教室、時間與") +
                   q.fieldByName(QStringLiteral("DEPARTMENT")).asString() + QStringLiteral("系，") +
                   q.fieldByName(QStringLiteral("SUBJECT_ID")).asString() + QStringLiteral(":") +
                   q.fieldByName(QStringLiteral("S_NAME")).asString() + QStringLiteral("衝堂。") +
                   QStringLiteral("請問是否為合班上課?");
    });
    return question;
}

// A null people_num stops the scan and clears any refusal already set, since such a room has no
// limit. A limit of "999" is never refused. IntegerValue(limitText) runs first for each row, so a
// limit that is not a number throws, even when it is 999 in other form. Example: a room of 40 with
// a limit of 50 gives "…40人".
QString TCLASSROOMList::RoomCapacityRefusal(TBookingContext& context) const {
    const QString limitText = context.LimitText();
    QString refusal;
    bool unlimitedRoom = false;
    ForEachRow(&context.Query(), RoomCapacitySql(FRoomIdNo), [&](TQueryDataSet& q) {
        if (unlimitedRoom) return;
        const TField people = q.fieldByName(QStringLiteral("people_num"));
        if (people.isNull()) {
            unlimitedRoom = true;
            return;
        }
        if (people.asInteger() < IntegerValue(limitText) && limitText != QStringLiteral("999"))
            refusal = QStringLiteral("無法儲存限修人數超過教室容量僅可容納") + people.asString() +
                      QStringLiteral("人");
    });
    return unlimitedRoom ? QString() : refusal;
}

QString TCLASSROOMList::TeacherClashes(TBookingContext& context) const {
    // Passed on to TeacherTimesSql, which drops the serial condition when it is 0.
    const int excluded = context.CurrentSerial();
    const int year = IntegerValue(context.YearText());
    const int semester = IntegerValue(context.SemesterText());
    // One statement per teacher and slot, none depending on another: sent ahead together.
    struct Check {
        int teacher;
        QString sql;
    };
    QList<Check> checks;
    for (const QString& entry : context.TeacherLines()) {
        // The text before '=' is the teacher number; a line without '=' is taken whole.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        const QString teacherText = eq < 0 ? entry : entry.left(eq);
        bool numeric = false;
        const int teacher = teacherText.trimmed().toInt(&numeric);
        // Teacher numbers are integers; anything else cannot collide and must not reach the SQL.
        if (!numeric) continue;
        // A slot whose text is not a number throws here, before any statement is sent.
        for (int i = 0; i < Count(); ++i)
            checks.append({teacher, TeacherTimesSql(year, semester, teacher, IntegerValue(ValueFromIndex(i)),
                                                    IntegerValue(Names(i)), FRoomIdNo, excluded)});
    }
    // The statements are read back below in the same order they were handed over. The clash text
    // joins one line per colliding row, each ended by '\r', and is empty when none collide.
    TReadAhead readAhead(context.Query().connection());
    QStringList reads;
    for (const Check& check : checks)
        reads.append(check.sql);
    readAhead.send(reads);
    QString clashes;
    for (const Check& check : checks) {
        ForEachRow(&context.Query(), check.sql, [&](TQueryDataSet& q) {
            if (check.teacher == -1) return; // a teacher still to be hired collides with nobody
            clashes += q.fieldByName(QStringLiteral("SUBJECT_ID")).asString() +
                       q.fieldByName(QStringLiteral("S_NAME")).asString() + QStringLiteral("星期") +
                       q.fieldByName(QStringLiteral("weekday")).asString() + QStringLiteral("第") +
                       q.fieldByName(QStringLiteral("classno")).asString() + QStringLiteral("節衝堂") +
                       QLatin1Char('\r');
        });
    }
    return clashes;
}

TCLASSROOMList::TRentalClashes TCLASSROOMList::RentalClashes(TBookingContext& context) const {
    TRentalClashes clashes;
    // With no room, found stays as TRentalClashes starts it and the context's conflict list is
    // left untouched.
    if (FRoomIdNo == -1) return clashes;
    const int year = IntegerValue(context.YearText());
    const int semester = IntegerValue(context.SemesterText());

    QString startText;
    ForEachRow(&context.Query(), RentalSemesterStartSql(year, semester), [&](TQueryDataSet& q) {
        // Only the first row's SDATE is used.
        if (startText.isEmpty()) startText = q.fieldByName(QStringLiteral("SDATE")).asString();
    });
    const QDate start = ReadDate(startText);
    // A semester missing from the calendar ends the save before any rental is read.
    if (!start.isValid()) throw TAppError(QStringLiteral("'%1' is not a valid date").arg(startText));
    // True up to and including midnight of the semester's first day. The search then starts at
    // SDATE; from then on it starts at today's date.
    const bool beforeStart = CurrentDateTime() <= start.startOfDay();

    QString previousDate;
    // Lines are appended to the context's list; this method does not empty it first.
    QStringList& conflicts = context.RentalConflicts();
    // One statement per slot, all known once the semester's start is: sent ahead together.
    QStringList reads;
    for (int i = 0; i < Count(); ++i)
        reads.append(RentalConflictsSql(FRoomIdNo, IntegerValue(Names(i)), IntegerValue(ValueFromIndex(i)),
                                        year, semester, beforeStart));
    TReadAhead readAhead(context.Query().connection());
    readAhead.send(reads);
    for (const QString& sql : reads) {
        ForEachRow(&context.Query(), sql, [&](TQueryDataSet& q) {
            clashes.found = true;
            const QString dateText =
                RentDateText(ReadDate(q.fieldByName(QStringLiteral("rent_date")).asString()));
            const int room = q.fieldByName(QStringLiteral("room")).asInteger();
            clashes.message +=
                QStringLiteral("教室") + q.fieldByName(QStringLiteral("room_name")).asString() +
                QStringLiteral("講堂借用衝堂借用日期") + dateText + QStringLiteral("第") +
                QString::number(room) + QStringLiteral("節") + QLatin1Char('\n') + QLatin1Char('\r');
            // The message shows the period as the query returns it, while the conflict line takes
            // it plus kRentTimeOffset.
            conflicts.append(RentalConflictLine(dateText, room + kRentTimeOffset,
                                                q.fieldByName(QStringLiteral("room_id_no")).asString()));
            // The previous date runs on across the slots.
            if (!previousDate.isEmpty() && previousDate != dateText) clashes.oneDate = false;
            previousDate = dateText;
        });
    }
    return clashes;
}

} // namespace dudodu
