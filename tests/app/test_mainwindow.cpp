/*
 * Tests the main course-planning window: the course grid's columns and titles, the starting state
 * of the work buttons and the edit lock, the close question, the department checks, and who frees
 * offering records. A subclass of TRULE_SUBJECT raises a caller's counter in its destructor, so
 * each test can see how many records were freed and at which step. Row records are handed to the
 * grid with setObject, which takes a unique_ptr. The editor's current subject is set either from a
 * unique_ptr or from a plain pointer to a row's record. Dialogs are scripted so that message boxes
 * answer without a user, and the data module runs on a fake connection.
 */
#include "common/FindControl.h"
#include "db/FakeConnection.h"

#include "base/ScriptedDialogs.h"
#include "common/Helpers.h"
#include "common/HtmlGrid.h"
#include "db/DataModule.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "model/OfferingRecord.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

// An offering record that reports how often it is freed.
struct CountedSubject : TRULE_SUBJECT {
    CountedSubject(quint8 origin, int* frees) : TRULE_SUBJECT(origin), frees(frees) {}
    ~CountedSubject() override { ++*frees; }
    int* frees;
};

class MainWindowTest : public ::testing::Test {
  protected:
    // Puts a record into a grid row, as the course list does.
    CountedSubject* addRowRecord(TfrmKURSPLAN& window, int row, int* frees) {
        // Grows the grid only when the row does not exist yet. Rows already present stay as they
        // are.
        if (window.CourseGrid().RowCount() <= row) window.CourseGrid().setRowCount(row + 1);
        auto record = std::make_unique<CountedSubject>(TRULE_SUBJECT::FromDatabase, frees);
        CountedSubject* raw = record.get();
        // The record points back at its grid and row, as the course list sets them.
        raw->FView = &window.CourseGrid();
        raw->FGridRow = row;
        // The grid takes ownership. The returned raw pointer stays valid only while the row still
        // holds the record.
        window.CourseGrid().setObject(row, std::move(record));
        return raw;
    }

    TScopedScriptedDialogs dialogs;
    TDM dm{std::make_unique<test::TFakeConnection>()};
};

TEST_F(MainWindowTest, CourseGridHas24ColumnsWithTheirTitles) {
    TfrmKURSPLAN window(dm);
    EXPECT_EQ(window.CourseGrid().ColCount(), 24);
    // Two rows: the title row and one empty data row.
    EXPECT_EQ(window.CourseGrid().RowCount(), 2);
    const std::pair<int, QString> titles[] = {
        {0, "科目代碼"},
        {3, "開課班別"},
        {8, "限修<BR>模式"},
        {13, "狀態"},
        {15, "*:先修科目<BR>#:背景科目"},
        {20, "被支援<BR>系所"},
        {22, "全學年上下連貫之科目"},
        {23, "上學期關聯科目"},
    };
    for (const auto& [col, title] : titles)
        EXPECT_EQ(window.CourseGrid().Cells(col, 0), title) << col;
    EXPECT_EQ(window.CourseGrid().ColWidths(0), 89);
    EXPECT_EQ(window.CourseGrid().ColWidths(18), 64);
    EXPECT_EQ(window.CourseGrid().objectName(), QStringLiteral("SG2"));
    // A title with a line break makes the title row two lines high.
    EXPECT_GE(window.CourseGrid().RowHeights(0), 2 * QFontMetrics(window.CourseGrid().font()).height());
}

