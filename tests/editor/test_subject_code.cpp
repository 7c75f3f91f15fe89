// The curriculum office's subject code change through the real window: the panel opened by offering
// kind, the checks in their order, both batches run on the engine (rows changed, the rule saved back,
// a refusal leaving everything as it was) and the record and grid row following a success.
#include "EditorRig.h"
#include "app/SentSql.h"
#include "base/ScriptedDialogs.h"
#include "forms/main/KursplanForm.h"
#include "forms/main/SubjectCodeEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::EditorRig;
using test::Find;

// CS__1004A (programme rule, sysno of its rule subject below) and CS__2010A (old rule of 101).
constexpr qint64 kProgramme = 115207779;
// kProgramme and kOldRule are used as RSUBJ_SERNO values. The fixtures below update SEMESUBJECT
// rows by these same literal numbers, and CodeOf reads both codes back through them.
constexpr qint64 kOldRule = 115232692;

// Runs the statement straight on rig.engine, so a fixture or a check reads the database without
// going through the window's query set. A failed statement fails the test, reporting the server's
// error and the SQL. It still returns an empty string, as it does when there is no result set or
// no row. Only the first column of the first row is returned, and as text, so counts compare as
// strings such as "1".
QString One(EditorRig& rig, const QString& sql) {
    const auto result = rig.engine->execute(sql);
    EXPECT_TRUE(result.ok()) << result.error.toStdString() << "\n" << sql.toStdString();
    if (!result.ok() || result.results.isEmpty() || result.results.first().rows.isEmpty()) return {};
    return result.results.first().rows.first().value(0).toString();
}

// Returns both codes of one offering row as "SUBJECT_ID|SUBJECT_ID_SEC", for example
// "CS__2010B|CS__2010B". The isnull turns a NULL second code into an empty string, because
// otherwise the whole concatenation would come back NULL. Callers that care only about the first
// code take section('|', 0, 0).
QString CodeOf(EditorRig& rig, qint64 serial) {
    return One(rig,
               QStringLiteral("select SUBJECT_ID+'|'+isnull(SUBJECT_ID_SEC,'') from VELM_DBASE..SEMESUBJECT "
                              "where RSUBJ_SERNO=%1")
                   .arg(serial));
}

// Each test builds its own EditorRig. The scripted dialogs live as long as the fixture, so every
// box the panel shows is answered from the script and recorded for the checks.
class SubjectCodeTest : public ::testing::Test {
  protected:
    // The code-change controls live on the main window's panel, not on the editor, so control()
    // searches the panel.
    TSubjectCodeEdit& panel(EditorRig& rig) { return rig.main->SubjectCodeEdit(); }
    template <typename T> T* control(EditorRig& rig, const char* name) { return Find<T>(panel(rig), name); }
    // Opens the panel for subjectId and types code as the new code.
    void openAndType(EditorRig& rig, const QString& subjectId, const QString& code) {
        ASSERT_TRUE(rig.open(subjectId));
        panel(rig).bbEDIT_SUBJ_IDClick();
        ASSERT_FALSE(panel(rig).isHidden());
        control<QLineEdit>(rig, "edEDIT_SUBJ_ID")->setText(code);
        panel(rig).edEDIT_SUBJ_IDKeyUp();
        dialogs->clear();
        rig.recorder->clear();
    }
    // Joins the texts of the boxes shown so far, used as a failure message when an unexpected box
    // appears.
    std::string shownTexts() const { return test::ShownTexts(*dialogs); }

    TScopedScriptedDialogs dialogs;
};

