// The four checks the save runs on a room list before it writes anything.
#include "model/ClassRoomList.h"

#include "base/Dialogs.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "db/DataSet.h"
#include "model/BookingSql.h"
#include "model/Clock.h"

namespace dudodu {

namespace {

// A number taken from a control or a slot line; checked, as it goes into SQL text unquoted.
int IntegerValue(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) throw TAppError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

} // namespace

bool TCLASSROOMList::HasRoomSharingConflict(int subjectGroup, int year, int semester,
                                            TBookingContext& context) const {
    if (FRoomIdNo == -1) return false;
    for (int i = 0; i < Count(); ++i) {
        const QString sql = RoomSharingSql(subjectGroup, year, semester, FRoomIdNo, IntegerValue(Names(i)),
                                           IntegerValue(ValueFromIndex(i)));
        QString question;
        ForEachRow(&context.Query(), sql, [&](TQueryDataSet& q) {
            if (!question.isEmpty()) return; // only the first colliding offering is named
            question = QStringLiteral("上課教室、時間與") +
                       q.fieldByName(QStringLiteral("DEPARTMENT")).asString() + QStringLiteral("系，") +
                       q.fieldByName(QStringLiteral("SUBJECT_ID")).asString() + QStringLiteral(":") +
                       q.fieldByName(QStringLiteral("S_NAME")).asString() + QStringLiteral("衝堂。") +
                       QStringLiteral("請問是否為合班上課?");
        });
        if (question.isEmpty()) continue;
        if (MsgBox(question, QStringLiteral("訊息"), {TMsgButton::Yes, TMsgButton::No}, TMsgIcon::Question) ==
            TMsgButton::No)
            return true;
    }
    return false;
}

bool TCLASSROOMList::CheckRoomCapacity(TBookingContext& context) const {
    const QString limitText = context.LimitText();
    bool result = true;
    bool unlimitedRoom = false;
    ForEachRow(&context.Query(), RoomCapacitySql(FRoomIdNo), [&](TQueryDataSet& q) {
        if (unlimitedRoom) return;
        const TField people = q.fieldByName(QStringLiteral("people_num"));
        if (people.isNull()) {
            unlimitedRoom = true;
            return;
        }
        if (people.asInteger() < IntegerValue(limitText) && limitText != QStringLiteral("999")) {
            ShowMessage(QStringLiteral("無法儲存限修人數超過教室容量僅可容納") + people.asString() +
                        QStringLiteral("人"));
            result = false;
        }
    });
    return unlimitedRoom || result;
}

bool TCLASSROOMList::CheckTeacherTimes(TBookingContext& context) const {
    const int excluded = context.CurrentSerial();
    const int year = IntegerValue(context.YearText());
    const int semester = IntegerValue(context.SemesterText());
    QString message;
    for (const QString& entry : context.TeacherLines()) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        const QString teacherText = eq < 0 ? entry : entry.left(eq);
        bool numeric = false;
        const int teacher = teacherText.trimmed().toInt(&numeric);
        // Teacher numbers are integers; anything else cannot collide and must not reach the SQL.
        if (!numeric) continue;
        for (int i = 0; i < Count(); ++i) {
            const QString sql = TeacherTimesSql(year, semester, teacher, IntegerValue(ValueFromIndex(i)),
                                                IntegerValue(Names(i)), FRoomIdNo, excluded);
            ForEachRow(&context.Query(), sql, [&](TQueryDataSet& q) {
                if (teacher == -1) return; // a teacher still to be hired collides with nobody
                message += q.fieldByName(QStringLiteral("SUBJECT_ID")).asString() +
                           q.fieldByName(QStringLiteral("S_NAME")).asString() + QStringLiteral("星期") +
                           q.fieldByName(QStringLiteral("weekday")).asString() + QStringLiteral("第") +
                           q.fieldByName(QStringLiteral("classno")).asString() + QStringLiteral("節衝堂") +
                           QLatin1Char('\r');
            });
        }
    }
    if (message.isEmpty()) return true;
    return MsgBox(message + QLatin1Char('\r') + QStringLiteral("此科老師上課時段衝堂是否儲存?"),
                  QStringLiteral("訊息"), {TMsgButton::Yes, TMsgButton::No},
                  TMsgIcon::Question) == TMsgButton::Yes;
}

bool TCLASSROOMList::HasRentalConflict(TBookingContext& context) const {
    if (FRoomIdNo == -1) return false;
    const int year = IntegerValue(context.YearText());
    const int semester = IntegerValue(context.SemesterText());

    QString startText;
    ForEachRow(&context.Query(), RentalSemesterStartSql(year, semester), [&](TQueryDataSet& q) {
        if (startText.isEmpty()) startText = q.fieldByName(QStringLiteral("SDATE")).asString();
    });
    const QDate start = ReadDate(startText);
    // A semester missing from the calendar ends the save before any rental is read.
    if (!start.isValid()) throw TAppError(QStringLiteral("'%1' is not a valid date").arg(startText));
    const bool beforeStart = CurrentDateTime() <= start.startOfDay();

    bool found = false;
    bool oneDate = true;
    QString previousDate;
    QString message;
    QStringList& conflicts = context.RentalConflicts();
    for (int i = 0; i < Count(); ++i) {
        const QString sql = RentalConflictsSql(FRoomIdNo, IntegerValue(Names(i)),
                                               IntegerValue(ValueFromIndex(i)), year, semester, beforeStart);
        ForEachRow(&context.Query(), sql, [&](TQueryDataSet& q) {
            found = true;
            const QString dateText =
                RentDateText(ReadDate(q.fieldByName(QStringLiteral("rent_date")).asString()));
            const int room = q.fieldByName(QStringLiteral("room")).asInteger();
            message += QStringLiteral("教室") + q.fieldByName(QStringLiteral("room_name")).asString() +
                       QStringLiteral("講堂借用衝堂借用日期") + dateText + QStringLiteral("第") +
                       QString::number(room) + QStringLiteral("節") + QLatin1Char('\n') + QLatin1Char('\r');
            conflicts.append(RentalConflictLine(dateText, room + kRentTimeOffset,
                                                q.fieldByName(QStringLiteral("room_id_no")).asString()));
            if (!previousDate.isEmpty() && previousDate != dateText) oneDate = false;
            previousDate = dateText;
        });
    }
    if (!found) return false;
    if (context.IsCurriculumOffice() && oneDate)
        return AskBox(QStringLiteral("YES|NO"), message, QStringLiteral("教室借用衝堂是否儲存?")) ==
               QStringLiteral("NO");
    ShowMessage(message);
    return true;
}

} // namespace dudodu
