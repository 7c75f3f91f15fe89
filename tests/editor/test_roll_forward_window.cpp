// Roll forward, compare and find through the real window on a demo copy, as a department account
// (bounded to its own rows) and as the office: the preview ticked as the user leaves it, the roll
// written for the department's own offerings and refused for another's, the grid loaded again with
// the new offerings; the compare view and its workbook; the find box over the loaded grid.
#include "EditorRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"
#include "db/DataModule.h"
#include "forms/main/RollForwardDialog.h"
#include "forms/main/SemesterCompareView.h"
#include "model/Clock.h"
#include "model/OfferingBatches.h"
#include "model/Serials.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::EditorRig;
using test::Find;

// Runs sql on the rig's engine and returns the rows of its first result set. A failed batch is
// recorded as a test failure, but the helper still returns, with whatever rows came back.
QList<QVariantList> Rows(EditorRig& rig, const QString& sql) {
    const engine::BatchResult r = rig.engine->execute(sql);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    QList<QVariantList> out;
    // value(0) gives an empty result when the batch produced no result set, as a delete does, so
    // the loop then adds nothing and the caller gets an empty list.
    for (const auto& row : r.results.value(0).rows)
        out << row;
    return out;
}

// Deletes the department's first n offerings of 115-2 (not combined) whose codes 114-2 also has, so
// that rolling 114-2 forward has something to bring; their codes.
QStringList FreeCodes(EditorRig& rig, const QString& department, int n) {
    // Pairs each 115-2 offering of the department with a 114-2 offering of the same code. Both
    // must have their serial equal to their group, the 114-2 one must not have status 1, and no
    // other serial may share the 115-2 group. Ordering by code before top n makes the same
    // offerings come back on every run.
    const auto found =
        Rows(rig, QStringLiteral(
                      "select top %2 a.RSUBJ_SERNO, a.SUBJECT_ID from VELM_DBASE..SEMESUBJECT a join "
                      "VELM_DBASE..SEMESUBJECT b on (a.SUBJECT_ID=b.SUBJECT_ID) where a.DEPARTMENT='%1' "
                      "and a.YEAR=115 and a.SEMESTER=2 and b.YEAR=114 and b.SEMESTER=2 and b.status<>1 "
                      "and a.RSUBJ_SERNO=a.SUBJECT_GROUP and b.RSUBJ_SERNO=b.SUBJECT_GROUP and not exists "
                      "(select 1 from VELM_DBASE..SEMESUBJECT c where c.SUBJECT_GROUP=a.SUBJECT_GROUP and "
                      "c.RSUBJ_SERNO<>a.RSUBJ_SERNO) order by a.SUBJECT_ID")
                      .arg(department)
                      .arg(n));
    QStringList codes;
    for (const QVariantList& row : found) {
        const qint64 serial = row[0].toLongLong();
        // Each offering is deleted as a batch whose first and last serial are the same one. Its
        // code is appended even if the delete failed, which then shows as an expectation failure
        // rather than as a shorter list.
        const engine::BatchResult r = rig.engine->execute(DeleteOfferingBatch(serial, serial));
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        codes << row[1].toString();
    }
    // Fewer than n codes come back when the department has fewer matching offerings, so every
    // caller asserts the count it needs.
    return codes;
}

// Ticks exactly the preview rows of codes.
void TickOnly(TRollForwardDialog& dialog, const QStringList& codes) {
    // Every preview row is set, not only the matching ones, so any tick the dialog placed by
    // default on another code is cleared. Each row's tick follows whether the text of its code
    // cell is in codes.
    auto* grid = Find<QTableWidget>(dialog, "gdPreview");
    for (int row = 0; row < dialog.PreviewRows(); ++row)
        dialog.SetTicked(row, codes.contains(grid->item(row, TRollForwardDialog::ColCode)->text()));
}

