// The main window logged in over a private demo copy with one department's 115-2 list loaded, and
// the curriculum-rule view wired to btClassPlan the way start-up wires it. Beside the demo's
// old-rule year (101) and programme-rule years (114, 115), the fixture gives CS__'s bachelor class of
// 101 a few rule rows of every shape, leaves its master class of 101 without rows, and adds a study
// group under the bachelor class of 115 with a programme of its own.
#pragma once

#include "app/LoggedInWindow.h"
#include "common/HtmlGrid.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"
#include "forms/pickers/RulePicker.h"
#include "forms/pickers/UnitTree.h"
#include "model/OfferingRecord.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace dudodu::test {

inline const QString kRuleFixture = QStringLiteral(
    "delete from VELM_DBASE..SUBJ_DESG_101 where DEPYR_CODE='CS__101M1';\n"
    // Three separators, one, two; a prerequisite list; a code with a trailing blank.
    "insert into VELM_DBASE..SUBJ_DESG_101 (SYEAR,DEPYR_CODE,LINETYPE,SUBJ_CODE,CONTENT,ENG_NAME,DEP_CLASS,"
    "GC_TYPE,EP_TYPE,DEP_ID) values (101,'CS__101B1','SUBJ必修','CS__9101A','程式設計[]3[]計算機概論、離散數學[]3',"
    "'Programming',' 學一 ',' 資訊與數理 ',' 教材教法 ','CS__');\n"
    "insert into VELM_DBASE..SUBJ_DESG_101 (SYEAR,DEPYR_CODE,LINETYPE,SUBJ_CODE,CONTENT,ENG_NAME,DEP_CLASS,"
    "GC_TYPE,EP_TYPE,DEP_ID) values (101,'CS__101B1','SUBJ選修 ','CS__9102A ','專題[]2','Project','學四','','',"
    "'CS__');\n"
    "insert into VELM_DBASE..SUBJ_DESG_101 (SYEAR,DEPYR_CODE,LINETYPE,SUBJ_CODE,CONTENT,ENG_NAME,DEP_CLASS,"
    "GC_TYPE,EP_TYPE,DEP_ID) values (101,'CS__101B1','SUBJ選修','CS__9103A','實習[]1[]','Internship','學三','',"
    "'','CS__');\n"
    "insert into VELM_DBASE..SUBJ_DESG_101 (SYEAR,DEPYR_CODE,LINETYPE,SUBJ_CODE,CONTENT,ENG_NAME,DEP_CLASS,"
    "GC_TYPE,EP_TYPE,DEP_ID) values (101,'CS__101B1','HEAD',NULL,'課程規劃',NULL,NULL,NULL,NULL,'CS__');\n"
    // A study group under the bachelor class of 115, with one subject of its own programme.
    "insert into ACADEMIC..tbZT_DEPYEAR (depyr_id,parent,year,depyr_code,dep_code,dep_name,DEP_ABBREV,d_type,"
    "dep_level,dorder,location,s1_class) values (9010,48,115,'CS__115B1G1','CS__','一般組','學士班一般組','G',4,1,1,"
    "'00');\n"
    "insert into VELM_DBASE..rule_program_basic (program_id,rule_year,depyr_code,program_name) "
    "values (9900,115,'CS__115B1G1','資訊工程學系學士班一般組');\n"
    "insert into VELM_DBASE..rule_program_relation (ident,program_id,depyr_code,subject_sysno,subject_must_sele,"
    "subject_level) values (99001,9900,'CS__115B1G1',100007,'必','學二');\n");

class RuleRig : public LoggedInWindow {
  public:
    // Logs account in, loads department 115-2 and wires the rule view; editSetting as in SUBJSELE_CONFIG.
    explicit RuleRig(const QString& account, const QString& department, const QString& extraSql = {})
        : LoggedInWindow(account, kRuleFixture + extraSql) {
        if (!problem.isEmpty()) return;
        main->resize(1024, 768);
        Find<QLineEdit>(*main, "edSYEAR")->setText(QStringLiteral("115"));
        Find<QLineEdit>(*main, "edSEME")->setText(QStringLiteral("2"));
        Find<QLineEdit>(*main, "edcrsyear")->setText(QStringLiteral("115"));
        Find<QPushButton>(*main, "btCONNECT")->setText(QStringLiteral("載入資料"));
        selectDepartment(department);
        main->cbLoginDepIDChange();
        main->btCONNECTClick(); // the first press after the login loads the list
        main->btCONNECTTag = 1;
        if (main->CourseGrid().RowCount() < 3) problem = QStringLiteral("the course list did not load");
        rule = std::make_unique<TfrmRULE>(*dm);
        rule->SetMainWindow(main.get());
        main->onShowRuleView = [this] { rule->ShowEmbedded(); };
        recorder->clear();
    }
    ~RuleRig() {
        // The editor may hold a record the view handed over; the view goes first, as at exit.
        rule.reset();
    }

    TCourseEditor& editor() const { return main->Editor(); }
    TCourseGrid& grid() const { return main->CourseGrid(); }
    QStringList sent() const { return recorder->batches(); }
    THtmlGrid& sg1() const { return *Find<THtmlGrid>(*rule, "sg1"); }
    THtmlGrid& sg1new() const { return *Find<THtmlGrid>(*rule, "sg1new"); }
    QTreeWidget& tree() const { return *Find<QTreeWidget>(*rule, "tr"); }

    // Runs the year query for year.
    void loadYear(int year) {
        Find<QSpinBox>(*rule, "sp_years")->setValue(year);
        rule->btYEARClick();
    }
    // Selects the node of depyrCode and clicks it; false when the tree lacks it.
    bool click(const QString& depyrCode) {
        for (QTreeWidgetItemIterator it(&tree()); *it; ++it) {
            const TNodedata* unit = UnitOf(*it);
            if (unit && unit->depyr_code == depyrCode) {
                tree().setCurrentItem(*it);
                (*it)->setSelected(true);
                rule->trClick();
                return true;
            }
        }
        return false;
    }
    // The row of a grid whose column 0, trimmed, is code; -1 when none.
    static int rowOf(const THtmlGrid& grid, const QString& code) {
        for (int row = 1; row < grid.RowCount(); ++row)
            if (grid.Cells(0, row).trimmed() == code) return row;
        return -1;
    }
    // Data rows holding a record.
    static int records(const THtmlGrid& grid) {
        int n = 0;
        for (int row = 1; row < grid.RowCount(); ++row)
            n += grid.Objects(row) ? 1 : 0;
        return n;
    }

    std::unique_ptr<TfrmRULE> rule;
};

} // namespace dudodu::test

#define ASSERT_RULE_RIG(rig) ASSERT_TRUE((rig).problem.isEmpty()) << (rig).problem.toStdString()
