/*
 * Tests for the offering record TRULE_SUBJECT. They check its creation defaults. They check how
 * setters on a record bound to a grid row write display text into that row's cells and select
 * combo items, and that an unbound record changes no control. They also check how setting a
 * subject group or a curriculum link reads teachers, rooms, prerequisites and fields from the
 * fixture database. Records are built directly or through CreateBound over a fake three-row view
 * whose combos SetUp fills, and the load tests seed database rows before binding.
 */
#include "ModelFixture.h"

#include "base/Errors.h"
#include "model/OfferingRecord.h"

namespace dudodu {
namespace {

class RecordTest : public test::ModelDbTest {
  protected:
    void SetUp() override {
        // The base fixture's setup runs first so its database, connection and query exist before
        // any record is built.
        test::ModelDbTest::SetUp();
        // Three rows, so rows 1 and 2 exist while row 5, used by the stale-binding check, does
        // not.
        grid.setRowCount(3);
        // Items carry display text and a code, and setters look items up by code, so
        // SetDepyrCode("M2A") selects index 1 and writes its text into column 3.
        classType.addItem(QStringLiteral("數學一甲"), QStringLiteral("M1A"));
        classType.addItem(QStringLiteral("數學二甲"), QStringLiteral("M2A"));
        crsDepyr.addItem(QStringLiteral("數學系"), QStringLiteral("M00"));
        // The only term item has code "77", the same serial the bound test gives its own record,
        // which the self-link cases turn on.
        term.addItem(QStringLiteral("上學期微積分"), QStringLiteral("77"));
        belong.addItem(QStringLiteral("物理一甲"), QStringLiteral("P1A"));
    }

    // Binds a database-origin record to a grid row; a row beyond the grid's three yields a record
    // without a grid row.
    std::unique_ptr<TRULE_SUBJECT> bound(int row = 1) {
        return TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromDatabase, &grid, row, query.get());
    }

