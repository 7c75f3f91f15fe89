// The checks the save runs on a room list before it writes: another offering in the same room and
// slot, the room's capacity, the teachers' other classes at the slot and the room's rentals.
#pragma once

#include <QString>

namespace dudodu {

// Offerings of the semester (other than the group's own) in the room at weekday and period.
QString RoomSharingSql(qint64 subjectGroup, int year, int semester, qint64 roomIdNo, int weekday, int period);
QString RoomCapacitySql(qint64 roomIdNo);
// The teacher's classes of the semester at weekday and period in another room; excludedSerial, when
// not 0, is the offering being saved.
QString TeacherTimesSql(int year, int semester, qint64 teacher, int period, int weekday, qint64 roomIdNo,
                        qint64 excludedSerial);
// First day of the semester in the rental calendar.
QString RentalSemesterStartSql(int year, int semester);
// Rentals of the room at a slot's weekday (1 Monday .. 7 Sunday) and period up to the semester's end,
// from the semester's first day (before it starts) or from today.
QString RentalConflictsSql(qint64 roomIdNo, int weekday, int period, int year, int semester,
                           bool beforeStart);

} // namespace dudodu
