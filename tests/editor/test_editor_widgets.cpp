// The course editor driven as a user drives it: a double-click on a grid row opens the offering, keys
// typed into its boxes change it, a click on "儲存" saves it after the question, and the "另存" box
// with a typed code saves a copy. The handler tests pin the SQL of these saves; the same must go out
// when the controls are used.
#include "EditorRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"
#include "model/Clock.h"
#include "model/Serials.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::Find;

// Types text as keystrokes (any characters, unlike QTest::keyClicks), so the box reports user edits.
void Type(QWidget* box, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Replaces what a box holds as the user does: select everything, type over it.
void Retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Type(box, text);
}

// The grid row (0-based in its model) whose first column shows subjectId; -1 when none does.
int GridRow(const QTableView* grid, const QString& subjectId) {
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (grid->model()->index(row, 0).data().toString() == subjectId) return row;
    return -1;
}

QString Cell(const QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

class EditorWidgetsTest : public ::testing::Test {
  protected:
    // As in the handler tests of the save: the rental check and the serials do not depend on the day
    // or on chance.
    EditorWidgetsTest()
        : clock(QDateTime(QDate(2027, 1, 5), QTime(9, 30))),
          digits([this] { return QStringLiteral("%1").arg(++drawn, 5, 10, QLatin1Char('0')); }) {}

    TScopedScriptedDialogs dialogs;
    TScopedClock clock;
    int drawn = 0;
    TScopedRandomDigits digits;
};

TEST_F(EditorWidgetsTest, OpenEditAndSaveThroughTheControls) {
    test::EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    TfrmKURSPLAN& main = *rig.main;
    main.show();
    auto* grid = Find<QTableView>(main, "SG2");
    const int row = GridRow(grid, QStringLiteral("CS__1004A"));
    ASSERT_GE(row, 0);
    const QPoint cell = grid->visualRect(grid->model()->index(row, 2)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QLineEdit* code = Find<QLineEdit>(main, "edSUBJECT_ID");
    ASSERT_EQ(code->text(), QStringLiteral("CS__1004A"));
    EXPECT_TRUE(code->isReadOnly());
    QLineEdit* name = Find<QLineEdit>(main, "edS_NAME");
    const QString stored = name->text();
    EXPECT_EQ(stored, Cell(grid, row, 1));

    Retype(name, QStringLiteral("人工智慧導論（新）"));
    ASSERT_EQ(name->text(), QStringLiteral("人工智慧導論（新）"));
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("YES"));
    rig.recorder->clear();
    QTest::mouseClick(Find<QPushButton>(main, "btSaveEdit"), Qt::LeftButton);
    ASSERT_EQ(dialogs->shown().size(), 1) << test::ShownTexts(*dialogs);
    EXPECT_EQ(dialogs->shown().first().message.text, QStringLiteral("您確定要將資料存入資料庫內 ?"));
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    test::ExpectSent(rig.sent(), QStringLiteral("save_update"));
    EXPECT_EQ(Cell(grid, row, 1), QStringLiteral("人工智慧導論（新）"));

    // "另存" makes the code editable; the typed code is saved as a new offering in a new row.
    const int rows = grid->model()->rowCount();
    QTest::mouseClick(Find<QCheckBox>(main, "cbSaveAs"), Qt::LeftButton);
    EXPECT_FALSE(code->isReadOnly());
    Retype(code, QStringLiteral("CS__9002A"));
    Retype(name, stored);
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("YES"));
    rig.recorder->clear();
    QTest::mouseClick(Find<QPushButton>(main, "btSaveEdit"), Qt::LeftButton);
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    EXPECT_TRUE(dialogs->problems().isEmpty());
    test::ExpectSent(rig.sent(), QStringLiteral("save_as"));
    ASSERT_EQ(grid->model()->rowCount(), rows + 1);
    EXPECT_EQ(Cell(grid, rows, 0), QStringLiteral("CS__9002A"));
    EXPECT_EQ(Cell(grid, row, 0), QStringLiteral("CS__1004A")); // the original row stays
    EXPECT_FALSE(Find<QCheckBox>(main, "cbSaveAs")->isChecked());
    EXPECT_TRUE(code->isReadOnly());
}

} // namespace
} // namespace dudodu
