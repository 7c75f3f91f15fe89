// The insert and the update of an offering record: what they send, byte for byte, and the rows the
// batches leave on the engine; the refusals that send nothing; quotes that come back unchanged.
#include "ModelFixture.h"

#include "app/SentSql.h"
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"
#include "engine/EngineInternal.h"
#include "model/OfferingRecord.h"
#include "model/Serials.h"

#include <sqlite3.h>

namespace dudodu {
namespace {

// The rental window runs from a Wednesday to a Wednesday two weeks later: three Wednesdays, two
// Sundays and two Fridays.
constexpr auto kWindowStart = "2027/02/17";
constexpr auto kWindowEnd = "2027/03/03";

using Rows = QList<QStringList>;

class OfferingWriteTest : public test::ModelDbTest {
  protected:
    void SetUp() override {
        test::ModelDbTest::SetUp();
        exec(
            QStringLiteral("insert GADEP..RMR_YEARSEME(YEAR, SEME, SDATE, EDATE) values(115, 2, '%1', '%2')\n"
                           "insert VELM_DBASE..SUB_CLASS(CLASS_ID, NAME, DEP_LEVEL, DEP_SER) "
                           "values('CS__', '資訊系', 1, 1)\n"
                           "insert VELM_DBASE..SUB_CLASS(CLASS_ID, NAME, DEP_LEVEL, DEP_SER) "
                           "values('MATH', '數學系', 1, 2)\n"
                           "insert VELM_DBASE..SEMECDIOSUBITEM(sysno, cdiosysno, cdiosubitem) "
                           "values(41, 9, 'SDG4 優質教育')")
                .arg(QLatin1String(kWindowStart), QLatin1String(kWindowEnd)));
        const QDateTime now(QDate(2027, 1, 5), QTime(9, 30));
        engine->setClock([now] { return now; });
        view.setRowCount(2);
        record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::NewBlank, &view, 1, query.get());
        FillRecord(*record);
        context.sui = QStringLiteral("SU");
        context.featured = {QStringLiteral("永續發展課程")};
        context.featuredSub = {QStringLiteral("SDG4 優質教育")};
    }

    // Two teachers, room 101 on Wednesday periods 7, 8 and 10 (two runs) and room 202 on Sunday
    // period 2; the third list has slots but no room and writes nothing.
    void FillRecord(TRULE_SUBJECT& r) {
        r.FYear = 115;
        r.FSemester = 2;
        r.FDepyrCode = r.FCrsDepyrCode = r.FBelongDepyrCode = QStringLiteral("CS__115B1");
        r.FSubjectId = QStringLiteral("CS__3001A");
        r.FSubjectIdSec = QStringLiteral("CS__30010");
        r.FDepartment = r.FBelong = QStringLiteral("CS__");
        r.FMust = QStringLiteral("選");
        r.FSubjMode = QStringLiteral("0");
        r.FLimit = 999;
        r.FSName = QStringLiteral("O'Neil的'演算法'");
        r.FEName = QStringLiteral("Algorithms -- O'Neil");
        r.FCredit = 2.5;
        r.FHour = 3;
        r.FWorkPlace = QStringLiteral("學一");
        r.FNote = QStringLiteral("note with ' and -- inside");
        r.FCrUserId = r.FMdUserId = QStringLiteral("office");
        r.FSubjKind = QStringLiteral("A");
        r.SetRuleDesg(TRuleDesg::CreateEmpty(query.get()));
        r.FRuleDesg->FPreSubjects->append(QStringLiteral("資料結構"));
        r.FRuleDesg->FSpheres->append(QStringLiteral("1=人文與藝術"));
        r.FTeachers->append({QStringLiteral("1234=O'Neil"), QStringLiteral("-1=待聘")});
        r.FClassRoom1->FRoomIdNo = 101;
        r.FClassRoom1->FRoomName = QStringLiteral("綜101");
        r.FClassRoom1->FLocation = 1;
        r.FClassRoom1->append({QStringLiteral("3=7"), QStringLiteral("3=8"), QStringLiteral("3=10")});
        r.FClassRoom2->FRoomIdNo = 202;
        r.FClassRoom2->FRoomName = QStringLiteral("二教202");
        r.FClassRoom2->FLocation = 2;
        r.FClassRoom2->append(QStringLiteral("7=2"));
        r.FClassRoom3->append(QStringLiteral("1=1"));
    }

