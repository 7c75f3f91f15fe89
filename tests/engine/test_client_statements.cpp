// The statements the client's own code composes, as cases of the engine corpus: each is composed
// here by calling that code with the corpus's values and runs through the corpus's checks (it
// translates, runs on the demo copy and hands back the columns its caller reads, with row counts
// computed by plain SQLite). The attributes are written as in the corpus files.
#include "engine/Corpus.h"

#include "login/LoginSql.h"
#include "model/BookingSql.h"
#include "model/CombineSql.h"
#include "model/CourseListSql.h"
#include "model/DeleteSql.h"
#include "model/DepYearSql.h"
#include "model/EditorSql.h"
#include "model/InspectionSql.h"
#include "model/OfferingBatches.h"
#include "model/OfferingSql.h"
#include "model/PickerSql.h"
#include "model/RuleSql.h"
#include "model/SaveChecks.h"

namespace dudodu::test {

namespace {

using Compose = std::function<QString(const CorpusValues&)>;

// The column list of the course-list query, in the attribute syntax that ApplyCorpusAttributes
// parses. Three cases share it, and each appends its own " | rows: ..." part to it.
const QString kCourseColumns = QStringLiteral(
    "columns: RSUBJ_SERNO,SUBJECT_GROUP,DEPYR_CODE,SUBJECT_ID,MUST,DEPARTMENT,YEAR,SEMESTER,SUBJ_MODE,LIMIT,"
    "S_NAME,CREDIT,HOUR,LAB,E_NAME,BELONG,BELONG_DEPYR_CODE,WORK_PLACE,NOTE,EP_FIELD,SEME_ENG,program_id,"
    "SUBJECT_SYSNO,PRE_DEPYRCODE,IsEval,status,IsExpand,FromYear,FromDEP,salarygroup,evalgroup,"
    "CRS_DEPYR_CODE,Term_id,TERM,SUBJECT_ID_SEC,rule_rel,SUBJ_KIND");
// Shared by belong_list and syllabus_unit_list, which expect the same thirteen columns in the same
// order.
const QString kUnitColumns =
    QStringLiteral("columns: year,dep_name,location,dep_code,s1_class,dep_name1,dep_name2,"
                   "depyr_code1,depyr_code2,d_type1,d_type2,s1_class1,s1_class2");
// The trailing "?" accepts any name for the last column. Both teacher-time cases share this list
// and differ only in their row counts.
const QString kTeacherTimeColumns =
    QStringLiteral("columns: SUBJECT_ID,S_NAME,SUBJECT_GROUP,classno,weekday,room_id_no,TCHER_NO,?");
// dep_name1 and s1_class each appear twice. The list is checked in order, so the query must return
// two columns under each of these names at those positions.
const QString kRuleTreeColumns = QStringLiteral(
    "columns: depyr_id1,s1_class,dep_name1,dep_name1,dep_abbrev,d_type,dep_level,dorder,parent,"
    "d_order,depyr_code,dep_code,location,s1_class,year");
const QString kOldRuleColumns =
    QStringLiteral("columns: LINETYPE,SUBJ_CODE,CONTENT,ENG_NAME,DEP_CLASS,DEPYR_CODE,GC_TYPE,EP_TYPE");
// Compared three times: before the join, after the join and after the separation. Only the
// expected row count changes between them.
const QString kGroupListColumns =
    QStringLiteral("columns: SUBJECT_GROUP,COMB_SUBJECT_ID,S_NAME,TEACHER_LIST,CLASSROOM,CLASSTIME,STATUS");
// The two rental cases that carry no rows part use this list as it stands, so for them only the
// columns are checked.
const QString kRentalColumns = QStringLiteral("columns: rent_no,room_id_no,room,room_name,星期,rent_date");

// The demo's working semester and department (see course_list.sql).
constexpr int kYear = 115;
// kYear and kSemester go to the composers that take numbers; other cases pass the same semester as
// the texts "115" and "2".
constexpr int kSemester = 2;

// The rental check's weekday of a slot: the corpus value counts Sunday as 0.
int SlotWeekday(const CorpusValues& v, const char* name) {
    // number() parses the value with toLongLong, so a value that is not a number reads as 0 and
    // therefore maps to 7.
    const int day = int(v.number(name));
    // For example, a corpus value of 0 gives 7 and a value of 3 stays 3.
    return day == 0 ? 7 : day;
}

// An EDU_ offering of the semester as the editor fills it; serial and group from the corpus values.
OfferingWrite EducationOffering(qint64 serial, const QString& subjectId) {
    // Fills every field the editor would set for an EDU_ offering. The insert, the
    // duplicate-serial insert and the special-schedule update all start from it.
    OfferingWrite o;
    // The serial is also used as the group, so the offering is its own group.
    o.rsubjSerno = o.subjectGroup = serial;
    o.depyrCode = o.belongDepyrCode = o.crsDepyrCode = QStringLiteral("EDU_115B1");
    o.subjectId = subjectId;
    // The first eight characters plus '0': EDU_9001A gives EDU_90010.
    o.subjectIdSec = subjectId.left(8) + QLatin1Char('0');
    o.department = o.belong = o.preDepyrCode = QStringLiteral("EDU_");
    o.year = kYear;
    o.semester = kSemester;
    // The text fields repeat the numeric year and semester above as strings.
    o.yearText = QString::number(kYear);
    o.semesterText = QString::number(kSemester);
    o.subjMode = QStringLiteral("3");
    o.limit = 45;
    // Both names contain apostrophes, so the composed batch can only run if they are quoted
    // correctly.
    o.sName = QStringLiteral("教育的'未來'");
    o.eName = QStringLiteral("Education's Future");
    o.credit = o.hour = 2.5;
    o.lab = 1;
    o.workPlace = QStringLiteral("學二");
    o.note = QStringLiteral("合開");
    // Sent by the department's own account, which the server's row boundary holds it to.
    o.crUserId = o.mdUserId = QStringLiteral("EDU_");
    // The term is the serial as text, so each serial gives its own term value.
    o.term = QString::number(serial);
    o.subjKind = QStringLiteral("B");
    // Two teachers, one with number 10101 and one with number -1.
    o.teachers = {{10101, QStringLiteral("王大明")}, {-1, QStringLiteral("待聘")}};
    return o;
}

// Builds the composed cases from a table of rows. Each row gives the corpus file the case runs
// among, its name, its attributes in corpus syntax, and the function that composes its statement.
// Rows for the same file keep their order here as their running order.
QList<CorpusCase> Table(QStringList* problems) {
    struct Row {
        const char* file;
        const char* name;
        QString attributes;
        Compose compose;
    };
    // Composes the statement once, when the table is built, and captures the string; the corpus
    // values are ignored. These composers therefore run on every call to Table, even when no case
    // is run.
    const auto fixed = [](QString sql) { return [sql](const CorpusValues&) { return sql; }; };
    // Cases that need demo values compose inside a lambda at run time. The "after" attributes
    // chain the write cases, so a case that reads what another wrote runs after it.
    const QList<Row> rows{
        // The login and the connect phase.
        {"login.sql", "config_program_version", "columns: ITEM_VALUE | rows: 1",
         fixed(ConfigItemSql(QStringLiteral("課程表程式版本")))},
        {"login.sql", "config_design_year", "columns: ITEM_VALUE | rows: 1",
         fixed(ConfigItemSql(QStringLiteral("課程設計學年")))},
        {"login.sql", "config_design_semester", "columns: ITEM_VALUE | rows: 1",
         fixed(ConfigItemSql(QStringLiteral("課程設計學期")))},
        {"login.sql", "config_edit_setting", "columns: ITEM_VALUE | rows: 1",
         fixed(ConfigItemSql(QStringLiteral("課程設計資料修改設定")))},
        {"login.sql", "login_ident", "columns: ident | rows: 1",
         fixed(UserIdentSql(QStringLiteral("office")))},
        // An account typed with a quote is sent doubled and simply finds nobody.
        {"login.sql", "login_ident_quote_in_account", "columns: ident | rows: 0",
         fixed(UserIdentSql(QStringLiteral("o'neil")))},
        {"login.sql", "login_role_office", "columns: role_name,... | rows: >0",
         [](const CorpusValues& v) { return RoleQuerySql(int(v.number("OFFICE_IDENT"))); }},
        {"login.sql", "login_role_none", "columns: role_name,... | rows: 0", fixed(RoleQuerySql(0))},
        {"login.sql", "login_granted_departments", "columns: dep_code,... | rows: >0",
         [](const CorpusValues& v) { return GrantedDepYearsSql(kYear, int(v.number("USER_IDENT"))); }},
        {"login.sql", "login_office_departments", "columns: ?,CLASS_ID | rows: >0",
         fixed(OfficeDepartmentsSql())},
        {"login.sql", "login_user_departments", "columns: ?,CLASS_ID | rows: {USER_DEPARTMENTS}",
         fixed(GrantedDepartmentsSql(QStringLiteral("'CS__','CM__','GC__','TH__'")))},
        {"login.sql", "login_department_list", "columns: ?,CLASS_ID | rows: >0", fixed(DepartmentListSql())},
        {"login.sql", "login_department_account", "columns: CLASS_ID,LOCATION | rows: 1",
         fixed(DepartmentAccountSql(QStringLiteral("CS__")))},

        // The course list of CS__ in 115-2 and the editor's lists.
        {"course_list.sql", "combo_salary_groups", "columns: descrip,salary_id | rows: >0",
         fixed(SalaryGroupsSql())},
        {"course_list.sql", "combo_eval_groups", "columns: descrip,eval_id | rows: >0",
         fixed(EvalGroupsSql())},
        {"course_list.sql", "department_lookup", "columns: NAME,CLASS_ID,COLLEGE,short_name | rows: 1",
         fixed(DepartmentLookupSql(QStringLiteral("CS__")))},
        {"course_list.sql", "teacher_education_units", "columns: dep_code | rows: >0",
         fixed(TeacherEduUnitsSql(QStringLiteral("115")))},
        // The year goes out as typed, blanks included.
        {"course_list.sql", "teacher_education_units_year_with_blanks", "columns: dep_code | rows: >0",
         fixed(TeacherEduUnitsSql(QStringLiteral(" 115 ")))},
        {"course_list.sql", "general_spheres", "columns: sphere_id,sphere_sname,... | rows: >0",
         fixed(GeneralSpheresSql())},
        {"course_list.sql", "course_list_office", kCourseColumns + QStringLiteral(" | rows: {COURSES_ALL}"),
         fixed(CourseListSql(QStringLiteral("CS__"), QStringLiteral("115"), QStringLiteral("2"), true))},
        // Other users never see cancelled offerings (status 1).
        {"course_list.sql", "course_list_department",
         kCourseColumns + QStringLiteral(" | rows: {COURSES_OPEN}"),
         fixed(CourseListSql(QStringLiteral("CS__"), QStringLiteral("115"), QStringLiteral("2"), false))},
        {"course_list.sql", "course_list_empty_semester", kCourseColumns + QStringLiteral(" | rows: 0"),
         fixed(CourseListSql(QStringLiteral("CS__"), QStringLiteral("110"), QStringLiteral("2"), false))},
        {"course_list.sql", "belong_list", kUnitColumns + QStringLiteral(" | rows: >0"),
         fixed(BelongListSql(QStringLiteral("115")))},
        {"course_list.sql", "class_type_list_teacher_education",
         "columns: year,location,dep_code,s1_class,depyr_code,dep_name,d_type | rows: >0",
         fixed(TeacherEduClassTypeListSql(QStringLiteral("115"), QStringLiteral("TH__")))},
        {"course_list.sql", "class_type_list",
         "columns: "
         "year,location,dep_code,s1_class,dep_name1,dep_name2,depyr_code1,depyr_code2,d_type1,d_type2,"
         "s1_class1,s1_class2 | rows: {CLASS_TYPES}",
         fixed(ClassTypeListSql(QStringLiteral("115"), QStringLiteral("CS__")))},
        {"course_list.sql", "syllabus_unit_list", kUnitColumns + QStringLiteral(" | rows: >0"),
         fixed(CrsDepyrListSql(QStringLiteral("115")))},
        {"course_list.sql", "term_list_second_semester", "columns: RSUBJ_SERNO,S_NAME | rows: >0",
         fixed(TermListSql(QStringLiteral("115"), QStringLiteral("CS__"), false))},
        // In the first semester the offerings of the year itself are left out.
        {"course_list.sql", "term_list_first_semester", "columns: RSUBJ_SERNO,S_NAME | rows: >0",
         fixed(TermListSql(QStringLiteral("115"), QStringLiteral("CS__"), true))},

        // What opening an offering in the editor reads.
        {"course_list.sql", "editor_featured_items",
         "columns: RSUBJ_SERNO,CDIO_NAME,CR_DATE | rows: {FEATURED_COUNT}",
         [](const CorpusValues& v) { return FeaturedItemsSql(v.number("FEATURED_SERIAL")); }},
        {"course_list.sql", "editor_featured_subitems",
         "columns: RSUBJ_SERNO,CDIO_subNAME,CR_DATE | rows: {SUBITEM_COUNT}",
         [](const CorpusValues& v) { return FeaturedSubItemsSql(v.number("SUBITEM_SERIAL")); }},
        {"course_list.sql", "editor_sui_marks", "columns: S,U,I | rows: 1",
         [](const CorpusValues& v) { return SuiMarksSql(v.number("SUI_SERIAL")); }},
        {"course_list.sql", "editor_syllabus_year", "columns: YEAR | rows: 1",
         fixed(SyllabusYearSql(QStringLiteral("CS__115B1")))},
        // A quote in the code is doubled and finds nothing.
        {"course_list.sql", "editor_syllabus_year_quote", "columns: YEAR | rows: 0",
         fixed(SyllabusYearSql(QStringLiteral("CS__'115B1")))},
        {"course_list.sql", "editor_old_rule_class", "columns: DEP_CLASS | rows: >0",
         [](const CorpusValues& v) {
             // The year is parsed as a number while the eight-character code is passed as text.
             return OldRuleClassSql(int(v.number("OLD_RULE_YEAR")), v.text("OLD_RULE_CODE8"));
         }},
        {"course_list.sql", "editor_rule_subject_count", "columns: ? | rows: 1",
         [](const CorpusValues& v) { return RuleSubjectCountSql(v.number("RULE_SYSNO")); }},

        // An offering's own rows and the four room checks of the save.
        {"offering.sql", "offering_teachers", "columns: TCHER_NO,t1_name,t2_name | rows: {TEACHER_ROWS}",
         [](const CorpusValues& v) { return OfferingTeachersSql(v.number("TEACHER_GROUP")); }},
        {"offering.sql", "offering_rooms",
         "columns: room_id_no,classroom,weekday,classno,location | rows: {ROOM_ROWS}",
         [](const CorpusValues& v) { return OfferingRoomsSql(v.number("ROOM_GROUP")); }},
        {"offering.sql", "offering_gc_fields", "columns: gc_code,gc_field | rows: {GC_ROWS}",
         [](const CorpusValues& v) { return OfferingFieldsSql(v.number("GC_GROUP")); }},
        {"offering.sql", "offering_old_prerequisites", "columns: pre_subject_name | rows: {PRESUBJ_ROWS}",
         [](const CorpusValues& v) { return OldPrerequisitesSql(v.number("PRESUBJ_GROUP")); }},
        {"offering.sql", "rule_spheres", "columns: sphere_sname,sphere_id | rows: {SPHERE_ROWS}",
         [](const CorpusValues& v) {
             // The department codes go in as one ready-quoted, comma-separated list.
             return RuleSpheresSql(v.number("SPHERE_SYSNO"),
                                   QStringLiteral("'GC__','LB__','LC__','PEC_','CLC_'"));
         }},
        {"offering.sql", "rule_prerequisites",
         "columns: pre_type,pre_subject_name,pre_subject_sysno | rows: >0",
         [](const CorpusValues& v) {
             // Both the rule number and the unit come from the demo values.
             return RulePrerequisitesSql(v.number("PREV_SYSNO"), v.text("PREV_DEPYR"));
         }},
        // What the insert and the update ask before they write.
        {"offering.sql", "new_serial_check", "columns: ? | rows: 1",
         [](const CorpusValues& v) { return OfferingSerialTakenSql(v.number("SLOT_SERIAL")); }},
        {"offering.sql", "new_rent_no_check", "columns: ? | rows: 1",
         [](const CorpusValues& v) { return RentNoTakenSql(v.number("RENT_NO")); }},
        {"offering.sql", "insert_duplicate_check_taken", "columns: NAME,? | rows: 1",
         [](const CorpusValues& v) { return DuplicateOfferingSql(v.text("TAKEN_CODE"), kYear, kSemester); }},
        {"offering.sql", "insert_duplicate_check_free", "columns: NAME,? | rows: 0",
         fixed(DuplicateOfferingSql(QStringLiteral("EDU_9001A"), kYear, kSemester))},
        {"offering.sql", "rental_window", "columns: SDATE,EDATE,? | rows: 1",
         fixed(RentalWindowSql(QStringLiteral("115"), QStringLiteral("2")))},
        {"offering.sql", "rental_window_missing", "columns: SDATE,EDATE,? | rows: 0",
         fixed(RentalWindowSql(QStringLiteral("101"), QStringLiteral("1")))},
        // What the save asks before it writes.
        {"course_list.sql", "save_combined_class_members",
         "columns: SUBJECT_GROUP,subject_id | rows: {COMBINED_SIZE}",
         [](const CorpusValues& v) { return GroupMembersSql(v.number("COMBINED_GROUP")); }},
        {"course_list.sql", "save_code_reuse", "columns: YEAR,semester,s_name | rows: >0",
         [](const CorpusValues& v) { return ReusedCodeSql(v.text("CS_CODE8")); }},
        // A study group (kind G) takes the kind of its parent class.
        {"course_list.sql", "save_served_class_kind", "columns: D_type | rows: 1",
         [](const CorpusValues& v) { return ServedClassKindSql(v.text("STUDY_GROUP")); }},
        {"offering.sql", "save_offering_stamp", "columns: md_date,md_userid | rows: 1",
         [](const CorpusValues& v) { return OfferingStampSql(v.number("SLOT_SERIAL")); }},
        // A new offering (group 0) asking for a slot that is taken.
        {"offering.sql", "room_sharing", "columns: DEPARTMENT,SUBJECT_ID,S_NAME | rows: {SHARING_ROWS}",
         [](const CorpusValues& v) {
             // Group 0 stands for a new offering, which has no group of its own to leave out. The
             // query must find SHARING_ROWS offerings at the taken slot.
             return RoomSharingSql(0, kYear, kSemester, v.number("SLOT_ROOM"), int(v.number("SLOT_WEEKDAY")),
                                   int(v.number("SLOT_PERIOD")));
         }},
        {"offering.sql", "room_sharing_same_group", "columns: DEPARTMENT,SUBJECT_ID,S_NAME",
         [](const CorpusValues& v) {
             // Here the slot's own group is passed, and the case has no rows part, so only its
             // columns are checked.
             return RoomSharingSql(v.number("SLOT_GROUP"), kYear, kSemester, v.number("SLOT_ROOM"),
                                   int(v.number("SLOT_WEEKDAY")), int(v.number("SLOT_PERIOD")));
         }},
        {"offering.sql", "room_capacity", "columns: people_num | rows: 1",
         [](const CorpusValues& v) { return RoomCapacitySql(v.number("SLOT_ROOM")); }},
        {"offering.sql", "room_capacity_no_room", "columns: people_num | rows: 0",
         fixed(RoomCapacitySql(-1))},
        // The same teacher in another room at that slot is a collision.
        {"offering.sql", "teacher_times_new_offering",
         kTeacherTimeColumns + QStringLiteral(" | rows: {TEACHER_TIME_ROWS}"),
         [](const CorpusValues& v) {
             // The last argument 0 marks a new offering. The teacher asked for is the one at that
             // slot, placed in OTHER_ROOM.
             return TeacherTimesSql(kYear, kSemester, v.number("SLOT_TEACHER"), int(v.number("SLOT_PERIOD")),
                                    int(v.number("SLOT_WEEKDAY")), v.number("OTHER_ROOM"), 0);
         }},
        {"offering.sql", "teacher_times_excluding_itself",
         kTeacherTimeColumns + QStringLiteral(" | rows: {TEACHER_TIME_OTHER_ROWS}"),
         [](const CorpusValues& v) {
             // Passing the slot's serial as the last argument is the only difference from the case
             // above; the expected count becomes TEACHER_TIME_OTHER_ROWS.
             return TeacherTimesSql(kYear, kSemester, v.number("SLOT_TEACHER"), int(v.number("SLOT_PERIOD")),
                                    int(v.number("SLOT_WEEKDAY")), v.number("OTHER_ROOM"),
                                    v.number("SLOT_SERIAL"));
         }},
        {"offering.sql", "rental_semester_start", "columns: SDATE | rows: 1",
         fixed(RentalSemesterStartSql(kYear, kSemester))},
        // Other rentals of the room at that weekday and period over the whole semester; timetable
        // rentals and cancelled ones are left out.
        {"offering.sql", "rental_conflicts_before_semester",
         kRentalColumns + QStringLiteral(" | rows: {RENT_CONFLICTS}"),
         [](const CorpusValues& v) {
             // SlotWeekday turns a Sunday stored as 0 into 7 before the call. This case differs
             // from the next only in its last argument, true here and false there.
             return RentalConflictsSql(v.number("RENT_ROOM"), SlotWeekday(v, "RENT_WEEKDAY"),
                                       int(v.number("RENT_PERIOD")), kYear, kSemester, true);
         }},
        {"offering.sql", "rental_conflicts_from_today", kRentalColumns,
         [](const CorpusValues& v) {
             // This case has no rows part, so only the columns of its result are checked.
             return RentalConflictsSql(v.number("RENT_ROOM"), SlotWeekday(v, "RENT_WEEKDAY"),
                                       int(v.number("RENT_PERIOD")), kYear, kSemester, false);
         }},
        {"offering.sql", "rental_conflicts_sunday", kRentalColumns,
         [](const CorpusValues& v) {
             // Passes 7, the value that SlotWeekday produces for a Sunday, directly.
             return RentalConflictsSql(v.number("RENT_ROOM"), 7, int(v.number("RENT_PERIOD")), kYear,
                                       kSemester, false);
         }},

        // The classroom picker: the room of a list, the buildings of a campus, the rooms of a building,
        // and the slots other offering groups hold in the chosen room.
        {"pickers.sql", "room_of_list", "columns: bld_name,location | rows: 1",
         [](const CorpusValues& v) { return RoomOfListSql(v.number("SLOT_ROOM")); }},
        {"pickers.sql", "buildings_of_location", "columns: bld_name,? | rows: {BUILDINGS_OF_LOCATION}",
         [](const CorpusValues& v) { return BuildingsOfLocationSql(int(v.number("ROOM_LOCATION"))); }},
        {"pickers.sql", "buildings_first_campus", "columns: bld_name,? | rows: {BUILDINGS_1}",
         fixed(BuildingsOfCampusSql(1))},
        {"pickers.sql", "buildings_second_campus", "columns: bld_name,? | rows: {BUILDINGS_2}",
         fixed(BuildingsOfCampusSql(2))},
        {"pickers.sql", "buildings_other", "columns: bld_name,? | rows: 1", fixed(BuildingsOfCampusSql(3))},
        // The location goes out quoted although the column holds integers.
        {"pickers.sql", "rooms_of_building", "columns: room_name,room_id_no | rows: {ROOMS_OF_BUILDING}",
         [](const CorpusValues& v) {
             // Both the building and the location go in through text(), so the composer receives
             // the location as a string.
             return RoomsOfBuildingSql(v.text("ROOM_BUILDING"), v.text("ROOM_LOCATION"));
         }},
        {"pickers.sql", "taken_slots",
         "columns: weekday,classno,SUBJECT_GROUP,SUBJECT_ID,S_NAME,TCHER_NAME | rows: {TAKEN_ROWS}",
         [](const CorpusValues& v) {
             // Passes the slot's own group; the next case passes 0 and expects TAKEN_ROWS_NEW rows
             // instead.
             return TakenSlotsSql(v.number("SLOT_GROUP"), kYear, kSemester, v.number("SLOT_ROOM"));
         }},
        {"pickers.sql", "taken_slots_new_offering",
         "columns: weekday,classno,SUBJECT_GROUP,SUBJECT_ID,S_NAME,TCHER_NAME | rows: {TAKEN_ROWS_NEW}",
         [](const CorpusValues& v) { return TakenSlotsSql(0, kYear, kSemester, v.number("SLOT_ROOM")); }},
        // The teacher picker: colleges, departments, teachers and the school-wide name search.
        {"pickers.sql", "teacher_colleges", "columns: NAME,DEP_SER | rows: {COLLEGES}", fixed(CollegesSql())},
        {"pickers.sql", "teacher_college_of_department", "columns: college,department | rows: 1",
         fixed(CollegeOfDepartmentSql(QStringLiteral("CS__")))},
        {"pickers.sql", "teacher_departments_of_college",
         "columns: NAME,CLASS_ID | rows: {COLLEGE_DEPARTMENTS}",
         [](const CorpusValues& v) { return DepartmentsOfCollegeSql(v.number("CS_COLLEGE_SER")); }},
        {"pickers.sql", "teachers_of_department",
         "columns: tcher_no,tcher_cname,tcher_ename,NAME,tcher_ename | rows: >0",
         fixed(TeachersOfDepartmentSql(QStringLiteral("CS__")))},
        {"pickers.sql", "teachers_all_departments",
         "columns: tcher_no,tcher_cname,NAME,tcher_ename | rows: >0",
         fixed(TeachersOfDepartmentSql(QString()))},
        {"pickers.sql", "teacher_family_names", "columns: ? | rows: >0",
         fixed(FamilyNamesSql(QStringLiteral("CS__")))},
        {"pickers.sql", "teacher_family_names_all", "columns: ? | rows: 0", fixed(FamilyNamesSql(QString()))},
        {"pickers.sql", "teacher_search", "columns: tcher_no,tcher_cname,tcher_ename,NAME | rows: >0",
         fixed(TeacherSearchSql(QStringLiteral("胡")))},
        {"pickers.sql", "teacher_search_empty_name",
         "columns: tcher_no,tcher_cname,tcher_ename,NAME | rows: >0", fixed(TeacherSearchSql(QString()))},
        // A quote typed into the name goes out doubled and finds nobody.
        {"pickers.sql", "teacher_search_quote", "columns: tcher_no,tcher_cname,tcher_ename,NAME | rows: 0",
         fixed(TeacherSearchSql(QStringLiteral("胡' or '1'='1")))},

        // The curriculum-rule view: the tree of a year (all units; a general-education department's
        // granted units or, for its own account, its own unit; the office's teacher-education unit),
        // each loader's rules, the parent's kind and the grading method.
        {"pickers.sql", "rule_tree_composed", kRuleTreeColumns + QStringLiteral(" | rows: {TREE_NODES}"),
         fixed(RuleTreeSql(kYear, QString()))},
        {"pickers.sql", "rule_tree_granted_composed", kRuleTreeColumns + QStringLiteral(" | rows: >0"),
         fixed(RuleTreeSql(kYear,
                           RuleTreeFilter(true, false, false, QStringLiteral("'CS__','CM__','GC__','TH__'"),
                                          QStringLiteral("GC__"))))},
        {"pickers.sql", "rule_tree_own_department", kRuleTreeColumns + QStringLiteral(" | rows: >0"),
         fixed(RuleTreeSql(kYear, RuleTreeFilter(true, false, false, QString(), QStringLiteral("GC__"))))},
        {"pickers.sql", "rule_tree_teacher_unit", kRuleTreeColumns + QStringLiteral(" | rows: >0"),
         fixed(RuleTreeSql(kYear, RuleTreeFilter(true, true, true, QString(), QStringLiteral("TH__"))))},
        {"pickers.sql", "rule_tree_legacy_year", kRuleTreeColumns + QStringLiteral(" | rows: >0"),
         fixed(RuleTreeSql(101, QString()))},
        {"pickers.sql", "rule_old_rules_composed", kOldRuleColumns + QStringLiteral(" | rows: >0"),
         fixed(OldRulesSql(kYear, QStringLiteral("LB__115B1")))},
        {"pickers.sql", "rule_old_rules_legacy_class", kOldRuleColumns + QStringLiteral(" | rows: >0"),
         fixed(OldRulesSql(101, QStringLiteral("CS__101B1")))},
        // A quote in the unit's code goes out doubled and matches nothing.
        {"pickers.sql", "rule_old_rules_quote", kOldRuleColumns + QStringLiteral(" | rows: 0"),
         fixed(OldRulesSql(101, QStringLiteral("CS__101B1') or ('1'='1")))},
        {"pickers.sql", "rule_general_education_composed",
         "columns: subject_id,subject_name,subject_engname,subject_credit,across_sphere_id,subject_must_sele,"
         "subject_sysno,ident | rows: >0",
         fixed(GeneralEducationRulesSql(kYear, QStringLiteral("GC__115B1")))},
        {"pickers.sql", "rule_teacher_training_composed",
         "columns: subject_id,subject_name,subject_engname,subject_credit,subject_must_sele,subject_sysno,"
         "subject_eptype,ident | rows: >0",
         fixed(TeacherTrainingRulesSql(kYear, QStringLiteral("TEE_115B1")))},
        {"pickers.sql", "rule_program_composed",
         "columns: subject_id,subject_name,subject_engname,subject_credit,subject_level,across_sphere_id,"
         "subject_must_sele,subject_sysno,ident,subject_eptype | rows: >0",
         fixed(ProgramRulesSql(kYear, QStringLiteral("CS__115B1")))},
        {"pickers.sql", "rule_group_parent_kind_composed", "columns: D_TYPE | rows: 1",
         [](const CorpusValues& v) { return RuleParentKindSql(kYear, v.text("STUDY_GROUP")); }},
        {"pickers.sql", "rule_grading_method_composed", "columns: S,U,I | rows: 1",
         [](const CorpusValues& v) { return SubjectSuiSql(v.text("SUI_CODE")); }},

        // The subject-code panel's reads.
        {"subject_code.sql", "code_old_rule_codes_composed", "columns: SUBJ_CODE | rows: >0",
         [](const CorpusValues& v) {
             // The year is parsed as a number and the code is passed as text, as in
             // editor_old_rule_class.
             return OldRuleCodesSql(int(v.number("OLD_YEAR")), v.text("OLD_CODE"));
         }},
        {"subject_code.sql", "code_old_rule_codes_no_table", "error",
         fixed(OldRuleCodesSql(99, QStringLiteral("TH__2001A")))},
        {"subject_code.sql", "code_department_of_class_composed", "columns: DEP_CODE | rows: >0",
         [](const CorpusValues& v) { return DepartmentOfDepyrSql(v.text("OLD_DEPYR")); }},
        {"subject_code.sql", "code_reuse_composed", "columns: ?,YEAR,SEMESTER,S_NAME | rows: >0",
         [](const CorpusValues& v) { return CodeReuseSql(v.text("CS_CODE8") + QStringLiteral("A")); }},
        // The changes: an old-rule section with its group text (a quote in it) and its rule row, found
        // under the login department; a programme subject of its own year saved back.
        {"write_subject_code.sql", "code_change_old_rule_composed", "columns: -",
         [](const CorpusValues& v) {
             // The new code is used both as the code and as its second code, and the serial is
             // also the group. The rule fields point at the old-rule row that is found under
             // loginDep.
             TCodeChange c;
             c.newCode = c.newCodeSec = v.text("OLD_COMPOSED_NEW");
             c.serial = c.group = v.number("OLD_COMPOSED");
             c.expanded = true;
             // The group text contains an apostrophe, so the batch can only run if it is quoted
             // correctly.
             c.groupText = QStringLiteral("1152-1=O'Neil");
             c.saveBack = true;
             c.ruleNewCode = v.text("OLD_COMPOSED_NEW");
             c.ruleYear = int(v.number("OLD_RULE_YEAR"));
             c.ruleOldCode = v.text("OLD_COMPOSED_CODE");
             c.loginDep = v.text("OLD_COMPOSED_DEP");
             // The attribute is "columns: -", so the whole batch must run and must return no
             // result set.
             return OldRuleCodeChangeBatch(c);
         }},
        {"write_subject_code.sql", "code_change_program_composed", "columns: -",
         [](const CorpusValues& v) {
             // The programme change reuses one new code for the code, the second code and the
             // rule. Its rule row is chosen by subjectSysno rather than by year and old code.
             TCodeChange c;
             c.newCode = c.newCodeSec = c.ruleNewCode = v.text("PROG_COMPOSED_NEW");
             c.serial = c.group = v.number("PROG_COMPOSED");
             c.saveBack = true;
             c.subjectSysno = v.number("PROG_COMPOSED_SYSNO");
             return ProgramRuleCodeChangeBatch(c);
         }},

        // Writes: new serials and EDU_ offerings no read case counts (see write_offering.sql).
        {"write_offering.sql", "status_update", "columns: -",
         [](const CorpusValues& v) { return StatusUpdateSql(2, v.number("EDU_STATUS")); }},
        // Teachers, old-rule prerequisites, general-education fields, two rooms (a third list without
        // a room name writes nothing), featured items and the rentals of its three runs.
        {"write_offering.sql", "insert_offering", "columns: -",
         [](const CorpusValues& v) {
             // Uses the serial FREE_1, which insert_offering_duplicate_serial reuses later.
             OfferingWrite o = EducationOffering(v.number("FREE_1"), QStringLiteral("EDU_9001A"));
             o.preSubjects = {QStringLiteral("*教育概論"), QStringLiteral("#教育心理學")};
             o.fields = {{QStringLiteral("1"), QStringLiteral("人文與藝術")},
                         {QStringLiteral("7"), QStringLiteral("跨域整合")}};
             // Each entry is a room number, a name, a number and its pairs. The first room has
             // four pairs and the second has one. The -1 entry with an empty name is the list that
             // must leave no row.
             o.rooms = {{101, QStringLiteral("綜101"), 1, {{3, 7}, {3, 8}, {3, 9}, {5, 2}}},
                        {110, QStringLiteral("二教101"), 2, {{7, 2}}},
                        {-1, QString(), 1, {{1, 1}}}};
             o.featured = {QStringLiteral("永續發展課程"), QStringLiteral("跨領域課程")};
             o.featuredSub = {QStringLiteral("SDG4 優質教育")};
             // The rental window comes from the demo values.
             o.rentStart = v.text("RENT_START");
             o.rentEnd = v.text("RENT_END");
             // Three rent numbers, FREE_3 to FREE_5, one for each of the three rentals.
             o.rentNos = {v.text("FREE_3"), v.text("FREE_4"), v.text("FREE_5")};
             return InsertOfferingBatch(o);
         }},
        // Switched to a winter class: rooms and rentals go, one special row.
        {"write_offering.sql", "update_offering_special_schedule", "columns: -",
         [](const CorpusValues& v) {
             // Starts from the same editor fill, on the serial EDU_SPECIAL, with specialSchedule
             // set to 2.
             OfferingWrite o = EducationOffering(v.number("EDU_SPECIAL"), QStringLiteral("EDU_2003A"));
             o.specialSchedule = 2;
             return UpdateOfferingBatch(o, false, false);
         }},
        // The serial is taken by the insert above: the error block raises its text and nothing is kept.
        {"write_offering.sql", "insert_offering_duplicate_serial",
         "error: [EDU_9003A]無法新增課主檔。 | after: insert_offering",
         [](const CorpusValues& v) {
             // Same serial as insert_offering. The "after" attribute makes that case run first, so
             // the serial is already taken when this batch runs. The error block then raises the
             // text with EDU_9003A.
             return InsertOfferingBatch(EducationOffering(v.number("FREE_1"), QStringLiteral("EDU_9003A")));
         }},

        // The checks before a deletion, in the order they run: grades, then selections.
        {"delete.sql", "delete_check_history_grades", "columns: ? | rows: 1",
         [](const CorpusValues& v) { return DeleteChecks(v.number("GRADED_SERIAL")).at(0).sql; }},
        {"delete.sql", "delete_check_current_grades", "columns: ? | rows: 1",
         [](const CorpusValues& v) { return DeleteChecks(v.number("SELECTED_SERIAL")).at(1).sql; }},
        {"delete.sql", "delete_check_current_selections", "columns: ? | rows: 1",
         [](const CorpusValues& v) { return DeleteChecks(v.number("SELECTED_SERIAL")).at(2).sql; }},
        {"delete.sql", "delete_check_history_selections", "columns: ? | rows: 1",
         [](const CorpusValues& v) { return DeleteChecks(v.number("SELECTED_SERIAL")).at(3).sql; }},
        {"write_delete.sql", "delete_offering", "columns: -",
         [](const CorpusValues& v) {
             // EDU_SELECTED is passed for both parameters.
             return DeleteOfferingBatch(v.number("EDU_SELECTED"), v.number("EDU_SELECTED"));
         }},

        // The combined-class tab: its group list (before and after a join and a separation), what
        // picking and joining read, and the clash query's slots and offerings of one slot.
        {"combine.sql", "combined_groups", kGroupListColumns + QStringLiteral(" | rows: {COMBINED_GROUPS}"),
         fixed(CombinedGroupsSql(QStringLiteral("115"), QStringLiteral("2")))},
        {"combine.sql", "combined_group_members", "columns: RSUBJ_SERNO | rows: {COMBINED_SIZE}",
         [](const CorpusValues& v) { return CombinedGroupOfferingsSql(v.number("COMBINED_GROUP")); }},
        {"inspection.sql", "combine_subject_list", "columns: ?,RSUBJ_SERNO | rows: >0",
         fixed(CombineSubjectsSql(QStringLiteral("115"), QStringLiteral("2")))},
        {"combine.sql", "pick_status", "columns: status | rows: 1",
         [](const CorpusValues& v) { return PickStatusSql(v.number("CANCELLED_SERIAL")); }},
        {"combine.sql", "join_target_group", "columns: subject_group | rows: 1",
         [](const CorpusValues& v) { return JoinTargetGroupSql(v.number("COMBINED_GROUP")); }},
        {"combine.sql", "join_target_size", "columns: ? | rows: 1",
         [](const CorpusValues& v) { return JoinTargetSizeSql(v.number("COMBINED_GROUP")); }},
        {"inspection.sql", "collision_slots", "columns: room_id_no,weekday,classno | rows: >0",
         fixed(ClashSlotsSql(QStringLiteral("115"), QStringLiteral("2")))},
        {"inspection.sql", "collision_offerings",
         "columns: rsubj_serno,subject_id,s_name,TEACHER_LIST,CLASSROOM,CLASSTIME,note,SEME_ENG | rows: {CLASH_COUNT}",
         [](const CorpusValues& v) {
             // The room, weekday and period of the clash go in as text, as the client passes them.
             return ClashOfferingsSql(QStringLiteral("115"), QStringLiteral("2"), v.text("CLASH_ROOM"),
                                      v.text("CLASH_WEEKDAY"), v.text("CLASH_PERIOD"));
         }},

        // The member joins the head's group and loses its own rooms and rentals; then both are
        // separated again, the member getting copies of the head's rentals.
        {"write_combine.sql", "join_offering", "columns: -",
         [](const CorpusValues& v) {
             // The member is passed first and the head second. The write cases below form a chain
             // through their "after" attributes: join_offering, separate_copy_booking,
             // separate_head, separate_member, and then the group list after the separation.
             return JoinClassBatch(v.number("JOIN_MEMBER"), v.number("JOIN_HEAD"));
         }},
        {"write_combine.sql", "combined_groups_after_join",
         kGroupListColumns + QStringLiteral(" | rows: {COMBINED_GROUPS_JOINED} | after: join_offering"),
         fixed(CombinedGroupsSql(QStringLiteral("115"), QStringLiteral("2")))},
        {"write_combine.sql", "separate_bookings_of_head",
         "columns: rent_no,subject_group | rows: {HEAD_RENTS}",
         [](const CorpusValues& v) { return SeparateBookingsSql(v.number("JOIN_HEAD")); }},
        {"write_combine.sql", "separate_bookings_of_member",
         "columns: rent_no,subject_group | rows: 0 | after: join_offering",
         [](const CorpusValues& v) { return SeparateBookingsSql(v.number("JOIN_MEMBER")); }},
        {"write_combine.sql", "separate_members", "columns: rsubj_serno | rows: 1 | after: join_offering",
         [](const CorpusValues& v) { return SeparateMembersSql(v.number("JOIN_HEAD")); }},
        {"write_combine.sql", "separate_copy_booking", "columns: - | after: join_offering",
         [](const CorpusValues& v) {
             // Copies the head's rental HEAD_RENT to the member, using the free value FREE_8. It
             // only makes sense once the join has run.
             return CopyBookingBatch(v.number("FREE_8"), v.number("JOIN_MEMBER"), v.text("HEAD_RENT"));
         }},
        {"write_combine.sql", "separate_head", "columns: - | after: separate_copy_booking",
         [](const CorpusValues& v) { return SeparateClassBatch(v.number("JOIN_HEAD")); }},
        {"write_combine.sql", "separate_member", "columns: - | after: separate_head",
         [](const CorpusValues& v) { return SeparateClassBatch(v.number("JOIN_MEMBER")); }},
        // The group list after the separation.
        {"write_combine.sql", "combined_groups_after_separation",
         kGroupListColumns + QStringLiteral(" | rows: {COMBINED_GROUPS} | after: separate_member"),
         fixed(CombinedGroupsSql(QStringLiteral("115"), QStringLiteral("2")))},
    };
    // Turns each row into a CorpusCase. sql is left empty and compose is set, as Corpus.h requires
    // for a composed case.
    QList<CorpusCase> cases;
    for (const Row& row : rows) {
        CorpusCase c;
        c.name = QLatin1String(row.name);
        c.file = QLatin1String(row.file);
        // Composed cases have no file and line, so the location names this source and the case.
        c.location = QStringLiteral("test_client_statements.cpp: ") + c.name;
        c.compose = row.compose;
        // Malformed attribute text is added to problems. The case is still appended, and the
        // caller decides how to report it.
        ApplyCorpusAttributes(c, row.attributes, problems);
        cases << c;
    }
    return cases;
}

} // namespace

// Builds the table anew on each call, so each call also runs every fixed() composer again.
QList<CorpusCase> ClientStatementCases(QStringList* problems) {
    return Table(problems);
}

} // namespace dudodu::test