TEST(RollForwardWindowTest, DepartmentRollsItsOwnOfferingsAndTheGridShowsThem) {
    TScopedScriptedDialogs dialogs;
    // The rig logs in as the department CS__ with the right string given as the second argument,
    // so the boundary limits the account to CS__ rows.
    EditorRig rig(QStringLiteral("CS__"), QStringLiteral("讀寫"));
    ASSERT_EDITOR_RIG(rig);
    // Three CS__ offerings of 115-2 are removed first, so rolling 114-2 forward has those codes to
    // bring back.
    const QStringList codes = FreeCodes(rig, QStringLiteral("CS__"), 3);
    ASSERT_EQ(codes.size(), 3);
    // The list is loaded before counting, so rowsBefore is the baseline that the reload after the
    // roll is compared against.
    ASSERT_TRUE(rig.main->LoadCourseList());
    const int rowsBefore = rig.grid().RowCount();
    ASSERT_TRUE(Find<QPushButton>(*rig.main, "btRollForward")->isEnabled());

    std::vector<TRollOutcome> outcomes;
    int preview = 0, tickedByDefault = 0, cancelledTicked = 0;
    // The hook receives the dialog the main window shows, and everything a user would do happens
    // inside it. The counts and outcomes are captured into locals so they can be checked after
    // btRollForwardClick returns.
    rig.main->onShowDialog = [&](QDialog& shown) {
        auto& dialog = dynamic_cast<TRollForwardDialog&>(shown);
        preview = dialog.PreviewRows();
        auto* grid = Find<QTableWidget>(dialog, "gdPreview");
        for (int row = 0; row < preview; ++row) {
            // The defaults are counted before TickOnly changes them. Some rows must start ticked,
            // and none whose note column carries the cancelled marker.
            tickedByDefault += dialog.Ticked(row) ? 1 : 0;
            if (dialog.Ticked(row) && grid->item(row, TRollForwardDialog::ColNote)->text().contains("已停開"))
                ++cancelledTicked;
        }
        TickOnly(dialog, codes);
        // YES is queued for the confirmation that btRollClick asks, so the roll goes ahead without
        // a real message box.
        dialogs->setNextAnswer(QStringLiteral("YES"));
        dialog.btRollClick();
        // The outcomes are copied out while the dialog still exists.
        outcomes = dialog.Outcomes();
    };
    rig.main->btRollForwardClick();
    // More than three preview rows means codes other than the freed ones were offered too, so the
    // Skipped check below is not empty.
    EXPECT_GT(preview, 3);
    EXPECT_GT(tickedByDefault, 0);
    EXPECT_EQ(cancelledTicked, 0);

    int created = 0;
    for (const TRollOutcome& o : outcomes) {
        const bool mine = codes.contains(o.subjectId);
        // An outcome is Skipped exactly when its code was left unticked, that is, when it is not
        // one of the freed codes.
        EXPECT_EQ(o.kind == TRollOutcome::Kind::Skipped, !mine) << o.subjectId.toStdString();
        if (!mine) continue;
        // Reads back the 115-2 row of the code, to see what the roll wrote.
        const auto stored =
            Rows(rig, QStringLiteral("select DEPARTMENT, CR_USERID from VELM_DBASE..SEMESUBJECT "
                                     "where YEAR=115 and SEMESTER=2 and SUBJECT_ID='%1'")
                          .arg(o.subjectId));
        if (o.kind == TRollOutcome::Kind::Created) {
            ++created;
            // A created offering is exactly one row, with CS__ as both its department and its
            // creating user.
            EXPECT_EQ(stored, (QList<QVariantList>{{"CS__", "CS__"}})) << o.subjectId.toStdString();
        } else {
            // Refused by a room check: a reason, and nothing written.
            EXPECT_EQ(o.kind, TRollOutcome::Kind::Refused) << o.why.toStdString();
            EXPECT_FALSE(o.why.isEmpty());
            EXPECT_TRUE(stored.isEmpty()) << o.subjectId.toStdString();
        }
    }
    // At least one offering must be created, or the reload check below would hold even without a
    // reload.
    EXPECT_GT(created, 0);
    // The list was loaded again: the new offerings are rows of the grid, and the status line says so.
    EXPECT_EQ(rig.grid().RowCount(), rowsBefore + created);
    EXPECT_TRUE(
        Find<QLabel>(*rig.main, "lbLoadStatus")->text().contains(QStringLiteral("新增 %1 筆").arg(created)))
        << Find<QLabel>(*rig.main, "lbLoadStatus")->text().toStdString();
}

