// Rolling a department's semester forward on a small fixture: the preview's plan (cancelled
// unticked, codes already offered marked), the roll through the save's room checks and insert
// (a combined class coming over combined, a taken room and an offered code refused with nothing
// written for them), a department account leaving the combining to the office, a write failing
// halfway that keeps the earlier offerings and says so; and the comparison of the rolled semester,
// changed afterwards, with the year before.
#include "ModelFixture.h"

#include "model/RollForward.h"
#include "model/SemesterCompare.h"

namespace dudodu {
namespace {

using Kind = TRollOutcome::Kind;

class RollForwardTest : public test::ModelDbTest {
  protected:
    void SetUp() override {
        test::ModelDbTest::SetUp();
        exec(QStringLiteral(
            "insert GADEP..RMR_YEARSEME(YEAR, SEME, SDATE, EDATE) values(115, 1, '2026/09/14', '2026/09/28')\n"
            "insert VELM_DBASE..SUB_CLASS(CLASS_ID, NAME, DEP_LEVEL, DEP_SER) values('CS__', '資訊系', 1, 1)\n"
            "insert VELM_DBASE..SUB_CLASS(CLASS_ID, NAME, DEP_LEVEL, DEP_SER) values('MATH', '數學系', 1, 2)"));
        for (int room : {501, 502, 503})
            exec(QStringLiteral("insert GADEP..RMR_Room_master(room_id_no, room_name, bld_name, location, "
                                "people_num) values(%1, '綜%1', '綜合', 1, 80)")
                     .arg(room));
        // 114-1 of CS__: 11 alone; 12 and 13 one combined class; 14 cancelled; 15 a code 115-1
        // already has; 16 in a room that 115-1 has given to another department at the same slot.
        addOffering(11, 11, "CS__1001", "演算法", 114, "CS__", 2, 501, 1, 2);
        addOffering(12, 12, "CS__1002", "資料庫", 114, "CS__", 2, 502, 2, 3);
        addOffering(13, 12, "CS__1003", "資料庫(合)", 114, "CS__", 2, 0, 0, 0);
        addOffering(14, 14, "CS__1004", "停開課", 114, "CS__", 1, 501, 3, 1);
        addOffering(15, 15, "CS__1005", "計概", 114, "CS__", 2, 501, 4, 1);
        addOffering(16, 16, "CS__1006", "網路", 114, "CS__", 2, 503, 3, 5);
        addOffering(21, 21, "CS__1005", "計概", 115, "MATH", 2, 0, 0, 0);
        addOffering(22, 22, "MA__2001", "微積分", 115, "MATH", 2, 503, 3, 5);
        // 11 is a featured course with one sustainable-development sub-item.
        exec(QStringLiteral(
            "insert VELM_DBASE..SEMECDIOSUBITEM(sysno, cdiosysno, cdiosubitem) values(901, 9, '減少不平等')\n"
            "insert VELM_DBASE..SEMECDIO(RSUBJ_SERNO, CDIO_NAME, CR_DATE) values(11, '國際化課程', getdate())\n"
            "insert VELM_DBASE..SEMESUBCDIO(RSUBJ_SERNO, CDIOSYSNO, CDIO_SUBNAME, CR_DATE, subsysno) "
            "values(11, 9, '減少不平等', getdate(), 901)"));
        engine->setClock([] { return QDateTime(QDate(2026, 8, 1), QTime(9, 0)); });
    }

