// What opening an offering reads (its teachers, rooms, prerequisites and general-education fields,
// from the offering or from its curriculum subject) and the status change of the course list.
#pragma once

#include <QString>

namespace dudodu {

QString OfferingTeachersSql(qint64 subjectGroup);
QString OfferingRoomsSql(qint64 subjectGroup);
// Prerequisites of a curriculum subject for a unit.
QString RulePrerequisitesSql(qint64 subjectSysno, const QString& depyrCode);
// Prerequisites stored with an offering of the old curriculum rules.
QString OldPrerequisitesSql(qint64 subjectGroup);
// The spheres a curriculum subject has with the general-education departments (quotedCodes:
// 'A','B' ready for an in-list).
QString RuleSpheresSql(qint64 subjectSysno, const QString& quotedCodes);
QString OfferingFieldsSql(qint64 subjectGroup);
QString StatusUpdateSql(int status, qint64 serial);

// --- Before an offering is written.
// Departments already offering the subject code in the semester, with the count.
QString DuplicateOfferingSql(const QString& subjectId, int year, int semester);
// The semester's rental window (SDATE, EDATE and a count) for the year and semester as typed.
QString RentalWindowSql(const QString& yearText, const QString& semesterText);
// Whether a candidate serial is already an offering's serial or group.
QString OfferingSerialTakenSql(qint64 candidate);
// The values of a stored offering an update writes and that show whether it was kept.
QString OfferingWrittenValuesSql(qint64 serial);
// Whether a candidate rent number is already a rental's.
QString RentNoTakenSql(qint64 candidate);

} // namespace dudodu
