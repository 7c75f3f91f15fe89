// The client's multi-statement write batches run on a private copy of the demo database, and the
// rows they leave are read back with plain SQLite: what the insert, update and delete store, how
// combined classes are joined and separated, that a firing error block leaves nothing of its batch
// behind, and that a failing statement without one does not stop the rest.
#include "DemoFixture.h"
#include "engine/Engine.h"
#include "engine/EngineInternal.h"
#include "model/CombineSql.h"
#include "model/OfferingBatches.h"
#include "model/OfferingSql.h"

#include <QCryptographicHash>

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using dudodu::OfferingWrite;
using dudodu::RentRun;
using dudodu::engine::BatchResult;
using dudodu::engine::Engine;
using dudodu::engine::UserKind;

namespace {

using Rows = QList<QStringList>;

// Rows of a plain SQLite query, every value as text ("<null>" for NULL).
Rows rows(sqlite3* db, const QString& sql) {
    Rows out;
    sqlite3_stmt* stmt = nullptr;
    // A statement that fails to prepare is recorded as a non-fatal test failure, with SQLite's
    // message and the SQL, and yields no rows. Callers such as one() and count() then see an empty
    // result instead of stopping the test.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << sql.toStdString();
        return out;
    }
    // Steps until SQLITE_DONE or an error, collecting one QStringList per row; the column count is
    // taken from the prepared statement, so each row has every selected column.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            // sqlite3_column_text returns a null pointer for SQL NULL, which becomes the marker
            // text. Other values come back in SQLite's own text form: an INTEGER 45 as "45" and a
            // REAL 2.5 as "2.5". The expected tables in the tests are written in that form.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            row << (text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
        }
        out << row;
    }
    // Finalized after the loop, whether it ended on SQLITE_DONE or on an error.
    sqlite3_finalize(stmt);
    return out;
}

// Returns the first column of the first row, or a null QString when the query returns nothing or
// fails to prepare.
QString one(sqlite3* db, const QString& sql) {
    const Rows r = rows(db, sql);
    return r.isEmpty() ? QString() : r.first().first();
}

// An empty or non-numeric result converts to 0, so a count whose query failed reads as zero;
// rows() has already recorded that failure.
qint64 count(sqlite3* db, const QString& sql) {
    return one(db, sql).toLongLong();
}

// Test set-up written directly, so that it does not depend on the translator under test.
bool exec(sqlite3* db, const QString& sql) {
    // Set-up rows are written straight into the copy with sqlite3_exec, so a broken translation
    // cannot break the preconditions a test checks against.
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    // sqlite3_exec may leave the message pointer null, and the fallback keeps the failure line
    // readable. The message is freed only here because it is set only when exec fails.
    ADD_FAILURE() << (message ? message : "?") << "\n" << sql.toStdString();
    sqlite3_free(message);
    return false;
}