// The save-back checkbox and the list of rule codes depend on what kind of offering is open. A
// programme rule is saved back on its own, so the box is checked but disabled. An expanded section
// and an old rule can be toggled. An old rule whose year (99) has no rule table starts unchecked
// with an empty list.
TEST_F(SubjectCodeTest, OpeningFollowsTheOfferingKind) {
    struct Case {
        const char *name, *code, *fixture;
        bool enabled, checked;
        const char* caption;
        QStringList codes;
    };
    const Case cases[] = {
        {"programme rule", "CS__1004A", "", false, true, "學程化課規會自動回存，無需勾選", {}},
        {"expanded programme section",
         "CS__1004A",
         "update VELM_DBASE..SEMESUBJECT set IsExpand=1 where RSUBJ_SERNO=115207779;",
         true,
         true,
         "存回課規",
         {}},
        {"old rule", "CS__2010A", "", true, true, "存回舊課規", {"CS__2010A"}},
        {"old rule of a year without a rule table",
         "CS__2010A",
         "update VELM_DBASE..SEMESUBJECT set FROMYEAR=99 where RSUBJ_SERNO=115232692;",
         true,
         false,
         "存回課規",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        // An empty fixture string means the case changes nothing; testing the first character is
        // enough.
        if (*c.fixture) {
            ASSERT_TRUE(rig.engine->execute(QString::fromUtf8(c.fixture)).ok());
        }
        // Reloading after the fixture lets the opened record see the changed IsExpand or FROMYEAR
        // instead of the list loaded before it.
        rig.main->btCONNECTClick(); // the list again, as the fixture left it
        ASSERT_TRUE(rig.open(QString::fromLatin1(c.code)));
        panel(rig).bbEDIT_SUBJ_IDClick();
        EXPECT_FALSE(panel(rig).isHidden());
        auto* check = control<QCheckBox>(rig, "ckSaveToDesg");
        EXPECT_EQ(check->isEnabled(), c.enabled);
        EXPECT_EQ(check->isChecked(), c.checked);
        EXPECT_EQ(check->text(), QString::fromUtf8(c.caption));
        auto* list = control<QComboBox>(rig, "cbDesgSubjCode");
        QStringList codes;
        for (int i = 0; i < list->count(); ++i)
            codes << list->itemText(i);
        EXPECT_EQ(codes, c.codes);
        // The code list can be used only when save-back is on and there is at least one code to
        // choose; in the cases above only the old rule qualifies.
        EXPECT_EQ(list->isEnabled(), c.checked && c.codes.size() > 0);
        // On opening, the panel shows the current code both as the old code and as the starting
        // new code.
        EXPECT_EQ(control<QLabel>(rig, "lbOLD_SUBJ_ID")->text(), c.code);
        EXPECT_EQ(control<QLineEdit>(rig, "edEDIT_SUBJ_ID")->text(), c.code);
    }
}

// Each case fails a different check and must show its box, write nothing and leave the panel open.
// A 7-character and an 11-character code fail on length. A rule code left empty or of ten
// characters fails on the rule code. A valid new code whose reuse is declined with NO stops at the
// confirmation.
TEST_F(SubjectCodeTest, ChecksStopInTheirOrderWithoutWriting) {
    struct Case {
        const char *name, *subject, *code, *ruleCode;
        bool saveBack;
        const char *answer, *message;
    };
    const Case cases[] = {
        {"too short", "CS__1004A", "CS__100", "CS__100", true, nullptr, "更改後科目代碼長度不對！"},
        {"too long", "CS__1004A", "CS__1004ABC", "CS__1004A", true, nullptr, "更改後科目代碼長度不對！"},
        {"no rule code", "CS__1004A", "CS__1004B", "", true, nullptr, "未填寫課規更改後科目代碼"},
        {"rule code of ten", "CS__1004A", "CS__1004B", "CS__1004BB", true, nullptr,
         "課規更改後科目代碼超過九碼"},
        {"reused code declined", "CS__1004A", "CS__1004B", "CS__1004B", true, "NO", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        openAndType(rig, QString::fromLatin1(c.subject), QString::fromLatin1(c.code));
        control<QLineEdit>(rig, "edDESG_SUBJ_CODE")->setText(QString::fromLatin1(c.ruleCode));
        control<QCheckBox>(rig, "ckSaveToDesg")->setChecked(c.saveBack);
        if (c.answer) dialogs->setNextAnswer(c.answer);
        // Read after openAndType, so the comparison at the end covers only what the click did.
        const QString before = CodeOf(rig, kProgramme);
        panel(rig).btSAVE_SUBJ_IDClick();
        ASSERT_FALSE(dialogs->shown().isEmpty());
        if (c.message) {
            EXPECT_EQ(dialogs->shown().last().message.text, QString::fromUtf8(c.message)) << shownTexts();
        } else {
            // A case with no message is the reuse confirmation: its caption is fixed and its text
            // ends with the reuse wording.
            EXPECT_EQ(dialogs->shown().last().message.caption, "科目代碼重覆確認存入");
            EXPECT_TRUE(dialogs->shown().last().message.text.endsWith("科目代碼重覆編"));
        }
        // Any write would open a transaction, so no batch sent may contain one.
        for (const QString& batch : rig.sent())
            EXPECT_FALSE(batch.contains("begin transaction")) << batch.toStdString();
        EXPECT_EQ(CodeOf(rig, kProgramme), before);
        EXPECT_FALSE(panel(rig).isHidden());
    }
}

// A ten-byte code, or a nine-byte code equal to the current one, asks nothing about reuse.
TEST_F(SubjectCodeTest, ReuseCheckOnlyForANewNineByteCode) {
    // With save-back off no rule code is needed, so only the reuse check could stop the save. A
    // ten-character code and the unchanged nine-character code both skip it: no box is shown, and
    // no statement containing the reuse count's select list is sent.
    for (const char* code : {"CS__1004AB", "CS__1004A"}) {
        SCOPED_TRACE(code);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        openAndType(rig, "CS__1004A", QString::fromLatin1(code));
        control<QCheckBox>(rig, "ckSaveToDesg")->setChecked(false);
        panel(rig).btSAVE_SUBJ_IDClick();
        EXPECT_TRUE(dialogs->shown().isEmpty()) << shownTexts();
        for (const QString& batch : rig.sent())
            EXPECT_FALSE(batch.contains("COUNT(*),YEAR,SEMESTER")) << batch.toStdString();
        // A successful change sets SUBJECT_ID and SUBJECT_ID_SEC alike to the typed code.
        EXPECT_EQ(CodeOf(rig, kProgramme), QString::fromLatin1(code) + "|" + QString::fromLatin1(code));
    }
}

TEST_F(SubjectCodeTest, OldRuleChangeSavesBackToTheRuleTable) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    openAndType(rig, "CS__2010A", "CS__2010B");
    EXPECT_EQ(control<QLineEdit>(rig, "edDESG_SUBJ_CODE")->text(), "CS__2010B");
    EXPECT_EQ(control<QLineEdit>(rig, "edEditSubject_ID_SEC")->text(), "CS__2010B");
    dialogs->setNextAnswer("YES"); // CS__2010A itself shares the first 8 characters
    panel(rig).btSAVE_SUBJ_IDClick();
    // The SQL of an old-rule save-back is pinned as a whole.
    test::ExpectSent(rig.sent(), "code_change_old_rule");
    EXPECT_EQ(CodeOf(rig, kOldRule), "CS__2010B|CS__2010B");
    // The rule row is renamed rather than copied: the new code is present exactly once and the old
    // code is gone.
    EXPECT_EQ(One(rig, "select count(*) from VELM_DBASE..SUBJ_DESG_101 where SUBJ_CODE='CS__2010B'"), "1");
    EXPECT_EQ(One(rig, "select count(*) from VELM_DBASE..SUBJ_DESG_101 where SUBJ_CODE='CS__2010A'"), "0");
    // After a success the panel closes, and the record, the grid cell of the current row and the
    // editor's code box all show the new code.
    EXPECT_TRUE(panel(rig).isHidden());
    EXPECT_EQ(rig.editor().CurrentSubject()->FSubjectId, "CS__2010B");
    EXPECT_EQ(rig.grid().Cells(0, rig.grid().Row()), "CS__2010B");
    EXPECT_EQ(Find<QLineEdit>(*rig.main, "edSUBJECT_ID")->text(), "CS__2010B");
}

// The rule row is looked up under the offering's department, then the login's; found under neither,
// the batch rolls back and the panel shows the server's text with everything unchanged.
TEST_F(SubjectCodeTest, FailingSaveBackLeavesNothingChanged) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    // Moving the rule row to EE__ leaves it under neither the offering's department nor the
    // login's, so the save-back statement has no row to find.
    ASSERT_TRUE(rig.engine
                    ->execute(QStringLiteral("update VELM_DBASE..SUBJ_DESG_101 set DEP_ID='EE__' "
                                             "where SUBJ_CODE='CS__2010A'"))
                    .ok());
    openAndType(rig, "CS__2010A", "CS__2010AB");
    control<QLineEdit>(rig, "edDESG_SUBJ_CODE")->setText(QStringLiteral("CS__2010B"));
    const TRULE_SUBJECT* subject = rig.editor().CurrentSubject();
    panel(rig).btSAVE_SUBJ_IDClick();
    // Exactly one box, captioned 錯誤, carrying the server's text. The offering row, the rule table
    // and the in-memory record keep the old code, so the whole batch rolled back.
    ASSERT_EQ(dialogs->shown().size(), 1) << shownTexts();
    EXPECT_EQ(dialogs->shown().first().message.text,
              "科目代碼「CS__2010A」在課規101年課規中並不存在，無法回存。");
    EXPECT_EQ(dialogs->shown().first().message.caption, "錯誤");
    EXPECT_EQ(CodeOf(rig, kOldRule).section('|', 0, 0), "CS__2010A");
    EXPECT_EQ(One(rig, "select count(*) from VELM_DBASE..SUBJ_DESG_101 where SUBJ_CODE='CS__2010A'"), "1");
    EXPECT_FALSE(panel(rig).isHidden());
    EXPECT_EQ(subject->FSubjectId, "CS__2010A");
}

