// Class expansion through the real window: the refusals of btAddClass, the entry checks and the two
// questions, the sections stored with everything copied, a failing section stopping the loop with the
// earlier ones kept, and the row boundary holding a department account to its own offerings.
#include "EditorRig.h"
#include "app/SentSql.h"
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"
#include "forms/main/ClassExpand.h"
#include "forms/main/KursplanForm.h"
#include "model/Clock.h"
#include "model/Serials.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::EditorRig;
using test::Find;

constexpr qint64 kSource = 115207779; // CS__1004A: rooms, a rental, a teacher

QString One(EditorRig& rig, const QString& sql) {
    const auto result = rig.engine->execute(sql);
    EXPECT_TRUE(result.ok()) << result.error.toStdString() << "\n" << sql.toStdString();
    if (!result.ok() || result.results.isEmpty() || result.results.first().rows.isEmpty()) return {};
    return result.results.first().rows.first().value(0).toString();
}

// The stored sections of a code prefix, in code order: code, name, IsExpand, rooms, teachers.
QStringList Sections(EditorRig& rig, const QString& prefix, qint64 source) {
    const auto result = rig.engine->execute(
        QStringLiteral(
            "select s.SUBJECT_ID+'|'+s.S_NAME+'|'+cast(s.IsExpand as varchar(2))+'|'+"
            "cast((select count(*) from VELM_DBASE..SEMECLASSROOM r where r.SUBJECT_GROUP=s.SUBJECT_GROUP) "
            "as varchar(5))+'|'+cast((select count(*) from VELM_DBASE..SEMETEACHER t where "
            "t.SUBJECT_GROUP=s.SUBJECT_GROUP) as varchar(5)) from VELM_DBASE..SEMESUBJECT s where "
            "s.SUBJECT_ID like '%1%' and s.RSUBJ_SERNO<>%2 and s.YEAR=115 and s.SEMESTER=2 "
            "order by s.SUBJECT_ID")
            .arg(prefix)
            .arg(source));
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    QStringList rows;
    if (result.ok())
        for (const auto& row : result.results.first().rows)
            rows << row.value(0).toString();
    return rows;
}

class ClassExpandTest : public ::testing::Test {
  protected:
    // Serials and rent numbers drawn in a known order, so that the batches sent can be pinned.
    ClassExpandTest()
        : clock(QDateTime(QDate(2027, 1, 5), QTime(9, 30))),
          digits([this] { return QStringLiteral("%1").arg(++drawn, 5, 10, QLatin1Char('0')); }) {}

    TClassExpand& panel(EditorRig& rig) { return rig.main->ClassExpand(); }
    // Opens subjectId, shows the panel and confirms n sections with both questions answered YES.
    void expand(EditorRig& rig, const QString& subjectId, const QString& n) {
        ASSERT_TRUE(rig.open(subjectId));
        panel(rig).btAddClassClick();
        ASSERT_FALSE(panel(rig).isHidden());
        Find<QLineEdit>(panel(rig), "edEXTENDNUM")->setText(n);
        dialogs->clear();
        dialogs->setNextAnswer("YES");
        dialogs->setNextAnswer("YES");
        rig.recorder->clear();
        panel(rig).bbExpandClassClick();
    }
    std::string shownTexts() const { return test::ShownTexts(*dialogs); }

    TScopedScriptedDialogs dialogs;
    TScopedClock clock;
    int drawn = 0;
    TScopedRandomDigits digits;
};

TEST_F(ClassExpandTest, SectionSuffixes) {
    const std::pair<int, const char*> cases[] = {{1, "AA"},  {5, "AE"},  {26, "AZ"},
                                                 {27, "BA"}, {52, "BZ"}, {53, "CA"}};
    for (const auto& [k, suffix] : cases)
        EXPECT_EQ(SectionSuffix(k), suffix) << k;
}