    // Random digits 00001, 00002, ... in turn.
    std::function<QString()> counting() {
        return [this] { return QStringLiteral("%1").arg(++drawn, 5, 10, QLatin1Char('0')); };
    }

    Rows rows(const QString& sql) {
        Rows out;
        query->openSQL(sql);
        for (; !query->eof(); query->next()) {
            QStringList row;
            for (int c = 0; c < query->fieldCount(); ++c)
                row << query->field(c).asString();
            out << row;
        }
        query->close();
        return out;
    }
    int count(const QString& sql) { return rows(sql).value(0).value(0).toInt(); }
    // Everything an offering write can leave, in one line per table.
    QStringList written() {
        QStringList counts;
        for (const char* table :
             {"VELM_DBASE..SEMESUBJECT", "VELM_DBASE..SEMETEACHER", "VELM_DBASE..SEMEOLD_PRESUBJ",
              "VELM_DBASE..SEMEGC_FIELD", "VELM_DBASE..SEMECLASSROOM", "VELM_DBASE..SEMECDIO",
              "VELM_DBASE..SEMESUBCDIO", "GADEP..RMR_Rent_master", "GADEP..RMR_Rent_list"})
            counts << QString::fromLatin1(table) + QLatin1Char('=') +
                          QString::number(
                              count(QStringLiteral("select count(*) from ") + QLatin1String(table)));
        return counts;
    }
    QStringList nothingWritten() {
        QStringList counts = written();
        for (QString& line : counts)
            line = line.left(line.indexOf(QLatin1Char('=')) + 1) + QLatin1Char('0');
        return counts;
    }