// The office saving back under the login department when the offering's department has no row.
TEST_F(SubjectCodeTest, OldRuleRowFoundUnderTheLoginDepartment) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    // Pointing DEPYR_CODE at NONE makes the lookup under the offering's department miss.
    // Reconnecting makes the opened record carry it, so a save without a box shows that the second
    // lookup, under the login's department, found the row.
    ASSERT_TRUE(rig.engine
                    ->execute(QStringLiteral("update VELM_DBASE..SEMESUBJECT set DEPYR_CODE='NONE' "
                                             "where RSUBJ_SERNO=115232692"))
                    .ok());
    rig.main->btCONNECTClick();
    openAndType(rig, "CS__2010A", "CS__2010AB");
    control<QLineEdit>(rig, "edDESG_SUBJ_CODE")->setText(QStringLiteral("CS__2010B"));
    panel(rig).btSAVE_SUBJ_IDClick();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << shownTexts();
    EXPECT_EQ(One(rig, "select count(*) from VELM_DBASE..SUBJ_DESG_101 where SUBJ_CODE='CS__2010B'"), "1");
}

// An expanded old-rule section rewrites its group text, inserting the group row when it is missing;
// a quote in the text (a teacher's name) is doubled, not a break in the statement.
TEST_F(SubjectCodeTest, ExpandedSectionWritesItsGroupText) {
    // Runs once with the group row present, expecting an update, and once with it deleted,
    // expecting an insert. Both end with exactly one row holding the record's group text.
    for (const bool groupRowExists : {true, false}) {
        SCOPED_TRACE(groupRowExists ? "group row kept" : "group row missing");
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        QString fixture =
            QStringLiteral("update VELM_DBASE..SEMESUBJECT set IsExpand=1 where RSUBJ_SERNO=115232692;");
        fixture +=
            groupRowExists
                ? QStringLiteral("insert into VELM_DBASE..SEMESUBJECT_GROUP(SUBJECT_GROUP,GROUP_TEXT) values "
                                 "(115232692,'old');")
                : QStringLiteral("delete from VELM_DBASE..SEMESUBJECT_GROUP where SUBJECT_GROUP=115232692;");
        ASSERT_TRUE(rig.engine->execute(fixture).ok());
        rig.main->btCONNECTClick();
        openAndType(rig, "CS__2010A", "CS__2010AB");
        // A teacher name with an apostrophe puts a quote into the group text. The expected text is
        // taken from the record after this append and before the save, and must come back
        // unchanged.
        rig.editor().CurrentSubject()->FTeachers->append(QStringLiteral("-1=O'Neil"));
        control<QCheckBox>(rig, "ckSaveToDesg")->setChecked(false);
        const QString text = rig.editor().CurrentSubject()->GroupText();
        panel(rig).btSAVE_SUBJ_IDClick();
        EXPECT_TRUE(dialogs->shown().isEmpty()) << shownTexts();
        EXPECT_EQ(
            One(rig, "select count(*) from VELM_DBASE..SEMESUBJECT_GROUP where SUBJECT_GROUP=115232692"),
            "1");
        EXPECT_EQ(
            One(rig, "select GROUP_TEXT from VELM_DBASE..SEMESUBJECT_GROUP where SUBJECT_GROUP=115232692"),
            text);
        // Save-back off: the rule table is untouched.
        EXPECT_EQ(One(rig, "select count(*) from VELM_DBASE..SUBJ_DESG_101 where SUBJ_CODE='CS__2010A'"),
                  "1");
    }
}

