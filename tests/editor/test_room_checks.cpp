// The room checks of the save: what each finds in the database (the model's part, which asks
// nothing) and how the save asks and tells the user about it.
#include "forms/main/RoomChecks.h"
#include "model/ModelFixture.h"

#include "base/Errors.h"
#include "base/ScriptedDialogs.h"
#include "model/Clock.h"

namespace dudodu {
namespace {

// The fixture has a 113-1 calendar and three rooms: 345 holds 40, 346 has no capacity, and 347 is
// at location 2 and holds 60. It adds offerings, their room slots and teachers, and every check
// reads these rows through context.
class BookingCheckTest : public test::ModelDbTest {
  protected:
    void SetUp() override {
        test::ModelDbTest::SetUp();
        // The calendar row gives 113-1 its start and end dates, which the rental checks use to
        // bound their search.
        exec(QStringLiteral(
            "insert GADEP..RMR_YEARSEME(YEAR, SEME, SDATE, EDATE) values(113, 1, '2024/09/09', "
            "'2025/01/10')\n"
            "insert GADEP..RMR_Room_master(room_id_no, room_name, bld_name, location, people_num) "
            "values(345, 'A101', '甲館', 1, 40)\n"
            "insert GADEP..RMR_Room_master(room_id_no, room_name, bld_name, location, people_num) "
            "values(346, 'B202', '乙館', 1, NULL)\n"
            "insert GADEP..RMR_Room_master(room_id_no, room_name, bld_name, location, people_num) "
            "values(347, 'C303', '丙館', 2, 60)"));
        // Arguments are serial, group, department, code, name, status and year. Semester is always
        // 1.
        offering(1, 100, "MATH", "M101", "微積分", 2, 113);
        offering(2, 200, "PHYS", "P101", "物理", 2, 113);
        offering(3, 300, "CHEM", "C101", "化學", 1, 113); // cancelled
        offering(4, 400, "BIO_", "B101", "生物", 2, 112); // another year
        offering(6, 600, "CHEM", "C201", "化學實驗", 2, 113);
        offering(7, 700, "CHEM", "C301", "分析化學", 2, 113);
        // Groups 100 and 200 share room 345 on Wednesday period 7, which is the collision. Group
        // 200 also has 5=1, and groups 600 and 700 sit in room 347 at 2=5.
        room(100, 345, 3, 7);
        room(200, 345, 3, 7);
        room(200, 345, 5, 1);
        room(300, 345, 3, 8);
        room(400, 345, 4, 1);
        room(600, 347, 2, 5);
        room(700, 347, 2, 5);
        // Teacher 1234 teaches groups 100, 200 and 600. Group 700's teacher number is -1.
        teacher(100, 1, 1234);
        teacher(200, 1, 1234);
        teacher(600, 1, 1234);
        teacher(700, 1, -1);
    }