TEST_F(ClassExpandTest, RefusalsOfAddClass) {
    struct Case {
        const char* name;
        int kind; // 0 no offering, 1 expanded already, 2 just taken from the rules
        const char* message;
    };
    const Case cases[] = {
        {"no offering", 0, "請先指定開課科目！"},
        {"already expanded", 1, "此科目已經執行過擴班！"},
        {"just taken from the rules", 2, "此科目剛由課規選入，請編輯教室及教師資料並儲存後，再進行擴班！"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        if (c.kind == 1) {
            ASSERT_TRUE(rig.open("CS__1004A"));
            rig.editor().CurrentSubject()->FIsExpand = 1;
        } else if (c.kind == 2) {
            rig.editor().SetCurrentSubject(std::make_unique<TRULE_SUBJECT>(TRULE_SUBJECT::FromRule));
        }
        try {
            panel(rig).btAddClassClick();
            ADD_FAILURE() << "not refused";
        } catch (const TAppError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_TRUE(panel(rig).isHidden());
    }
}

TEST_F(ClassExpandTest, EntryChecksAndQuestionsStopBeforeWriting) {
    struct Case {
        const char *name, *typed;
        QStringList answers;
        const char* last; // the last box shown
    };
    const Case cases[] = {
        {"nothing typed", "  ", {}, "請輸入擴班數"},
        {"not a number", "3a", {}, "請輸入數字!!"},
        {"first question declined", "3", {"NO"}, "確定要擴增此科目?(若操作錯誤將造成您更改的麻煩哦!!)"},
        {"second question declined", "3", {"YES", "NO"}, "再次 確定要擴增此科目?(請務必確定後才按 '是'鍵!!)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        ASSERT_TRUE(rig.open("CS__1004A"));
        panel(rig).btAddClassClick();
        EXPECT_EQ(Find<QLineEdit>(panel(rig), "edORIG_CLASS_ID")->text(), "CS__1004A");
        Find<QLineEdit>(panel(rig), "edEXTENDNUM")->setText(QString::fromLatin1(c.typed));
        dialogs->clear();
        for (const QString& answer : c.answers)
            dialogs->setNextAnswer(answer);
        const int rows = rig.grid().RowCount();
        rig.recorder->clear();
        panel(rig).bbExpandClassClick();
        ASSERT_FALSE(dialogs->shown().isEmpty());
        EXPECT_EQ(dialogs->shown().last().message.text, QString::fromUtf8(c.last)) << shownTexts();
        EXPECT_TRUE(rig.sent().isEmpty());
        EXPECT_EQ(rig.grid().RowCount(), rows);
    }
}

// Five sections: codes and names with AA..AE, everything copied, each a stored expanded offering with
// the source's rooms and teachers; the source stays and the reminder closes.
TEST_F(ClassExpandTest, FiveSectionsAreStoredWithEverythingCopied) {
    EditorRig rig("CS__");
    ASSERT_EDITOR_RIG(rig);
    const QString rooms =
        One(rig, "select count(*) from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115207779");
    const QString teachers =
        One(rig, "select count(*) from VELM_DBASE..SEMETEACHER where SUBJECT_GROUP=115207779");
    ASSERT_NE(rooms, "0");
    const int rowsBefore = rig.grid().RowCount();
    expand(rig, "CS__1004A", "5");
    test::ExpectSent(rig.sent(), "expand_five_sections");
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown().last().message.text, "【注意】擴充之原科目並未被刪除,請您自行刪除 !!")
        << shownTexts();
    EXPECT_EQ(dialogs->shown().last().message.caption, "請自行刪除原科目");
    EXPECT_TRUE(panel(rig).isHidden());
    const QString name = rig.grid().RowSubject(rig.rowOf("CS__1004A"))->FSName;
    QStringList expected;
    for (const char* suffix : {"AA", "AB", "AC", "AD", "AE"})
        expected
            << QStringLiteral("CS__1004%1|%2%1|1|%3|%4").arg(QLatin1String(suffix), name, rooms, teachers);
    EXPECT_EQ(Sections(rig, "CS__1004", kSource), expected);
    EXPECT_EQ(rig.grid().RowCount(), rowsBefore + 5);
    EXPECT_EQ(rig.grid().Cells(0, rig.grid().Row()), "CS__1004AE");
    EXPECT_NE(rig.rowOf("CS__1004A"), -1); // the source stays
    EXPECT_TRUE(
        Find<QLabel>(*rig.main, "lbLoadStatus")->text().contains("已新增的擴班: CS__1004AA、CS__1004AB"))
        << Find<QLabel>(*rig.main, "lbLoadStatus")->text().toStdString();
    // Copied fields, and the creator is the one logged in.
    const auto copied = rig.engine->execute(QStringLiteral(
        "select a.CREDIT, a.HOUR, a.DEPYR_CODE, a.MUST, a.E_NAME, a.WORK_PLACE, a.BELONG, a.SUBJECT_SYSNO, "
        "a.FROMYEAR, a.STATUS, a.CR_USERID from VELM_DBASE..SEMESUBJECT a where a.SUBJECT_ID in ('CS__1004A', "
        "'CS__1004AC') and a.YEAR=115 and a.SEMESTER=2 order by a.SUBJECT_ID"));
    ASSERT_TRUE(copied.ok()) << copied.error.toStdString();
    ASSERT_EQ(copied.results.first().rows.size(), 2);
    const QVariantList source = copied.results.first().rows.at(0);
    const QVariantList section = copied.results.first().rows.at(1);
    EXPECT_EQ(section.mid(0, 10), source.mid(0, 10));
    EXPECT_EQ(section.at(10).toString(), "CS__");
}

// Twenty-seven sections run from AA to AZ and on to BA; a ten-character code loses its last two.
TEST_F(ClassExpandTest, TwentySevenSectionsOfATenCharacterCode) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.engine
                    ->execute(QStringLiteral("update VELM_DBASE..SEMESUBJECT set SUBJECT_ID='CS__1004XY' "
                                             "where RSUBJ_SERNO=115207779"))
                    .ok());
    rig.main->btCONNECTClick();
    expand(rig, "CS__1004XY", "27");
    const QStringList sections = Sections(rig, "CS__1004", kSource);
    ASSERT_EQ(sections.size(), 27) << shownTexts();
    EXPECT_TRUE(sections.first().startsWith("CS__1004AA|"));
    EXPECT_TRUE(sections.at(25).startsWith("CS__1004AZ|"));
    EXPECT_TRUE(sections.last().startsWith("CS__1004BA|"));
}