    test::TFakeOfferingView grid;
    // References into the grid's combos; they are declared after grid, so grid is constructed
    // before they bind.
    test::TFakeCombo& classType = grid.combo(TCodedCombo::ClassType);
    test::TFakeCombo& crsDepyr = grid.combo(TCodedCombo::CrsDepyr);
    test::TFakeCombo& term = grid.combo(TCodedCombo::Term);
    test::TFakeCombo& belong = grid.combo(TCodedCombo::Belong);
};

TEST_F(RecordTest, CreateGivesTheCreationValuesAndNoLinks) {
    TRULE_SUBJECT record(TRULE_SUBJECT::NewBlank);
    EXPECT_EQ(record.FOrigin, TRULE_SUBJECT::NewBlank);
    EXPECT_EQ(record.FSeparator, QStringLiteral("<BR>"));
    EXPECT_EQ(record.FSemeEng, 2);
    EXPECT_EQ(record.FIsEval, 1);
    EXPECT_EQ(record.FStatus, 2);
    EXPECT_EQ(record.FIsExpand, 2);
    EXPECT_EQ(record.FSalaryGroup, 1);
    EXPECT_EQ(record.FTermId, QStringLiteral("0"));
    EXPECT_EQ(record.FGridRow, -1);
    EXPECT_FALSE(record.HasGridRow());
    EXPECT_TRUE(record.FTeachers->isEmpty());
    EXPECT_EQ(record.FClassRoom1, record.FClassRooms[0].get());
    EXPECT_EQ(record.FClassRoom3, record.FClassRooms[2].get());
    EXPECT_EQ(record.FClassRoom2->FRoomIdNo, 0);
    EXPECT_EQ(record.FRuleDesg, nullptr);
    EXPECT_FALSE(record.IsFromRule());

    // With no curriculum link, SubjectSysno returns the cached value.
    record.FSubjectSysnoCache = 5;
    EXPECT_EQ(record.SubjectSysno(), 5);
    struct Probe {
        std::function<void()> call;
        QString message;
    };
    // Reading either list before it is loaded must throw TAppError with its fixed message; a call
    // that returns is reported as a failure.
    const Probe probes[] = {
        {[&] { record.PreSubjects(); }, "尚未載入先修科目資料！"},
        {[&] { record.Spheres(); }, "尚未載入通識領域資料！"},
    };
    for (const Probe& probe : probes) {
        try {
            probe.call();
            ADD_FAILURE() << "no error";
        } catch (const TAppError& error) {
            EXPECT_EQ(error.message(), probe.message);
        }
    }
}

// Cases run in order on one record, so each sees the state the earlier ones left, such as the
// subject mode set before the limit.
TEST_F(RecordTest, BoundRecordWritesItsCells) {
    auto record = bound();
    // Serial 77 equals the term item's code, so SetTerm("77") below names the record itself.
    record->SetRsubjSerno(77);
    struct Case {
        std::function<void(TRULE_SUBJECT&)> set;
        int col;
        QString text;
    };
    // Credit, hour and lab share column 7 joined by the separator, keeping 2.5 and 0.1 as given.
    // An unknown mode shows as "0", in which mode the limit cell shows 60 while FLimit holds 999.
    // A belong code no item carries leaves the previous text.
    const Case cases[] = {
        {[](TRULE_SUBJECT& r) { r.SetSubjectId("M101"); }, 0, "M101"},
        {[](TRULE_SUBJECT& r) { r.SetSName("微積分"); }, 1, "微積分"},
        {[](TRULE_SUBJECT& r) { r.SetEName("Calculus"); }, 2, "Calculus"},
        {[](TRULE_SUBJECT& r) { r.SetDepyrCode("M2A"); }, 3, "數學二甲"},
        {[](TRULE_SUBJECT& r) { r.SetMust("必"); }, 4, "必"},
        {[](TRULE_SUBJECT& r) { r.SetCredit(3), r.SetHour(3), r.SetLab(0); }, 7,
         "學分:3<BR>上課:3<BR>實驗:0"},
        {[](TRULE_SUBJECT& r) { r.SetCredit(2.5), r.SetHour(0.1), r.SetLab(2); }, 7,
         "學分:2.5<BR>上課:0.1<BR>實驗:2"},
        {[](TRULE_SUBJECT& r) { r.SetSubjMode("2"); }, 8, "2"},
        {[](TRULE_SUBJECT& r) { r.SetSubjMode("x"); }, 8, "0"},
        {[](TRULE_SUBJECT& r) { r.SetLimit(60); }, 9, "60"}, // mode "0": stores 999, shows 60
        {[](TRULE_SUBJECT& r) { r.SetWorkPlace("碩專"); }, 10, "碩專"},
        {[](TRULE_SUBJECT& r) { r.SetSemeEng(1); }, 11, "是"},
        {[](TRULE_SUBJECT& r) { r.SetSemeEng(2); }, 11, "否"},
        {[](TRULE_SUBJECT& r) { r.SetIsEval(1); }, 12, "是"},
        {[](TRULE_SUBJECT& r) { r.SetIsEval(0); }, 12, "否"},
        {[](TRULE_SUBJECT& r) { r.SetStatus(1); }, 13, "停開"},
        {[](TRULE_SUBJECT& r) { r.SetNote("備註"); }, 14, "備註"},
        {[](TRULE_SUBJECT& r) { r.SetEpField("教育"); }, 17, "教育"},
        {[](TRULE_SUBJECT& r) { r.SetEvalGroup(4); }, 18, "4"},
        {[](TRULE_SUBJECT& r) { r.SetSalaryGroup(3); }, 19, "3"},
        {[](TRULE_SUBJECT& r) { r.SetBelongDepyrCode("P1A"); }, 20, "物理一甲"},
        {[](TRULE_SUBJECT& r) { r.SetBelongDepyrCode("NONE"); }, 20, "物理一甲"}, // no match: cell kept
        {[](TRULE_SUBJECT& r) { r.SetCrsDepyrCode("M00"); }, 21, "數學系"},
        {[](TRULE_SUBJECT& r) { r.SetTermId("1"); }, 22, "1"},
        {[](TRULE_SUBJECT& r) { r.SetTerm("77"); }, 23, ""}, // its own serial: cell and combo untouched
        {[](TRULE_SUBJECT& r) { r.SetTerm("55"); }, 23, ""}, // another one nobody lists: no selection
    };
    for (const Case& c : cases) {
        c.set(*record);
        // Streams column and text so a failing case can be told apart.
        EXPECT_EQ(grid.Cells(c.col, 1), c.text) << c.col << " " << c.text.toStdString();
    }
    // The last mode set was "x", which became "0", so SetLimit(60) stored 999; after switching to
    // mode "1" the limit is stored as given.
    EXPECT_EQ(record->FSubjMode, QStringLiteral("0"));
    EXPECT_EQ(record->FLimit, 999);
    record->SetSubjMode(QStringLiteral("1"));
    record->SetLimit(60);
    EXPECT_EQ(record->FLimit, 60);
    // Neither SetTerm call selected an item: "77" was the record's own serial and "55" matches no
    // item.
    EXPECT_EQ(term.currentIndex(), -1);
    EXPECT_EQ(classType.currentIndex(), 1);
    EXPECT_EQ(grid.Cells(0, 2), QString()); // other rows untouched

    // A code no item carries clears the selection and the cell.
    record->SetDepyrCode(QStringLiteral("X"));
    EXPECT_EQ(classType.currentIndex(), -1);
    EXPECT_EQ(grid.Cells(3, 1), QString());

    // Its own serial leaves the selection alone.
    term.setCurrentIndex(0);
    record->SetRsubjSerno(55);
    record->SetTerm(QStringLiteral("55"));
    EXPECT_EQ(term.currentIndex(), 0);

    // The linked first-semester offering is looked up only while it is another one.
    term.setCurrentIndex(-1);
    // Serial 78 makes "77" another offering, so the item with code 77 is selected and its text
    // written to column 23.
    record->SetRsubjSerno(78);
    record->SetTerm(QStringLiteral("77"));
    EXPECT_EQ(term.currentIndex(), 0);
    EXPECT_EQ(grid.Cells(23, 1), QStringLiteral("上學期微積分"));
}

// Without combos the belong cell falls back to the raw code, while a class code has nothing to
// resolve and column 3 stays empty.
TEST_F(RecordTest, BelongWithoutComboShowsTheCode) {
    test::TFakeOfferingView bare(/*withCombos=*/false);
    auto record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromDatabase, &bare, 1, query.get());
    record->SetBelongDepyrCode(QStringLiteral("P1A"));
    EXPECT_EQ(bare.Cells(20, 1), QStringLiteral("P1A"));
    record->SetDepyrCode(QStringLiteral("M1A")); // no combo: nothing to look up
    EXPECT_EQ(bare.Cells(3, 1), QString());
}