    // After serial and group fill %1 and %2, the two-argument arg fills %3 with the code and %4
    // with the department.
    void offering(int serial, int group, const char* dep, const char* id, const char* name, int status,
                  int year) {
        exec(QStringLiteral(
                 "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, "
                 "YEAR, SEMESTER, S_NAME, status) values(%1, %2, '%3', '%4', %5, 1, '%6', %7)")
                 .arg(serial)
                 .arg(group)
                 .arg(QString::fromUtf8(id), QString::fromUtf8(dep))
                 .arg(year)
                 .arg(QString::fromUtf8(name))
                 .arg(status));
    }
    // Classroom 'R' and location 1 are fixed for every slot.
    void room(int group, int roomId, int weekday, int period) {
        exec(QStringLiteral("insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP, room_id_no, classroom, weekday, "
                            "classno, location) values(%1, %2, 'R', %3, %4, 1)")
                 .arg(group)
                 .arg(roomId)
                 .arg(weekday)
                 .arg(period));
    }
    void teacher(int group, int seq, int number) {
        exec(QStringLiteral("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) "
                            "values(%1, %2, %3, 'T')")
                 .arg(group)
                 .arg(seq)
                 .arg(number));
    }
    // A null rem or status is written as NULL.
    void rental(const QString& no, int roomId, const QString& date, int rentTime, const QString& rem = "一般",
                const QString& status = QString()) {
        // Quotes a value, or writes NULL when the QString is null.
        const auto text = [](const QString& value) {
            return value.isNull() ? QStringLiteral("NULL") : "'" + value + "'";
        };
        exec(QStringLiteral("insert GADEP..RMR_Rent_master(rent_no, room_id_no, rem, rent_status) "
                            "values('%1', %2, %3, %4)")
                 .arg(no)
                 .arg(roomId)
                 .arg(text(rem), text(status.isEmpty() ? QString() : status)));
        // The list row links the date and rent_time to the master row through rent_no.
        exec(QStringLiteral("insert GADEP..RMR_Rent_list(room_id_no, rent_date, rent_time, rent_no) "
                            "values(%1, '%2', %3, '%4')")
                 .arg(roomId)
                 .arg(date)
                 .arg(rentTime)
                 .arg(no));
    }
    // Fixes the workstation's and the server's clock.
    void setNow(const QDateTime& now) {
        clock = std::make_unique<TScopedClock>(now);
        // The engine gets the same time, so server-side date comparisons agree with the
        // workstation's clock.
        engine->setClock([now] { return now; });
    }

    // The room name is always A101 whatever roomId is, which is why every expected message names
    // A101.
    TCLASSROOMList roomList(int roomId, const QStringList& items) const {
        TCLASSROOMList list;
        list.FRoomIdNo = roomId;
        list.FRoomName = QStringLiteral("A101");
        list.append(items);
        return list;
    }

    // Records every message the checks show and supplies queued answers, in order.
    TScopedScriptedDialogs dialogs;
    // The context is shared by all checks. Tests set its limit, teachers, serial, curriculumOffice
    // and semester, and read the conflicts it collects.
    test::TTestBookingContext context{*query};
    std::unique_ptr<TScopedClock> clock;
};

// The model's checks only read and report; every question comes from the save.
TEST_F(BookingCheckTest, TheChecksFindWithoutAsking) {
    // Slot 3=7 in room 345 meets group 200's row, while group 100's own row is left out, so the
    // question names PHYS P101.
    EXPECT_EQ(roomList(345, {"3=7"}).RoomSharingQuestion(0, 100, 113, 1, context),
              QStringLiteral("上課教室、時間與PHYS系，P101:物理衝堂。請問是否為合班上課?"));
    // Only the cancelled group 300 uses 3=8, so there is no question.
    EXPECT_TRUE(roomList(345, {"3=8"}).RoomSharingQuestion(0, 100, 113, 1, context).isEmpty());
    // A limit of 50 against room 345's capacity of 40 gives the refusal.
    context.limit = QStringLiteral("50");
    EXPECT_EQ(roomList(345, {"3=7"}).RoomCapacityRefusal(context),
              QStringLiteral("無法儲存限修人數超過教室容量僅可容納40人"));
    context.teachers = {QStringLiteral("1234=王大明")};
    // Teacher 1234 also teaches C201 at 2=5 in room 347, a different room from 345.
    EXPECT_EQ(roomList(345, {"2=5"}).TeacherClashes(context), QStringLiteral("C201化學實驗星期2第5節衝堂\r"));
    // R1 is a Wednesday with rent_time 12, reported as period 7. The conflict entry reads date,
    // then L and the rent_time, then R and the room.
    rental("R1", 345, "2024/09/18", 12);
    // The time is set before the semester starts, so the whole semester is searched.
    setNow(QDateTime(QDate(2024, 9, 1), QTime(10, 0)));
    const TCLASSROOMList::TRentalClashes clashes = roomList(345, {"3=7"}).RentalClashes(context);
    EXPECT_TRUE(clashes.found);
    EXPECT_TRUE(clashes.oneDate);
    EXPECT_EQ(clashes.message, QStringLiteral("教室A101講堂借用衝堂借用日期2024/09/18第7節\n\r"));
    EXPECT_EQ(context.conflicts, QStringList{"2024/09/18:L12:R345"});
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(BookingCheckTest, RoomSharingAsksOncePerCollidingSlot) {
    // Another offering of the year in room 345 on Wednesday period 7: a question naming it.
    const TCLASSROOMList list = roomList(345, {"3=7"});
    // NO refuses the combined class, so the check stops the save.
    dialogs->setNextAnswer("NO");
    EXPECT_TRUE(RoomSharingStops(list, 100, 113, 1, context));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text,
              QStringLiteral("上課教室、時間與PHYS系，P101:物理衝堂。請問是否為合班上課?"));
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("訊息"));