// What one offering's roll sends, from the preview's reads to the list loaded again, pinned.
TEST(RollForwardWindowTest, RollOfOneOfferingSendsThePinnedStatements) {
    TScopedScriptedDialogs dialogs;
    // The clock is fixed, so any timestamp in the sent statements is the same on every run.
    const TScopedClock clock(QDateTime(QDate(2027, 1, 5), QTime(9, 30)));
    int drawn = 0;
    // Each random draw becomes a counter padded to five digits, first 00001, then 00002, so
    // generated numbers in the statement text are the same on every run.
    const TScopedRandomDigits digits(
        [&drawn] { return QStringLiteral("%1").arg(++drawn, 5, 10, QLatin1Char('0')); });
    EditorRig rig(QStringLiteral("CS__"), QStringLiteral("讀寫"));
    ASSERT_EDITOR_RIG(rig);
    const QStringList codes = FreeCodes(rig, QStringLiteral("CS__"), 1);
    ASSERT_EQ(codes.size(), 1);
    ASSERT_TRUE(rig.main->LoadCourseList());
    // The recorder is cleared after the load, so the recorded statements start with the preview's
    // reads.
    rig.recorder->clear();
    std::vector<TRollOutcome> outcomes;
    rig.main->onShowDialog = [&](QDialog& shown) {
        auto& dialog = dynamic_cast<TRollForwardDialog&>(shown);
        TickOnly(dialog, codes);
        dialogs->setNextAnswer(QStringLiteral("YES"));
        dialog.btRollClick();
        outcomes = dialog.Outcomes();
    };
    rig.main->btRollForwardClick();
    int created = 0;
    for (const TRollOutcome& o : outcomes)
        created += o.kind == TRollOutcome::Kind::Created ? 1 : 0;
    EXPECT_EQ(created, 1);
    // The recorded statements must match the stored expectation named roll_forward_one.
    test::ExpectSent(rig.sent(), QStringLiteral("roll_forward_one"));
}

TEST(RollForwardWindowTest, AnotherDepartmentsOfferingsAreRefusedByTheBoundary) {
    TScopedScriptedDialogs dialogs;
    EditorRig rig(QStringLiteral("CS__"), QStringLiteral("讀寫"));
    ASSERT_EDITOR_RIG(rig);
    // The freed offering belongs to GC__, while the rig is logged in as CS__.
    const QStringList codes = FreeCodes(rig, QStringLiteral("GC__"), 1);
    ASSERT_EQ(codes.size(), 1);
    // Without rooms the room checks pass, and the insert itself meets the boundary.
    const auto group =
        Rows(rig, QStringLiteral("select SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT where YEAR=114 "
                                 "and SEMESTER=2 and SUBJECT_ID='%1'")
                      .arg(codes.first()));
    // Exactly one 114-2 row has that code, so group[0][0] is its group.
    ASSERT_EQ(group.size(), 1);
    // Rows is used here only to run the delete; its empty result is ignored.
    Rows(rig, QStringLiteral("delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=%1")
                  .arg(group[0][0].toLongLong()));
    // The dialog is built directly for GC__ with CS__'s login state, bypassing the main window, so
    // the target department differs from the account's own.
    TRollForwardDialog dialog(*rig.dm, rig.main->LoginState(), QStringLiteral("GC__"), 115, 2);
    // LoadPlan fills the preview, and must come before TickOnly reads its rows.
    dialog.LoadPlan();
    TickOnly(dialog, codes);
    dialogs->setNextAnswer(QStringLiteral("YES"));
    dialog.btRollClick();
    bool refused = false;
    // The boundary shows as Kind::Failed with a reason naming GC__, not as the Refused kind that
    // the room checks give.
    for (const TRollOutcome& o : dialog.Outcomes())
        if (o.subjectId == codes.first())
            refused = o.kind == TRollOutcome::Kind::Failed && o.why.contains("GC__");
    EXPECT_TRUE(refused) << dialog.SummaryText().toStdString();
    // Nothing was written for the refused code in 115-2.
    EXPECT_TRUE(
        Rows(rig, QStringLiteral("select 1 from VELM_DBASE..SEMESUBJECT where YEAR=115 and SEMESTER=2 "
                                 "and SUBJECT_ID='%1'")
                      .arg(codes.first()))
            .isEmpty());
    // The summary must also carry the failure text, not only the outcome list.
    EXPECT_TRUE(dialog.SummaryText().contains(QStringLiteral("中途失敗")))
        << dialog.SummaryText().toStdString();
}