    TScopedScriptedDialogs dialogs;
    test::TFakeOfferingView view;
    std::unique_ptr<TRULE_SUBJECT> record;
    TQueryDataSet query1{*connection, QStringLiteral("query1")};
    test::TTestWriteContext context{query1};
    int drawn = 0;
};

TEST_F(OfferingWriteTest, InsertSendsOneBatchAndStoresEveryRow) {
    const TScopedRandomDigits digits(counting());
    connection->batches.clear();
    ASSERT_TRUE(record->InsertOffering(context));
    test::ExpectSent(connection->batches, QStringLiteral("insert_offering"));

    EXPECT_EQ(record->FRsubjSerno, 115200001);
    EXPECT_EQ(record->FSubjectGroup, 115200001);
    EXPECT_EQ(record->FTerm, QStringLiteral("115200001")); // no linked first half
    EXPECT_EQ(rows("select S_NAME, E_NAME, NOTE, S, U, I, CREDIT, term from VELM_DBASE..SEMESUBJECT"),
              (Rows{{record->FSName, record->FEName, record->FNote, "T", "T", "F", "2.5", "115200001"}}));
    EXPECT_EQ(rows("select TCHER_NO, TCHER_NAME, seq from VELM_DBASE..SEMETEACHER order by seq"),
              (Rows{{"1234", "O'Neil", "1"}, {"-1", "待聘", "2"}}));
    EXPECT_EQ(rows("select seq, pre_subject_name from VELM_DBASE..SEMEOLD_PRESUBJ"),
              (Rows{{"0", "資料結構"}}));
    EXPECT_EQ(rows("select seq, gc_code, gc_field from VELM_DBASE..SEMEGC_FIELD"),
              (Rows{{"1", "1", "人文與藝術"}}));
    EXPECT_EQ(count("select count(*) from VELM_DBASE..SEMECLASSROOM"), 4);
    EXPECT_EQ(rows("select CDIO_SUBNAME, subsysno from VELM_DBASE..SEMESUBCDIO"),
              (Rows{{"SDG4 優質教育", "41"}}));
    // Three runs, one rental each: Wednesday 7-8, Wednesday 10, Sunday 2.
    EXPECT_EQ(rows("select rent_no, room_id_no, rent_date_week, rent_start_time, rent_end_time, input_seq "
                   "from GADEP..RMR_Rent_master order by rent_no"),
              (Rows{{"115200002", "101", "4", "12", "14", "1"},
                    {"115200003", "101", "4", "15", "16", "2"},
                    {"115200004", "202", "1", "7", "8", "1"}}));
    // Both Wednesdays at the ends of the window are booked.
    EXPECT_EQ(rows("select rent_no, count(*), min(rent_date), max(rent_date) from GADEP..RMR_Rent_list "
                   "group by rent_no order by rent_no"),
              (Rows{{"115200002", "6", "2027-02-17 00:00:00.000", "2027-03-03 00:00:00.000"},
                    {"115200003", "3", "2027-02-17 00:00:00.000", "2027-03-03 00:00:00.000"},
                    {"115200004", "2", "2027-02-21 00:00:00.000", "2027-02-28 00:00:00.000"}}));
    // The grid row shows the teachers, rooms and prerequisites written.
    EXPECT_EQ(view.Cells(5, 1), QStringLiteral("O'Neil<BR>待聘"));
    EXPECT_EQ(view.Cells(6, 1), record->ClassRoomsText());
    EXPECT_EQ(view.Cells(15, 1), QStringLiteral("資料結構"));
}

// Saturday is day 7 of the rental calendar and Sunday day 1: the week's end is where the two
// numberings part. Room 202 has Saturday periods 3 and 4, then Sunday period 5: the periods rise by
// one across the week's end, yet they are two rentals, each booked on its own days.
TEST_F(OfferingWriteTest, WeekendSlotsBookTheirOwnDays) {
    record->FClassRoom2->clear();
    record->FClassRoom2->append({QStringLiteral("6=3"), QStringLiteral("6=4"), QStringLiteral("7=5")});
    const TScopedRandomDigits digits(counting());
    ASSERT_TRUE(record->InsertOffering(context));
    EXPECT_EQ(rows("select weekday, classno from VELM_DBASE..SEMECLASSROOM where room_id_no=202 "
                   "order by weekday, classno"),
              (Rows{{"6", "3"}, {"6", "4"}, {"7", "5"}}));
    EXPECT_EQ(rows("select rent_no, rent_date_week, rent_start_time, rent_end_time, input_seq "
                   "from GADEP..RMR_Rent_master where room_id_no=202 order by rent_no"),
              (Rows{{"115200004", "7", "8", "10", "1"}, {"115200005", "1", "10", "11", "2"}}));
    // The window holds two Saturdays (20 and 27 February) and two Sundays (21 and 28 February).
    EXPECT_EQ(rows("select rent_no, rent_date, DatePart(weekday, rent_date), rent_time from "
                   "GADEP..RMR_Rent_list where room_id_no=202 order by rent_date, rent_time"),
              (Rows{{"115200004", "2027-02-20 00:00:00.000", "7", "8"},
                    {"115200004", "2027-02-20 00:00:00.000", "7", "9"},
                    {"115200005", "2027-02-21 00:00:00.000", "1", "10"},
                    {"115200004", "2027-02-27 00:00:00.000", "7", "8"},
                    {"115200004", "2027-02-27 00:00:00.000", "7", "9"},
                    {"115200005", "2027-02-28 00:00:00.000", "1", "10"}}));
}

TEST_F(OfferingWriteTest, InsertLeavesOutTheCollisionsTheUserAccepted) {
    const TScopedRandomDigits digits(counting());
    // Period 7 of room 101 on the middle Wednesday is rented to someone else.
    context.conflicts = {RentalConflictLine(QStringLiteral("2027/02/24"), 12, QStringLiteral("101"))};
    ASSERT_TRUE(record->InsertOffering(context));
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list where rent_no='115200002'"), 5);
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list where rent_no='115200002' and "
                    "rent_date='2027/02/24' and rent_time=12"),
              0);
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list where rent_no='115200002' and "
                    "rent_date='2027/02/24' and rent_time=13"),
              1);
}