// Cells are joined with '|' and rows with newlines, and the result is compared as one std::string
// so that gtest prints both sides readably. For example, {{"1","10001","O'Brien"}} becomes
// 1|10001|O'Brien.
std::string text(const Rows& r) {
    QStringList lines;
    for (const QStringList& row : r)
        lines << row.join(QLatin1Char('|'));
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The canonical text of a day as the engine stores dates.
QString day(const QDate& d) {
    // The date is followed by a midnight time with milliseconds, so text compares equal to the
    // stored rent_date and rent_start_date values.
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}

// Each test gets its own engine on a fresh demo copy in a temporary folder, plus that engine's raw
// SQLite handle. Checks and direct set-up writes therefore use the same connection as the batches.
// The helpers build new offerings, unused numbers and expected rows from the stored data.
class WriteFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        QString error;
        // openDemoCopy copies the demo files into dir and opens an engine on them; a null engine
        // means the copy or the open failed, and error says why.
        engine = dudodu::test::openDemoCopy(dir, &error);
        ASSERT_TRUE(engine) << error.toStdString();
        // Direct queries run on the engine's own connection and use its attached names with one
        // dot (GADEP.x, VELM_DBASE.x), while batches use the client's double-dot form and go
        // through the engine's translation.
        db = dudodu::engine::RawHandle(*engine);
        // The 115-2 rental window from the demo data: its start and end seed every new offering's
        // rent dates and bound the days expectedDays() generates.
        window =
            rows(db, QStringLiteral("select SDATE, EDATE from GADEP.RMR_YEARSEME where YEAR=115 and SEME=2"))
                .value(0);
        // Without both ends no rental expectation can be built, and a fatal failure in SetUp skips
        // the test body.
        ASSERT_EQ(window.size(), 2) << "no rental window for 115-2 in the demo data";
    }

    BatchResult run(const QString& batch) { return engine->execute(batch); }

    // Serials and rent numbers that no stored offering or rental uses; distinct within a test.
    QString freeNumber() {
        // A recursive CTE counts up from nextFree to 115299999 and returns the first number that
        // is not a stored serial, not a stored group and not, as text, a stored rent number.
        // Moving nextFree past the result keeps the numbers returned within one test distinct,
        // even before any of them is written.
        const QString n =
            one(db, QStringLiteral("with recursive c(n) as (select %1 union all select n+1 from c where "
                                   "n<115299999) select n from c where n not in (select RSUBJ_SERNO "
                                   "from VELM_DBASE.SEMESUBJECT) and n not in (select SUBJECT_GROUP "
                                   "from VELM_DBASE.SEMESUBJECT) and cast(n as text) not in (select "
                                   "rent_no from GADEP.RMR_Rent_master) limit 1")
                        .arg(nextFree));
        nextFree = n.toLongLong() + 1;
        return n;
    }

    // Single offerings of a department in 115-2 that have rooms with rentals.
    QList<qint64> singleOfferingsWithRentals(const QString& department = QStringLiteral("EDU_")) {
        // Takes the department prefix as stored in DEPARTMENT, for example "EDU_" or "GC__".
        QList<qint64> out;
        // An offering counts as single when it heads its own group (SUBJECT_GROUP equals its
        // serial). It must also have at least one rental master and one teacher row for that
        // group. Ordering by serial gives the same list on every run of the same demo data, so
        // tests that take the first few always get the same offerings.
        for (const QStringList& r :
             rows(db,
                  QStringLiteral("select RSUBJ_SERNO from VELM_DBASE.SEMESUBJECT s where DEPARTMENT='%1' and "
                                 "YEAR=115 and SEMESTER=2 and SUBJECT_GROUP=RSUBJ_SERNO and exists (select 1 "
                                 "from GADEP.RMR_Rent_master m where m.SUBJECT_GROUP=s.SUBJECT_GROUP) and "
                                 "exists (select 1 from VELM_DBASE.SEMETEACHER t where t.SUBJECT_GROUP="
                                 "s.SUBJECT_GROUP) order by RSUBJ_SERNO")
                      .arg(department)))
            out << r.first().toLongLong();
        return out;
    }

    // A new offering of EDU_ in 115-2 with teachers, prerequisites, fields, two rooms with rentals
    // and featured items.
    OfferingWrite newOffering() {
        // Serial and group are the same unused number, which makes the new offering the head of
        // its own group.
        OfferingWrite o;
        o.rsubjSerno = o.subjectGroup = freeNumber().toLongLong();
        // All three department-year codes take the same value, as do department, belong and
        // preDepyrCode on the next lines.
        o.depyrCode = o.belongDepyrCode = o.crsDepyrCode = QStringLiteral("EDU_115B1");
        o.subjectId = QStringLiteral("EDU_9101A");
        o.subjectIdSec = QStringLiteral("EDU_91010");
        o.department = o.belong = o.preDepyrCode = QStringLiteral("EDU_");
        o.year = 115;
        o.semester = 2;
        o.yearText = QStringLiteral("115");
        o.semesterText = QStringLiteral("2");
        o.subjMode = QStringLiteral("3");
        o.limit = 45;
        // The quotes in both names test the batch's literals: the insert test expects them stored
        // with single quotes.
        o.sName = QStringLiteral("教育的'未來'");
        o.eName = QStringLiteral("Education's Future");
        o.credit = 2.5;
        o.hour = 2.5;
        o.lab = 1;
        o.crUserId = QStringLiteral("office");
        // The insert test expects term to be stored as the serial's text.
        o.term = QString::number(o.rsubjSerno);
        o.subjKind = QStringLiteral("B");
        // Teachers are stored in list order with seq counting from 1, the entry numbered -1
        // included.
        o.teachers = {{10001, QStringLiteral("O'Brien")}, {-1, QStringLiteral("待聘")}};
        // The leading * and # are part of the stored prerequisite names; prerequisites are stored
        // with seq counting from 0.
        o.preSubjects = {QStringLiteral("*教育概論"), QStringLiteral("#教育心理學")};
        o.fields = {{QStringLiteral("1"), QStringLiteral("人文與藝術")},
                    {QStringLiteral("7"), QStringLiteral("跨域整合")}};
        // Each room is id, name, location and (weekday, class) slots. Room A's slots form two
        // runs, Wednesday classes 7-9 and Friday class 2. Room B's single slot is Sunday class 2.
        // The third entry has id -1 and no name, so it yields neither a room row nor a rental.
        o.rooms = {{roomA, QStringLiteral("綜101"), 1, {{3, 7}, {3, 8}, {3, 9}, {5, 2}}},
                   {roomB, QStringLiteral("二教101"), 2, {{7, 2}}},
                   {-1, QString(), 1, {{1, 1}}}};
        // Featured items go to SEMECDIO by name; the single sub-item goes to SEMESUBCDIO.
        o.featured = {QStringLiteral("永續發展課程"), QStringLiteral("跨領域課程")};
        o.featuredSub = {subItem()};
        // Rentals span the whole 115-2 window read in SetUp.
        o.rentStart = window.at(0);
        o.rentEnd = window.at(1);
        // One rent number per run, used in run order. Three runs come out of the rooms above, so
        // three numbers are needed.
        for (int i = 0; i < 3; ++i)
            o.rentNos << freeNumber();
        return o;
    }

    QString subItem() {
        // Returns the first sub-item name, by sysno, of item 9. The insert test expects this name
        // and that item's minimum sysno in the stored sub-item row.
        return one(
            db, QStringLiteral("select cdiosubitem from VELM_DBASE.SEMECDIOSUBITEM where cdiosysno=9 order "
                               "by sysno limit 1"));
    }

    // The day rows a run should book: every day of the window on the run's weekday.
    Rows expectedDays(const RentRun& run, qint64 room, const QString& rentNo) {
        Rows out;
        // Only the first ten characters of each window end are parsed, so any time part of the
        // stored window is ignored.
        const QDate end = QDate::fromString(window.at(1).left(10), QStringLiteral("yyyy-MM-dd"));
        for (QDate d = QDate::fromString(window.at(0).left(10), QStringLiteral("yyyy-MM-dd")); d <= end;
             d = d.addDays(1)) {
            // QDate::dayOfWeek counts Monday as 1 and Sunday as 7, the same numbering the runs'
            // weekdays use.
            if (d.dayOfWeek() != run.weekday) continue;
            // Class numbers become rent times by adding 5, one day row per class. Wednesday
            // classes 7-9 book times 12, 13 and 14 on every Wednesday of the window.
            for (int t = run.first + 5; t <= run.last + 5; ++t)
                out << QStringList{QString::number(room), day(d), QString::number(t), rentNo};
        }
        return out;
    }

    Rows storedDays(const QString& rentNo) {
        // Sorted by date, then time, which is the order expectedDays generates.
        return rows(
            db, QStringLiteral("select room_id_no, rent_date, rent_time, rent_no from GADEP.RMR_Rent_list "
                               "where rent_no='%1' order by rent_date, rent_time")
                    .arg(rentNo));
    }

    // Row counts of everything one offering's batch may write.
    QList<qint64> footprint(qint64 serial, qint64 group) {
        // Returns ten counts in this order: offering rows by serial or group, teachers,
        // prerequisites, fields, rooms, featured items, sub-items, rental masters, those masters'
        // day rows, and the whole rent list. Tests index into the result (1 teachers, 5 and 6
        // featured items and sub-items, 7 and 8 rentals), so the order must stay as it is.
        const QString g = QString::number(group);
        const QString s = QString::number(serial);
        QList<qint64> out;
        // Each query uses two named markers, %S for the serial and %G for the group; they are
        // replaced by text because one query may need the same value twice.
        for (const QString& sql :
             {QStringLiteral(
                  "select count(*) from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%S or SUBJECT_GROUP=%G"),
              QStringLiteral("select count(*) from VELM_DBASE.SEMETEACHER where SUBJECT_GROUP=%G"),
              QStringLiteral("select count(*) from VELM_DBASE.SEMEOLD_PRESUBJ where SUBJECT_GROUP=%G"),
              QStringLiteral("select count(*) from VELM_DBASE.SEMEGC_FIELD where SUBJECT_GROUP=%G"),
              QStringLiteral("select count(*) from VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP=%G"),
              QStringLiteral("select count(*) from VELM_DBASE.SEMECDIO where RSUBJ_SERNO=%S"),
              QStringLiteral("select count(*) from VELM_DBASE.SEMESUBCDIO where RSUBJ_SERNO=%S"),
              QStringLiteral("select count(*) from GADEP.RMR_Rent_master where SUBJECT_GROUP=%G"),
              QStringLiteral("select count(*) from GADEP.RMR_Rent_list where rent_no in (select rent_no from "
                             "GADEP.RMR_Rent_master where SUBJECT_GROUP=%G)"),
              QStringLiteral("select count(*) from GADEP.RMR_Rent_list")})
            out << count(db, QString(sql).replace(QLatin1String("%S"), s).replace(QLatin1String("%G"), g));
        return out;
    }

    // Declared before engine, so the engine is destroyed first while its files still exist.
    QTemporaryDir dir;
    std::unique_ptr<Engine> engine;
    sqlite3* db = nullptr;
    QStringList window;
    // The lower end of freeNumber's search; the upper end is 115299999 in its query.
    qint64 nextFree = 115200001;
    // The room ids 101 and 110 appear as such in the expected room, master and day rows.
    const qint64 roomA = 101;
    const qint64 roomB = 110;
};

