/*
 * Each function turns one finding of a TCLASSROOMList into a message or a Yes/No question, and
 * returns true when the save must stop; false lets the save go on to the next check.
 */
#include "forms/main/RoomChecks.h"

#include "base/Dialogs.h"
#include "model/ClassRoomList.h"

namespace dudodu {

namespace {

// Only a No answer stops; any other result of the box lets the save continue.
bool AnsweredNo(const QString& question) {
    return MsgBox(question, QStringLiteral("訊息"), {TMsgButton::Yes, TMsgButton::No}, TMsgIcon::Question) ==
           TMsgButton::No;
}

} // namespace

bool RoomSharingStops(const TCLASSROOMList& list, int subjectGroup, int year, int semester,
                      TBookingContext& context) {
    // A list with room id -1 has no master room that others could share, so this check is skipped.
    if (list.FRoomIdNo == -1) return false;
    // One statement and at most one question per slot, the next slot read only after the answer.
    for (int slot = 0; slot < list.SlotCount(); ++slot) {
        const QString question = list.RoomSharingQuestion(slot, subjectGroup, year, semester, context);
        if (!question.isEmpty() && AnsweredNo(question)) return true;
    }
    return false;
}

bool RoomCapacityStops(const TCLASSROOMList& list, TBookingContext& context) {
    const QString refusal = list.RoomCapacityRefusal(context);
    if (refusal.isEmpty()) return false;
    ShowMessage(refusal);
    return true;
}

bool TeacherTimesStop(const TCLASSROOMList& list, TBookingContext& context) {
    const QString clashes = list.TeacherClashes(context);
    if (clashes.isEmpty()) return false;
    return AnsweredNo(clashes + QLatin1Char('\r') + QStringLiteral("此科老師上課時段衝堂是否儲存?"));
}

bool RentalConflictStops(const TCLASSROOMList& list, TBookingContext& context) {
    const TCLASSROOMList::TRentalClashes clashes = list.RentalClashes(context);
    if (!clashes.found) return false;
    // Saving over rentals is offered only to the curriculum office, and only when all clashes fall
    // on one date. In every other case the message is shown and the save stops.
    if (context.IsCurriculumOffice() && clashes.oneDate)
        return AskBox(QStringLiteral("YES|NO"), clashes.message, QStringLiteral("教室借用衝堂是否儲存?")) ==
               QStringLiteral("NO");
    ShowMessage(clashes.message);
    return true;
}

} // namespace dudodu