TEST_F(OfferingWriteTest, UpdateRewritesRoomsAndRentalsOnlyWhenMarked) {
    {
        const TScopedRandomDigits digits(counting());
        ASSERT_TRUE(record->InsertOffering(context));
    }
    record->FOrigin = TRULE_SUBJECT::FromDatabase;
    record->FSName = QStringLiteral("演算法（二）");
    context.termId = QStringLiteral("2"); // the stored term stays
    record->FTerm = QStringLiteral("115100077");

    connection->batches.clear();
    ASSERT_TRUE(record->UpdateOffering(context));
    test::ExpectSent(connection->batches, QStringLiteral("update_offering_unmarked"));
    EXPECT_EQ(rows("select S_NAME, term, md_userid from VELM_DBASE..SEMESUBJECT"),
              (Rows{{"演算法（二）", "115100077", "office"}}));
    EXPECT_EQ(rows("select rent_no from GADEP..RMR_Rent_master order by rent_no"),
              (Rows{{"115200002"}, {"115200003"}, {"115200004"}}));
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list"), 11);

    // The room picker was opened and the Sunday slot moved to Monday: new rentals, new numbers.
    record->FClassRoom2->clear();
    record->FClassRoom2->append(QStringLiteral("1=2"));
    record->FClassRoom2->FModified = true;
    record->FRuleDesg->FSpheres->FModified = true;
    connection->batches.clear();
    drawn = 100;
    const TScopedRandomDigits digits(counting());
    ASSERT_TRUE(record->UpdateOffering(context));
    test::ExpectSent(connection->batches, QStringLiteral("update_offering_marked"));
    EXPECT_EQ(rows("select rent_no, rent_date_week from GADEP..RMR_Rent_master order by rent_no"),
              (Rows{{"115200101", "4"}, {"115200102", "4"}, {"115200103", "2"}}));
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list where rent_no in ('115200002', '115200003', "
                    "'115200004')"),
              0);
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list"), 9 + 2); // two Mondays in the window
    EXPECT_EQ(rows("select seq, gc_code from VELM_DBASE..SEMEGC_FIELD"), (Rows{{"0", "1"}})); // from 0 now
    EXPECT_FALSE(record->FClassRoom2->FModified);
    EXPECT_FALSE(record->FRuleDesg->FSpheres->FModified);
    // The grid row shows the rooms, teachers and fields written.
    EXPECT_EQ(view.Cells(6, 1), record->ClassRoomsText());
    EXPECT_TRUE(view.Cells(6, 1).contains(QStringLiteral("星期1第2節")));
    EXPECT_EQ(view.Cells(5, 1), QStringLiteral("O'Neil<BR>待聘"));
    EXPECT_EQ(view.Cells(16, 1), QStringLiteral("人文與藝術"));
}

TEST_F(OfferingWriteTest, UpdateToSpecialScheduleDropsRoomsAndRentals) {
    {
        const TScopedRandomDigits digits(counting());
        ASSERT_TRUE(record->InsertOffering(context));
    }
    context.schedule = 2; // winter class
    ASSERT_TRUE(record->UpdateOffering(context));
    EXPECT_EQ(rows("select room_id_no, classroom, weekday, classno, location from VELM_DBASE..SEMECLASSROOM"),
              (Rows{{"-1", "其他", "-2", "-1", "3"}}));
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_master"), 0);
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list"), 0);
}

// With no schedule kind chosen the rooms are written as ordinary times, and no rental is booked:
// only the ordinary kind books the rooms for the semester.
TEST_F(OfferingWriteTest, NoScheduleKindWritesRoomsButBooksNoRentals) {
    context.schedule = -1;
    {
        const TScopedRandomDigits digits(counting());
        ASSERT_TRUE(record->InsertOffering(context));
    }
    EXPECT_EQ(count("select count(*) from VELM_DBASE..SEMECLASSROOM"), 4);
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_master"), 0);
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list"), 0);

    // An update of the rooms with no kind chosen drops the group's rentals and books none.
    context.schedule = 0;
    record->FOrigin = TRULE_SUBJECT::FromDatabase;
    record->FClassRoom1->FModified = true;
    {
        const TScopedRandomDigits digits(counting());
        ASSERT_TRUE(record->UpdateOffering(context));
    }
    ASSERT_EQ(count("select count(*) from GADEP..RMR_Rent_master"), 3);
    context.schedule = -1;
    record->FClassRoom1->FModified = true;
    ASSERT_TRUE(record->UpdateOffering(context));
    EXPECT_EQ(count("select count(*) from VELM_DBASE..SEMECLASSROOM"), 4);
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_master"), 0);
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list"), 0);
}