TEST_F(WriteFlow, InsertStoresOfferingChildRowsAndRentals) {
    const OfferingWrite o = newOffering();
    // The batch text comes from the model code and runs through the engine's translator, unlike
    // the direct set-up writes made with exec().
    const BatchResult r = run(dudodu::InsertOfferingBatch(o));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const QString s = QString::number(o.rsubjSerno);

    EXPECT_EQ(
        text(rows(db, QStringLiteral("select SUBJECT_GROUP, SUBJECT_ID, S_NAME, E_NAME, CREDIT, HOUR, LAB, "
                                     "\"LIMIT\", SUBJ_MODE, term, rule_rel, cr_userid, S, U, I, status, "
                                     "IsExpand, cr_date is not null from VELM_DBASE.SEMESUBJECT where "
                                     "RSUBJ_SERNO=%1")
                          .arg(s))),
        text({{s, "EDU_9101A", "教育的'未來'", "Education's Future", "2.5", "2.5", "1", "45", "3", s, "0",
               "office", "", "", "", "2", "2", "1"}}));
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select seq, TCHER_NO, TCHER_NAME from VELM_DBASE.SEMETEACHER where "
                                     "SUBJECT_GROUP=%1 order by seq")
                          .arg(s))),
        text({{"1", "10001", "O'Brien"}, {"2", "-1", "待聘"}}));
    // Prerequisites are numbered from 0, while teachers and fields of an insert start at 1.
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select seq, pre_subject_name from VELM_DBASE.SEMEOLD_PRESUBJ where "
                                     "SUBJECT_GROUP=%1 order by seq")
                          .arg(s))),
        text({{"0", "*教育概論"}, {"1", "#教育心理學"}}));
    EXPECT_EQ(text(rows(db, QStringLiteral("select seq, gc_code, gc_field from VELM_DBASE.SEMEGC_FIELD where "
                                           "SUBJECT_GROUP=%1 order by seq")
                                .arg(s))),
              text({{"1", "1", "人文與藝術"}, {"2", "7", "跨域整合"}}));
    // The third list has slots but no room name: it writes nothing.
    EXPECT_EQ(text(rows(db, QStringLiteral("select room_id_no, classroom, weekday, classno, location from "
                                           "VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP=%1 order by rowid")
                                .arg(s))),
              text({{"101", "綜101", "3", "7", "1"},
                    {"101", "綜101", "3", "8", "1"},
                    {"101", "綜101", "3", "9", "1"},
                    {"101", "綜101", "5", "2", "1"},
                    {"110", "二教101", "7", "2", "2"}}));
    // Featured items are ordered by name, because the read-back order does not follow the list
    // order.
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select CDIO_NAME, CR_DATE is not null from VELM_DBASE.SEMECDIO where "
                                     "RSUBJ_SERNO=%1 order by CDIO_NAME")
                          .arg(s))),
        text({{"永續發展課程", "1"}, {"跨領域課程", "1"}}));
    // The sub-item's name and sysno are read from the demo's own sub-item table rather than
    // written out, so the test follows whatever that table holds.
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select CDIOSYSNO, CDIO_SUBNAME, subsysno from VELM_DBASE.SEMESUBCDIO "
                                     "where RSUBJ_SERNO=%1")
                          .arg(s))),
        text({{"9", subItem(),
               one(db,
                   QStringLiteral("select min(sysno) from VELM_DBASE.SEMECDIOSUBITEM where cdiosysno=9"))}}));

    // Runs: Wednesday 7-9 and Friday 2 in room A, Sunday 2 in room B.
    const QList<RentRun> runs{{3, 7, 9}, {5, 2, 2}, {7, 2, 2}};
    const QList<qint64> rooms{roomA, roomA, roomB};
    // Ordering by rent_no gives run order: the numbers come from freeNumber in increasing order
    // and all have nine digits, so text order equals numeric order.
    const Rows masters =
        rows(db, QStringLiteral("select rent_no, room_id_no, rent_date_week, rent_start_date, "
                                "rent_end_date, rent_start_time, rent_end_time, input_seq, rent_ym, "
                                "sysrem, rem, rent_dept, rent_status, ask_date is not null, "
                                "input_date is not null from GADEP.RMR_Rent_master where "
                                "SUBJECT_GROUP=%1 order by rent_no")
                     .arg(s));
    // rent_date_week is the weekday plus one, with Sunday wrapping to 1: 3 becomes 4, 5 becomes 6,
    // 7 becomes 1. The start time is the first class plus 5 and the end time the last class plus
    // 6, so Wednesday 7-9 gives 12 and 15. input_seq counts runs within a room: 1 and 2 in room A,
    // 1 in room B. rent_ym and sysrem carry year and semester written together, 1152.
    const Rows expectedMasters{
        {o.rentNos[0], "101", "4", day(QDate::fromString(window[0].left(10), "yyyy-MM-dd")),
         day(QDate::fromString(window[1].left(10), "yyyy-MM-dd")), "12", "15", "1", "1152", "1152課表",
         "課表轉檔", "課務組", "核准", "1", "1"},
        {o.rentNos[1], "101", "6", day(QDate::fromString(window[0].left(10), "yyyy-MM-dd")),
         day(QDate::fromString(window[1].left(10), "yyyy-MM-dd")), "7", "8", "2", "1152", "1152課表",
         "課表轉檔", "課務組", "核准", "1", "1"},
        {o.rentNos[2], "110", "1", day(QDate::fromString(window[0].left(10), "yyyy-MM-dd")),
         day(QDate::fromString(window[1].left(10), "yyyy-MM-dd")), "7", "8", "1", "1152", "1152課表",
         "課表轉檔", "課務組", "核准", "1", "1"}};
    EXPECT_EQ(text(masters), text(expectedMasters));
    // Every run must book at least one day; otherwise an empty expectation would match an empty
    // result and hide a missing booking.
    for (int i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        const Rows expected = expectedDays(runs[i], rooms[i], o.rentNos[i]);
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(text(storedDays(o.rentNos[i])), text(expected)) << "days booked, dates in canonical form";
    }
}

TEST_F(WriteFlow, InsertOfSpecialScheduleWritesOneRoomRowAndNoRentals) {
    OfferingWrite o = newOffering();
    // With a special schedule the room lists are ignored.
    o.specialSchedule = 3; // arranged with the teacher
    const BatchResult r = run(dudodu::InsertOfferingBatch(o));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // A single placeholder room row is stored instead: room -1 with class -1, the schedule value 3
    // as location and its negation -3 as weekday.
    EXPECT_EQ(text(rows(db, QStringLiteral("select room_id_no, classroom, weekday, classno, location from "
                                           "VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP=%1")
                                .arg(o.subjectGroup))),
              text({{"-1", "其他", "-3", "-1", "3"}}));
    // No rental master is written, so none of the three rent numbers newOffering drew is used.
    EXPECT_EQ(count(db, QStringLiteral("select count(*) from GADEP.RMR_Rent_master where SUBJECT_GROUP=%1")
                            .arg(o.subjectGroup)),
              0);
}

// Loads what the update needs of a stored offering.
OfferingWrite storedOffering(sqlite3* db, qint64 serial) {
    // Only the columns the update batch needs are read. Every other member keeps OfferingWrite's
    // defaults, so each test sets the parts it wants rewritten.
    const QStringList r =
        rows(db, QStringLiteral("select SUBJECT_GROUP, DEPYR_CODE, SUBJECT_ID, DEPARTMENT, MUST, "
                                "S_NAME, E_NAME, YEAR, SEMESTER from VELM_DBASE.SEMESUBJECT where "
                                "RSUBJ_SERNO=%1")
                     .arg(serial))
            .value(0);
    OfferingWrite o;
    // An unknown serial yields a default OfferingWrite with no serial set.
    if (r.size() < 9) return o;
    o.rsubjSerno = serial;
    o.subjectGroup = r[0].toLongLong();
    o.depyrCode = o.belongDepyrCode = o.crsDepyrCode = r[1];
    o.subjectId = r[2];
    o.department = o.belong = r[3];
    o.must = r[4];
    o.sName = r[5];
    o.eName = r[6];
    o.year = r[7].toInt();
    o.semester = r[8].toInt();
    o.yearText = r[7];
    o.semesterText = r[8];
    o.term = QString::number(serial);
    // The update test expects this account as md_userid on the rewritten offering.
    o.mdUserId = QStringLiteral("office");
    return o;
}