TEST_F(MainWindowTest, StartsWithTheDesignState) {
    TfrmKURSPLAN window(dm);
    // A fresh window has the read setting and no curriculum-office role.
    EXPECT_EQ(window.LoginState().FEditSetting, QStringLiteral("讀"));
    EXPECT_FALSE(window.LoginState().FIsCurriculumOffice);
    EXPECT_EQ(test::Find<QPushButton>(window, "btCONNECT")->text(), QStringLiteral("連線上網"));
    for (QWidget* work : std::initializer_list<QWidget*>{
             test::Find<QPushButton>(window, "btSaveEdit"), test::Find<QPushButton>(window, "btClassPlan"),
             test::Find<QComboBox>(window, "cbCLASSTYPE"), test::Find<QPushButton>(window, "btAddClass"),
             test::Find<QPushButton>(window, "btPrintSchedule"),
             test::Find<QPushButton>(window, "btPrintTcher")})
        EXPECT_FALSE(work->isEnabled()) << work->objectName().toStdString();
    // Enabling the work buttons switches on exactly these six controls. The save-as-XLS button is
    // not among them.
    window.EnableWorkButtons(true);
    for (QWidget* work : std::initializer_list<QWidget*>{
             test::Find<QPushButton>(window, "btSaveEdit"), test::Find<QPushButton>(window, "btClassPlan"),
             test::Find<QComboBox>(window, "cbCLASSTYPE"), test::Find<QPushButton>(window, "btAddClass"),
             test::Find<QPushButton>(window, "btPrintSchedule"),
             test::Find<QPushButton>(window, "btPrintTcher")})
        EXPECT_TRUE(work->isEnabled()) << work->objectName().toStdString();
    EXPECT_FALSE(test::Find<QPushButton>(window, "btSaveAsXLS")->isEnabled()); // not one of the work buttons
    // The three working room lists exist from the start, empty and unbound.
    for (const TCLASSROOMList* list :
         {&window.Editor().timeList(1), &window.Editor().timeList(2), &window.Editor().timeList(3)}) {
        EXPECT_EQ(list->SlotCount(), 0);
        EXPECT_EQ(list->GetClassRoomEditor(), nullptr);
    }
    // Five codes, each in single quotes and separated by commas.
    EXPECT_EQ(window.FGCGroup.FQuotedCodes, QStringLiteral("'GC__','LB__','LC__','PEC_','CLC_'"));
}

TEST_F(MainWindowTest, AnsweringNoToTheCloseQuestionKeepsTheWindow) {
    TfrmKURSPLAN window(dm);
    window.show();
    // Scripts the answer to the next question. Because the close is refused, close() returns false
    // and the window stays visible.
    dialogs->setNextAnswer("NO");
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("確定要結束程式嗎?"));
    EXPECT_EQ(dialogs->last().message.caption, QStringLiteral("訊息"));
    EXPECT_EQ(dialogs->last().message.buttons, (QList<TMsgButton>{TMsgButton::Yes, TMsgButton::No}));

    dialogs->setNextAnswer("YES");
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, EditLockFollowsTheRoleAndTheExactSetting) {
    TfrmKURSPLAN window(dm);
    struct Case {
        bool office;
        QString setting;
        bool locked;
    };
    // Curriculum-office users are not locked whatever the setting. Other users are unlocked only
    // by exactly "讀寫", so a trailing space or an empty setting locks them.
    const Case cases[] = {
        {true, "讀", false}, {true, "", false},      {false, "讀寫", false},
        {false, "讀", true}, {false, "讀寫 ", true}, {false, "", true},
    };
    for (const Case& c : cases) {
        // Fields not named in the designated initializer take their defaults.
        window.applyLogin({.curriculumOffice = c.office});
        window.setEditSetting(c.setting);
        EXPECT_EQ(window.IsEditLocked(), c.locked) << c.office << " " << c.setting.toStdString();
    }
}

TEST_F(MainWindowTest, DepartmentTestsNeedASelectedDepartment) {
    TfrmKURSPLAN window(dm);
    window.FTeacherEduDeps = {QStringLiteral("TCE_")};
    // With no item selected the code is empty, so both department tests are false.
    EXPECT_EQ(window.CurrentDepCode(), QString());
    EXPECT_FALSE(window.IsTeacherEduDep());
    EXPECT_FALSE(window.IsGCGroupDep());

    // The item text is "code:name" with the code as the item data, and CurrentDepCode returns that
    // code.
    AddCodedItem(test::Find<QComboBox>(window, "cbLoginDepID"), QStringLiteral("GC__:通識教育中心"),
                 QStringLiteral("GC__"));
    AddCodedItem(test::Find<QComboBox>(window, "cbLoginDepID"), QStringLiteral("TCE_:師資培育"),
                 QStringLiteral("TCE_"));
    test::Find<QComboBox>(window, "cbLoginDepID")->setCurrentIndex(0);
    EXPECT_EQ(window.CurrentDepCode(), QStringLiteral("GC__"));
    EXPECT_TRUE(window.IsGCGroupDep());
    EXPECT_FALSE(window.IsTeacherEduDep());
    test::Find<QComboBox>(window, "cbLoginDepID")->setCurrentIndex(1);
    EXPECT_FALSE(window.IsGCGroupDep());
    EXPECT_TRUE(window.IsTeacherEduDep());
    // Index -1 clears the selection, and the code goes back to empty.
    test::Find<QComboBox>(window, "cbLoginDepID")->setCurrentIndex(-1);
    EXPECT_EQ(window.CurrentDepCode(), QString());
}