// Refusals before the batch: nothing is sent that writes, the record keeps its serial.
TEST_F(OfferingWriteTest, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString error; // empty: no error, the insert answers false
    };
    const QList<Case> cases{
        {"subject offered by another department",
         [this] {
             exec("insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, "
                  "SEMESTER) values(7, 7, 'CS__3001A', 'MATH', 115, 2)");
         },
         QStringLiteral("該科目數學系已開設，請聯繫開課單位！")},
        {"duplicate check fails",
         [this] { connection->failIf = [](const QString& sql) { return sql.startsWith("select B.NAME"); }; },
         QStringLiteral("無法讀取科目！")},
        {"rental window cannot be read",
         [this] { connection->failIf = [](const QString& sql) { return sql.startsWith("SELECT [SDATE]"); }; },
         QStringLiteral("無法讀取講堂借用起迄時間！")},
        {"serial check fails",
         [this] { connection->failIf = [](const QString& sql) { return sql.contains("(RSUBJ_SERNO="); }; },
         QStringLiteral("無法取得新的開課序號，開課資料未儲存！")},
        {"rent number check fails",
         [this] { connection->failIf = [](const QString& sql) { return sql.contains("(rent_no="); }; },
         QStringLiteral("無法取得新的講堂借用編號，開課資料未儲存！")},
        // The engine keeps its dates readable; another server may answer in a form the client does
        // not read.
        {"window date unreadable",
         [this] {
             sqlite3_exec(engine::RawHandle(*engine), "update GADEP.RMR_YEARSEME set EDATE='next spring'",
                          nullptr, nullptr, nullptr);
         },
         QStringLiteral("講堂借用起迄時間無法辨識：next spring，開課資料未儲存！")},
        {"no rental window", [this] { exec("delete GADEP..RMR_YEARSEME"); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same database and a fresh record for every case.
        exec("delete VELM_DBASE..SEMESUBJECT");
        connection->failIf = nullptr;
        exec(
            QStringLiteral("delete GADEP..RMR_YEARSEME\ninsert GADEP..RMR_YEARSEME(YEAR, SEME, SDATE, EDATE) "
                           "values(115, 2, '%1', '%2')")
                .arg(QLatin1String(kWindowStart), QLatin1String(kWindowEnd)));
        record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::NewBlank, &view, 1, query.get());
        FillRecord(*record);
        c.arrange();
        const QStringList before = written();
        connection->batches.clear();
        const TScopedRandomDigits digits(counting());
        const TWriteOutcome outcome = record->InsertOffering(context);
        EXPECT_EQ(int(outcome.kind), int(TWriteOutcome::Kind::Refused));
        EXPECT_EQ(outcome.noRentalWindow, c.error.isEmpty());
        EXPECT_EQ(outcome.text, c.error.isEmpty() ? QStringLiteral("尚未產生講堂借用起迄時間！") : c.error);
        EXPECT_TRUE(dialogs->shown().isEmpty()); // the write asks and shows nothing itself
        connection->failIf = nullptr;
        EXPECT_EQ(written(), before);
        EXPECT_EQ(record->FRsubjSerno, 0);
        for (const QString& batch : connection->batches)
            EXPECT_FALSE(batch.startsWith(QLatin1String("begin transaction"))) << batch.toStdString();
    }
}

TEST_F(OfferingWriteTest, FailingErrorBlockRollsTheWholeOfferingBack) {
    // A teacher row left behind under the group the new serial takes.
    exec("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) values(115200001, 1, 9, "
         "'X')");
    const TScopedRandomDigits digits(counting());
    const TWriteOutcome outcome = record->InsertOffering(context);
    EXPECT_EQ(int(outcome.kind), int(TWriteOutcome::Kind::Failed));
    EXPECT_EQ(outcome.text, QStringLiteral("[CS__3001A] 無法新增教師資料。"));
    QStringList expected = nothingWritten();
    expected[1] = QStringLiteral("VELM_DBASE..SEMETEACHER=1");
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(record->FRsubjSerno, 0);
    EXPECT_TRUE(view.Cells(5, 1).isEmpty());
}

TEST_F(OfferingWriteTest, FailingFeaturedItemKeepsTheRest) {
    // The same item twice: the second row fails, and these rows have no error block.
    context.featured = {QStringLiteral("永續發展課程"), QStringLiteral("永續發展課程")};
    const TScopedRandomDigits digits(counting());
    const TWriteOutcome outcome = record->InsertOffering(context);
    // Stored, and the outcome says which part was not.
    ASSERT_TRUE(outcome);
    EXPECT_EQ(int(outcome.kind), int(TWriteOutcome::Kind::PartlyWritten));
    EXPECT_TRUE(outcome.text.contains(QStringLiteral("SEMECDIO"))) << outcome.text.toStdString();
    EXPECT_EQ(record->FRsubjSerno, 115200001);
    EXPECT_EQ(count("select count(*) from VELM_DBASE..SEMESUBJECT"), 1);
    EXPECT_EQ(count("select count(*) from VELM_DBASE..SEMECDIO"), 1);
    EXPECT_EQ(count("select count(*) from GADEP..RMR_Rent_list"), 11);
}