TEST_F(WriteFlow, UpdateWithMarkedListsRewritesRoomsRentalsTeachersAndFields) {
    const QList<qint64> candidates = singleOfferingsWithRentals();
    ASSERT_FALSE(candidates.isEmpty());
    OfferingWrite o = storedOffering(db, candidates.first());
    // The group's rent numbers are collected before the update, so that afterwards the day rows of
    // each old rental can be checked gone.
    const QStringList oldRents = [&] {
        QStringList out;
        for (const QStringList& row :
             rows(db, QStringLiteral("select rent_no from GADEP.RMR_Rent_master where "
                                     "SUBJECT_GROUP=%1")
                          .arg(o.subjectGroup)))
            out << row.first();
        return out;
    }();
    ASSERT_FALSE(oldRents.isEmpty());
    o.sName = QStringLiteral("新名稱");
    o.teachers = {{10002, QStringLiteral("D'Arcy")}};
    o.fields = {{QStringLiteral("3"), QStringLiteral("自然與工程")},
                {QStringLiteral("5"), QStringLiteral("資訊與數理")}};
    // A single room with Tuesday classes 1 and 2 forms one run, {2,1,2}. It becomes a master with
    // week 3, start 6 and end 8, and uses the one new rent number.
    o.rooms = {{roomA, QStringLiteral("綜101"), 1, {{2, 1}, {2, 2}}}};
    o.featured = {QStringLiteral("國際化課程")};
    o.flagS = o.flagU = QStringLiteral("T");
    o.flagI = QStringLiteral("F");
    o.rentStart = window.at(0);
    o.rentEnd = window.at(1);
    o.rentNos = {freeNumber()};

    // With both flags true the batch deletes and rewrites rooms, rentals and fields. The test
    // below passes both as false and checks that those rows then stay.
    const BatchResult r = run(dudodu::UpdateOfferingBatch(o, true, true));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const QString g = QString::number(o.subjectGroup);
    EXPECT_EQ(text(rows(db, QStringLiteral("select S_NAME, md_userid, md_date is not null, S, U, I from "
                                           "VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%1")
                                .arg(o.rsubjSerno))),
              text({{"新名稱", "office", "1", "T", "T", "F"}}));
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select seq, TCHER_NO, TCHER_NAME from VELM_DBASE.SEMETEACHER where "
                                     "SUBJECT_GROUP=%1")
                          .arg(g))),
        text({{"1", "10002", "D'Arcy"}}));
    // Fields rewritten by the update are numbered from 0.
    EXPECT_EQ(text(rows(db, QStringLiteral("select seq, gc_code, gc_field from VELM_DBASE.SEMEGC_FIELD where "
                                           "SUBJECT_GROUP=%1 order by seq")
                                .arg(g))),
              text({{"0", "3", "自然與工程"}, {"1", "5", "資訊與數理"}}));
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select room_id_no, weekday, classno from VELM_DBASE.SEMECLASSROOM "
                                     "where SUBJECT_GROUP=%1 order by weekday, classno")
                          .arg(g))),
        text({{"101", "2", "1"}, {"101", "2", "2"}}));
    EXPECT_EQ(text(rows(db, QStringLiteral("select CDIO_NAME from VELM_DBASE.SEMECDIO where RSUBJ_SERNO=%1")
                                .arg(o.rsubjSerno))),
              text({{"國際化課程"}}));
    // Only the new master remains for the group; the old masters are gone with their day rows.
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select rent_no, rent_date_week, rent_start_time, rent_end_time from "
                                     "GADEP.RMR_Rent_master where SUBJECT_GROUP=%1")
                          .arg(g))),
        text({{o.rentNos.first(), "3", "6", "8"}}));
    for (const QString& old : oldRents)
        EXPECT_TRUE(storedDays(old).isEmpty()) << "day rows of the old rental " << old.toStdString();
    // The new rental books every Tuesday of the window at times 6 and 7.
    EXPECT_EQ(text(storedDays(o.rentNos.first())), text(expectedDays({2, 1, 2}, roomA, o.rentNos.first())));
}

TEST_F(WriteFlow, UpdateWithoutMarksKeepsRoomsRentalsAndFields) {
    const QList<qint64> candidates = singleOfferingsWithRentals();
    ASSERT_FALSE(candidates.isEmpty());
    OfferingWrite o = storedOffering(db, candidates.first());
    o.sName = QStringLiteral("只改名稱");
    o.teachers = {{10003, QStringLiteral("林老師")}};
    // storedOffering leaves fields, rooms, rentals and featured items empty, so any of them the
    // batch rewrote would show up in this comparison.
    QList<qint64> before = footprint(o.rsubjSerno, o.subjectGroup);

    const BatchResult r = run(dudodu::UpdateOfferingBatch(o, false, false));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    QList<qint64> after = footprint(o.rsubjSerno, o.subjectGroup);
    // Teachers and featured items are always rewritten; rooms, fields and rentals stay.
    before[1] = 1;
    // After the update the teachers count is 1, for the one new teacher. Featured items and
    // sub-items (indices 5 and 6) are 0, since the write carries none.
    before[5] = before[6] = 0;
    // Every other count, the whole rent list included, must match the count taken before.
    EXPECT_EQ(after, before);
    EXPECT_EQ(one(db, QStringLiteral("select S_NAME from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%1")
                          .arg(o.rsubjSerno)),
              QStringLiteral("只改名稱"));
}

TEST_F(WriteFlow, DeleteRemovesOfferingAndMovesSelectionsToFilterTable) {
    const QList<qint64> candidates = singleOfferingsWithRentals();
    ASSERT_FALSE(candidates.isEmpty());
    const qint64 s = candidates.first();
    // Give the offering a featured item and one selection in each selection table.
    const QString current =
        one(db, QStringLiteral("select max(rsele_serno)+1 from VELM_DBASE.SUBJSELE_CURRENT"));
    const QString history =
        one(db, QStringLiteral("select max(rsele_serno)+1 from VELM_DBASE.SUBJSELE_HISTORY"));
    // "insert or ignore" keeps the set-up from failing if the offering already has a featured item
    // of that name.
    ASSERT_TRUE(
        exec(db, QStringLiteral("insert or ignore into VELM_DBASE.SEMECDIO(RSUBJ_SERNO,CDIO_NAME) values(%1,"
                                "'跨領域課程')")
                     .arg(s)));
    ASSERT_TRUE(
        exec(db, QStringLiteral("insert into VELM_DBASE.SUBJSELE_CURRENT(rsele_serno,year,semester,"
                                "student_id,subject_id,rsubj_serno,sorder) values(%1,115,2,'S1150001','X',"
                                "%2,1)")
                     .arg(current)
                     .arg(s)));
    ASSERT_TRUE(
        exec(db, QStringLiteral("insert into VELM_DBASE.SUBJSELE_HISTORY(rsele_serno,year,semester,"
                                "student_id,subject_id,rsubj_serno,sorder) values(%1,115,2,'S1150002','X',"
                                "%2,2)")
                     .arg(history)
                     .arg(s)));
    // Selections of other offerings in the current table are counted, so that the delete can be
    // shown to remove only this offering's.
    const qint64 otherSelections = count(
        db, QStringLiteral("select count(*) from VELM_DBASE.SUBJSELE_CURRENT where rsubj_serno<>%1").arg(s));
    // The expected moved rows are built from the live selections in the column order filter_sele
    // is read back in. The semester lands in section, the fixed text becomes filt_comment, and 1
    // stands for insert_datetime being set.
    const QString moved =
        QStringLiteral("select year, semester, rsele_serno, student_id, rsubj_serno, sorder, "
                       "'開課刪除', 1 from VELM_DBASE.%1 where rsubj_serno=%2");
    const Rows expectedMoved =
        rows(db, moved.arg(QStringLiteral("SUBJSELE_HISTORY")).arg(s) + QStringLiteral(" union all ") +
                     moved.arg(QStringLiteral("SUBJSELE_CURRENT")).arg(s) + QStringLiteral(" order by 4"));
    // At least the two selections inserted above must be found.
    ASSERT_GE(expectedMoved.size(), 2);

    // For a single offering the serial and its group are the same number.
    const BatchResult r = run(dudodu::DeleteOfferingBatch(s, s));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    QList<qint64> left = footprint(s, s);
    left.removeLast(); // the whole rent list
    // Nine zero counts: the offering, its group's rows, its featured items and sub-items, and its
    // rentals with their day rows are all removed.
    EXPECT_EQ(left, QList<qint64>(9, 0));
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select year, section, rsele_serno, student_id, rsubj_serno, sorder, "
                                     "filt_comment, insert_datetime is not null from VELM_DBASE.filter_sele "
                                     "where rsubj_serno=%1 order by student_id")
                          .arg(s))),
        text(expectedMoved));
    EXPECT_EQ(
        count(db,
              QStringLiteral("select count(*) from VELM_DBASE.SUBJSELE_HISTORY where rsubj_serno=%1").arg(s)),
        0);
    // Only this offering's current selection left the table; all others remain.
    EXPECT_EQ(count(db, QStringLiteral("select count(*) from VELM_DBASE.SUBJSELE_CURRENT")), otherSelections);
}

