// The teacher picker, whose choice the editor's lbTeacher takes when it closes: the preselected
// college and department, adding found and placeholder teachers, ordering, removing, the school-wide search
// and what goes back to the editor. The SQL each case sends is pinned in sent_sql/.
#include "PickerRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::Find;
using test::PickerRig;

// kHu is a teacher as the editor stores it, "id=name". kHuFound is the same teacher as lbTEACHERS
// lists him, with " :  " and the department appended. The two strings differ, so the picker can
// hold both for one teacher.
const QString kHu = QStringLiteral("10001=胡廷廷");
const QString kHuFound = QStringLiteral("10001=胡廷廷 :  資訊工程學系");

class TeacherPickerTest : public ::testing::Test {
  protected:
    // A fresh scripted-dialogs scope for each test, so dialogs->shown() lists only the message
    // boxes that this test raised.
    TScopedScriptedDialogs dialogs;

    static QListWidget* Box(const PickerRig& rig, const char* name) {
        return Find<QListWidget>(*rig.teachers, name);
    }
    static QStringList Lines(const QListWidget* box) {
        QStringList lines;
        for (int i = 0; i < box->count(); ++i)
            lines << box->item(i)->text();
        return lines;
    }
    // Makes current the one exact match of line in the found-teacher list. The ASSERT_EQ returns
    // only from this helper, so the calling test goes on, and bbSELECTClick then sees whatever row
    // was current.
    static void Choose(const PickerRig& rig, const QString& line) {
        QListWidget* found = Box(rig, "lbTEACHERS");
        const auto items = found->findItems(line, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << line.toStdString();
        found->setCurrentItem(items.first());
    }
};

TEST_F(TeacherPickerTest, StoredTeacherAndTheSameFoundTeacherBecomeOneFormOnClose) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().SetTeacherLines({kHu});
    rig.editor().bbMtTeacherClick();
    ASSERT_TRUE(rig.teachers->isVisible());
    EXPECT_FALSE(rig.editPanelVisible());
    // Opening the picker is enough to flag the subject's teacher set as modified, before anything
    // is added.
    EXPECT_TRUE(rig.subject->FTeachers->FModified);
    EXPECT_FALSE(Find<QLineEdit>(*rig.teachers, "edTEACHERNAME")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(*rig.teachers, "cbCollege")->currentText(), QStringLiteral("電機資訊學院"));
    EXPECT_EQ(Find<QComboBox>(*rig.teachers, "cbDepartment")->currentText(), QStringLiteral("資訊工程學系"));
    EXPECT_EQ(Lines(Box(rig, "lbSEL_TEACHER")), QStringList({kHu}));
    // The statements recorded while opening must equal the pinned "teacher_open" set.
    test::ExpectSent(rig.sent(), QStringLiteral("teacher_open"));

    // The found line differs from the stored one, so it is added once, and once only.
    Choose(rig, kHuFound);
    rig.teachers->bbSELECTClick();
    // A second click with the same current line would duplicate it; the picker is expected to
    // refuse the repeat.
    rig.teachers->bbSELECTClick();
    EXPECT_EQ(Lines(Box(rig, "lbSEL_TEACHER")), QStringList({kHu, kHuFound}));
    EXPECT_EQ(rig.teachers->choice().lines, QStringList({kHu, kHuFound}));
    // The editor takes the choice only when the picker closes.
    EXPECT_EQ(rig.listLines("lbTeacher"), QStringList({kHu}));

    rig.teachers->bbCloseClick();
    EXPECT_FALSE(rig.teachers->isVisible());
    EXPECT_TRUE(rig.editPanelVisible());
    // On close the found line goes back in stored form, without its department. "10001=胡廷廷 :
    // 資訊工程學系" becomes "10001=胡廷廷", so lbTeacher ends with two equal lines.
    EXPECT_EQ(rig.listLines("lbTeacher"), QStringList({kHu, kHu}));
}

