// What the combined-class tab sends: the semester's combined groups, the reads of picking, joining
// and separating, the join and separation batches, and the clash query of rooms booked by more than
// one group in the same period. Year and semester are the typed texts (digits only: the window
// refuses anything else before composing).
#pragma once

#include <QString>

namespace dudodu {

// Every group with more than one offering in the semester, with its codes, names, teachers, rooms,
// times and combined status as the server functions give them.
QString CombinedGroupsSql(const QString& year, const QString& semester);
// The offerings of a group, as a group's double-click loads them into the pick list.
QString CombinedGroupOfferingsSql(qint64 subjectGroup);
// The status of an offering about to be picked.
QString PickStatusSql(qint64 serial);
// The group of the first offering picked, and how many offerings it already has.
QString JoinTargetGroupSql(qint64 serial);
QString JoinTargetSizeSql(qint64 subjectGroup);

// Joins offering serial into subjectGroup, all or nothing: the slot rows of every rental of its old
// group, those rentals and the old group's classroom rows go, then it takes the new group. Its old
// group's teachers, prerequisites and fields stay.
QString JoinClassBatch(qint64 serial, qint64 subjectGroup);
// The rentals of a listed offering, found when it heads its group.
QString SeparateBookingsSql(qint64 serial);
// The other members of a group.
QString SeparateMembersSql(qint64 subjectGroup);
// Copies rental fromRentNo with its day rows as rental toRentNo of group member, all or nothing.
QString CopyBookingBatch(qint64 toRentNo, qint64 member, const QString& fromRentNo);
// Makes offering serial its own group again with copies of its group's child rows it lacks, all or
// nothing.
QString SeparateClassBatch(qint64 serial);

// The room slots (room, weekday, period) that more than one classroom row of the semester's
// offerings that are not cancelled holds; rooms -1 are no rooms.
QString ClashSlotsSql(const QString& year, const QString& semester);
// The offerings, not cancelled, whose group holds a slot.
QString ClashOfferingsSql(const QString& year, const QString& semester, const QString& room,
                          const QString& weekday, const QString& period);

} // namespace dudodu