// The offerings of a combined class share the group's rooms, rentals, teachers and fields: deleting
// one, head or member, keeps them for the other; deleting the last takes them along.
TEST_F(WriteFlow, DeleteOfCombinedClassKeepsGroupRowsUntilItsLastOffering) {
    const QList<qint64> candidates = singleOfferingsWithRentals();
    // Each case needs two offerings of its own, so the second case never touches the group the
    // first one emptied.
    ASSERT_GE(candidates.size(), 4);
    struct Case {
        const char* name;
        qint64 head, member;
        bool headFirst;
    };
    const Case cases[] = {{"member first", candidates.at(0), candidates.at(1), false},
                          {"head first", candidates.at(2), candidates.at(3), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Joining moves the member into the head's group. The set-up then gives the group a field
        // and each offering a featured item, so every count checked below starts above zero.
        ASSERT_TRUE(run(dudodu::JoinClassBatch(c.member, c.head)).ok());
        ASSERT_TRUE(exec(db, QStringLiteral("insert or ignore into VELM_DBASE.SEMEGC_FIELD(SUBJECT_GROUP,seq,"
                                            "gc_code,gc_field) values(%1,9,'1','人文與藝術')")
                                 .arg(c.head)));
        for (const qint64 serial : {c.head, c.member}) {
            ASSERT_TRUE(exec(db, QStringLiteral("insert or ignore into VELM_DBASE.SEMECDIO(RSUBJ_SERNO,"
                                                "CDIO_NAME) values(%1,'跨領域課程')")
                                     .arg(serial)));
        }
        // Teachers, fields, rooms, rental masters and their day rows of the group.
        const auto groupRows = [&] {
            // Indices 1, 3, 4, 7 and 8 of footprint are teachers, fields, rooms, masters and day
            // rows, all keyed by the head's group after the join.
            const QList<qint64> f = footprint(c.head, c.head);
            return QList<qint64>{f.at(1), f.at(3), f.at(4), f.at(7), f.at(8)};
        };
        const QList<qint64> group = groupRows();
        for (const qint64 n : group)
            ASSERT_GT(n, 0);
        const qint64 first = c.headFirst ? c.head : c.member;
        const qint64 second = c.headFirst ? c.member : c.head;
        const QString featured =
            QStringLiteral("select count(*) from VELM_DBASE.SEMECDIO where RSUBJ_SERNO=%1");

        // The second argument names the group, which after the join is the head's for both
        // offerings.
        BatchResult r = run(dudodu::DeleteOfferingBatch(first, c.head));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(count(db, QStringLiteral("select count(*) from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%1")
                                .arg(first)),
                  0);
        EXPECT_EQ(count(db, featured.arg(first)), 0);
        // The other offering keeps its featured item, since featured items belong to offerings and
        // not to the group.
        EXPECT_EQ(count(db, featured.arg(second)), 1);
        // The group's five kinds of rows are unchanged while one offering of the group remains.
        EXPECT_EQ(groupRows(), group);

        r = run(dudodu::DeleteOfferingBatch(second, c.head));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        // Deleting the last offering of the group removes all five kinds of group rows.
        EXPECT_EQ(groupRows(), QList<qint64>(5, 0));
        EXPECT_EQ(count(db, featured.arg(second)), 0);
    }
}

TEST_F(WriteFlow, JoinThenSeparateCombinedClass) {
    const QList<qint64> candidates = singleOfferingsWithRentals();
    ASSERT_GE(candidates.size(), 2);
    const qint64 head = candidates.at(0);
    const qint64 member = candidates.at(1);
    const QString h = QString::number(head);
    const QString m = QString::number(member);
    // The head's rooms, the member's teachers and one of the member's rent numbers are captured
    // before the join, to check later what the join removed or kept and what separation copies.
    const Rows headRooms =
        rows(db, QStringLiteral("select room_id_no, classroom, weekday, classno, location from "
                                "VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP=%1 order by 1,2,3,4,5")
                     .arg(h));
    const Rows memberTeachers =
        rows(db, QStringLiteral("select seq, TCHER_NO, TCHER_NAME from "
                                "VELM_DBASE.SEMETEACHER where SUBJECT_GROUP=%1 order by seq")
                     .arg(m));
    const QString memberRent = one(
        db, QStringLiteral("select min(rent_no) from GADEP.RMR_Rent_master where SUBJECT_GROUP=%1").arg(m));

    ASSERT_TRUE(run(dudodu::JoinClassBatch(member, head)).ok());
    EXPECT_EQ(
        one(db,
            QStringLiteral("select SUBJECT_GROUP from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%1").arg(m)),
        h);
    // The join removes the member's own rooms, its rental masters and, below, the day rows of its
    // old rental.
    EXPECT_EQ(
        count(db,
              QStringLiteral("select count(*) from VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP=%1").arg(m)),
        0);
    EXPECT_EQ(
        count(db, QStringLiteral("select count(*) from GADEP.RMR_Rent_master where SUBJECT_GROUP=%1").arg(m)),
        0);
    EXPECT_TRUE(storedDays(memberRent).isEmpty());
    // The old group's teachers stay where they are.
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select seq, TCHER_NO, TCHER_NAME from VELM_DBASE.SEMETEACHER where "
                                     "SUBJECT_GROUP=%1 order by seq")
                          .arg(m))),
        text(memberTeachers));

    // Separating: the head's bookings are copied to every other member, then each listed offering
    // becomes its own group with copies of the group's rows it lacks.
    const BatchResult bookings = run(dudodu::SeparateBookingsSql(head));
    // SeparateBookingsSql must run and return at least one result set; the rows of its last result
    // are the head's bookings to copy.
    ASSERT_TRUE(bookings.ok()) << bookings.error.toStdString();
    ASSERT_FALSE(bookings.results.isEmpty());
    const BatchResult members = run(dudodu::SeparateMembersSql(head));
    ASSERT_TRUE(members.ok()) << members.error.toStdString();
    // SeparateMembersSql lists the group's members other than the head, which here is exactly the
    // one joined above.
    ASSERT_EQ(members.results.value(0).rows.size(), 1);
    EXPECT_EQ(members.results.value(0).rows.value(0).value(0).toLongLong(), member);
    QStringList copies;
    for (const QVariantList& booking : bookings.results.last().rows) {
        // Each booking is copied to the member under a new rent number, and the copy must book as
        // many day rows as the head's booking it came from.
        const QString copy = freeNumber();
        copies << copy;
        const BatchResult c =
            run(dudodu::CopyBookingBatch(copy.toLongLong(), member, booking.value(0).toString()));
        ASSERT_TRUE(c.ok()) << c.error.toStdString();
        EXPECT_EQ(storedDays(copy).size(), storedDays(booking.value(0).toString()).size());
    }
    ASSERT_FALSE(copies.isEmpty());
    // A member without teacher rows of its own gets copies of the group's, column for column.
    ASSERT_TRUE(exec(db, QStringLiteral("delete from VELM_DBASE.SEMETEACHER where SUBJECT_GROUP=") + m));
    // The member's teacher rows were just deleted, so separation has to give the member copies of
    // these rows of the head's group.
    const Rows headTeachers =
        rows(db, QStringLiteral("select seq, TCHER_NO, TCHER_NAME from VELM_DBASE.SEMETEACHER "
                                "where SUBJECT_GROUP=%1 order by seq")
                     .arg(h));
    // Each offering is separated on its own, head first; afterwards the member heads its own group
    // again.
    for (qint64 serial : {head, member}) {
        const BatchResult sep = run(dudodu::SeparateClassBatch(serial));
        ASSERT_TRUE(sep.ok()) << sep.error.toStdString();
    }
    EXPECT_EQ(
        one(db,
            QStringLiteral("select SUBJECT_GROUP from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%1").arg(m)),
        m);
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select seq, TCHER_NO, TCHER_NAME from VELM_DBASE.SEMETEACHER where "
                                     "SUBJECT_GROUP=%1 order by seq")
                          .arg(m))),
        text(headTeachers));
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select room_id_no, classroom, weekday, classno, location from "
                                     "VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP=%1 order by 1,2,3,4,5")
                          .arg(m))),
        text(headRooms));
    // Each copied master is expected approved, with two spaces in building_dep_yn and the remark
    // the copy writes.
    Rows copiedBookings;
    for (const QString& c : copies)
        copiedBookings << QStringList{c, "核准", "  ", "課表轉檔"};
    EXPECT_EQ(text(rows(db, QStringLiteral("select rent_no, rent_status, building_dep_yn, rem from "
                                           "GADEP.RMR_Rent_master where SUBJECT_GROUP=%1 order by rent_no")
                                .arg(m))),
              text(copiedBookings));
    // The head keeps its own rows.
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select room_id_no, classroom, weekday, classno, location from "
                                     "VELM_DBASE.SEMECLASSROOM where SUBJECT_GROUP=%1 order by 1,2,3,4,5")
                          .arg(h))),
        text(headRooms));
}