// Saved back, a programme subject takes the new code on its own row; a cross-year subject on every
// rule and offset row sharing its first 8 characters.
TEST_F(SubjectCodeTest, ProgrammeRuleChangeSavesBackByCrossYearFlag) {
    struct Case {
        const char* name;
        int crossYear;
        const char *sameRows, *offsetRows;
    };
    // The fixture gives the rule subject the code CS__1004A and adds a twin, CS__1004X, that
    // shares its first 8 characters. It also leaves one offset row for CS__1004A. With
    // crossyear_flag 0 only the own row is renamed (1 rule row, 0 offset rows). With flag 1 the
    // twin and the offset row are renamed too (2 and 1).
    const Case cases[] = {{"own row", 0, "1", "0"}, {"cross-year", 1, "2", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        ASSERT_EDITOR_RIG(rig);
        const QString sysno =
            One(rig, "select SUBJECT_SYSNO from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115207779");
        ASSERT_FALSE(sysno.isEmpty());
        const QString fixture =
            QStringLiteral(
                "update VELM_DBASE..rule_subject set crossyear_flag=%1, subject_id='CS__1004A' where "
                "subject_sysno=%2;\n"
                "insert into VELM_DBASE..rule_subject (subject_sysno,subject_id,subject_name,crossyear_flag) "
                "values (999001,'CS__1004X','twin',0);\n"
                "delete from ACADEMIC..tb_Offset_SUBJECT where substring(subject_id1,1,8)='CS__1004';\n"
                "insert into ACADEMIC..tb_Offset_SUBJECT (subject_id1,subject_id2,year) values "
                "('CS__1004A','CS__9999A',114);\n")
                .arg(c.crossYear)
                .arg(sysno);
        ASSERT_TRUE(rig.engine->execute(fixture).ok());
        openAndType(rig, "CS__1004A", "CS__1004AB");
        control<QLineEdit>(rig, "edDESG_SUBJ_CODE")->setText(QStringLiteral("CS__1004B"));
        panel(rig).btSAVE_SUBJ_IDClick();
        EXPECT_TRUE(dialogs->shown().isEmpty()) << shownTexts();
        // The SQL is pinned only for the own-row case.
        if (c.crossYear == 0) test::ExpectSent(rig.sent(), "code_change_programme");
        EXPECT_EQ(CodeOf(rig, kProgramme), "CS__1004AB|CS__1004AB");
        EXPECT_EQ(One(rig, "select count(*) from VELM_DBASE..rule_subject where subject_id='CS__1004B'"),
                  QString::fromLatin1(c.sameRows));
        EXPECT_EQ(One(rig, "select count(*) from ACADEMIC..tb_Offset_SUBJECT where subject_id1='CS__1004B'"),
                  QString::fromLatin1(c.offsetRows));
    }
}

// A programme subject missing from the rules: the whole change rolls back, the offering included.
TEST_F(SubjectCodeTest, ProgrammeSaveBackWithoutRuleRowRollsBack) {
    EditorRig rig;
    ASSERT_EDITOR_RIG(rig);
    // With the programme's rule_subject row deleted, the save-back finds nothing to update.
    ASSERT_TRUE(rig.engine
                    ->execute(QStringLiteral(
                        "delete from VELM_DBASE..rule_subject where subject_sysno=(select "
                        "SUBJECT_SYSNO from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=115207779)"))
                    .ok());
    openAndType(rig, "CS__1004A", "CS__1004AB");
    control<QLineEdit>(rig, "edDESG_SUBJ_CODE")->setText(QStringLiteral("CS__1004B"));
    panel(rig).btSAVE_SUBJ_IDClick();
    ASSERT_EQ(dialogs->shown().size(), 1) << shownTexts();
    // The refusal rolls back the offering's own code change with it: the database and the
    // in-memory record both keep CS__1004A.
    EXPECT_EQ(dialogs->shown().first().message.text, "科目代碼在學程化課規中並不存在，無法回存。");
    EXPECT_EQ(CodeOf(rig, kProgramme).section('|', 0, 0), "CS__1004A");
    EXPECT_EQ(rig.editor().CurrentSubject()->FSubjectId, "CS__1004A");
}

// The code change is the office's: the button shows only for it, and the rule tables take no write
// of anyone else. A department account or a curriculum-system user driving the panel anyway has the
// whole batch refused, its own offering row included.
TEST_F(SubjectCodeTest, OnlyTheOfficeSavesBack) {
    // Neither account sees the button. The test drives the panel by calling its handlers directly;
    // isVisibleTo is measured against the main window, so the window need not be shown.
    for (const char* account : {"CS__", "cssuser"}) {
        SCOPED_TRACE(account);
        EditorRig rig(QString::fromLatin1(account));
        ASSERT_EDITOR_RIG(rig);
        EXPECT_FALSE(Find<QPushButton>(*rig.main, "bbEDIT_SUBJ_ID")->isVisibleTo(rig.main.get()));
        openAndType(rig, "CS__2010A", "CS__2010AB");
        control<QLineEdit>(rig, "edDESG_SUBJ_CODE")->setText(QStringLiteral("CS__2010B"));
        panel(rig).btSAVE_SUBJ_IDClick();
        // The refusal arrives as a single 錯誤 box. Both the offering row and the rule table are
        // left as they were, and the panel stays open.
        ASSERT_EQ(dialogs->shown().size(), 1) << shownTexts();
        EXPECT_EQ(dialogs->shown().first().message.caption, "錯誤");
        EXPECT_EQ(CodeOf(rig, kOldRule).section('|', 0, 0), "CS__2010A");
        EXPECT_EQ(One(rig, "select count(*) from VELM_DBASE..SUBJ_DESG_101 where SUBJ_CODE='CS__2010A'"),
                  "1");
        EXPECT_FALSE(panel(rig).isHidden());
    }
}

} // namespace
} // namespace dudodu