    dialogs->clear();
    dialogs->setNextAnswer("YES");
    // YES accepts a combined class: the question is still asked once, but the save goes on.
    EXPECT_FALSE(RoomSharingStops(list, 100, 113, 1, context)); // a combined class
    EXPECT_EQ(dialogs->shown().size(), 1);
}

TEST_F(BookingCheckTest, RoomSharingIgnoresOwnCancelledAndOtherYearOfferings) {
    struct Case {
        int roomId;
        QStringList items;
        int group;
    };
    const Case cases[] = {
        {345, {"3=8"}, 100},       // only a cancelled offering there
        {345, {"4=1"}, 100},       // only an offering of another year
        {345, {"5=1"}, 200},       // the offering's own row
        {-1, {"3=7", "5=1"}, 100}, // no room of the room master: no query at all
    };
    for (const Case& c : cases) {
        // The batches are cleared, so the -1 case can prove that no statement was sent.
        connection->batches.clear();
        EXPECT_FALSE(RoomSharingStops(roomList(c.roomId, c.items), c.group, 113, 1, context)) << c.roomId;
        if (c.roomId == -1) {
            EXPECT_TRUE(connection->batches.isEmpty());
        }
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(BookingCheckTest, RoomSharingYesThenNoStopsTheSave) {
    // Slot 3=7 now meets groups 200 and 600 but asks one question. Slot 5=1 asks a second, and its
    // NO stops the save.
    room(600, 345, 3, 7); // a second colliding offering in the first slot: still one question
    dialogs->setNextAnswer("YES");
    dialogs->setNextAnswer("NO");
    EXPECT_TRUE(RoomSharingStops(roomList(345, {"3=7", "5=1"}), 100, 113, 1, context));
    EXPECT_EQ(dialogs->shown().size(), 2);
    // Both queued answers were consumed, one per slot.
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
}

TEST_F(BookingCheckTest, RoomCapacityAgainstTheEnrolmentLimit) {
    struct Case {
        int roomId;
        QString limit;
        bool sufficient;
        bool message;
    };
    // Capacity 40 allows a limit of 40 and refuses 50, and a limit of 999 also passes against 40.
    // A room with no capacity, no room at all, and room 347's 60 against 50 all pass.
    const Case cases[] = {
        {345, "50", false, true},  {345, "40", true, false}, {345, "999", true, false},
        {346, "500", true, false}, {-1, "500", true, false}, {347, "50", true, false},
    };
    for (const Case& c : cases) {
        dialogs->clear();
        context.limit = c.limit;
        // A check that does not stop means the capacity was sufficient.
        EXPECT_EQ(!RoomCapacityStops(roomList(c.roomId, {"3=7"}), context), c.sufficient)
            << c.roomId << " " << c.limit.toStdString();
        ASSERT_EQ(dialogs->shown().size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(dialogs->last().message.text,
                      QStringLiteral("無法儲存限修人數超過教室容量僅可容納40人"));
        }
    }
}

TEST_F(BookingCheckTest, TeacherTimesReportOtherRoomsOnly) {
    struct Case {
        QStringList teachers;
        int serial;
        QStringList items;
        bool asked;
    };
    const Case cases[] = {
        {{"1234=王大明"}, 0, {"2=5"}, true},  // the same teacher in room 347 at that time
        {{"1234=王大明"}, 6, {"2=5"}, false}, // ...which is the offering being edited
        {{"-1=待聘"}, 0, {"2=5"}, false},     // a teacher still to be hired
        {{"1234=王大明"}, 0, {"3=7"}, false}, // the same room: a combined class
        {{"1234=王大明"}, 0, {"1=1"}, false}, // nobody teaches then
        {{"abc'=x"}, 0, {"2=5"}, false},      // not a teacher number: never reaches the SQL
    };
    for (const Case& c : cases) {
        dialogs->clear();
        context.teachers = c.teachers;
        context.serial = c.serial;
        // YES is queued each time; when no question was asked, the clear below drops the unused
        // answer so it cannot answer the next case.
        dialogs->setNextAnswer("YES");
        EXPECT_FALSE(TeacherTimesStop(roomList(345, c.items), context)) << c.teachers.join(',').toStdString();
        EXPECT_EQ(dialogs->shown().size(), c.asked ? 1 : 0) << c.teachers.join(',').toStdString() << c.serial;
        if (!c.asked) dialogs->clear();
    }

    dialogs->clear();
    context.teachers = {"1234=王大明"};
    context.serial = 0;
    dialogs->setNextAnswer("NO");
    // NO to the clash question stops the save.
    EXPECT_TRUE(TeacherTimesStop(roomList(345, {"2=5"}), context));
    EXPECT_EQ(dialogs->last().message.text,
              QStringLiteral("C201化學實驗星期2第5節衝堂\r\r此科老師上課時段衝堂是否儲存?"));
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("訊息"));
}

class RentalCheckTest : public BookingCheckTest {
  protected:
    void SetUp() override {
        BookingCheckTest::SetUp();
        // Now is before the semester's start, so the whole semester is searched.
        setNow(QDateTime(QDate(2024, 9, 1), QTime(10, 0)));
        rental("R1", 345, "2024/09/18", 12);                 // Wednesday period 7
        rental("R5", 345, "2024/10/16", 12);                 // Wednesday period 7, a second date
        rental("R2", 345, "2024/09/25", 12, "一般", "取消"); // cancelled
        rental("R3", 345, "2024/10/02", 12, "課表轉檔");     // written by the timetable itself
        rental("R6", 345, "2024/09/18", 13);                 // Wednesday period 8
        rental("R4", 345, "2024/09/22", 7);                  // Sunday period 2
        rental("R7", 345, "2024/09/11", 14);                 // Wednesday period 9, early in the semester
        rental("R8", 345, "2025/01/15", 14);                 // after the semester
        rental("R9", 347, "2024/09/18", 12);                 // another room
        rental("R10", 345, "2024/10/23", 12, QString());     // no remark at all: still a rental
    }
};

TEST_F(RentalCheckTest, ListsEveryCollisionAndOnlyShowsThemToOrdinaryUsers) {
    // Slots 3=7 and 3=8 catch R1, R5 and R10 at rent_time 12 and R6 at 13. The cancelled R2, the
    // timetable's R3 and R9 in room 347 are left out, and an ordinary user only gets an OK
    // message.
    EXPECT_TRUE(RentalConflictStops(roomList(345, {"3=7", "3=8"}), context));
    EXPECT_EQ(context.conflicts, (QStringList{"2024/09/18:L12:R345", "2024/10/16:L12:R345",
                                              "2024/10/23:L12:R345", "2024/09/18:L13:R345"}));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.buttons, QList<TMsgButton>{TMsgButton::Ok});
    EXPECT_EQ(dialogs->last().message.text,
              QStringLiteral("教室A101講堂借用衝堂借用日期2024/09/18第7節\n\r"
                             "教室A101講堂借用衝堂借用日期2024/10/16第7節\n\r"
                             "教室A101講堂借用衝堂借用日期2024/10/23第7節\n\r"
                             "教室A101講堂借用衝堂借用日期2024/09/18第8節\n\r"));
}

TEST_F(RentalCheckTest, CurriculumOfficeMaySaveOverCollisionsOnOneDate) {
    // The curriculum office is asked, but only when every collision falls on one date.
    context.curriculumOffice = true;
    const TCLASSROOMList list = roomList(345, {"3=8"});
    dialogs->setNextAnswer("YES");
    EXPECT_FALSE(RentalConflictStops(list, context));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("教室借用衝堂是否儲存?"));
    // The booking writers then leave out exactly the listed period.
    EXPECT_FALSE(IsRentalFree(context.conflicts, "345", RentDateText(QDate(2024, 9, 18)), 13));
    EXPECT_TRUE(IsRentalFree(context.conflicts, "345", RentDateText(QDate(2024, 9, 18)), 12));
    EXPECT_TRUE(IsRentalFree(context.conflicts, "345", RentDateText(QDate(2024, 9, 25)), 13));