TEST(RollForwardWindowTest, CompareViewShowsTheRowsAndWritesThemToAWorkbook) {
    TScopedScriptedDialogs dialogs;
    // The default rig, without a department, unlike the department tests above.
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    // One CS__ 115-2 offering is removed, so the comparison has a code that 114-2 has and 115-2
    // lacks.
    const QStringList removed = FreeCodes(rig, QStringLiteral("CS__"), 1);
    ASSERT_EQ(removed.size(), 1);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("compare.xlsx"));
    bool found = false;
    rig.main->onShowDialog = [&](QDialog& shown) {
        auto& view = dynamic_cast<TSemesterCompareView&>(shown);
        // The row whose column 1 is the removed code decides found, through the label in its
        // column 0. If several rows matched, the last one would decide.
        for (int row = 0; row < int(view.Rows().size()); ++row)
            if (view.CellText(row, 1) == removed.first())
                found = view.CellText(row, 0) == QStringLiteral("刪除");
        // The scripted file name makes the export write into the temporary directory instead of
        // asking.
        dialogs->setNextFileName(path);
        view.btExportClick();
    };
    rig.main->btCompareClick();
    EXPECT_TRUE(found);
    QFile workbook(path);
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    EXPECT_EQ(workbook.read(2), QByteArray("PK")); // a zip container, as a workbook is
}