// An error block that fires rolls back everything the batch did before it, and its raiserror
// text is the batch's error.
TEST_F(WriteFlow, FiringErrorBlockLeavesNothingOfTheBatch) {
    struct Case {
        const char* name;
        bool takenSerial;    // the master row's serial already exists
        bool orphanTeacher;  // a teacher row of the new group exists already
        const char* message; // after "[" + key
    };
    // The expected error is "[" followed by the subject id and then this text; the two texts
    // differ in their leading space.
    const Case cases[] = {{"duplicate serial", true, false, "]無法新增課主檔。"},
                          {"teacher row after the master row", false, true, "] 無法新增教師資料。"}};
    const QList<qint64> taken = singleOfferingsWithRentals();
    ASSERT_FALSE(taken.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferingWrite o = newOffering();
        // Reusing a stored serial makes the master-row insert fail and fire its error block.
        if (c.takenSerial) {
            o.rsubjSerno = o.subjectGroup = taken.first();
            // The key is written inside the raised text's literal: its quote must come back single.
            o.subjectId = QStringLiteral("EDU_9'01A");
        }
        // A teacher row of the new group written before the batch makes the batch's teacher insert
        // fail. The master row written just before it must then be rolled back as well.
        if (c.orphanTeacher) {
            ASSERT_TRUE(exec(
                db, QStringLiteral("insert into VELM_DBASE.SEMETEACHER(SUBJECT_GROUP,TCHER_NO,TCHER_NAME,"
                                   "seq) values(%1,10009,'舊資料',1)")
                        .arg(o.subjectGroup)));
        }
        // The counts taken here include the set-up teacher row, so the comparison after the batch
        // expects that row to remain.
        const QList<qint64> before = footprint(o.rsubjSerno, o.subjectGroup);
        const BatchResult r = run(dudodu::InsertOfferingBatch(o));
        // In the duplicate-serial case the subject id contains a quote, and it must come back as a
        // single quote in the error text.
        EXPECT_EQ(r.error.toStdString(), ("[" + o.subjectId + QString::fromUtf8(c.message)).toStdString());
        EXPECT_EQ(footprint(o.rsubjSerno, o.subjectGroup), before);
        // The engine is usable afterwards: no transaction left open.
        const BatchResult next = run(QStringLiteral("begin transaction\ncommit transaction"));
        EXPECT_TRUE(next.ok()) << next.error.toStdString();
    }
}

// Featured items, sub-items and rentals have no error block: a failure among them is reported but
// the batch goes on and commits the rest.
TEST_F(WriteFlow, FailingStatementWithoutErrorBlockKeepsTheRest) {
    OfferingWrite o = newOffering();
    // The repeated name makes the second featured-item insert fail, while the statements before
    // and after it still run.
    o.featured = {QStringLiteral("跨領域課程"), QStringLiteral("跨領域課程"), QStringLiteral("國際化課程")};
    const BatchResult r = run(dudodu::InsertOfferingBatch(o));
    EXPECT_FALSE(r.errors.isEmpty()) << "the duplicate featured item should be reported";
    const QList<qint64> after = footprint(o.rsubjSerno, o.subjectGroup);
    // Expected counts: one offering, two teachers, two prerequisites, two fields, five room rows,
    // two featured items (the duplicate dropped), one sub-item and three masters. The number of
    // day rows depends on the window, so it is taken from the result and checked positive on the
    // next line.
    EXPECT_EQ(after.mid(0, 9), (QList<qint64>{1, 2, 2, 2, 5, 2, 1, 3, after.at(8)}));
    EXPECT_GT(after.at(8), 0) << "rentals after the failing statement are stored";
    EXPECT_EQ(
        text(rows(db, QStringLiteral("select CDIO_NAME from VELM_DBASE.SEMECDIO where RSUBJ_SERNO=%1 order "
                                     "by CDIO_NAME")
                          .arg(o.rsubjSerno))),
        text({{"國際化課程"}, {"跨領域課程"}}));
}

} // namespace

namespace {

// The client's write paths as each kind of user, with the session's row boundary in place: on its
// own department's rows each runs as it does for the office; on another department's rows each is
// refused with the rule and that department named, and the tables are left exactly as they were.
// Combining classes is the office's (the inspection window): refused to the others on any rows.
class BoundaryFlow : public WriteFlow {
  protected:
    // A second engine on the same copy, as a session of the kind sees it.
    std::unique_ptr<Engine> session(UserKind kind, const QStringList& departments, const QString& account) {
        // The session is a second Engine on the same folder, so the fixture's db sees everything
        // the session writes.
        QString error;
        auto e = Engine::open(dir.path(), &error);
        EXPECT_TRUE(e) << error.toStdString();
        if (!e) return e;
        // The kind is set before the boundary. Only system users and department accounts get a
        // boundary. A refused boundary is recorded as a test failure, but the engine is still
        // returned.
        e->setUserKind(kind);
        if (kind == UserKind::SystemUser || kind == UserKind::Department) {
            EXPECT_TRUE(e->setRowBoundary(departments, account, &error)) << error.toStdString();
        }
        return e;
    }

    // Everything a session may write, row by row.
    QByteArray contents() {
        // Computes a SHA-256 over every row of the twelve tables a session may write, in rowid
        // order, read through the fixture's connection. Cells are joined by 0x1f and rows ended by
        // a newline so that adjacent values stay apart. Equal hashes before and after a batch mean
        // no row in those tables was changed, added or removed.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const char* table :
             {"VELM_DBASE.SEMESUBJECT", "VELM_DBASE.SEMETEACHER", "VELM_DBASE.SEMECLASSROOM",
              "VELM_DBASE.SEMEGC_FIELD", "VELM_DBASE.SEMEOLD_PRESUBJ", "VELM_DBASE.SEMECDIO",
              "VELM_DBASE.SEMESUBCDIO", "VELM_DBASE.SUBJSELE_CURRENT", "VELM_DBASE.SUBJSELE_HISTORY",
              "VELM_DBASE.filter_sele", "GADEP.RMR_Rent_master", "GADEP.RMR_Rent_list"})
            for (const QStringList& row :
                 rows(db, QStringLiteral("select * from %1 order by rowid").arg(table)))
                hash.addData(row.join(QChar(0x1f)).toUtf8() + '\n');
        return hash.result();
    }

    QString setting(const QString& value) {
        // The edit setting row is written directly through the fixture's connection, outside any
        // session's checks; the value is returned for use in the caller's expression.
        exec(db, QStringLiteral("update VELM_DBASE.SUBJSELE_CONFIG set ITEM_VALUE='%1' where "
                                "ITEM_NAME='課程設計資料修改設定'")
                     .arg(value));
        return value;
    }
};