// A record built without a grid keeps values in its fields only; the preset combo selection and
// all 24 cells of row 1 must stay unchanged.
TEST_F(RecordTest, UnboundRecordTouchesNoControl) {
    classType.setCurrentIndex(1);
    TRULE_SUBJECT record(TRULE_SUBJECT::FromRule);
    record.SetSubjectId(QStringLiteral("M101"));
    record.SetSName(QStringLiteral("微積分"));
    record.SetDepyrCode(QStringLiteral("M1A"));
    record.SetCredit(3);
    record.SetSubjMode(QStringLiteral("0"));
    // Mode "0" turns this limit into 999 even without a grid.
    record.SetLimit(10);
    record.SetStatus(3);
    record.SetBelongDepyrCode(QStringLiteral("P1A"));
    record.SetCrsDepyrCode(QStringLiteral("M00"));
    record.SetTerm(QStringLiteral("77"));
    record.SetSubjectGroup(5); // no dataset: nothing to load
    record.SetRuleDesg(std::make_unique<TRuleDesg>(query.get(), -1, -1, QString(), 5));
    EXPECT_EQ(record.FSName, QStringLiteral("微積分"));
    EXPECT_EQ(record.FLimit, 999);
    EXPECT_EQ(record.FSubjectGroup, 5);
    EXPECT_EQ(classType.currentIndex(), 1);
    for (int col = 0; col < 24; ++col)
        EXPECT_EQ(grid.Cells(col, 1), QString()) << col;

    // A grid without a row number, or a row number the grid does not have, is no binding.
    auto stale = bound(5);
    EXPECT_FALSE(stale->HasGridRow());
    stale->SetSName(QStringLiteral("x"));
}

// Seeds one personnel name, two stored teachers for group 100 inserted out of seq order, and
// classroom rows for groups 100 and 200.
class RecordLoadTest : public RecordTest {
  protected:
    void SetUp() override {
        RecordTest::SetUp();
        exec(
            QStringLiteral("insert VELM_DBASE..dn_tcher_mnger(tcher_no, tcher_cname) values(1234, '王大明')\n"
                           "insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) "
                           "values(100, 2, -1, '待聘')\n"
                           "insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) "
                           "values(100, 1, 1234, '舊名')"));
        // Columns are group, room id, name, weekday and period. Room 345 lists period 8 before 7,
        // 346 repeats the name A101, 347's name has a trailing blank, and 349 would be a fourth
        // list.
        const char* rooms[][5] = {
            {"100", "345", "A101", "3", "8"},  {"100", "345", "A101", "3", "7"},
            {"100", "346", "A101", "5", "1"},  {"100", "347", "B202 ", "1", "2"},
            {"100", "348", "B202", "2", "3"},  {"100", "349", "C303", "4", "4"},
            {"200", "-1", "其他", "-3", "-1"},
        };
        // Room id -1 gets location 3 and every other row location 1; the special-schedule test
        // reads that 3 back.
        for (const auto& r : rooms)
            exec(QStringLiteral(
                     "insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP, room_id_no, classroom, weekday, "
                     "classno, location) values(%1, %2, '%3', %4, %5, %6)")
                     .arg(r[0], r[1], r[2], r[3], r[4], QString::fromUtf8(r[1]) == "-1" ? "3" : "1"));
    }
};