    // An offering with one teacher (number 7000 + serial) and, when room is set, one classroom row.
    void addOffering(int serial, int group, const char* code, const char* name, int year, const char* dep,
                     int status, int room, int weekday, int period) {
        exec(QStringLiteral(
                 "insert VELM_DBASE..SEMESUBJECT(RSUBJ_SERNO, SUBJECT_GROUP, SUBJECT_ID, S_NAME, "
                 "E_NAME, DEPARTMENT, BELONG, YEAR, SEMESTER, status, LIMIT, CREDIT, HOUR, LAB, "
                 "WORK_PLACE, NOTE, SEME_ENG, Term_id, SUBJ_MODE) values(%1, %2, '%3', '%4', 'E', '%5', "
                 "'%5', %6, 1, %7, 50, 3, 3, 0, '學一', '', 2, '0', '1')")
                 .arg(serial)
                 .arg(group)
                 .arg(QLatin1String(code), QString::fromUtf8(name), QLatin1String(dep))
                 .arg(year)
                 .arg(status));
        if (serial != group) return; // a member of a combined class has its group's rows
        exec(QStringLiteral("insert VELM_DBASE..SEMETEACHER(SUBJECT_GROUP, seq, TCHER_NO, TCHER_NAME) "
                            "values(%1, 1, %2, '教師%2')")
                 .arg(group)
                 .arg(7000 + serial));
        if (room == 0) return;
        exec(QStringLiteral("insert VELM_DBASE..SEMECLASSROOM(SUBJECT_GROUP, room_id_no, classroom, weekday, "
                            "classno, location) values(%1, %2, '綜%2', %3, %4, 1)")
                 .arg(group)
                 .arg(room)
                 .arg(weekday)
                 .arg(period));
    }

    QList<QVariantList> rows(const QString& sql) {
        const engine::BatchResult r = engine->execute(sql);
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        QList<QVariantList> out;
        for (const auto& row : r.results.value(0).rows)
            out << row;
        return out;
    }
    qint64 value(const QString& sql) { return rows(sql).value(0).value(0).toLongLong(); }
    // The new year's offering of a code: serial and group, or nothing.
    QVariantList newOffering(const char* code) {
        return rows(
                   QStringLiteral("select RSUBJ_SERNO, SUBJECT_GROUP, CR_USERID from VELM_DBASE..SEMESUBJECT "
                                  "where YEAR=115 and SUBJECT_ID='%1'")
                       .arg(QLatin1String(code)))
            .value(0);
    }