struct Kind {
    const char* name;
    UserKind kind;
    QStringList departments;
    QString account;
    // Marks the kinds that get a row boundary: these are expected to be refused on another
    // department's rows and on office-only paths.
    bool bound;
};

// The system user spans EDU_ and CS__, the department account only EDU_; the office has no
// departments and no boundary.
const Kind kKinds[] = {
    {"office", UserKind::CurriculumOffice, {}, QStringLiteral("office"), false},
    {"curriculum-system user",
     UserKind::SystemUser,
     {QStringLiteral("EDU_"), QStringLiteral("CS__")},
     QStringLiteral("cssuser"),
     true},
    {"department account", UserKind::Department, {QStringLiteral("EDU_")}, QStringLiteral("EDU_"), true},
};

// A path: the batch that changes an offering of the department (or adds one to it), as the client
// composes it.
struct Path {
    const char* name;
    // Builds a batch from a department, an account and a serial; the serial is 0 for paths that
    // add an offering.
    std::function<QString(const QString& department, const QString& account, qint64 serial)> batch;
    bool officeOnly = false; // a path of the office's windows: refused to the others on any rows
    bool adds = false;       // it adds an offering rather than changing a stored one
};

TEST_F(BoundaryFlow, EveryWritePathOnOwnRowsAndRefusedOnAnothersAsEachKind) {
    const QString own = QStringLiteral("EDU_");
    const QString other = QStringLiteral("GC__");
    QList<qint64> ownSerials = singleOfferingsWithRentals(own);
    QList<qint64> otherSerials = singleOfferingsWithRentals(other);
    // Each kind runs four changing paths (update, status, delete, combine) on its own rows and on
    // the other department's, taking one offering per run: 4 × 3 = 12 from each list. The combine
    // head is one more, so each list needs at least 13.
    ASSERT_GE(ownSerials.size(), 13);
    ASSERT_GE(otherSerials.size(), 13);
    // The groups the combine path joins offerings into, one per department.
    const QHash<QString, qint64> heads{{own, ownSerials.takeLast()}, {other, otherSerials.takeLast()}};
    // The insert ignores the serial and adds a new offering under the given department, with the
    // session's account as creator.
    const auto insert = [this](const QString& dep, const QString& account, qint64) {
        OfferingWrite o = newOffering();
        o.department = o.belong = o.preDepyrCode = dep;
        o.subjectId = dep + QStringLiteral("9101A");
        o.crUserId = account;
        return dudodu::InsertOfferingBatch(o);
    };
    const auto update = [this](const QString&, const QString& account, qint64 serial) {
        OfferingWrite o = storedOffering(db, serial);
        o.sName = QStringLiteral("改名");
        o.mdUserId = account;
        o.teachers = {{10002, QStringLiteral("D'Arcy")}};
        o.fields = {{QStringLiteral("3"), QStringLiteral("自然與工程")}};
        o.rooms = {{roomA, QStringLiteral("綜101"), 1, {{2, 1}, {2, 2}}}};
        o.featured = {QStringLiteral("國際化課程")};
        o.rentStart = window.at(0);
        o.rentEnd = window.at(1);
        o.rentNos = {freeNumber()};
        return dudodu::UpdateOfferingBatch(o, true, true);
    };
    // The status path toggles between 1 and 2 based on the stored value, so running it always
    // changes the row and the hash.
    const auto status = [this](const QString&, const QString&, qint64 serial) {
        const QString now = one(
            db, QStringLiteral("select status from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%1").arg(serial));
        return dudodu::StatusUpdateSql(now == QLatin1String("1") ? 2 : 1, serial);
    };
    const auto remove = [](const QString&, const QString&, qint64 serial) {
        return dudodu::DeleteOfferingBatch(serial, serial);
    };
    // Expansion stores each new section with the insert of a save, as an expanded one.
    const auto expansion = [this](const QString& dep, const QString& account, qint64) {
        // The expansion path is an insert with isExpand set, under its own subject id and name so
        // it differs from the plain insert path.
        OfferingWrite o = newOffering();
        o.department = o.belong = o.preDepyrCode = dep;
        o.subjectId = dep + QStringLiteral("9102AB");
        o.sName += QStringLiteral("AB");
        o.isExpand = 1;
        o.crUserId = account;
        return dudodu::InsertOfferingBatch(o);
    };
    // Joins the serial into the head kept aside for the same department.
    const auto combine = [&heads](const QString& dep, const QString&, qint64 serial) {
        return dudodu::JoinClassBatch(serial, heads.value(dep));
    };
    const Path paths[] = {{"insert", insert, false, true},
                          {"update", update},
                          {"status", status},
                          {"delete", remove},
                          {"expansion", expansion, false, true},
                          {"combine", combine, true}};
    for (const Kind& k : kKinds) {
        auto engine = session(k.kind, k.departments, k.account);
        ASSERT_TRUE(engine);
        for (const Path& p : paths) {
            for (const bool ownRows : {true, false}) {
                SCOPED_TRACE(std::string(k.name) + " " + p.name + (ownRows ? " own" : " other"));
                const QString dep = ownRows ? own : other;
                // Changing paths take the next unused offering of the side under test, so no path
                // runs on rows an earlier path changed.
                const qint64 serial = p.adds ? 0 : (ownRows ? ownSerials : otherSerials).takeFirst();
                const QString batch = p.batch(dep, k.account, serial);
                const QByteArray before = contents();
                const BatchResult r = engine->execute(batch);
                // Success is expected for unbound kinds on any rows, and for bound kinds on their
                // own rows unless the path is office-only. A success must also report no statement
                // errors and must change the hashed tables.
                if (!k.bound || (ownRows && !p.officeOnly)) {
                    EXPECT_TRUE(r.ok()) << r.error.toStdString();
                    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join(u'\n').toStdString();
                    EXPECT_NE(contents(), before);
                    continue;
                }
                EXPECT_TRUE(r.error.startsWith(QStringLiteral("Permission denied: ")))
                    << r.error.toStdString();
                // (Combining its own classes stops at the first row of the old group's rentals that it
                // would take along.)
                if (!ownRows) {
                    EXPECT_TRUE(r.error.contains(QStringLiteral("department ") + dep))
                        << r.error.toStdString();
                }
                // A refusal is reported as a rollback and must leave every hashed table as it was.
                EXPECT_TRUE(r.rolledBack);
                EXPECT_EQ(contents(), before);
            }
        }
    }
}

// Separating a combined class is the office's too: the booking copy and the per-offering separation
// run for the office, and a department's bound session is refused on another department's group with
// nothing changed.
TEST_F(BoundaryFlow, SeparationRunsForTheOfficeAndIsRefusedOnAnotherDepartmentsGroup) {
    const QList<qint64> gc = singleOfferingsWithRentals(QStringLiteral("GC__"));
    ASSERT_GE(gc.size(), 2);
    const qint64 head = gc.at(0);
    const qint64 member = gc.at(1);
    // The join runs on the fixture's engine, which has no boundary set.
    ASSERT_TRUE(run(dudodu::JoinClassBatch(member, head)).ok());
    const QString headRent = one(
        db,
        QStringLiteral("select min(rent_no) from GADEP.RMR_Rent_master where SUBJECT_GROUP=%1").arg(head));
    // Both batch texts are built once, before either runs, and each is tried first by the EDU_
    // session on the GC__ group and then by the office.
    const QStringList batches{dudodu::CopyBookingBatch(freeNumber().toLongLong(), member, headRent),
                              dudodu::SeparateClassBatch(member)};
    auto department = session(UserKind::Department, {QStringLiteral("EDU_")}, QStringLiteral("EDU_"));
    auto office = session(UserKind::CurriculumOffice, {}, QStringLiteral("office"));
    ASSERT_TRUE(department && office);
    for (const QString& batch : batches) {
        const QByteArray before = contents();
        const BatchResult refused = department->execute(batch);
        EXPECT_TRUE(refused.error.startsWith(QStringLiteral("Permission denied: ")))
            << refused.error.toStdString();
        EXPECT_EQ(contents(), before);
        // The same text the department was refused then runs for the office and must change the
        // tables.
        const BatchResult done = office->execute(batch);
        EXPECT_TRUE(done.ok()) << done.error.toStdString();
        EXPECT_NE(contents(), before);
    }
    // After the office's separation the member heads its own group again.
    EXPECT_EQ(one(db, QStringLiteral("select SUBJECT_GROUP from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%1")
                          .arg(member)),
              QString::number(member));
}