TEST_F(RecordLoadTest, SubjectGroupLoadsTeachersAndRooms) {
    auto record = bound();
    record->SetSubjectGroup(100);
    // The personnel name wins; a teacher without a personnel record keeps the stored name.
    EXPECT_EQ(*record->FTeachers, (QStringList{"1234=王大明", "-1=待聘"}));
    EXPECT_EQ(grid.Cells(5, 1), QStringLiteral("王大明<BR>待聘"));

    // Adjacent room ids with the same name share list 1, which keeps the first id; names differing
    // in trailing blanks make two lists; a fourth room is not held.
    const TCLASSROOMList& one = *record->FClassRoom1;
    EXPECT_EQ(one.FRoomIdNo, 345);
    EXPECT_EQ(one.FRoomName, QStringLiteral("A101"));
    // Slots read weekday=period in sorted order, so 3=7 precedes 3=8 though inserted the other
    // way, and room 346's slot joins room 345's list.
    EXPECT_EQ(one, (QStringList{"3=7", "3=8", "5=1"}));
    EXPECT_EQ(record->FClassRoom2->FRoomIdNo, 347);
    // Shown as B202 although room 347 was stored with a trailing blank.
    EXPECT_EQ(record->FClassRoom2->FRoomName, QStringLiteral("B202"));
    EXPECT_EQ(*record->FClassRoom2, QStringList{"1=2"});
    EXPECT_EQ(record->FClassRoom3->FRoomIdNo, 348);
    EXPECT_EQ(*record->FClassRoom3, QStringList{"2=3"});
    EXPECT_EQ(grid.Cells(6, 1), QStringLiteral("教室:A101<BR>星期3第7節<BR>星期3第8節<BR>星期5第1節<BR>"
                                               "教室:B202<BR>星期1第2節<BR>教室:B202<BR>星期2第3節<BR>"));
    // The shared query is left closed after loading.
    EXPECT_FALSE(query->active());

    record->FYear = 113;
    record->FSemester = 1;
    // Year, semester, teacher entries, then each room name with its slots, joined with no
    // separator: 113, 1, 1234=王大明 and so on give the expected text.
    EXPECT_EQ(record->GroupText(), QStringLiteral("11311234=王大明-1=待聘A1013=73=85=1B2021=2B2022=3"));
}

// Group 200's single row with room id -1 loads as one slot at location 3 and shows a fixed
// arrangement text instead of weekday and period; no teachers are stored for the group, so column
// 5 stays empty.
TEST_F(RecordLoadTest, SpecialScheduleLoadsAsOneItem) {
    auto record = bound();
    record->SetSubjectGroup(200);
    const TCLASSROOMList& one = *record->FClassRoom1;
    EXPECT_EQ(one.FRoomIdNo, -1);
    EXPECT_EQ(one.FLocation, 3);
    EXPECT_EQ(one, QStringList{"-3=-1"});
    EXPECT_TRUE(record->FClassRoom2->isEmpty());
    EXPECT_EQ(grid.Cells(6, 1), QStringLiteral("教室:其他<BR>與教師另行約定"));
    EXPECT_EQ(grid.Cells(5, 1), QString());
}

