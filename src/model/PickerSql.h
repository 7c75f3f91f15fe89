// What the classroom, teacher and featured-course pickers send: the room master by campus and
// building, the rooms an offering group's neighbours already hold, the teachers by college,
// department or name, and the featured-course items with their sub-items.
#pragma once

#include <QString>

namespace dudodu {

// --- Classroom picker.
// Building and campus of one room.
QString RoomOfListSql(qint64 roomIdNo);
// The buildings of a campus, for a stored room.
QString BuildingsOfLocationSql(int location);
// The buildings of the campus chosen in the campus box: 1 and 2 are the two campuses, any other code
// lists the building "其他" alone.
QString BuildingsOfCampusSql(int location);
// The rooms of a building on a campus; locationText is "1", "2" or empty.
QString RoomsOfBuildingSql(const QString& building, const QString& locationText);
// Every slot of the room held in a semester by offering groups other than subjectGroup (0: a new
// offering), with each group's code, name and teachers; one row per slot and teacher, ordered by
// weekday, period, code and teacher order.
QString TakenSlotsSql(qint64 subjectGroup, int year, int semester, qint64 roomIdNo);

// --- Teacher picker.
QString CollegesSql();
// The college and department names of a department code.
QString CollegeOfDepartmentSql(const QString& department);
QString DepartmentsOfCollegeSql(qint64 collegeSerial);
// The active teachers of a department; of every department when department is empty ("全部").
QString TeachersOfDepartmentSql(const QString& department);
// The first characters of the department's teacher names.
QString FamilyNamesSql(const QString& department);
// Active teachers of any department whose Chinese name begins with namePrefix.
QString TeacherSearchSql(const QString& namePrefix);

// --- Featured-course picker.
// Every featured-course item (CDIOITEM) of the master table.
QString CdioItemsSql();
// Every sub-item (CDIOsubITEM) of every item, whatever its cdiosysno.
QString AllCdioSubItemsSql();
// The sub-items (CDIOSUBITEM) of "永續發展課程", system number 9.
QString SustainableCdioSubItemsSql();

} // namespace dudodu