TEST_F(TeacherPickerTest, NothingChosenAddsNothing) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().bbMtTeacherClick();
    // Row -1 leaves no current item, so the select button has nothing to add. It must also raise
    // no message.
    Box(rig, "lbTEACHERS")->setCurrentRow(-1);
    rig.teachers->bbSELECTClick();
    EXPECT_EQ(Box(rig, "lbSEL_TEACHER")->count(), 0);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(TeacherPickerTest, PlaceholderTeachersByKindOfUser) {
    struct Case {
        const char* account;
        bool nameEditable;
        const char* expected;
    };
    // An "office" account types its own name and gets "-1=王小明". A "CS__" account cannot edit the
    // name and gets the fixed "-1=待聘". Both use -1 as the id of a placeholder.
    const Case cases[] = {{"office", true, "-1=王小明"}, {"CS__", false, "-1=待聘"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        PickerRig rig(QString::fromLatin1(c.account));
        ASSERT_PICKER_RIG(rig);
        rig.editor().bbMtTeacherClick();
        Find<QRadioButton>(*rig.teachers, "rbTempTeacher")->click();
        QLineEdit* name = Find<QLineEdit>(*rig.teachers, "edTEACHERNAME");
        EXPECT_TRUE(Find<QWidget>(*rig.teachers, "paTempTeacher")->isVisible());
        EXPECT_FALSE(Find<QWidget>(*rig.teachers, "paSCHOOLTEACHER")->isVisible());
        EXPECT_EQ(name->isEnabled(), c.nameEditable);
        if (name->isEnabled()) {
            // The box may already hold a name, so it is emptied first and the added line carries
            // only the typed text.
            name->clear();
            test::Type(name, QStringLiteral("王小明"));
        }
        // The same placeholder may be added twice.
        rig.teachers->bbSELECTClick();
        rig.teachers->bbSELECTClick();
        const QString line = QString::fromUtf8(c.expected);
        EXPECT_EQ(rig.teachers->choice().lines, QStringList({line, line}));
        rig.teachers->bbCloseClick();
        EXPECT_EQ(rig.listLines("lbTeacher"), QStringList({line, line}));
    }
}

TEST_F(TeacherPickerTest, FirstPositionSwapsWithTheFirstLine) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().SetTeacherLines({"1=甲", "2=乙", "3=丙"});
    rig.editor().bbMtTeacherClick();
    QListWidget* selected = Box(rig, "lbSEL_TEACHER");
    selected->setCurrentRow(0);
    rig.teachers->BitBtn2Click();
    EXPECT_EQ(Lines(selected), QStringList({"1=甲", "2=乙", "3=丙"}));
    selected->setCurrentRow(2);
    rig.teachers->BitBtn2Click();
    EXPECT_EQ(Lines(selected), QStringList({"3=丙", "2=乙", "1=甲"}));
    rig.teachers->bbCloseClick();
    EXPECT_EQ(rig.listLines("lbTeacher"), QStringList({"3=丙", "2=乙", "1=甲"}));
}

TEST_F(TeacherPickerTest, RemovingReloadsTheDepartmentsTeachers) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().SetTeacherLines({"1=甲", kHu});
    rig.editor().bbMtTeacherClick();
    QListWidget* found = Box(rig, "lbTEACHERS");
    const int teachers = found->count();
    ASSERT_GT(teachers, 0);
    // A found teacher is made current so that the reload after a delete can be seen: the count is
    // the same but no row is current.
    found->setCurrentRow(2);
    // Clearing the recorder leaves sent() with only the delete's statements.
    rig.window.recorder->clear();
    QListWidget* selected = Box(rig, "lbSEL_TEACHER");
    selected->setCurrentRow(0);
    rig.teachers->bbDELETEClick();
    EXPECT_EQ(Lines(selected), QStringList({kHu}));
    EXPECT_EQ(rig.teachers->choice().lines, QStringList({kHu}));
    EXPECT_EQ(found->count(), teachers);
    EXPECT_EQ(found->currentRow(), -1);
    test::ExpectSent(rig.sent(), QStringLiteral("teacher_delete"));
}