// An update whose featured items fail (they have no error block) has committed the offering row all
// the same: it is partly written, not failed. A batch that fails as a whole leaves the row as it was.
TEST_F(OfferingWriteTest, UpdateSaysWhetherTheOfferingRowWasKept) {
    {
        const TScopedRandomDigits digits(counting());
        ASSERT_TRUE(record->InsertOffering(context));
    }
    record->FOrigin = TRULE_SUBJECT::FromDatabase;
    record->FNote = QStringLiteral("changed note");
    context.featured = {QStringLiteral("永續發展課程"), QStringLiteral("永續發展課程")};
    const TWriteOutcome partly = record->UpdateOffering(context);
    EXPECT_EQ(int(partly.kind), int(TWriteOutcome::Kind::PartlyWritten)) << partly.text.toStdString();
    EXPECT_TRUE(partly.text.contains(QStringLiteral("SEMECDIO"))) << partly.text.toStdString();
    EXPECT_EQ(rows("select NOTE from VELM_DBASE..SEMESUBJECT"), (Rows{{"changed note"}}));

    context.featured = {QStringLiteral("永續發展課程")};
    record->FNote = QStringLiteral("never stored");
    connection->failIf = [](const QString& sql) { return sql.startsWith("begin transaction"); };
    const TWriteOutcome failed = record->UpdateOffering(context);
    connection->failIf = nullptr;
    EXPECT_EQ(int(failed.kind), int(TWriteOutcome::Kind::Failed));
    EXPECT_FALSE(failed);
    EXPECT_EQ(rows("select NOTE from VELM_DBASE..SEMESUBJECT"), (Rows{{"changed note"}}));
}

TEST_F(OfferingWriteTest, SerialsAreDrawnAgainWhileTaken) {
    exec("insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, SEMESTER) "
         "values(115200001, 115200002, 'X', 'CS__', 115, 2)\n"
         "insert GADEP..RMR_Rent_master(rent_no) values('115200004')");
    const TScopedRandomDigits digits(counting());
    EXPECT_EQ(NewOfferingSerial(query1, 115, 2), 115200003); // 1 is a serial, 2 a group
    EXPECT_EQ(NewRentNo(query1, 115, 2), 115200005);
    // A source that only ever gives taken numbers ends in a refusal, not a endless loop.
    const TScopedRandomDigits stuck([] { return QStringLiteral("00001"); });
    EXPECT_EQ(NewOfferingSerial(query1, 115, 2), -1);
}

TEST_F(OfferingWriteTest, MarksAndTermFollowTheWindow) {
    struct Case {
        QString sui, termId;
        bool termSelected;
        QStringList marks;
        bool ownTerm;
    };
    const QList<Case> cases{
        {"SU", "0", false, {"T", "T", "F"}, true},
        {"SUI", "2", true, {"T", "T", "T"}, false},
        {"", "1", true, {"", "", ""}, true},
        {"X", "2", false, {"a", "b", "c"}, true}, // other texts keep the marks
    };
    int digit = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sui.toStdString());
        record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::NewBlank, &view, 1, query.get());
        FillRecord(*record);
        record->FSubjectId = QStringLiteral("CS__400%1A").arg(++digit);
        record->FTerm = QStringLiteral("115100077");
        record->FFlagS = QStringLiteral("a");
        record->FFlagU = QStringLiteral("b");
        record->FFlagI = QStringLiteral("c");
        context.sui = c.sui;
        context.termId = c.termId;
        context.termSelected = c.termSelected;
        drawn = digit * 100;
        const TScopedRandomDigits digits(counting());
        ASSERT_TRUE(record->InsertOffering(context));
        const QString serial = QString::number(record->FRsubjSerno);
        EXPECT_EQ(rows("select S, U, I, term from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=" + serial),
                  (Rows{c.marks + QStringList{c.ownTerm ? serial : QStringLiteral("115100077")}}));
    }
}

} // namespace
} // namespace dudodu