TEST_F(RecordLoadTest, RuleDesgFillsPrerequisiteAndFieldCells) {
    exec(QStringLiteral(
        "insert VELM_DBASE..SEMEGC_FIELD(SUBJECT_GROUP, seq, gc_code, gc_field) values(100, 1, 'A', '人文')\n"
        "insert VELM_DBASE..SEMEGC_FIELD(SUBJECT_GROUP, seq, gc_code, gc_field) values(100, 2, 'B', '自然')\n"
        "insert VELM_DBASE..SEMEOLD_PRESUBJ(SUBJECT_GROUP, seq, pre_subject_name) values(100, 1, '甲')\n"
        "insert VELM_DBASE..SEMEOLD_PRESUBJ(SUBJECT_GROUP, seq, pre_subject_name) values(100, 2, '乙')"));
    auto record = bound();
    record->SetSubjectGroup(100);
    // Old text in column 15 lets the test see it replaced.
    grid.setCells(15, 1, QStringLiteral("舊"));
    // Without a curriculum subject the bound record reloads both lists from its own group.
    record->SetRuleDesg(TRuleDesg::CreateEmpty(query.get()));
    EXPECT_FALSE(record->IsFromRule());
    EXPECT_EQ(record->PreSubjects(), (QStringList{"甲", "乙"}));
    EXPECT_EQ(grid.Cells(15, 1), QStringLiteral("甲<BR>乙"));
    EXPECT_EQ(grid.Cells(16, 1), QStringLiteral("人文<BR>自然"));
    // With a link set, SubjectSysno gives the empty link's -1.
    EXPECT_EQ(record->SubjectSysno(), -1);

    // No prerequisites leave cell 15 as it was.
    auto other = bound(2);
    grid.setCells(15, 2, QStringLiteral("舊"));
    // Group 999 has no rows, so column 15 keeps its old text and column 16 stays empty.
    other->SetSubjectGroup(999);
    other->SetRuleDesg(TRuleDesg::CreateEmpty(query.get()));
    EXPECT_EQ(grid.Cells(15, 2), QStringLiteral("舊"));
    EXPECT_EQ(grid.Cells(16, 2), QString());
    EXPECT_TRUE(other->Spheres().isEmpty());
}

TEST_F(RecordLoadTest, RuleDesgOfACurriculumSubjectKeepsTheRuleLists) {
    // Seeds curriculum subject 10 with prerequisite subject 20 of type '*' and a sphere row, next
    // to an old prerequisite of group 100 that must not be shown.
    exec(QStringLiteral(
        "insert VELM_DBASE..rule_general_sphere(sphere_id, sphere_sname, sphere_default) values(1, '人文', "
        "0)\n"
        "insert VELM_DBASE..rule_subject_sphere(subject_sysno, dep_id, across_sphere) values(10, 'LB__', 1)\n"
        "insert VELM_DBASE..rule_subject(subject_sysno, subject_id, subject_name) values(20, 'M1', "
        "'微積分')\n"
        "insert VELM_DBASE..rule_subject_previous(subject_sysno, depyr_code, pre_type, pre_subject_sysno) "
        "values(10, 'D1', '*', 20)\n"
        "insert VELM_DBASE..SEMEOLD_PRESUBJ(SUBJECT_GROUP, seq, pre_subject_name) values(100, 1, '甲')"));
    auto record = bound();
    record->SetSubjectGroup(100);
    record->SetRuleDesg(std::make_unique<TRuleDesg>(query.get(), 10, 5, QStringLiteral("D1"), 100));
    EXPECT_TRUE(record->IsFromRule());
    EXPECT_EQ(record->SubjectSysno(), 10);
    EXPECT_EQ(record->FRuleDesg->FProgramId, 5);
    // Prerequisite text is the type mark followed by the subject name.
    EXPECT_EQ(grid.Cells(15, 1), QStringLiteral("*微積分")); // not the offering's own rows
    EXPECT_EQ(grid.Cells(16, 1), QStringLiteral("人文"));

    // Replacing the link frees the old one; the cache keeps the last sysno read.
    record->SetRuleDesg(nullptr);
    EXPECT_EQ(record->SubjectSysno(), 10);
}

// A status name is stored on the record, in SEMESUBJECT and in column 13; when the write fails,
// all three keep the earlier status and TAppError carries a fixed message.
TEST_F(RecordLoadTest, UpdateStatusStoresTheCodeOrReportsFailure) {
    exec(QStringLiteral(
        "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, DEPARTMENT, YEAR, "
        "SEMESTER, status) values(77, 100, 'M101', 'MATH', 113, 1, 2)"));
    auto record = bound();
    record->SetRsubjSerno(77);
    // This name maps to code 3, written to the row with serial 77.
    record->UpdateStatus(QStringLiteral("停選"));
    EXPECT_EQ(record->FStatus, 3);
    EXPECT_EQ(grid.Cells(13, 1), QStringLiteral("停選"));
    EXPECT_EQ(
        engine->execute(QStringLiteral("select status from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=77"))
            .results.value(0)
            .rows.value(0)
            .value(0)
            .toInt(),
        3);

    // Makes the connection's statements fail, so the update raises instead of writing.
    connection->failWith = QStringLiteral("deadlock");
    try {
        record->UpdateStatus(QStringLiteral("停開"));
        ADD_FAILURE() << "no error";
    } catch (const TAppError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("無法更改科目狀態。"));
    }
    // The record and its cell change only after a successful write.
    EXPECT_EQ(record->FStatus, 3);
    EXPECT_EQ(grid.Cells(13, 1), QStringLiteral("停選"));
}

} // namespace
} // namespace dudodu
