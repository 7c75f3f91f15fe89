// The main window logged in over a private demo copy with CS__ 115-2 loaded, on a small fixture that
// gives the department's offerings one of each kind the editor shows differently.
#pragma once

#include "app/LoggedInWindow.h"
#include "base/ScriptedDialogs.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"
#include "model/OfferingRecord.h"

#include <QPushButton>

namespace dudodu::test {

// CS__1004A: programme rule, normal timetable, a featured item and sub-item.
// CS__2010A: old rule (design year 101) with a design-table class and a general-education field.
// CS__2011A: old rule without a design-table row.
// CS__3002A: continuation "2" with a linked first-semester subject.
// CS__3004A: status 停選, not in a department's status list.
// CS__5006A: inter-school course (weekday -4); CS__5007A: S and U marks; CS__5010A: S, U and I marks.
// CS__5009A: combined with CS__5008A (one group). CS__7006A: a weekday-3 slot.
inline const QString kEditorFixture = QStringLiteral(
    "update VELM_DBASE..SEMESUBJECT set SUBJECT_SYSNO=-1, program_id=-1, FROMYEAR=101 "
    "where RSUBJ_SERNO in (115232692, 115234751);\n"
    "delete from VELM_DBASE..SUBJ_DESG_101 where SUBJ_CODE like 'CS__201%';\n"
    "insert into VELM_DBASE..SUBJ_DESG_101 (SYEAR,DEPYR_CODE,LINETYPE,SUBJ_CODE,CONTENT,ENG_NAME,DEP_CLASS,"
    "GC_TYPE,EP_TYPE,DEP_ID) values (101,'CS__101B1','SUBJ必修','CS__2010A','電路學[]3[][]3','Circuits',"
    "' 碩專班 ','','','CS__');\n"
    "insert into VELM_DBASE..SEMEGC_FIELD (SUBJECT_GROUP,seq,gc_code,gc_field) "
    "values (115232692,1,'1','人文與藝術');\n"
    "update VELM_DBASE..SEMESUBJECT set SUBJECT_GROUP=115211483 where RSUBJ_SERNO=115265897;\n"
    "delete from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115234445;\n"
    "insert into VELM_DBASE..SEMECLASSROOM (SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) "
    "values (115234445,-1,'其他',-4,-1,3);\n"
    "delete from VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=115289091;\n"
    "insert into VELM_DBASE..SEMECLASSROOM (SUBJECT_GROUP,room_id_no,classroom,weekday,classno,location) "
    "values (115289091,123,'電105',3,2,2);\n"
    "insert into VELM_DBASE..SEMECDIO (RSUBJ_SERNO,CDIO_NAME,CR_DATE) "
    "values (115207779,'永續發展課程','2026-01-05');\n"
    "insert into VELM_DBASE..SEMESUBCDIO (RSUBJ_SERNO,CDIOSYSNO,CDIO_SUBNAME,CR_DATE,subsysno) "
    "values (115207779,9,'SDG4 優質教育','2026-01-05',4);\n"
    "update VELM_DBASE..SEMESUBJECT set status=3 where RSUBJ_SERNO=115229234;\n"
    "update VELM_DBASE..SEMESUBJECT set S='T', U='T', I='F' where RSUBJ_SERNO=115270213;\n");

class EditorRig : public LoggedInWindow {
  public:
    // Logs account in and loads CS__ 115-2; editSetting "讀寫" unlocks editing for departments.
    explicit EditorRig(const QString& account = QStringLiteral("office"), const QString& editSetting = {})
        : LoggedInWindow(account,
                         kEditorFixture + (editSetting.isEmpty() ? QString() : SettingSql(editSetting))) {
        if (!problem.isEmpty()) return;
        main->resize(1024, 768);
        Find<QPushButton>(*main, "btCONNECT")->setText(QStringLiteral("載入資料"));
        Find<QLineEdit>(*main, "edSYEAR")->setText(QStringLiteral("115"));
        Find<QLineEdit>(*main, "edSEME")->setText(QStringLiteral("2"));
        Find<QLineEdit>(*main, "edcrsyear")->setText(QStringLiteral("115"));
        selectDepartment(QStringLiteral("CS__"));
        main->cbLoginDepIDChange();
        main->btCONNECTClick();
        if (grid().RowCount() < 3) problem = QStringLiteral("the course list did not load");
        recorder->clear();
    }

    static QString SettingSql(const QString& setting) {
        return QStringLiteral("update VELM_DBASE..SUBJSELE_CONFIG set ITEM_VALUE='") + setting +
               QStringLiteral("' where ITEM_NAME='課程設計資料修改設定';\n");
    }

    TCourseEditor& editor() const { return main->Editor(); }
    TCourseGrid& grid() const { return main->CourseGrid(); }
    QStringList sent() const { return recorder->batches(); }

    int rowOf(const QString& subjectId) const {
        for (int row = 1; row < grid().RowCount(); ++row) {
            if (const TRULE_SUBJECT* subject = grid().RowSubject(row);
                subject && subject->FSubjectId == subjectId)
                return row;
        }
        return -1;
    }
    // Double-clicks the row of subjectId; false when the grid lacks it.
    bool open(const QString& subjectId) {
        const int row = rowOf(subjectId);
        if (row < 0) return false;
        grid().setRow(row);
        editor().SG2DblClick();
        return true;
    }
};

// The texts of the boxes shown, in order, joined by "|".
inline std::string ShownTexts(const TScriptedDialogs& dialogs) {
    QStringList texts;
    for (const auto& shown : dialogs.shown())
        texts << shown.message.text;
    return texts.join('|').toStdString();
}

} // namespace dudodu::test

#define ASSERT_EDITOR_RIG(rig) ASSERT_TRUE((rig).problem.isEmpty()) << (rig).problem.toStdString()
