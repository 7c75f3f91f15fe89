// Pictures of the rule view, a pick, the save, the expansion and the code change at 1024x768 for a
// person to look at: set DUDODU_RULE_SHOTS to a folder and run under a display (Xvfb); skipped
// otherwise. The walk is a department's (CS__), then the curriculum office's.
#include "RuleRig.h"
#include "base/ScriptedDialogs.h"
#include "forms/main/ClassExpand.h"
#include "forms/main/KursplanForm.h"
#include "forms/main/SubjectCodeEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::Find;

// The PNGs and walk.txt go into the folder named by DUDODU_RULE_SHOTS. The department's rig is
// destroyed at the end of its block, and the office works on a new rig, with only section and the
// log carried across.
TEST(RuleScreens, DepartmentWalkAndOfficeCodeChange) {
    const QString folder = qEnvironmentVariable("DUDODU_RULE_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "DUDODU_RULE_SHOTS not set";
    TScopedScriptedDialogs dialogs;
    QStringList log;
    QString section;
    {
        test::RuleRig rig("CS__", "CS__");
        ASSERT_RULE_RIG(rig);
        rig.main->show();
        rig.main->resize(1024, 768);
        // shoot waits 200 ms so pending paints run, then saves a grab of the main window as
        // folder/name.png.
        const auto shoot = [&](const QString& name) {
            QTest::qWait(200);
            rig.main->grab().save(QDir(folder).filePath(name + ".png"));
        };
        Find<QComboBox>(*rig.main, "cbFROM_CLASSTYPE")->setCurrentIndex(0);
        rig.main->btClassPlanClick();
        shoot("01_rule_view");
        const char* const nodes[][2] = {{"CS__115B1", "bachelor"}, {"CS__114B1", "bachelor"},
                                        {"CS__115M1", "master"},   {"CS__115M2", "master"},
                                        {"CS__115P1", "doctoral"}, {"CS__114P1", "doctoral"},
                                        {"CS__115B1G1", "group"}};
        // Numbering starts at 2 because 01 is the view itself. arg(n, 2, 10, '0') pads to two
        // digits, so the first node gives "02_bachelor_CS__115B1".
        int n = 2;
        for (const auto& [code, kind] : nodes) {
            // The year is loaded again before every node: 114 for codes holding "114", 115 for the
            // rest.
            if (QString::fromLatin1(code).contains("114"))
                rig.loadYear(114);
            else
                rig.loadYear(115);
            ASSERT_TRUE(rig.click(QString::fromLatin1(code))) << code;
            shoot(QStringLiteral("%1_%2_%3").arg(n++, 2, 10, QLatin1Char('0')).arg(kind, code));
            log << QStringLiteral("%1 (%2): %3 programme rows, %4 old rows")
                       .arg(code, kind)
                       .arg(test::RuleRig::records(rig.sg1new()))
                       .arg(test::RuleRig::records(rig.sg1()));
        }
        // The two old-rule nodes continue the numbering after the seven nodes above, as 09 and 10.
        rig.loadYear(101);
        for (const char* code : {"CS__101B1", "CS__101P1"}) {
            ASSERT_TRUE(rig.click(QString::fromLatin1(code)));
            shoot(QStringLiteral("%1_old_%2").arg(n++, 2, 10, QLatin1Char('0')).arg(code));
        }
        rig.loadYear(115);
        ASSERT_TRUE(rig.click("CS__115B1"));
        const int row = test::RuleRig::rowOf(rig.sg1new(), "CS__2001A");
        ASSERT_GT(row, 0);
        rig.sg1new().setRow(row);
        rig.rule->sg1newDblClick(&rig.sg1new());
        shoot("20_picked");

        // Work place, term, pay, evaluation and language are set to fixed items, and one teacher
        // line and one room list with three time entries are applied, so the save has values to
        // write.
        TCourseEditor& e = rig.editor();
        Find<QComboBox>(e, "cbWORK_PLACE")->setCurrentIndex(0);
        Find<QComboBox>(e, "cbTerm_id")->setCurrentIndex(0);
        Find<QRadioButton>(e, "rbEval")->setChecked(true);
        Find<QComboBox>(e, "cbSALARYID")->setCurrentIndex(0);
        Find<QComboBox>(e, "cbEVALID")->setCurrentIndex(1);
        Find<QComboBox>(e, "cmb_eng")->setCurrentIndex(1);
        e.SetTeacherLines({QStringLiteral("-1=待聘")});
        RoomChoice rooms = e.roomChoice();
        rooms.lists[0].FRoomIdNo = 101;
        rooms.lists[0].FRoomName = QStringLiteral("綜101");
        rooms.lists[0].FLocation = 1;
        rooms.lists[0].append({QStringLiteral("6=14"), QStringLiteral("6=15"), QStringLiteral("6=16")});
        e.applyRoomChoice(rooms);
        shoot("21_rooms_and_teacher");
        // Six YES answers are queued before the save for the questions it may ask.
        for (int i = 0; i < 6; ++i)
            dialogs->setNextAnswer("YES");
        e.btSaveEditClick();
        shoot("22_saved");
        // Every box shown is logged, and the list is cleared so the next step's boxes are logged
        // on their own.
        for (const auto& shown : dialogs->shown())
            log << QStringLiteral("box: ") + shown.message.text;
        dialogs->clear();

        rig.main->ClassExpand().btAddClassClick();
        Find<QLineEdit>(rig.main->ClassExpand(), "edEXTENDNUM")->setText(QStringLiteral("3"));
        shoot("23_expand_panel");
        dialogs->setNextAnswer("YES");
        dialogs->setNextAnswer("YES");
        rig.main->ClassExpand().bbExpandClassClick();
        shoot("24_expanded");
        for (const auto& shown : dialogs->shown())
            log << QStringLiteral("box: ") + shown.message.text;
        // The code in column 0 of the grid's current row after the expansion is kept before the
        // rig is destroyed; it must not be empty.
        section = rig.grid().Cells(0, rig.grid().Row());
    }
    ASSERT_FALSE(section.isEmpty());
    log << QStringLiteral("last section of the department: ") + section;
    dialogs->clear();
    {
        // The office on its own copy: a section of CS__1004A, its code changed and saved back.
        test::RuleRig rig("office", "CS__");
        ASSERT_RULE_RIG(rig);
        rig.main->show();
        rig.main->resize(1024, 768);
        const auto shoot = [&](const QString& name) {
            QTest::qWait(200);
            rig.main->grab().save(QDir(folder).filePath(name + ".png"));
        };
        // open selects the first row whose column 0 equals code and opens it through SG2DblClick.
        // It returns false when no row matches.
        const auto open = [&](const QString& code) {
            for (int row = 1; row < rig.grid().RowCount(); ++row)
                if (rig.grid().Cells(0, row) == code) {
                    rig.grid().setRow(row);
                    rig.editor().SG2DblClick();
                    return true;
                }
            return false;
        };
        ASSERT_TRUE(open(QStringLiteral("CS__1004A")));
        rig.main->ClassExpand().btAddClassClick();
        Find<QLineEdit>(rig.main->ClassExpand(), "edEXTENDNUM")->setText(QStringLiteral("3"));
        dialogs->setNextAnswer("YES");
        dialogs->setNextAnswer("YES");
        rig.main->ClassExpand().bbExpandClassClick();
        // After the office's expansion a section coded CS__1004AB must exist; it is the one whose
        // code is changed.
        ASSERT_TRUE(open(QStringLiteral("CS__1004AB")));
        TSubjectCodeEdit& panel = rig.main->SubjectCodeEdit();
        panel.bbEDIT_SUBJ_IDClick();
        Find<QLineEdit>(panel, "edEDIT_SUBJ_ID")->setText(QStringLiteral("CS__1004BX"));
        panel.edEDIT_SUBJ_IDKeyUp();
        Find<QLineEdit>(panel, "edDESG_SUBJ_CODE")->setText(QStringLiteral("CS__1004B"));
        shoot("30_code_panel");
        // The save-back box's enabled and checked states are logged as they stand just before the
        // save.
        log << QStringLiteral("save back enabled: %1, checked: %2")
                   .arg(Find<QCheckBox>(panel, "ckSaveToDesg")->isEnabled())
                   .arg(Find<QCheckBox>(panel, "ckSaveToDesg")->isChecked());
        panel.btSAVE_SUBJ_IDClick();
        shoot("31_code_saved");
        for (const auto& shown : dialogs->shown())
            log << QStringLiteral("box: ") + shown.message.text;
        // This reads back rule_subject's subject_id for the sysno of the renamed SEMESUBJECT row,
        // and logs it only when the query returns a row.
        const auto rule = rig.engine->execute(QStringLiteral(
            "select subject_id from VELM_DBASE..rule_subject where subject_sysno=(select SUBJECT_SYSNO from "
            "VELM_DBASE..SEMESUBJECT where SUBJECT_ID='CS__1004BX')"));
        if (rule.ok() && !rule.results.isEmpty() && !rule.results.first().rows.isEmpty())
            log << QStringLiteral("rule subject now: ") +
                       rule.results.first().rows.first().value(0).toString();
        log << QStringLiteral("grid row now: ") + rig.grid().Cells(0, rig.grid().Row());
    }

    // walk.txt is truncated on each run and gets the log lines joined by newlines as UTF-8.
    QFile out(QDir(folder).filePath("walk.txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(log.join('\n').toUtf8());
}

} // namespace
} // namespace dudodu
