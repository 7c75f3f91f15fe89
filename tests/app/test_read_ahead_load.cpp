// The course-list load with its reads sent ahead against the same load one statement at a time:
// the same grid, the same records, the same statements in the same order, and the same behaviour
// when a statement in the middle fails.
#include "LoggedInWindow.h"
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"
#include "common/HtmlGrid.h"
#include "forms/main/CourseGrid.h"
#include "model/OfferingRecord.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

// Everything a load leaves in the window that a user or a later edit reads.
struct LoadResult {
    QStringList cells;   // every cell, row by row
    QStringList records; // each record's lists
    QStringList sent;    // the batches of the load, in order
    QStringList shown;   // the messages shown
    bool operator==(const LoadResult&) const = default;
};

void PrintTo(const LoadResult& r, std::ostream* os) {
    *os << r.cells.size() << " cells, " << r.records.size() << " records, " << r.sent.size() << " batches, "
        << "shown: " << r.shown.join(" | ").toStdString();
}

LoadResult Load(const QString& account, const QString& department, bool readAhead,
                const QString& failing = {}) {
    TScopedScriptedDialogs dialogs;
    test::LoggedInWindow rig(account);
    EXPECT_TRUE(rig.problem.isEmpty()) << rig.problem.toStdString();
    if (!rig.problem.isEmpty()) return {};
    TfrmKURSPLAN& main = *rig.main;
    test::Find<QPushButton>(main, "btCONNECT")->setText(QStringLiteral("載入資料"));
    test::Find<QLineEdit>(main, "edSYEAR")->setText(QStringLiteral("115"));
    test::Find<QLineEdit>(main, "edSEME")->setText(QStringLiteral("2"));
    test::Find<QLineEdit>(main, "edcrsyear")->setText(QStringLiteral("115"));
    rig.selectDepartment(department);
    main.cbLoginDepIDChange();
    rig.dm->DBCON().setReadAheadEnabled(readAhead);
    if (!failing.isEmpty())
        rig.recorder->failBatchesContaining(failing, QStringLiteral("statement failed here"));
    rig.recorder->clear();
    dialogs->clear();
    LoadResult result;
    try {
        main.btCONNECTClick();
    } catch (const TAppError& error) { // shown by the application's handler of what a handler raises
        result.shown << QStringLiteral("raised:") + error.message();
    }

    result.sent = rig.recorder->batches();
    for (const auto& shown : dialogs->shown())
        result.shown << shown.message.caption + u':' + shown.message.text;
    const TCourseGrid& grid = main.CourseGrid();
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col)
            result.cells << grid.Cells(col, row);
        if (const TRULE_SUBJECT* record = grid.RowSubject(row)) {
            result.records << record->FTeachers->join(u'|') << record->ClassRoomsText();
            if (record->FRuleDesg)
                result.records << record->FRuleDesg->FPreSubjects->join(u'|')
                               << record->FRuleDesg->FSpheres->join(u'|');
        }
    }
    return result;
}

TEST(ReadAheadLoadTest, TheSameGridRecordsAndStatementsAsOneByOne) {
    const struct {
        const char* account;
        const char* department;
    } cases[] = {{"office", "CS__"}, {"office", "GC__"}, {"TH__", "TH__"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " " + c.department);
        const LoadResult ahead = Load(QString::fromUtf8(c.account), QString::fromUtf8(c.department), true);
        const LoadResult oneByOne =
            Load(QString::fromUtf8(c.account), QString::fromUtf8(c.department), false);
        ASSERT_GT(ahead.records.size(), 20) << "the department has offerings to load";
        // Equal statement lists also mean that nothing sent ahead was sent again.
        EXPECT_EQ(ahead.sent, oneByOne.sent);
        EXPECT_EQ(ahead, oneByOne);
    }
}

// A statement of a row in the middle fails: the same message as one by one, and the rows before it
// loaded as they are one by one.
TEST(ReadAheadLoadTest, AFailingStatementInTheMiddleEndsTheLoadAsOneByOne) {
    const LoadResult whole = Load(QStringLiteral("office"), QStringLiteral("CS__"), true);
    // A room statement of about the middle row.
    QStringList rooms;
    for (const QString& batch : whole.sent)
        if (batch.contains(QLatin1String("from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=")))
            rooms << batch.mid(batch.indexOf(QLatin1String("SUBJECT_GROUP=")));
    ASSERT_GT(rooms.size(), 10);
    const QString failing = rooms[rooms.size() / 2];
    const LoadResult ahead = Load(QStringLiteral("office"), QStringLiteral("CS__"), true, failing);
    const LoadResult oneByOne = Load(QStringLiteral("office"), QStringLiteral("CS__"), false, failing);
    ASSERT_FALSE(oneByOne.shown.isEmpty());
    EXPECT_TRUE(oneByOne.shown.contains(QStringLiteral("raised:statement failed here")))
        << oneByOne.shown.join("\n").toStdString();
    EXPECT_EQ(ahead.shown, oneByOne.shown);
    EXPECT_EQ(ahead.cells, oneByOne.cells);
    EXPECT_EQ(ahead.records, oneByOne.records);
    // One by one stops at the failing statement; ahead, the reads after it had already been sent.
    EXPECT_EQ(ahead.sent.mid(0, oneByOne.sent.size()), oneByOne.sent);
}

} // namespace
} // namespace dudodu
