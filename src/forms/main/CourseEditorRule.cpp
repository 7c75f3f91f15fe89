// A subject taken from the curriculum rules: the rule row's record becomes the offering being
// edited, the controls take the row's texts, and everything a stored offering would have set is
// reset for a new one.
#include "base/Errors.h"
#include "common/Helpers.h"
#include "common/NodeData.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"
#include "model/OfferingRecord.h"
#include "model/RuleSql.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace dudodu {

void TCourseEditor::TakeRuleSubject(std::unique_ptr<TRULE_SUBJECT> taken, const TRulePick& pick) {
    // A column the pick's row lacks reads as an empty string, so a short row fills its boxes with
    // empty text instead of failing.
    const auto cell = [&pick](int col) { return col < pick.cells.size() ? pick.cells.at(col) : QString(); };
    // The outcome line under the grid is cleared only when a different record comes in.
    if (FCurrentSubject != taken.get()) m_context.ShowEditOutcome(QString());
    // The reference is taken before the move, because taken is empty once SetCurrentSubject has
    // it.
    TRULE_SUBJECT& record = *taken;
    SetCurrentSubject(std::move(taken));
    const QString code = record.FSubjectId.trimmed();
    // Grid rows from 1 are compared by trimmed column-0 code. A match throws before any control is
    // filled, although the record has already become current. Without a grid the check is skipped.
    for (int row = 1; m_grid && row < m_grid->RowCount(); ++row)
        if (m_grid->Cells(0, row).trimmed() == code) throw TAppError(QStringLiteral("此科目已經完成開課。"));

    setVisible(true);
    paGC_FIELD->setVisible(false);
    SetSubjectIdEditable(false);
    edSUBJECT_ID->setText(cell(0));
    edSUBJECT_ID_SEC->clear();
    edSUBJ_MUST->setText(cell(3));
    edCREDIT->setText(cell(4));
    edHOUR->setText(cell(4)); // hours start as the credits
    edS_NAME->setText(cell(1));
    edE_NAME->setText(cell(2));

    // The class type follows the from-class combo; without that combo it is left unselected.
    cbCLASSTYPE->setCurrentIndex(cbFROM_CLASSTYPE ? cbFROM_CLASSTYPE->currentIndex() : -1);
    edcrsyear->setText(pick.ruleYearText);
    // The unit list is refilled before matching, and nothing is selected until a unit's code
    // equals the node's.
    LoadCrsDepyrList();
    cbCrsDepyr_code->setCurrentIndex(-1);
    // Without a selected node no unit can match: the syllabus unit stays unchosen.
    for (int i = 0; !pick.nodeDepyrCode.isEmpty() && i < cbCrsDepyr_code->count(); ++i) {
        const TNodedata* unit = ComboNodeData(cbCrsDepyr_code, i);
        if (unit && unit->crs_depyr_code == pick.nodeDepyrCode) cbCrsDepyr_code->setCurrentIndex(i);
    }
    cbCLASSTYPEChange();

    cbWORK_PLACE->setCurrentIndex(-1);
    cbWORK_PLACE->setEditText(QString());
    lbPRE_SUBJECT->clear();
    lbPRE_SUBJECT->addItems(record.PreSubjects());
    // The teacher list is emptied and bound to this editor's teacher view. It is marked
    // unmodified, so an untouched list does not count as changed.
    record.FTeachers->clear();
    record.FTeachers->SetTcherEditor(m_teacherView.get());
    record.FTeachers->FModified = false;
    lbTeacher->clear();
    // Neither answer is given yet: the save asks for one.
    QButtonGroup* evalGroup = rbEval->group();
    // An exclusive group keeps one button checked, so exclusivity is switched off to uncheck both,
    // then restored.
    if (evalGroup) evalGroup->setExclusive(false);
    rbEval->setChecked(false);
    rbNotEval->setChecked(false);
    if (evalGroup) evalGroup->setExclusive(true);
    // Index -1 leaves these combos unselected. ReadSaveForm reports salary, term and English as
    // chosen only at index 0 or above.
    for (QComboBox* combo : {cbSALARYID, cbEVALID, cbTERM, cmb_eng})
        combo->setCurrentIndex(-1);
    ckTERM->setChecked(false);
    cbTERM->setEnabled(false);
    cbTerm_id->setCurrentIndex(-1);
    // The record's room lists and the three working lists are emptied and reset. Each working list
    // is then bound to its own time view, in the same order.
    for (const auto& list : record.FClassRooms) {
        list->clear();
        list->ResetRoom();
    }
    TCLASSROOMList* working[] = {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()};
    for (int n = 0; n < 3; ++n) {
        working[n]->clear();
        working[n]->ResetRoom();
        working[n]->SetClassRoomEditor(m_timeViews[size_t(n)].get());
    }
    SetClassScheduleItemIndex(0);
    FClassScheduleIndex = 0;
    // The room button works only outside the edit-locked period.
    bbCLASSROOM1->setEnabled(!m_context.LoginState().IsEditLocked());

    // Old rules carry the class kind in column 5. Otherwise the kind is cleared. The
    // general-education group and teacher-education departments get the first class type, or none
    // when the list is empty. All other departments get 學士班.
    if (pick.fromOldRules) {
        SUBJTYPE->setText(cell(5).trimmed());
    } else {
        SUBJTYPE->clear();
        if (m_context.IsGCGroupDep() || m_context.IsTeacherEduDep())
            cbCLASSTYPE->setCurrentIndex(cbCLASSTYPE->count() > 0 ? 0 : -1);
        else
            SUBJTYPE->setText(QStringLiteral("學士班"));
    }

    cbSubj_Mode->setCurrentIndex(0);
    // Mode 0 leaves the limit unlimited, showing 999.
    ShowLimitMode(0, QStringLiteral("999"));
    edLAB->setText(QStringLiteral("0"));
    edNOTE->clear();
    // The record's spheres go in one per line.
    edGC_FIELD->setText(record.Spheres().JoinCRLF());
    ckBELONG->setChecked(false);
    edEP_FIELD->setText(cell(8));
    ListBox2->clear();
    ListBox3->clear();
    cbSTATUS->setCurrentIndex(0);
    cbsui->setCurrentIndex(0);

    // The subject's grading method, when one is on record.
    bool read = false;
    // Only the first row is read. Fields 0 to 2 are compared with "T": all three T selects index
    // 1, and T, T, F selects index 2. Any other row, or no row, keeps index 0. FillRecord writes
    // the same flags back from SUI and SU.
    ForEachRow(&m_context.DM().query1(), SubjectSuiSql(record.FSubjectId), [&](const TQueryDataSet& row) {
        if (read) return;
        read = true;
        const bool s = row.field(0).asString() == QLatin1String("T");
        const bool u = row.field(1).asString() == QLatin1String("T");
        const QString i = row.field(2).asString();
        if (s && u && i == QLatin1String("T"))
            cbsui->setCurrentIndex(1);
        else if (s && u && i == QLatin1String("F"))
            cbsui->setCurrentIndex(2);
    });
}

} // namespace dudodu