TEST_F(ClassExpandTest, ZeroSectionsCreateNothingButRemind) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    const int rows = rig.grid().RowCount();
    expand(rig, "CS__1004A", "0");
    EXPECT_EQ(dialogs->shown().last().message.text, "【注意】擴充之原科目並未被刪除,請您自行刪除 !!");
    EXPECT_TRUE(Sections(rig, "CS__1004", kSource).isEmpty());
    EXPECT_EQ(rig.grid().RowCount(), rows);
    for (const QString& batch : rig.sent())
        EXPECT_FALSE(batch.contains("begin transaction")) << batch.toStdString();
}

// The third section's code is taken: the loop stops there, the first two stay stored and shown, and
// the message says which were made.
TEST_F(ClassExpandTest, FailingSectionStopsTheLoopKeepingEarlierOnes) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    ASSERT_TRUE(rig.engine
                    ->execute(QStringLiteral("update VELM_DBASE..SEMESUBJECT set SUBJECT_ID='CS__1004AC' "
                                             "where RSUBJ_SERNO=115211483"))
                    .ok());
    rig.main->btCONNECTClick();
    const int rows = rig.grid().RowCount();
    try {
        expand(rig, "CS__1004A", "5");
        ADD_FAILURE() << "the third section was stored";
    } catch (const TAppError& error) {
        EXPECT_TRUE(error.message().contains("已新增的擴班: CS__1004AA、CS__1004AB"))
            << error.message().toStdString();
    }
    const QStringList sections = Sections(rig, "CS__1004A", kSource);
    ASSERT_EQ(sections.size(), 3); // AA, AB and the other offering now named AC
    EXPECT_TRUE(sections.at(0).startsWith("CS__1004AA|"));
    EXPECT_TRUE(sections.at(1).startsWith("CS__1004AB|"));
    EXPECT_EQ(rig.grid().RowCount(), rows + 2);
    EXPECT_FALSE(panel(rig).isHidden()); // still open after the failure
    EXPECT_NE(rig.rowOf("CS__1004AB"), -1);
    EXPECT_EQ(
        One(rig,
            "select count(*) from VELM_DBASE..SEMESUBJECT where SUBJECT_ID in ('CS__1004AD','CS__1004AE')"),
        "0");
}

// Each kind of user: a department account and a curriculum-system user expand offerings of the
// departments they may edit; aimed at another department's offering, the row boundary refuses the
// section's batch and nothing of it is written. The office is held to no department.
TEST_F(ClassExpandTest, EachKindOfUserHeldToItsRows) {
    struct Case {
        const char* account;
        const char* department; // of the offering expanded
        int stored;
    };
    const Case cases[] = {{"CS__", "CS__", 2},
                          {"CS__", "EE__", 0},
                          {"cssuser", "CS__", 2},
                          {"cssuser", "EE__", 0},
                          {"office", "EE__", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " expanding an offering of " + c.department);
        EditorRig rig(QString::fromLatin1(c.account));
        ASSERT_EDITOR_RIG(rig);
        ASSERT_TRUE(rig.open("CS__1004A"));
        rig.editor().CurrentSubject()->FDepartment = QString::fromLatin1(c.department);
        panel(rig).btAddClassClick();
        Find<QLineEdit>(panel(rig), "edEXTENDNUM")->setText(QStringLiteral("2"));
        dialogs->clear();
        dialogs->setNextAnswer("YES");
        dialogs->setNextAnswer("YES");
        try {
            panel(rig).bbExpandClassClick();
            EXPECT_EQ(c.stored, 2);
        } catch (const TAppError& error) {
            EXPECT_EQ(c.stored, 0) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains("未新增任何擴班")) << error.message().toStdString();
            // Refused by the row boundary, not by a check of the client's.
            EXPECT_TRUE(error.message().contains("EE__")) << error.message().toStdString();
        }
        EXPECT_EQ(Sections(rig, "CS__1004", kSource).size(), c.stored);
        EXPECT_EQ(
            One(rig, "select count(*) from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP in (select "
                     "SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT where SUBJECT_ID like 'CS__1004A_')"),
            c.stored
                ? One(rig, "select count(*)*2 from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115207779")
                : QStringLiteral("0"));
    }
}

TEST_F(ClassExpandTest, Edit16TakesCapitalLettersOnly) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    auto* edit = Find<QLineEdit>(panel(rig), "Edit16");
    QTest::keyClicks(edit, "a1b-");
    EXPECT_EQ(edit->text(), "AB");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "A");
}

} // namespace
} // namespace dudodu