// The find box over the loaded grid: each searched column, no match, clearing, and a save while
// filtered, which keeps the filter and the row's record.
TEST(RollForwardWindowTest, FindNarrowsTheRowsAndLeavesTheRecordsAlone) {
    TScopedScriptedDialogs dialogs;
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    TCourseGrid& grid = rig.grid();
    auto* find = Find<QLineEdit>(*rig.main, "edFind");
    auto* status = Find<QLabel>(*rig.main, "lbLoadStatus");
    // Grid row 0 is the header, so a real offering is found at row 1 or later.
    const int row = rig.rowOf(QStringLiteral("CS__1004A"));
    ASSERT_GT(row, 0);
    // The record pointer is kept, to check after the save that the row still holds the same
    // object.
    const TRULE_SUBJECT* record = grid.RowSubject(row);
    const int rows = grid.RowCount();
    // Grid rows are numbered from 1 after the header, while isRowHidden takes the view row one
    // less. Column 0 holds the code.
    const auto shown = [&] {
        QStringList codes;
        for (int r = 1; r < grid.RowCount(); ++r)
            if (!grid.isRowHidden(r - 1)) codes << grid.Cells(0, r);
        return codes;
    };
    // Keeps the text before the first <BR>. For example, "A<BR>B" gives "A".
    const auto plain = [](QString cell) { return cell.section(QStringLiteral("<BR>"), 0, 0); };
    struct Case {
        const char* what;
        QString text;
    };
    // Each case searches one column with text taken from the row itself. The code case uses lower
    // case, so it only passes if the match ignores case.
    const Case cases[] = {
        {"code, other case", QStringLiteral("cs__1004a")},
        {"name", grid.Cells(1, row)},
        {"teacher", plain(grid.Cells(5, row))},
        {"room", plain(grid.Cells(6, row)).remove(QStringLiteral("教室:"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A blank search would show every row and prove nothing about the column.
        ASSERT_FALSE(c.text.trimmed().isEmpty());
        find->setText(c.text);
        const QStringList codes = shown();
        EXPECT_TRUE(codes.contains(QStringLiteral("CS__1004A")));
        for (int r = 1; r < grid.RowCount(); ++r)
            EXPECT_EQ(!grid.isRowHidden(r - 1), grid.RowMatches(r, c.text.trimmed())) << r;
        // The status line ends with the count of the rows shown.
        EXPECT_TRUE(status->text().endsWith(QStringLiteral("找到 %1 筆").arg(codes.size())))
            << status->text().toStdString();
    }
    find->setText(QStringLiteral("沒有這種科目"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("找到 0 筆")));
    find->clear();
    // RowCount includes the header row, hence rows - 1 offerings are shown once the box is
    // cleared.
    EXPECT_EQ(shown().size(), rows - 1);
    EXPECT_FALSE(status->text().contains(QStringLiteral("找到")));

    // Filtered down to one row, that row is opened and saved: the same record, still the only row shown.
    find->setText(QStringLiteral("CS__1004A"));
    // The filtered row is opened in the editor.
    ASSERT_TRUE(rig.open(QStringLiteral("CS__1004A")));
    Find<QLineEdit>(rig.editor(), "edNOTE")->setText(QStringLiteral("找到後儲存"));
    rig.editor().btSaveEditClick();
    // The save updated the row's existing record in place and did not replace it.
    EXPECT_EQ(grid.RowSubject(row), record);
    EXPECT_EQ(record->FNote, QStringLiteral("找到後儲存"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("CS__1004A")});
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("開課資料已儲存，找到 1 筆")))
        << status->text().toStdString();
    // The row count is unchanged, so the save did not add a row.
    EXPECT_EQ(grid.RowCount(), rows);
}

// Pictures for a person to look at: set DUDODU_ROLL_SHOTS to a folder and run under a display (Xvfb);
// skipped otherwise. The department account's preview, its summary, the grid after, the find box and
// the compare view.
TEST(RollForwardScreens, DepartmentRollFindAndCompare) {
    // Without the folder the test only skips, so ordinary runs need no display.
    const QString folder = qEnvironmentVariable("DUDODU_ROLL_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "DUDODU_ROLL_SHOTS not set";
    TScopedScriptedDialogs dialogs;
    EditorRig rig(QStringLiteral("CS__"), QStringLiteral("讀寫"));
    ASSERT_EDITOR_RIG(rig);
    const QStringList codes = FreeCodes(rig, QStringLiteral("CS__"), 6);
    ASSERT_TRUE(rig.main->LoadCourseList());
    rig.main->show();
    // A fixed window size keeps the pictures comparable from one run to the next.
    rig.main->resize(1280, 800);
    const auto shoot = [&](QWidget& widget, const char* name) {
        // The wait lets pending layout and paint events run before the widget is grabbed.
        QTest::qWait(200);
        widget.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
    };
    rig.main->onShowDialog = [&](QDialog& shown) {
        auto& dialog = dynamic_cast<TRollForwardDialog&>(shown);
        // The dialog is shown so it paints; it is hidden again before the hook returns.
        dialog.show();
        TickOnly(dialog, codes);
        shoot(dialog, "1_preview");
        dialogs->setNextAnswer(QStringLiteral("YES"));
        dialog.btRollClick();
        shoot(dialog, "2_summary");
        dialog.hide();
    };
    rig.main->btRollForwardClick();
    shoot(*rig.main, "3_grid_after");
    // Searches for the first six characters of the first freed code, a prefix that other codes may
    // share.
    Find<QLineEdit>(*rig.main, "edFind")->setText(codes.value(0).left(6));
    shoot(*rig.main, "4_find");
    Find<QLineEdit>(*rig.main, "edFind")->clear();
    // The hook is replaced, so the next dialog shown is treated as the compare view.
    rig.main->onShowDialog = [&](QDialog& shown) {
        shown.show();
        shoot(shown, "5_compare");
        shown.hide();
    };
    rig.main->btCompareClick();
}

} // namespace
} // namespace dudodu