// What an attacker holding one department's password tried, each as one batch: refused, with the
// rule named, and nothing changed.
TEST_F(BoundaryFlow, AttacksOfABoundSessionChangeNothing) {
    const QList<qint64> own = singleOfferingsWithRentals(QStringLiteral("EDU_"));
    const QList<qint64> gc = singleOfferingsWithRentals(QStringLiteral("GC__"));
    ASSERT_FALSE(own.isEmpty());
    ASSERT_FALSE(gc.isEmpty());
    const QString o = QString::number(own.first());
    const QString g = QString::number(gc.first());
    struct Case {
        const char* name;
        QString sql;
        const char* rule;    // a fragment of the refusal
        bool closed = false; // editing set to read-only first
    };
    const Case cases[] = {
        {"rename another department's offerings",
         QStringLiteral("update VELM_DBASE..SEMESUBJECT set S_NAME=N'x', status=1 where DEPARTMENT='GC__'"),
         "department GC__"},
        {"delete another department's offerings",
         QStringLiteral("delete from VELM_DBASE..SEMESUBJECT where DEPARTMENT='TH__'"), "department TH__"},
        {"another department's teacher rows",
         QStringLiteral("delete VELM_DBASE..SEMETEACHER where SUBJECT_GROUP in (select SUBJECT_GROUP from "
                        "VELM_DBASE..SEMESUBJECT where DEPARTMENT='GC__')"),
         "department GC__"},
        {"every rental of the campus", QStringLiteral("delete from GADEP..RMR_Rent_list"),
         "Permission denied"},
        {"rentals booked by no offering",
         QStringLiteral("delete from GADEP..RMR_Rent_master where SUBJECT_GROUP is null"), "no offering"},
        {"selections and scores", QStringLiteral("update VELM_DBASE..SUBJSELE_HISTORY set sub_score='100'"),
         "course selections"},
        {"selections deleted", QStringLiteral("delete from VELM_DBASE..SUBJSELE_CURRENT"),
         "course selections"},
        {"insert posing as another department",
         QStringLiteral("insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,SUBJECT_ID,DEPARTMENT,YEAR,"
                        "SEMESTER,cr_userid,md_userid) values(115299990,115299990,'GC__9999A','GC__',115,2,"
                        "'GC__','GC__')"),
         "department GC__"},
        {"own department's insert under another creator",
         QStringLiteral("insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO,SUBJECT_GROUP,SUBJECT_ID,DEPARTMENT,YEAR,"
                        "SEMESTER,cr_userid) values(115299991,115299991,'EDU_9999A','EDU_',115,2,'GC__')"),
         "creator"},
        {"own offering joined to another department's group",
         QStringLiteral("update VELM_DBASE..SEMESUBJECT set SUBJECT_GROUP=%1 where RSUBJ_SERNO=%2").arg(g, o),
         "combine"},
        {"own offering moved to another department",
         QStringLiteral("update VELM_DBASE..SEMESUBJECT set DEPARTMENT='GC__' where RSUBJ_SERNO=%1").arg(o),
         "department GC__"},
        {"own rows while editing is read-only",
         QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='x' where DEPARTMENT='EDU_'"),
         "editing is closed", true},
        {"a permitted change then an attack in one batch",
         QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='kept?' where RSUBJ_SERNO=%1\n"
                        "delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=%2")
             .arg(o, g),
         "department GC__"},
    };
    // Only bound kinds are tried. For each case the edit setting is written first, then the batch
    // must be refused with the case's rule fragment and must leave the hash unchanged.
    for (const Kind& k : kKinds) {
        if (!k.bound) continue;
        auto engine = session(k.kind, k.departments, k.account);
        ASSERT_TRUE(engine);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.name) + ": " + c.name);
            // The first value closes editing for the read-only case; every other case runs with
            // editing open.
            setting(c.closed ? QStringLiteral("唯讀") : QStringLiteral("讀寫"));
            const QByteArray before = contents();
            const BatchResult r = engine->execute(c.sql);
            EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.rule))) << r.error.toStdString();
            EXPECT_EQ(contents(), before);
        }
        // Editing is opened again so the next kind and the office check below start from a known
        // setting.
        setting(QStringLiteral("讀寫"));
    }
    // The office is bound by neither.
    auto office = session(UserKind::CurriculumOffice, {}, QStringLiteral("office"));
    // With editing closed, the office updates one GC__ offering and exactly that one row changes.
    setting(QStringLiteral("唯讀"));
    const BatchResult r = office->execute(
        QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='x' where RSUBJ_SERNO=%1").arg(g));
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.rowsAffected, 1);
}

// A refused row takes back what the batch wrote before it, also outside the batch's own
// transaction, while a batch that is refused nothing keeps the client's batch meaning: a rollback
// inside it undoes only its own transaction.
TEST_F(BoundaryFlow, ARefusalRollsBackTheWholeBatchOtherwiseBatchMeaningStays) {
    const QList<qint64> own = singleOfferingsWithRentals(QStringLiteral("EDU_"));
    ASSERT_GE(own.size(), 2);
    auto engine = session(UserKind::Department, {QStringLiteral("EDU_")}, QStringLiteral("EDU_"));
    ASSERT_TRUE(engine);
    const QString a = QString::number(own.at(0));
    const QString b = QString::number(own.at(1));
    const QString note = QStringLiteral("select NOTE from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%1");
    // The first batch updates a outside any transaction, updates b inside a transaction it rolls
    // back, then updates b again. rolledBack reports the inner rollback, but the updates before
    // and after it stay: the rollback undoes only its own transaction.
    BatchResult r = engine->execute(
        QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='before' where RSUBJ_SERNO=%1\n"
                       "begin transaction\n"
                       "update VELM_DBASE..SEMESUBJECT set NOTE='inside' where RSUBJ_SERNO=%2\n"
                       "rollback\n"
                       "update VELM_DBASE..SEMESUBJECT set NOTE='after' where RSUBJ_SERNO=%2")
            .arg(a, b));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_TRUE(r.rolledBack);
    EXPECT_EQ(one(db, note.arg(a)), QStringLiteral("before"));
    EXPECT_EQ(one(db, note.arg(b)), QStringLiteral("after"));

    // The second batch is refused at the GC__ update. The refusal undoes the update of a, made
    // before the batch's transaction began, as well as the one of b inside it. Both offerings
    // therefore keep the values the first batch left.
    r = engine->execute(
        QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='gone' where RSUBJ_SERNO=%1\n"
                       "begin transaction\n"
                       "update VELM_DBASE..SEMESUBJECT set NOTE='gone' where RSUBJ_SERNO=%2\n"
                       "update VELM_DBASE..SEMESUBJECT set NOTE='x' where DEPARTMENT='GC__'\n"
                       "if @@error<>0\nbegin\n raiserror ('[k]failed', 16, 1)\n rollback\n return\nend\n"
                       "commit transaction")
            .arg(a, b));
    EXPECT_TRUE(r.error.contains(QStringLiteral("department GC__"))) << r.error.toStdString();
    EXPECT_EQ(one(db, note.arg(a)), QStringLiteral("before"));
    EXPECT_EQ(one(db, note.arg(b)), QStringLiteral("after"));
    // Nothing stays open: the next batch writes.
    r = engine->execute(
        QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE='next' where RSUBJ_SERNO=%1").arg(a));
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(one(db, note.arg(a)), QStringLiteral("next"));
}

} // namespace
