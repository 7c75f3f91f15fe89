// Deleting an offering with the Delete key in the course grid, through the real window: the refusals
// (editing period, grades, selections), the question, what a deletion removes for a single offering
// and for the offerings of a combined class, a failing check or batch leaving database and grid as
// they were, and the only row of the list emptied rather than removed. The SQL sent is pinned.
#include "EditorRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"
#include "engine/EngineInternal.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dudodu {
namespace {

using test::EditorRig;

constexpr qint64 kSingle = 115207779; // CS__1004A: rooms, a rental, a teacher, a featured item
constexpr qint64 kHead = 115211483;   // CS__5008A, whose group CS__5009A joined
constexpr qint64 kMember = 115265897; // CS__5009A

// One number read back through the rig's own engine.
qint64 Count(EditorRig& rig, const QString& sql) {
    const auto result = rig.engine->execute(sql);
    EXPECT_TRUE(result.ok()) << result.error.toStdString() << "\n" << sql.toStdString();
    if (!result.ok() || result.results.isEmpty() || result.results.first().rows.isEmpty()) return -1;
    return result.results.first().rows.first().value(0).toLongLong();
}

bool Stored(EditorRig& rig, qint64 serial) {
    return Count(rig, QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=%1")
                          .arg(serial)) > 0;
}

// The rows hanging on a group: rooms, rental day rows, rentals, teachers, general-education fields.
QList<qint64> GroupRows(EditorRig& rig, qint64 group) {
    QList<qint64> counts;
    for (const char* sql : {"select count(*) from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=%1",
                            "select count(*) from GADEP..RMR_Rent_LIST where rent_no in (select rent_no from "
                            "GADEP..RMR_Rent_master where SUBJECT_GROUP=%1)",
                            "select count(*) from GADEP..RMR_Rent_master where SUBJECT_GROUP=%1",
                            "select count(*) from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=%1",
                            "select count(*) from VELM_DBASE..SEMEGC_FIELD where SUBJECT_GROUP=%1"})
        counts << Count(rig, QString::fromLatin1(sql).arg(group));
    return counts;
}

// The subject codes of the grid's rows, in order.
std::string RowCodes(const TCourseGrid& grid) {
    QStringList codes;
    for (int row = 1; row < grid.RowCount(); ++row)
        codes << grid.Cells(0, row);
    return codes.join(' ').toStdString();
}

// Runs SQL on the files with plain SQLite, for what the client's dialect cannot say (triggers).
void Raw(EditorRig& rig, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(engine::RawHandle(*rig.engine), sql, nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << (message ? message : "?") << "\n" << sql;
    sqlite3_free(message);
}

class DeleteTest : public ::testing::Test {
  protected:
    // Makes the row of subjectId current and presses Delete on the grid; answer (if any) goes to the
    // question.
    void pressDelete(EditorRig& rig, const QString& subjectId, const char* answer = "YES") {
        const int row = rig.rowOf(subjectId);
        ASSERT_GT(row, 0) << subjectId.toStdString();
        rig.grid().setRow(row);
        dialogs->clear();
        if (answer) dialogs->setNextAnswer(answer);
        rig.recorder->clear();
        QTest::keyClick(&rig.grid(), Qt::Key_Delete);
    }
    // The texts of the boxes shown, in order.
    std::string shownTexts() const { return test::ShownTexts(*dialogs); }

    TScopedScriptedDialogs dialogs;
};

// As a department in its editing period, the users who delete most.
TEST_F(DeleteTest, SingleOfferingGoesWithItsGroupRowsAndItsGridRow) {
    EditorRig rig("CS__", "讀寫");
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open("CS__1004A"));
    for (const qint64 n : GroupRows(rig, kSingle).mid(0, 4))
        ASSERT_GT(n, 0) << "the fixture offering should have rooms, rentals and teachers";
    QStringList codes;
    for (int row = 1; row < rig.grid().RowCount(); ++row)
        codes << rig.grid().Cells(0, row);
    const int row = rig.rowOf("CS__1004A");
    const TRULE_SUBJECT* next = rig.grid().RowSubject(row + 1);
    ASSERT_TRUE(next);

    pressDelete(rig, "CS__1004A");

    ASSERT_EQ(dialogs->shown().size(), 2) << shownTexts();
    EXPECT_EQ(dialogs->shown().at(0).message.text, "確定要刪除嗎?");
    EXPECT_EQ(dialogs->shown().at(0).message.caption, "確認");
    EXPECT_EQ(dialogs->shown().at(0).message.buttons, (QList{TMsgButton::Yes, TMsgButton::No}));
    EXPECT_EQ(dialogs->shown().at(1).message.text, "資料刪除完成 !");
    EXPECT_EQ(dialogs->shown().at(1).message.caption, "刪除完成");
    test::ExpectSent(rig.sent(), "delete_single");

    EXPECT_FALSE(Stored(rig, kSingle));
    EXPECT_EQ(GroupRows(rig, kSingle), QList<qint64>(5, 0));
    EXPECT_EQ(Count(rig, "select count(*) from VELM_DBASE..SEMECDIO where RSUBJ_SERNO=115207779"), 0);
    // The rows below moved up, each record with its row.
    codes.removeAt(row - 1);
    EXPECT_EQ(RowCodes(rig.grid()), codes.join(' ').toStdString());
    EXPECT_EQ(rig.grid().RowSubject(row), next);
    EXPECT_EQ(next->FGridRow, row);
    EXPECT_EQ(rig.editor().CurrentSubject(), nullptr);
}

// The offerings of a combined class share the group's rows: deleting one keeps them for the other,
// whichever of the two goes first; deleting the last takes them along.
TEST_F(DeleteTest, CombinedClassKeepsGroupRowsUntilItsLastOffering) {
    struct Case {
        const char* first;
        const char* second;
        qint64 firstSerial;
    };
    const Case cases[] = {{"CS__5009A", "CS__5008A", kMember}, {"CS__5008A", "CS__5009A", kHead}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        ASSERT_TRUE(rig.engine
                        ->execute("insert into VELM_DBASE..SEMEGC_FIELD (SUBJECT_GROUP,seq,gc_code,gc_field) "
                                  "values (115211483,1,'1','人文與藝術')")
                        .ok());
        ASSERT_TRUE(
            rig.engine
                ->execute(QStringLiteral("insert into VELM_DBASE..SEMECDIO (RSUBJ_SERNO,CDIO_NAME,CR_DATE) "
                                         "values (%1,'跨領域課程','2026-01-05')")
                              .arg(c.firstSerial))
                .ok());
        const QList<qint64> group = GroupRows(rig, kHead);
        for (const qint64 n : group)
            ASSERT_GT(n, 0) << "the fixture group should have every kind of group row";
        const int secondRow = rig.rowOf(c.second);
        QStringList secondCells;
        for (int col = 0; col < TCourseGrid::kGridColumns; ++col)
            secondCells << rig.grid().Cells(col, secondRow);

        pressDelete(rig, c.first);
        QStringList sent = rig.sent();
        EXPECT_EQ(dialogs->last().message.text, "資料刪除完成 !");
        EXPECT_FALSE(Stored(rig, c.firstSerial));
        EXPECT_EQ(Count(rig, QStringLiteral("select count(*) from VELM_DBASE..SEMECDIO where RSUBJ_SERNO=%1")
                                 .arg(c.firstSerial)),
                  0);
        EXPECT_EQ(GroupRows(rig, kHead), group);
        EXPECT_EQ(rig.rowOf(c.first), -1);
        QStringList cellsAfter;
        for (int col = 0; col < TCourseGrid::kGridColumns; ++col)
            cellsAfter << rig.grid().Cells(col, rig.rowOf(c.second));
        EXPECT_EQ(cellsAfter, secondCells);

        pressDelete(rig, c.second);
        sent << rig.sent();
        EXPECT_EQ(dialogs->last().message.text, "資料刪除完成 !");
        EXPECT_EQ(GroupRows(rig, kHead), QList<qint64>(5, 0));
        test::ExpectSent(sent, QStringLiteral("delete_combined_") +
                                   (c.firstSerial == kMember ? "member_first" : "head_first"));
    }
}

// Under the row boundary a department account deletes its own department's offering and no other:
// GC__ with CS__'s list in its grid (which its own login does not offer) is refused with the
// boundary's text, and the offering, its group rows, its featured item and its grid row all stay.
TEST_F(DeleteTest, ADepartmentAccountDeletesOnlyItsOwnDepartmentsOfferings) {
    struct Case {
        const char* account;
        QString refusal; // empty: deleted
    };
    const Case cases[] = {
        {"TH__", "Permission denied: a department account may change only rows of its own department (TH__); "
                 "the row of VELM_DBASE..SEMESUBJECT belongs to the department CS__."},
        {"CS__", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        EditorRig rig(QString::fromUtf8(c.account), "讀寫");
        ASSERT_EDITOR_RIG(rig);
        const std::string codes = RowCodes(rig.grid());
        const QList<qint64> group = GroupRows(rig, kSingle);

        pressDelete(rig, "CS__1004A");

        const qint64 featured =
            Count(rig, "select count(*) from VELM_DBASE..SEMECDIO where RSUBJ_SERNO=115207779");
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(dialogs->last().message.text, "資料刪除完成 !");
            EXPECT_FALSE(Stored(rig, kSingle));
            EXPECT_EQ(GroupRows(rig, kSingle), QList<qint64>(5, 0));
            EXPECT_EQ(featured, 0);
            EXPECT_EQ(rig.rowOf("CS__1004A"), -1);
        } else {
            EXPECT_EQ(shownTexts(), ("確定要刪除嗎?|無法刪除開課。" + c.refusal).toStdString());
            EXPECT_TRUE(Stored(rig, kSingle));
            EXPECT_EQ(GroupRows(rig, kSingle), group);
            EXPECT_EQ(featured, 1);
            EXPECT_EQ(RowCodes(rig.grid()), codes);
        }
    }
}

// Grades refuse with their text even when selections exist too; the checks stop at the first that
// finds rows, and a refused deletion changes nothing, not even the offering open in the editor.
TEST_F(DeleteTest, GradesAndSelectionsRefuse) {
    const QString graded = QStringLiteral("此科目教師已經輸入成績，不可刪除資料!");
    const QString selected = QStringLiteral("此科目已有選課紀錄，不可刪除資料!");
    struct Case {
        const char* name;
        const char* historyScore; // nullptr: no history row
        const char* currentScore; // nullptr: no current row
        QString message;
        int checksSent;
    };
    const Case cases[] = {
        {"graded history, current selection", "85", "", graded, 1},
        {"graded current, history selection", "", "A", graded, 2},
        {"current selection", nullptr, "", selected, 3},
        {"history selection", "", nullptr, selected, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        const QString insert =
            QStringLiteral("insert into VELM_DBASE..SUBJSELE_%1 "
                           "(rsele_serno,year,semester,student_id,subject_id,rsubj_serno,"
                           "sorder,sub_score) values (%2,115,2,'S1150001','CS__1004A',115207779,1,'%3')");
        if (c.historyScore) {
            ASSERT_TRUE(rig.engine->execute(insert.arg("HISTORY").arg(99000001).arg(c.historyScore)).ok());
        }
        if (c.currentScore) {
            ASSERT_TRUE(rig.engine->execute(insert.arg("CURRENT").arg(99000002).arg(c.currentScore)).ok());
        }
        ASSERT_TRUE(rig.open("CS__2010A"));
        TRULE_SUBJECT* open = rig.editor().CurrentSubject();
        const std::string codes = RowCodes(rig.grid());
        const QList<qint64> group = GroupRows(rig, kSingle);

        pressDelete(rig, "CS__1004A");

        EXPECT_EQ(shownTexts(), "確定要刪除嗎?|" + c.message.toStdString());
        EXPECT_EQ(rig.sent().size(), c.checksSent);
        EXPECT_TRUE(Stored(rig, kSingle));
        EXPECT_EQ(GroupRows(rig, kSingle), group);
        EXPECT_EQ(RowCodes(rig.grid()), codes);
        EXPECT_EQ(rig.editor().CurrentSubject(), open);
    }
}

// Outside the editing period a department is refused before any question; "NO" to the question
// deletes nothing. Neither sends anything.
TEST_F(DeleteTest, EditingPeriodAndNoAnswerLeaveEverything) {
    struct Case {
        const char* account;
        const char* setting;
        const char* answer; // to the question, when one is expected
        QStringList shown;
    };
    const Case cases[] = {
        {"CS__", "讀", nullptr, {"非修改期間,無法刪除資料!!"}},
        {"CS__", "讀寫", "NO", {"確定要刪除嗎?"}},
        {"office", "讀", "NO", {"確定要刪除嗎?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " " + c.setting);
        EditorRig rig(c.account, c.setting);
        ASSERT_EDITOR_RIG(rig);
        const std::string codes = RowCodes(rig.grid());
        pressDelete(rig, "CS__1004A", c.answer);
        EXPECT_EQ(shownTexts(), c.shown.join('|').toStdString());
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        EXPECT_TRUE(rig.sent().isEmpty());
        EXPECT_EQ(RowCodes(rig.grid()), codes);
        EXPECT_TRUE(Stored(rig, kSingle));
    }
}

// A batch that fails rolls back everything it did and says why after "無法刪除開課。"; a check that
// fails ends the deletion without a message. Either way database and grid stay as they were.
TEST_F(DeleteTest, FailureLeavesDatabaseAndGridAsTheyWere) {
    struct Case {
        const char* name;
        const char* sabotage; // plain SQLite on the files
        QStringList shown;
        int sent;
    };
    const Case cases[] = {
        {"teacher rows cannot be deleted",
         "create trigger VELM_DBASE.keep_teachers before delete on SEMETEACHER begin "
         "select raise(abort, 'locked'); end",
         {"確定要刪除嗎?", "無法刪除開課。[115207779]無法刪除教師資料。"},
         6}, // the four checks, the read that the row is still stored, the batch
        {"a check cannot run",
         "alter table VELM_DBASE.SUBJSELE_HISTORY rename to SUBJSELE_HISTORY_GONE",
         {"確定要刪除嗎?"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        Raw(rig, c.sabotage);
        ASSERT_TRUE(rig.open("CS__2010A"));
        TRULE_SUBJECT* open = rig.editor().CurrentSubject();
        const std::string codes = RowCodes(rig.grid());
        const int row = rig.rowOf("CS__1004A");
        const TRULE_SUBJECT* record = rig.grid().RowSubject(row);
        const QList<qint64> group = GroupRows(rig, kSingle);
        const qint64 featured =
            Count(rig, "select count(*) from VELM_DBASE..SEMECDIO where RSUBJ_SERNO=115207779");

        pressDelete(rig, "CS__1004A");

        EXPECT_EQ(shownTexts(), c.shown.join('|').toStdString());
        EXPECT_EQ(rig.sent().size(), c.sent);
        EXPECT_TRUE(Stored(rig, kSingle));
        EXPECT_EQ(GroupRows(rig, kSingle), group);
        EXPECT_EQ(Count(rig, "select count(*) from VELM_DBASE..SEMECDIO where RSUBJ_SERNO=115207779"),
                  featured);
        EXPECT_EQ(RowCodes(rig.grid()), codes);
        EXPECT_EQ(rig.grid().RowSubject(row), record);
        EXPECT_EQ(rig.editor().CurrentSubject(), open);
    }
}

// The only offering of the list leaves one empty row; Delete on that row does nothing.
TEST_F(DeleteTest, OnlyRowIsEmptiedAndEmptyRowIgnored) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.engine
                    ->execute("delete VELM_DBASE..SEMESUBJECT where DEPARTMENT='CS__' and YEAR=115 and "
                              "SEMESTER=2 and SUBJECT_ID<>'CS__1004A'")
                    .ok());
    rig.main->btCONNECTClick();
    ASSERT_EQ(RowCodes(rig.grid()), "CS__1004A");
    const int shownHeight = rig.grid().RowHeights(1);

    pressDelete(rig, "CS__1004A");
    EXPECT_EQ(dialogs->last().message.text, "資料刪除完成 !");
    EXPECT_FALSE(Stored(rig, kSingle));
    EXPECT_EQ(rig.grid().RowCount(), 2);
    for (int col = 0; col < TCourseGrid::kGridColumns; ++col)
        EXPECT_TRUE(rig.grid().Cells(col, 1).isEmpty()) << col;
    EXPECT_EQ(rig.grid().RowSubject(1), nullptr);
    EXPECT_LT(rig.grid().RowHeights(1), shownHeight) << "the emptied row keeps the offering's height";

    rig.grid().setRow(1);
    dialogs->clear();
    rig.recorder->clear();
    QTest::keyClick(&rig.grid(), Qt::Key_Delete);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_TRUE(rig.sent().isEmpty());
}

// Deleting another row than the one open in the editor keeps the editor's offering and its unsaved
// entries; a row deleted meanwhile from elsewhere is said to be gone, not reported as deleted.
TEST_F(DeleteTest, OtherRowsAndRowsDeletedElsewhere) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.open(QStringLiteral("CS__2010A")));
    const TRULE_SUBJECT* open = rig.editor().CurrentSubject();
    pressDelete(rig, QStringLiteral("CS__2011A"));
    EXPECT_EQ(rig.editor().CurrentSubject(), open);
    EXPECT_TRUE(rig.editor().isVisibleTo(rig.main.get()));

    const qint64 serial = rig.grid().RowSubject(rig.rowOf(QStringLiteral("CS__1004A")))->FRsubjSerno;
    ASSERT_TRUE(
        rig.engine->execute(QStringLiteral("delete VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=%1").arg(serial))
            .ok());
    pressDelete(rig, QStringLiteral("CS__1004A"));
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("此開課資料已被他人刪除！"));
    EXPECT_EQ(rig.rowOf(QStringLiteral("CS__1004A")), -1);

    // Deleting the offering the editor shows hides the editor with it.
    pressDelete(rig, QStringLiteral("CS__2010A"));
    EXPECT_EQ(rig.editor().CurrentSubject(), nullptr);
    EXPECT_FALSE(rig.editor().isVisibleTo(rig.main.get()));
}

// The grid rows' context menu runs the same handlers as Enter and Delete and names those keys; the
// line under the grid counts the offerings left after a deletion.
TEST_F(DeleteTest, RowMenuOpensAndDeletesAndTheStatusLineCountsWhatIsLeft) {
    EditorRig rig("CS__", "讀寫");
    ASSERT_EDITOR_RIG(rig);
    auto* status = test::Find<QLabel>(*rig.main, "lbLoadStatus");
    const int offerings = rig.grid().RowCount() - 1;
    const int row = rig.rowOf("CS__1004A");
    auto menu = rig.main->RowMenu(row);
    ASSERT_TRUE(menu);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions.at(0)->text(), QStringLiteral("開啟\tEnter"));
    EXPECT_EQ(actions.at(1)->text(), QStringLiteral("刪除\tDel"));

    rig.grid().setRow(1);
    actions.at(0)->trigger();
    ASSERT_NE(rig.editor().CurrentSubject(), nullptr);
    EXPECT_EQ(rig.editor().CurrentSubject()->FSubjectId, QStringLiteral("CS__1004A"));

    // Declined: nothing goes; accepted: the row goes and the count follows.
    dialogs->setNextAnswer("NO");
    rig.main->RowMenu(row)->actions().at(1)->trigger();
    EXPECT_TRUE(Stored(rig, kSingle));
    dialogs->clear();
    dialogs->setNextAnswer("YES");
    rig.main->RowMenu(row)->actions().at(1)->trigger();
    EXPECT_EQ(shownTexts(), "確定要刪除嗎?|資料刪除完成 !");
    EXPECT_FALSE(Stored(rig, kSingle));
    EXPECT_TRUE(status->text().contains(QStringLiteral("共 %1 筆開課資料").arg(offerings - 1)))
        << status->text().toStdString();
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("開課資料已刪除")));
    EXPECT_EQ(rig.main->RowMenu(rig.grid().RowCount()), nullptr); // past the last row: no menu
}

} // namespace
} // namespace dudodu
