/*
 * Builds the SELECT texts for the classroom, teacher and featured-course pickers as plain strings.
 * The pickers run them and read columns by position. Numbers reach the text through SqlNumber and
 * names through SqlQuote. Queries that differ only in one key share the rest of their text. No
 * function keeps state, so they can be called in any order.
 */
#include "model/PickerSql.h"

#include "base/SqlText.h"

namespace dudodu {

QString RoomOfListSql(qint64 roomIdNo) {
    return QStringLiteral("select bld_name, location from GADEP..RMR_Room_master where room_id_no=") +
           SqlNumber(roomIdNo);
}

QString BuildingsOfLocationSql(int location) {
    // Each row pairs the building with the constant 1. Distinct applies to the pair, so each
    // building appears once.
    return QStringLiteral("select distinct bld_name, 1 from GADEP..RMR_Room_master where location=") +
           SqlNumber(location);
}

QString BuildingsOfCampusSql(int location) {
    // Only codes 1 and 2 filter by location. Any other code, such as 0 or 3, falls to the last
    // query, which matches on the building name and ignores location.
    if (location == 1)
        return QStringLiteral("select distinct bld_name, 1 from GADEP..RMR_Room_master where location= 1");
    if (location == 2)
        return QStringLiteral("select distinct bld_name, 1 from GADEP..RMR_Room_master where location= 2");
    return QStringLiteral("select distinct bld_name, 1 from GADEP..RMR_Room_master where bld_name='其他'");
}

QString RoomsOfBuildingSql(const QString& building, const QString& locationText) {
    // Unlike the two building queries, location is compared here with the quoted text rather than
    // a number.
    return QStringLiteral("select room_name,room_id_no from GADEP..RMR_Room_master where bld_name=") +
           SqlQuote(building) + QStringLiteral(" and location=") + SqlQuote(locationText) +
           QStringLiteral(" order by room_name");
}

QString TakenSlotsSql(qint64 subjectGroup, int year, int semester, qint64 roomIdNo) {
    // A left join keeps slots of groups without teachers, with a null name. A slot held by a group
    // with two teachers comes back as two rows, ordered by t.seq. Status 1 offerings, which the
    // roll-forward treats as cancelled, do not count as holding a room.
    return QStringLiteral(
               "select a.weekday, a.classno, b.SUBJECT_GROUP, b.SUBJECT_ID, b.S_NAME, t.TCHER_NAME "
               "from VELM_DBASE..SEMECLASSROOM a join VELM_DBASE..SEMESUBJECT b on "
               "(a.SUBJECT_GROUP=b.SUBJECT_GROUP) left join VELM_DBASE..SEMETEACHER t on "
               "(t.SUBJECT_GROUP=a.SUBJECT_GROUP) where b.year=") +
           SqlNumber(year) + QStringLiteral(" and b.semester=") + SqlNumber(semester) +
           QStringLiteral(" and b.status<>1 and a.subject_group<>") + SqlNumber(subjectGroup) +
           QStringLiteral(" and a.room_id_no=") + SqlNumber(roomIdNo) +
           QStringLiteral(" order by a.weekday, a.classno, b.SUBJECT_ID, b.SUBJECT_GROUP, t.seq");
}

QString CollegesSql() {
    // DEP_SER is the value DepartmentsOfCollegeSql later takes as the parent. Rows are sorted by
    // the college column, not by the NAME shown.
    return QStringLiteral(
        "SELECT NAME,DEP_SER FROM velm_dbase..SUB_CLASS where DEP_LEVEL=10 order by college");
}

QString CollegeOfDepartmentSql(const QString& department) {
    // Returns a row only when the department's parent is found in SUB_CLASS.
    return QStringLiteral("select a.NAME as college, b.NAME as department from VELM_DBASE..SUB_CLASS a join "
                          "VELM_DBASE..SUB_CLASS b on a.DEP_SER=b.parent where b.CLASS_ID=") +
           SqlQuote(department);
}

QString DepartmentsOfCollegeSql(qint64 collegeSerial) {
    return QStringLiteral("SELECT NAME, CLASS_ID from velm_dbase..SUB_CLASS where DEP_LEVEL in (20,21,22,32) "
                          "and parent = ") +
           SqlNumber(collegeSerial) + QStringLiteral(" order by name");
}

QString TeachersOfDepartmentSql(const QString& department) {
    // The two forms return columns in different orders. Here it is number, Chinese name,
    // department, English name. Below it is number, Chinese name, English name, department and
    // English name again. Readers must index them accordingly.
    if (department.isEmpty())
        return QStringLiteral(
            "  select t.tcher_no,t.tcher_cname,S.NAME,t.tcher_ename  from   VELM_DBASE..dn_tcher_mnger AS T "
            "inner join    VELM_DBASE..SUB_CLASS AS S  ON  T.tcher_dep_id=S.CLASS_ID inner join  "
            "VELMCC_DB..user_data as c on T.tcher_no=c.ident   where  c.p_status='1' order by T.tcher_cname  "
            "  ");
    return QStringLiteral(" select t.tcher_no,t.tcher_cname,T.tcher_ename,S.NAME,t.tcher_ename   from   "
                          "VELM_DBASE..dn_tcher_mnger AS T inner join     VELM_DBASE..SUB_CLASS AS S  ON  "
                          "T.tcher_dep_id=S.CLASS_ID inner join  VELMCC_DB..user_data as c on "
                          "T.tcher_no=c.ident      where  c.p_status='1' and T.tcher_dep_id=") +
           SqlQuote(department) + QStringLiteral(" order by T.tcher_cname  ");
}

QString FamilyNamesSql(const QString& department) {
    // Unlike the teacher lists, this has no p_status filter, so inactive teachers' first
    // characters also appear.
    return QStringLiteral("select distinct substring(tcher_cname,1,1) from VELM_DBASE..dn_tcher_mnger where "
                          "tcher_dep_id=") +
           SqlQuote(department) + QStringLiteral("  order by substring(tcher_cname,1,1) ");
}

QString TeacherSearchSql(const QString& namePrefix) {
    return QStringLiteral(
               "select T.tcher_no, T.tcher_cname, T.tcher_ename, S.NAME from VELM_DBASE..dn_tcher_mnger "
               " AS T inner join      VELM_DBASE..SUB_CLASS AS S ON T.tcher_dep_id=S.CLASS_ID inner "
               "join        VELMCC_DB..user_data as c on T.tcher_no=c.ident    where T.tcher_cname "
               "like ") +
           SqlQuote(namePrefix + QLatin1Char('%')) + QStringLiteral(" and c.p_status='1'") +
           QStringLiteral(" order by T.tcher_cname");
}

QString CdioItemsSql() {
    return QStringLiteral("select CDIOITEM FROM VELM_DBASE..SEMECDIOITEM ");
}

QString AllCdioSubItemsSql() {
    return QStringLiteral("select CDIOsubITEM FROM VELM_DBASE..SEMECDIOSUBITEM ");
}

QString SustainableCdioSubItemsSql() {
    return QStringLiteral("select CDIOSUBITEM FROM VELM_DBASE..SEMECDIOSUBITEM where cdiosysno=9 ");
}

} // namespace dudodu