    // The same collision answered NO stops the save.
    dialogs->setNextAnswer("NO");
    EXPECT_TRUE(RentalConflictStops(list, context));
}

TEST_F(RentalCheckTest, CurriculumOfficeCannotSaveOverCollisionsOnSeveralDates) {
    context.curriculumOffice = true;
    // 3=7 collides on three dates, and 3=8 with 7=2 collides on 09/18 and 09/22. More than one
    // date gives only an OK, even for the office.
    for (const QStringList& items : {QStringList{"3=7"}, QStringList{"3=8", "7=2"}}) {
        dialogs->clear();
        // The conflicts are cleared each round, so the check after the loop sees only the last
        // round's entries.
        context.conflicts.clear();
        EXPECT_TRUE(RentalConflictStops(roomList(345, items), context)) << items.join(',').toStdString();
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->last().message.buttons, QList<TMsgButton>{TMsgButton::Ok}); // no question
    }
    // The Sunday rental is found with the server's weekday 0.
    EXPECT_EQ(context.conflicts, (QStringList{"2024/09/18:L13:R345", "2024/09/22:L7:R345"}));
}

TEST_F(RentalCheckTest, CoversTheWholeSemesterBeforeItStartsAndFromTodayAfter) {
    struct Case {
        QDateTime now;
        bool found;
    };
    // R7 lies on 2024/09/11. The search runs from the start while the start is today or later, and
    // from today after that, so on 09/12 it is missed.
    const Case cases[] = {
        {QDateTime(QDate(2024, 9, 1), QTime(10, 0)), true},
        {QDateTime(QDate(2024, 9, 9), QTime(0, 0)), true},  // the start itself is not later
        {QDateTime(QDate(2024, 9, 11), QTime(8, 0)), true}, // today still counts
        {QDateTime(QDate(2024, 9, 12), QTime(8, 0)), false},
    };
    for (const Case& c : cases) {
        // Both clocks move together for each case.
        setNow(c.now);
        dialogs->clear();
        context.conflicts.clear();
        EXPECT_EQ(RentalConflictStops(roomList(345, {"3=9"}), context), c.found)
            << c.now.toString().toStdString();
        EXPECT_EQ(context.conflicts, c.found ? QStringList{"2024/09/11:L14:R345"} : QStringList{});
    }
}

TEST_F(RentalCheckTest, NoCollisionNoRoomOrNoSemester) {
    // Cancelled and timetable rentals are ignored, as are other rooms and periods.
    exec(QStringLiteral("delete GADEP..RMR_Rent_list where rent_no in ('R1', 'R5', 'R10')"));
    // With R1, R5 and R10 removed, only the cancelled R2 and the timetable's R3 remain at 3=7, and
    // nothing is at 1=1.
    EXPECT_FALSE(RentalConflictStops(roomList(345, {"3=7", "1=1"}), context));
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_TRUE(context.conflicts.isEmpty());

    connection->batches.clear();
    // A slot with no room sends nothing at all.
    EXPECT_FALSE(RentalConflictStops(roomList(-1, {"3=8"}), context));
    EXPECT_TRUE(connection->batches.isEmpty());

    context.semester = QStringLiteral("2"); // not in the calendar: the save ends before any rental is read
    connection->batches.clear();
    EXPECT_THROW(RentalConflictStops(roomList(345, {"3=8"}), context), TAppError);
    // Only the calendar read was sent before the error.
    EXPECT_EQ(connection->batches.size(), 1);
}

} // namespace
} // namespace dudodu