    // The offering list and the records' own reads run on two datasets, as in the window.
    TRollPlan plan() { return PlanRollForward(listQuery, *query, QStringLiteral("CS__"), 115, 1); }
    TQueryDataSet listQuery{*connection, QStringLiteral("query1")};
};

TEST_F(RollForwardTest, PlanTicksAllButCancelledAndMarksCodesAlreadyOffered) {
    const TRollPlan p = plan();
    EXPECT_EQ(p.fromYear, 114);
    ASSERT_EQ(p.items.size(), 6u);
    struct Row {
        const char* code;
        bool ticked, cancelled, offered;
        const char* teachers;
        const char* rooms;
    };
    const Row expected[] = {
        {"CS__1001", true, false, false, "教師7011", "教室:綜501 星期1第2節"},
        {"CS__1002", true, false, false, "教師7012", "教室:綜502 星期2第3節"},
        {"CS__1003", true, false, false, "教師7012", "教室:綜502 星期2第3節"},
        {"CS__1004", false, true, false, "教師7014", "教室:綜501 星期3第1節"},
        {"CS__1005", true, false, true, "教師7015", "教室:綜501 星期4第1節"},
        {"CS__1006", true, false, false, "教師7016", "教室:綜503 星期3第5節"},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Row& e = expected[i];
        const TRollItem& item = p.items[i];
        SCOPED_TRACE(e.code);
        EXPECT_EQ(item.record->FSubjectId, QLatin1String(e.code));
        EXPECT_EQ(item.ticked, e.ticked);
        EXPECT_EQ(item.cancelled, e.cancelled);
        EXPECT_EQ(item.alreadyOffered, e.offered);
        EXPECT_EQ(TeacherNamesText(*item.record), QString::fromUtf8(e.teachers));
        EXPECT_EQ(RoomSlotsText(*item.record), QString::fromUtf8(e.rooms));
    }
}

TEST_F(RollForwardTest, OfficeRollCreatesCombinesAndRefusesWithNothingWritten) {
    TRollPlan p = plan();
    QList<int> progress;
    const TRollSettings settings{QStringLiteral("office"), true, [&](int done, int) { progress << done; }};
    const auto outcomes = RollForward(p, *query, settings);
    ASSERT_EQ(outcomes.size(), 6u);
    const Kind kinds[] = {Kind::Created, Kind::Created, Kind::Created,
                          Kind::Skipped, Kind::Refused, Kind::Refused};
    for (size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(outcomes[i].kind, kinds[i])
            << outcomes[i].subjectId.toStdString() << " " << outcomes[i].why.toStdString();
    EXPECT_EQ(progress, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(outcomes[3].why, QStringLiteral("已停開"));
    EXPECT_EQ(outcomes[4].why, QStringLiteral("該科目數學系已開設，請聯繫開課單位！"));
    EXPECT_TRUE(outcomes[5].why.contains(QStringLiteral("與MATH系，MA__2001:微積分衝堂")))
        << outcomes[5].why.toStdString();

    // New serials and groups; the combined class's second offering joined the first's new group.
    const QVariantList alone = newOffering("CS__1001"), head = newOffering("CS__1002"),
                       member = newOffering("CS__1003");
    ASSERT_FALSE(alone.isEmpty() || head.isEmpty() || member.isEmpty());
    EXPECT_EQ(alone[0], alone[1]);
    EXPECT_NE(alone[0].toLongLong(), 11);
    EXPECT_EQ(alone[2].toString(), QStringLiteral("office"));
    EXPECT_EQ(head[0], head[1]);
    EXPECT_EQ(member[1], head[0]);
    EXPECT_EQ(outcomes[2].serial, member[0].toLongLong());
    // Rooms and teachers came over under the new groups; the room of the combined class is held once,
    // and its rentals are the head's only.
    const QString roomsOf =
        QStringLiteral("select room_id_no, weekday, classno from VELM_DBASE..SEMECLASSROOM "
                       "where SUBJECT_GROUP=%1");
    EXPECT_EQ(rows(roomsOf.arg(alone[1].toLongLong())), (QList<QVariantList>{{501, 1, 2}}));
    EXPECT_EQ(rows(roomsOf.arg(head[1].toLongLong())), (QList<QVariantList>{{502, 2, 3}}));
    EXPECT_EQ(value(QStringLiteral("select count(*) from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=%1")
                        .arg(member[0].toLongLong())),
              0);
    EXPECT_EQ(value(QStringLiteral("select TCHER_NO from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=%1")
                        .arg(alone[1].toLongLong())),
              7011);
    // So did its featured item and sub-item, as the editor would have saved them again.
    EXPECT_EQ(rows(QStringLiteral("select CDIO_NAME from VELM_DBASE..SEMECDIO where RSUBJ_SERNO=%1")
                       .arg(alone[0].toLongLong())),
              (QList<QVariantList>{{QStringLiteral("國際化課程")}}));
    EXPECT_EQ(
        rows(QStringLiteral("select CDIO_SUBNAME, subsysno from VELM_DBASE..SEMESUBCDIO where RSUBJ_SERNO=%1")
                 .arg(alone[0].toLongLong())),
        (QList<QVariantList>{{QStringLiteral("減少不平等"), 901}}));
    EXPECT_GT(value(QStringLiteral("select count(*) from GADEP..RMR_Rent_master where SUBJECT_GROUP=%1")
                        .arg(head[1].toLongLong())),
              0);
    EXPECT_EQ(value(QStringLiteral("select count(*) from GADEP..RMR_Rent_master where SUBJECT_GROUP=%1")
                        .arg(member[0].toLongLong())),
              0);
    // Refused and skipped ones left nothing behind.
    for (const char* code : {"CS__1004", "CS__1006"})
        EXPECT_TRUE(newOffering(code).isEmpty()) << code;
    EXPECT_EQ(value(QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT where YEAR=115 and "
                                   "SUBJECT_ID='CS__1005'")),
              1);
    // The year before is untouched.
    EXPECT_EQ(value(QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT where YEAR=114")), 6);

    const QString summary = RollSummary(outcomes);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("新增 3 筆，略過 1 筆，未開 2 筆")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("未開 CS__1005 計概：該科目數學系已開設")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("\n新增：CS__1001、CS__1002、CS__1003\n略過：已停開 1 筆")))
        << summary.toStdString();
}

TEST_F(RollForwardTest, DepartmentAccountLeavesCombiningToTheOffice) {
    TRollPlan p = plan();
    const auto outcomes = RollForward(p, *query, {QStringLiteral("cs"), false, {}});
    EXPECT_EQ(outcomes[1].kind, Kind::Created);
    EXPECT_EQ(outcomes[2].kind, Kind::Refused);
    EXPECT_EQ(outcomes[2].why, kCombineIsTheOfficesText);
    EXPECT_TRUE(newOffering("CS__1003").isEmpty());
}

TEST_F(RollForwardTest, FailureHalfwayKeepsTheEarlierOnesAndSaysSo) {
    TRollPlan p = plan();
    // The insert of the second offering fails on the server.
    connection->failIf = [](const QString& batch) {
        return batch.contains(QStringLiteral("insert"), Qt::CaseInsensitive) &&
               batch.contains(QStringLiteral("'CS__1002'"));
    };
    const auto outcomes = RollForward(p, *query, {QStringLiteral("office"), true, {}});
    EXPECT_EQ(outcomes[0].kind, Kind::Created);
    EXPECT_EQ(outcomes[1].kind, Kind::Failed);
    for (size_t i = 2; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i].kind, Kind::NotReached) << i;
    EXPECT_FALSE(newOffering("CS__1001").isEmpty());
    EXPECT_TRUE(newOffering("CS__1002").isEmpty());
    EXPECT_TRUE(newOffering("CS__1006").isEmpty());
    const QString summary = RollSummary(outcomes);
    EXPECT_TRUE(summary.contains(QStringLiteral("中途失敗：之前新增的 1 筆已儲存，其後 4 筆未處理")))
        << summary.toStdString();
}

TEST_F(RollForwardTest, CompareNamesAddedRemovedAndEachChangedField) {
    TRollPlan p = plan();
    RollForward(p, *query, {QStringLiteral("office"), true, {}});
    const qint64 first = newOffering("CS__1001").value(0).toLongLong();
    const qint64 head = newOffering("CS__1002").value(0).toLongLong();
    exec(QStringLiteral("update VELM_DBASE..SEMESUBJECT set LIMIT=60 where RSUBJ_SERNO=%1\n"
                        "update VELM_DBASE..SEMECLASSROOM set room_id_no=503, classroom='綜503', weekday=3, "
                        "classno=6 where SUBJECT_GROUP=%1\n"
                        "update VELM_DBASE..SEMETEACHER set TCHER_NO=8001, TCHER_NAME='新教師' where "
                        "SUBJECT_GROUP=%2")
             .arg(first)
             .arg(head));
    addOffering(31, 31, "CS__1009", "新課", 115, "CS__", 2, 0, 0, 0);

    using K = TCompareRow::Kind;
    const std::vector<TCompareRow> expected = {
        {K::Changed,
         "CS__1001",
         "演算法",
         {"教室：綜501 → 綜503", "上課時間：星期1第2節 → 星期3第6節", "限修人數：50 → 60"}},
        {K::Changed, "CS__1002", "資料庫", {"教師：教師7012 → 新教師"}},
        // The combined class's second offering shows its group's teachers.
        {K::Changed, "CS__1003", "資料庫(合)", {"教師：教師7012 → 新教師"}},
        {K::Removed, "CS__1004", "停開課", {}},
        {K::Removed, "CS__1005", "計概", {}},
        {K::Removed, "CS__1006", "網路", {}},
        {K::Added, "CS__1009", "新課", {}},
    };
    const auto rows = CompareWithYearBefore(listQuery, *query, QStringLiteral("CS__"), 115, 1);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].subjectId.toStdString());
        EXPECT_EQ(rows[i].kind, expected[i].kind);
        EXPECT_EQ(rows[i].subjectId, expected[i].subjectId);
        EXPECT_EQ(rows[i].sName, expected[i].sName);
        EXPECT_EQ(rows[i].changes, expected[i].changes);
    }
    EXPECT_EQ(StatusText(1), QStringLiteral("停開"));
}

} // namespace
} // namespace dudodu