TEST_F(TeacherPickerTest, SchoolWideSearch) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().bbMtTeacherClick();
    QLineEdit* name = Find<QLineEdit>(*rig.teachers, "edTNAME");
    QListWidget* found = Box(rig, "lbTEACHERS");

    // An empty name lists every active teacher of every department, by Chinese name.
    rig.window.recorder->clear();
    rig.teachers->bbSEARCHClick();
    // The expected count is queried straight from the database, apart from the picker: users whose
    // p_status is '1' and who have a teacher row.
    const auto active = rig.window.engine->execute(
        QStringLiteral("select count(*) from VELM_DBASE..dn_tcher_mnger t join "
                       "VELMCC_DB..user_data c on t.tcher_no=c.ident where c.p_status='1'"));
    ASSERT_TRUE(active.ok()) << active.error.toStdString();
    // Each value(0) yields a default when the result is missing, so an empty result compares as 0.
    EXPECT_EQ(found->count(), active.results.value(0).rows.value(0).value(0).toInt());
    QStringList names;
    for (const QString& line : Lines(found))
        names << line.section(QLatin1Char('='), 1).section(QStringLiteral(" :  "), 0, 0);
    QStringList sorted = names;
    // Sorting QStrings orders them by UTF-16 code unit, which is the order the list must already
    // have.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);

    // A prefix finds names that begin with it; a quote goes out doubled and finds nobody.
    test::Type(name, QStringLiteral("胡"));
    rig.teachers->bbSEARCHClick();
    EXPECT_TRUE(found->findItems(kHuFound, Qt::MatchExactly).size() == 1);
    for (const QString& line : Lines(found))
        EXPECT_TRUE(line.section(QLatin1Char('='), 1).startsWith(QStringLiteral("胡"))) << line.toStdString();
    // The single quotes must reach the database doubled. The whole text is then one literal prefix
    // that no name begins with, so nothing is found and no error is shown.
    name->setText(QStringLiteral("胡' or '1'='1"));
    rig.teachers->bbSEARCHClick();
    EXPECT_EQ(found->count(), 0);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // The pinned "teacher_search" set covers all three searches.
    test::ExpectSent(rig.sent(), QStringLiteral("teacher_search"));
}

TEST_F(TeacherPickerTest, FamilyNameSelectsTheFirstMatchingTeacher) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().bbMtTeacherClick();
    QComboBox* family = Find<QComboBox>(*rig.teachers, "cbFamilyName");
    ASSERT_GT(family->count(), 0);
    // The family-name box opens with nothing chosen, so no teacher is preselected by it.
    EXPECT_EQ(family->currentIndex(), -1);
    family->setCurrentIndex(family->findText(QStringLiteral("趙")));
    // The first character after '=' is the first character of the name of the teacher now current.
    EXPECT_EQ(Box(rig, "lbTEACHERS")->currentItem()->text().section(QLatin1Char('='), 1, 1).left(1),
              QStringLiteral("趙"));
}

// Escape or the close box: lbTeacher keeps what it held, never found-teacher lines with departments.
TEST_F(TeacherPickerTest, ClosingWithoutTheCloseButtonKeepsTheTeachers) {
    PickerRig rig;
    ASSERT_PICKER_RIG(rig);
    rig.editor().SetTeacherLines({"1=甲"});
    rig.editor().bbMtTeacherClick();
    Choose(rig, kHuFound);
    rig.teachers->bbSELECTClick();
    ASSERT_EQ(rig.teachers->choice().lines, QStringList({"1=甲", kHuFound}));
    // Escape closes the picker without bbCloseClick, so the editor keeps its list and never
    // receives the found line.
    QTest::keyClick(rig.teachers.get(), Qt::Key_Escape);
    EXPECT_FALSE(rig.teachers->isVisible());
    EXPECT_TRUE(rig.editPanelVisible());
    EXPECT_EQ(rig.listLines("lbTeacher"), QStringList({"1=甲"}));

    // A later showing keeps the department and its teachers and reloads the selection.
    rig.window.recorder->clear();
    rig.editor().bbMtTeacherClick();
    EXPECT_EQ(Lines(Box(rig, "lbSEL_TEACHER")), QStringList({"1=甲"}));
    EXPECT_EQ(Find<QComboBox>(*rig.teachers, "cbDepartment")->currentText(), QStringLiteral("資訊工程學系"));
    EXPECT_TRUE(rig.sent().isEmpty());
    // close() is the close-box path; like Escape, it leaves lbTeacher as it was.
    rig.teachers->close();
    EXPECT_EQ(rig.listLines("lbTeacher"), QStringList({"1=甲"}));
}

} // namespace
} // namespace dudodu
