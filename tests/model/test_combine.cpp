// Combined classes on a small fixture: joining two and three offerings (and the refusals), the
// rentals of a joining offering going with every one of their day rows, a join that fails in the
// middle leaving that offering as it was, separating a whole group and part of one, the clash query
// over hand-made classroom rows, and the text splitting the clash rows rely on.
#include "ModelFixture.h"
#include "engine/EngineInternal.h"
#include "model/Combining.h"
#include "model/Serials.h"

#include <sqlite3.h>

namespace dudodu {
namespace {

// Seeds the combining tables with the engine's own SQL and reads them back. count() takes the
// first field of the first row of the first result, so a query that returns no row reads as 0
// rather than failing, and only the batch's ok() is asserted.
class CombineTest : public test::ModelDbTest {
  protected:
    // An offering of 115-2 that is its own group, with one teacher, two rentals of room 501 with two
    // day rows each, and no classroom rows (added per test). group: another group to belong to.
    void addOffering(qint64 serial, int status = 2, qint64 group = 0) {
        // The group defaults to the serial itself: addOffering(65, 2, 61) writes SUBJECT_GROUP 61,
        // while addOffering(61) writes 61 as its own group.
        const QString s = QString::number(serial);
        const QString g = QString::number(group ? group : serial);
        exec(QStringLiteral(
                 "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, S_NAME, "
                 "DEPARTMENT, YEAR, SEMESTER, status, NOTE, SEME_ENG) values(%1, %2, 'S%1', '科目%1', "
                 "'EDU_', 115, 2, %3, '', 2)")
                 .arg(s, g)
                 .arg(status));
        // A member of another group gets only its offering row, with no teacher, rental or day
        // row, so everything else stays with the group it names.
        if (group) return;
        exec(QStringLiteral("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) "
                            "values(%1, 1, %1, '教師%1')")
                 .arg(s));
        // Rent numbers are the serial followed by 1 or 2, so serial 12 gives '121' and '122',
        // which the like '12%' check below matches. Each rental has two day rows, so one offering
        // holds four.
        for (const char* suffix : {"1", "2"}) {
            const QString rent = s + QLatin1String(suffix);
            exec(QStringLiteral("insert GADEP..RMR_Rent_master(rent_no, room_id_no, rent_status, rem, "
                                "SUBJECT_GROUP) values('%1', 501, '核准', '課表轉檔', %2)\n"
                                "insert GADEP..RMR_Rent_list(room_id_no, rent_date, rent_time, rent_no) "
                                "values(501, '2027-02-22', 6, '%1')\n"
                                "insert GADEP..RMR_Rent_list(room_id_no, rent_date, rent_time, rent_no) "
                                "values(501, '2027-03-01', 6, '%1')")
                     .arg(rent, s));
        }
    }
    // The classroom name is '綜' followed by the room number, and the location is always 1. Nothing
    // stops the same slot being added twice, and one clash case below relies on that.
    void addRoom(qint64 group, int room, int weekday, int period) {
        exec(QStringLiteral("insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP, room_id_no, classroom, weekday, "
                            "classno, location) values(%1, %2, '綜%2', %3, %4, 1)")
                 .arg(group)
                 .arg(room)
                 .arg(weekday)
                 .arg(period));
    }
    // Fails the test through EXPECT_TRUE and still returns 0 when the batch errs, so later
    // expectations go on reporting.
    qint64 count(const QString& sql) {
        const engine::BatchResult r = engine->execute(sql);
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.results.value(0).rows.value(0).value(0).toLongLong();
    }
    qint64 groupOf(qint64 serial) {
        return count(QStringLiteral("select SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=%1")
                         .arg(serial));
    }
    // Rentals of a group, and day rows under them.
    qint64 rentals(qint64 group) {
        return count(
            QStringLiteral("select count(*) from GADEP..RMR_Rent_master where SUBJECT_GROUP=%1").arg(group));
    }
    // Reaches day rows only through masters still tagged with the group. Day rows left behind by a
    // deleted master drop out here, which is why the first test also compares allDayRows.
    qint64 dayRows(qint64 group) {
        return count(
            QStringLiteral("select count(*) from GADEP..RMR_Rent_list where rent_no in (select rent_no "
                           "from GADEP..RMR_Rent_master where SUBJECT_GROUP=%1)")
                .arg(group));
    }
    // The table name is pasted into the SQL under VELM_DBASE, so only tables of that database can
    // be counted.
    qint64 rows(const char* table, qint64 group) {
        return count(QStringLiteral("select count(*) from VELM_DBASE..%1 where SUBJECT_GROUP=%2")
                         .arg(QLatin1String(table))
                         .arg(group));
    }
    qint64 allDayRows() { return count(QStringLiteral("select count(*) from GADEP..RMR_Rent_list")); }
    // Goes straight to the SQLite handle and bypasses the engine's SQL. The temporary triggers
    // below therefore name the table as VELM_DBASE.SEMESUBJECT with one dot, the attached-schema
    // form.
    void raw(const char* sql) {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(engine::RawHandle(*engine), sql, nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
    }
};

// The first pass joins 12 into 11. The second pass tries 11 with 13 and must be refused, because
// 11 now heads a combined group. The day-row total is taken after the classroom rows are added, so
// the only change it can show is what the join deletes.
TEST_F(CombineTest, JoiningTakesTheFirstsGroupAndDropsTheOthersRoomsWithAllTheirDayRows) {
    for (qint64 s : {11, 12, 13})
        addOffering(s);
    for (qint64 s : {11, 12, 13})
        addRoom(s, 501, 1, 1);
    const qint64 before = allDayRows();
    for (const QStringList& serials : {QStringList{"11", "12"}, QStringList{"11", "13"}}) {
        SCOPED_TRACE(serials.join(',').toStdString());
        // The refusal is checked inside the loop so that it runs against the state the first join
        // left.
        if (serials.last() == "13") {
            // The first is now combined: joining into it again is refused with nothing changed.
            const TCombineOutcome refused = JoinOfferingsToGroup(*query, serials);
            EXPECT_EQ(refused.refusal, QStringLiteral("選入科目已經操作過合班，不可重覆操作。"));
            EXPECT_EQ(groupOf(13), 13);
            continue;
        }
        const TCombineOutcome joined = JoinOfferingsToGroup(*query, serials);
        EXPECT_TRUE(joined.refusal.isEmpty() && joined.failure.isEmpty()) << joined.failure.toStdString();
        // The outcome lists only the offerings moved into the group, never the first serial that
        // gives the group.
        EXPECT_EQ(joined.done, QStringList{"12"});
    }
    EXPECT_EQ(groupOf(12), 11);
    // Both rentals of the old group went, each with its day rows: no orphan keeps room 501 booked.
    EXPECT_EQ(rentals(12), 0);
    EXPECT_EQ(rows("SEMECLASSROOM", 12), 0);
    // 12 had two rentals with two day rows each, so exactly 4 day rows disappear from the whole
    // table.
    EXPECT_EQ(allDayRows(), before - 4);
    EXPECT_EQ(count(QStringLiteral("select count(*) from GADEP..RMR_Rent_list where rent_no like '12%'")), 0);
    // Its teachers stay under the old group; the target's rows are untouched.
    EXPECT_EQ(rows("SEMETEACHER", 12), 1);
    EXPECT_EQ(rentals(11), 2);
    EXPECT_EQ(dayRows(11), 4);
    EXPECT_EQ(rows("SEMECLASSROOM", 11), 1);
}

// Both an empty list and a single serial get the too-few refusal. A valid join takes the first
// serial as the group and reports the rest as done.
TEST_F(CombineTest, ThreeJoinInOneGoAndTooFewAreRefused) {
    for (qint64 s : {21, 22, 23})
        addOffering(s);
    EXPECT_EQ(JoinOfferingsToGroup(*query, {"21"}).refusal, QStringLiteral("選入科目少於2科，不用合班。"));
    EXPECT_EQ(JoinOfferingsToGroup(*query, {}).refusal, QStringLiteral("選入科目少於2科，不用合班。"));
    const TCombineOutcome joined = JoinOfferingsToGroup(*query, {"21", "22", "23"});
    EXPECT_TRUE(joined.failure.isEmpty()) << joined.failure.toStdString();
    EXPECT_EQ(joined.group, 21);
    EXPECT_EQ(joined.done, (QStringList{"22", "23"}));
    for (qint64 s : {21, 22, 23})
        EXPECT_EQ(groupOf(s), 21);
    // Only the first offering keeps its rentals; each joined one loses both of its rentals.
    EXPECT_EQ(rentals(22) + rentals(23), 0);
}

// The trigger aborts only the update of 33's group, which comes after its rooms and rentals were
// deleted. Those rows coming back shows that each offering's join is undone on its own, while 32's
// finished join stays.
TEST_F(CombineTest, AJoinFailingInTheMiddleLeavesThatOfferingAsItWasAndNamesThoseDone) {
    for (qint64 s : {31, 32, 33})
        addOffering(s);
    for (qint64 s : {31, 32, 33})
        addRoom(s, 502, 2, 3);
    // The last step of 33's join fails, after its rooms and rentals were deleted.
    raw("CREATE TEMP TRIGGER refuse_33 BEFORE UPDATE OF SUBJECT_GROUP ON VELM_DBASE.SEMESUBJECT "
        "WHEN NEW.RSUBJ_SERNO=33 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    const TCombineOutcome outcome = JoinOfferingsToGroup(*query, {"31", "32", "33"});
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_EQ(outcome.done, QStringList{"32"});
    // The failure text must name the offerings already joined, so the user knows which ones moved.
    EXPECT_TRUE(JoinFailureText(outcome).contains(QStringLiteral("32")));
    EXPECT_EQ(groupOf(32), 31);
    EXPECT_EQ(groupOf(33), 33);
    EXPECT_EQ(rows("SEMECLASSROOM", 33), 1);
    EXPECT_EQ(rentals(33), 2);
    EXPECT_EQ(dayRows(33), 4);
}

// Every case rebuilds a group of 41, 42 and 43 in which 41 holds two classroom rows and two
// rentals. It then separates a different subset, and the rentals are copied only when the head 41
// is among those separated.
TEST_F(CombineTest, SeparatingCopiesTheHeadsRentalsToEveryOtherMemberListedOrNot) {
    int next = 0;
    // The counter lives outside the loop, so the random digits keep rising across cases, running
    // 00001, 00002 and so on.
    TScopedRandomDigits digits([&next] { return QStringLiteral("%1").arg(++next, 5, 10, QLatin1Char('0')); });
    struct Case {
        const char* name;
        QStringList separated;
        QList<qint64> ownGroups; // offerings that end up their own group
    };
    const Case cases[] = {{"whole group", {"41", "42", "43"}, {41, 42, 43}},
                          {"head and one member", {"41", "42"}, {41, 42}},
                          {"members without the head", {"42", "43"}, {42, 43}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five tables are emptied so that each case starts from the same three offerings.
        exec(QStringLiteral("delete VELM_DBASE..SEMESUBJECT\ndelete VELM_DBASE..SEMETEACHER\n"
                            "delete VELM_DBASE..SEMECLASSROOM\ndelete GADEP..RMR_Rent_master\n"
                            "delete GADEP..RMR_Rent_list"));
        for (qint64 s : {41, 42, 43})
            addOffering(s);
        addRoom(41, 501, 3, 4);
        addRoom(41, 501, 3, 5);
        // Joining with 41 first makes 41 the head, and 42's and 43's own rentals are deleted here.
        ASSERT_TRUE(JoinOfferingsToGroup(*query, {"41", "42", "43"}).failure.isEmpty());
        // 43 lost its teachers meanwhile: it gets the group's.
        exec(QStringLiteral("delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=43"));

        const TCombineOutcome outcome = SeparateOfferings(*query, c.separated, 115, 2);
        ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
        EXPECT_EQ(outcome.done, c.separated);
        // With the head listed, every member receives copies of its rentals, whether or not that
        // member was listed. Without the head, separated members get classroom and teacher rows
        // but no rentals.
        const bool headListed = c.separated.contains("41");
        for (qint64 s : {42, 43}) {
            SCOPED_TRACE(s);
            // In the head-and-one-member case, 43 is not listed and stays in group 41.
            EXPECT_EQ(groupOf(s), c.ownGroups.contains(s) ? s : 41);
            // Copies of both head rentals, under new numbers of 115-2, with every day row.
            EXPECT_EQ(rentals(s), headListed ? 2 : 0);
            EXPECT_EQ(dayRows(s), headListed ? 4 : 0);
            if (headListed) {
                EXPECT_EQ(
                    count(QStringLiteral("select count(*) from GADEP..RMR_Rent_master where "
                                         "SUBJECT_GROUP=%1 and rent_no like '1152%' and rent_status='核准'")
                              .arg(s)),
                    2);
            }
            if (c.ownGroups.contains(s)) {
                // A separated offering gets copies of both of the head's classroom rows, and a
                // teacher row even though 43's own teachers were deleted before the separation.
                EXPECT_EQ(rows("SEMECLASSROOM", s), 2);
                EXPECT_EQ(rows("SEMETEACHER", s), 1);
            }
        }
        // In every case the head keeps its own two rentals and four day rows.
        EXPECT_EQ(rentals(41), 2);
        EXPECT_EQ(dayRows(41), 4);
    }
    // An empty list is refused before anything is read or written.
    EXPECT_EQ(SeparateOfferings(*query, {}, 115, 2).refusal,
              QStringLiteral("拆班的科目的數量為0，不用拆班。"));
}

// The trigger aborts 53's regrouping. 52, which is done, becomes its own group, while 53 stays in
// 51 with no copied classroom rows.
TEST_F(CombineTest, ASeparationFailingLeavesThatOfferingInItsGroupWithoutCopies) {
    for (qint64 s : {51, 52, 53})
        addOffering(s);
    addRoom(51, 503, 4, 1);
    ASSERT_TRUE(JoinOfferingsToGroup(*query, {"51", "52", "53"}).failure.isEmpty());
    raw("CREATE TEMP TRIGGER refuse_53 BEFORE UPDATE OF SUBJECT_GROUP ON VELM_DBASE.SEMESUBJECT "
        "WHEN NEW.RSUBJ_SERNO=53 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    const TCombineOutcome outcome = SeparateOfferings(*query, {"52", "53"}, 115, 2);
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_EQ(outcome.done, QStringList{"52"});
    EXPECT_TRUE(SeparateFailureText(outcome).contains(QStringLiteral("52")));
    EXPECT_EQ(groupOf(52), 52);
    EXPECT_EQ(groupOf(53), 51);
    EXPECT_EQ(rows("SEMECLASSROOM", 53), 0);
    EXPECT_EQ(rows("SEMETEACHER", 53), 1); // its own, kept from before the join
}

// A clash case: offerings (serial, status, group when combined), classroom rows (group, room,
// weekday, period), and the serials of each row found, in any order within a row.
struct ClashCase {
    const char* name;
    QList<std::tuple<qint64, int, qint64>> offerings;
    QList<std::tuple<qint64, int, int, int>> rooms;
    QList<QStringList> serials;
};

// Runs the same seeding and clash query once for each ClashCase value listed below.
class ClashTest : public CombineTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(ClashTest, RowsFound) {
    const ClashCase& c = GetParam();
    // A group of 0 makes the offering its own group, and any other value makes it a member of that
    // group.
    for (const auto& [serial, status, group] : c.offerings)
        addOffering(serial, status, group);
    for (const auto& [group, room, weekday, period] : c.rooms)
        addRoom(group, room, weekday, period);
    QList<QStringList> rows;
    // The year and semester are passed as text, and rows receives one folded row per clash found.
    FindClashes(*query, QStringLiteral("115"), QStringLiteral("2"), rows);
    QList<QStringList> found;
    for (const QStringList& row : rows) {
        // Every row must have exactly as many fields as ClashFields names.
        ASSERT_EQ(row.size(), ClashFields().size());
        // Field 0 holds the serials joined with kClashJoin, and the other fields line up with them
        // by position.
        QStringList serials = SplitToList(row.at(0), kClashJoin);
        // Every field has one value per offering, the code and name those of the serial.
        for (int i = 0; i < serials.size(); ++i) {
            EXPECT_EQ(SplitToList(row.at(1), kClashJoin).value(i), QLatin1Char('S') + serials.at(i));
            EXPECT_EQ(SplitToList(row.at(2), kClashJoin).value(i), QStringLiteral("科目") + serials.at(i));
            // The fixture writes the same SEME_ENG value for every offering, so field 7 must read
            // 中文授課 for each one.
            EXPECT_EQ(SplitToList(row.at(7), kClashJoin).value(i), QStringLiteral("中文授課"));
        }
        // Sorting makes the order within a row irrelevant. The order of the rows must still match
        // the case.
        serials.sort();
        found << serials;
    }
    EXPECT_EQ(found, c.serials);
}

// The combined cases tie 65 to group 61. 61's single classroom row then stands for both 61 and 65,
// so a clash with 62 lists all three serials, and on its own the row is no clash. A status of 1 or
// a room of -1 takes an offering out of the search.
INSTANTIATE_TEST_SUITE_P(
    Clashes, ClashTest,
    ::testing::Values(
        ClashCase{"TwoGroupsOnePeriod",
                  {{61, 2, 0}, {62, 2, 0}},
                  {{61, 501, 1, 1}, {62, 501, 1, 1}},
                  {{"61", "62"}}},
        ClashCase{"ThreeGroups",
                  {{61, 2, 0}, {62, 2, 0}, {63, 2, 0}},
                  {{61, 501, 1, 1}, {62, 501, 1, 1}, {63, 501, 1, 1}},
                  {{"61", "62", "63"}}},
        ClashCase{"SameTwoGroupsInSeveralPeriodsGiveOneRow",
                  {{61, 2, 0}, {62, 2, 0}},
                  {{61, 501, 1, 1}, {61, 501, 1, 2}, {62, 501, 1, 1}, {62, 501, 1, 2}},
                  {{"61", "62"}}},
        ClashCase{"DifferentPairsGiveARowEach",
                  {{61, 2, 0}, {62, 2, 0}, {63, 2, 0}},
                  {{61, 501, 1, 1}, {62, 501, 1, 1}, {61, 502, 2, 1}, {63, 502, 2, 1}},
                  {{"61", "62"}, {"61", "63"}}},
        ClashCase{"CancelledAndPlaceholderRoomsLeftOut",
                  {{61, 2, 0}, {62, 1, 0}, {63, 2, 0}, {64, 2, 0}},
                  {{61, 501, 1, 1}, {62, 501, 1, 1}, {63, -1, 1, 1}, {64, -1, 1, 1}},
                  {}},
        ClashCase{"ACombinedGroupIsNoClashWithItself", {{61, 2, 0}, {65, 2, 61}}, {{61, 501, 1, 1}}, {}},
        ClashCase{"ACombinedGroupClashesWithAllItsOfferings",
                  {{61, 2, 0}, {65, 2, 61}, {62, 2, 0}},
                  {{61, 501, 1, 1}, {62, 501, 1, 1}},
                  {{"61", "62", "65"}}},
        ClashCase{"AGroupRepeatingASlotClashesWithItself",
                  {{61, 2, 0}},
                  {{61, 501, 1, 1}, {61, 501, 1, 1}},
                  {{"61", "61"}}}),
    [](const ::testing::TestParamInfo<ClashCase>& info) { return std::string(info.param.name); });

// With kClashJoin the cut falls only at '<BR>' in upper case, and '<br>' stays whole. The pieces
// always number one more than the separators, so empty text gives one empty piece and '<BR><BR>'
// gives three.
TEST(SplitToList, CutsAtEverySeparatorKeepingEmptyPieces) {
    const struct {
        const char* text;
        QStringList pieces;
    } cases[] = {{"", {""}},
                 {"a", {"a"}},
                 {"a<BR>b<BR>c", {"a", "b", "c"}},
                 {"a<BR>", {"a", ""}},
                 {"<BR><BR>", {"", "", ""}},
                 {"a<br>b", {"a<br>b"}}};
    for (const auto& c : cases)
        EXPECT_EQ(SplitToList(QString::fromUtf8(c.text), kClashJoin), c.pieces) << c.text;
}

// FoldClash joins field i of every offering in the order given, so an empty note becomes '<BR>n'.
// AddClash returns true only when it appends. Repeating the same row is refused, while a change in
// the time field (4) or the room field (5) alone adds a new row.
TEST(ClashFolding, JoinsEachFieldInReadOrderAndKeepsOneRowPerRoomAndTimeSet) {
    const QList<QStringList> offerings{{"1", "A", "甲", "t1", "一1", "r1", "", "中文授課"},
                                       {"2", "B", "乙", "t2", "一1", "r1", "n", "英文授課"}};
    const QStringList row = FoldClash(offerings);
    EXPECT_EQ(row, (QStringList{"1<BR>2", "A<BR>B", "甲<BR>乙", "t1<BR>t2", "一1<BR>一1", "r1<BR>r1", "<BR>n",
                                "中文授課<BR>英文授課"}));
    QList<QStringList> rows;
    EXPECT_TRUE(AddClash(rows, row));
    EXPECT_FALSE(AddClash(rows, row));
    QStringList otherTime = row;
    otherTime[4] = QStringLiteral("一2<BR>一2");
    EXPECT_TRUE(AddClash(rows, otherTime));
    QStringList otherRoom = row;
    otherRoom[5] = QStringLiteral("r2<BR>r1");
    EXPECT_TRUE(AddClash(rows, otherRoom));
    EXPECT_EQ(rows.size(), 3);
}

} // namespace
} // namespace dudodu