TEST_F(MainWindowTest, DestroyingTheWindowFreesTheOpenNewOfferingAndEveryRowRecordOnce) {
    int blankFrees = 0;
    int rowFrees = 0;
    {
        TfrmKURSPLAN window(dm);
        addRowRecord(window, 1, &rowFrees);
        addRowRecord(window, 2, &rowFrees);
        window.Editor().SetCurrentSubject(
            std::make_unique<CountedSubject>(TRULE_SUBJECT::NewBlank, &blankFrees));
    }
    // The editor's blank record is freed once, and each of the two row records once.
    EXPECT_EQ(blankFrees, 1);
    EXPECT_EQ(rowFrees, 2);
}

TEST_F(MainWindowTest, OnlyTheOwnedNewOfferingIsFreedWhenReplaced) {
    int blankFrees = 0;
    int rowFrees = 0;
    TfrmKURSPLAN window(dm);
    CountedSubject* row = addRowRecord(window, 1, &rowFrees);
    // A row record that claims to be new is still the row's, not the editor's.
    row->FOrigin = TRULE_SUBJECT::NewBlank;

    window.Editor().SetCurrentSubject(std::make_unique<CountedSubject>(TRULE_SUBJECT::NewBlank, &blankFrees));
    // Replacing the owned blank with a pointer to a row's record frees the blank.
    window.Editor().SetCurrentSubject(row);
    EXPECT_EQ(blankFrees, 1);
    EXPECT_EQ(window.Editor().CurrentSubject(), row);
    // Clearing the editor does not free a record that belongs to a row.
    window.Editor().SetCurrentSubject(nullptr);
    EXPECT_EQ(rowFrees, 0);

    // A new offering handed on to a grid row after saving is no longer the window's to free.
    window.Editor().SetCurrentSubject(std::make_unique<CountedSubject>(TRULE_SUBJECT::NewBlank, &blankFrees));
    // ReleaseNewSubject takes the blank from the editor. setObject then frees the record that row
    // 1 held before.
    window.CourseGrid().setObject(1, window.Editor().ReleaseNewSubject());
    EXPECT_EQ(rowFrees, 1); // the row's previous record
    // The editor no longer owns the released record, so clearing it frees nothing.
    window.Editor().SetCurrentSubject(nullptr);
    EXPECT_EQ(blankFrees, 1);
    window.CourseGrid().ClearCourseGrid();
    // The grid now owns the former blank and frees it when cleared.
    EXPECT_EQ(blankFrees, 2);
}

TEST_F(MainWindowTest, ClearingTheGridFreesRowRecordsAndForgetsTheOneBeingEdited) {
    int rowFrees = 0;
    TfrmKURSPLAN window(dm);
    addRowRecord(window, 1, &rowFrees);
    CountedSubject* edited = addRowRecord(window, 3, &rowFrees);
    window.CourseGrid().setCells(0, 1, QStringLiteral("IM1234567"));
    // Row 2 has text but no record, so clearing must handle rows without one.
    window.CourseGrid().setCells(0, 2, QStringLiteral("no record"));
    window.Editor().SetCurrentSubject(edited);

    // Clearing frees both records, drops the editor's pointer to the freed one, and resets the
    // grid to two rows with empty data cells while keeping the titles.
    window.CourseGrid().ClearCourseGrid();
    EXPECT_EQ(rowFrees, 2);
    EXPECT_EQ(window.Editor().CurrentSubject(), nullptr);
    EXPECT_EQ(window.CourseGrid().RowCount(), 2);
    EXPECT_EQ(window.CourseGrid().Cells(0, 1), QString());
    EXPECT_EQ(window.CourseGrid().Cells(3, 0), QStringLiteral("開課班別"));
}

} // namespace
} // namespace dudodu
