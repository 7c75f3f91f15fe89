// The load phase of btCONNECT and the course list: the selected department's offerings of the year and
// semester, one record per grid row, with the department-dependent lists of the editor.
#include "common/Helpers.h"
#include "db/DataModule.h"
#include "db/ReadAhead.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "model/CourseListSql.h"
#include "model/StringList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dudodu {

namespace {

const QString kNoticeCaption = QStringLiteral("告知");

QString Text(const TQueryDataSet& query, const char* field) {
    return query.fieldByName(QLatin1String(field)).asString();
}

} // namespace

void TfrmKURSPLAN::ResetForLoad() {
    m_editor->ResetForLoad();
    for (QWidget* widget : std::initializer_list<QWidget*>{btSaveEdit, btAddClass, btPrintSchedule,
                                                           btPrintTcher, btRollForward, btCompare})
        widget->setEnabled(false);
    edDEP_ID->setText(TrimBlanks(edDEP_ID->text()));
    bbADDNEW->setVisible(false);
    cbSaveAs->setVisible(false);
}

void TfrmKURSPLAN::ApplyOfficeControls(bool office) {
    for (QWidget* widget : std::initializer_list<QWidget*>{bbINSPECTION, bbADDNEW, cbSaveAs})
        widget->setVisible(office);
    m_editor->ApplyOfficeControls(office);
}

void TfrmKURSPLAN::loadPhase() {
    if (TrimBlanks(edDEP_ID->text()).isEmpty()) {
        AskBox(QStringLiteral("STOP"), QStringLiteral("請先輸入系所密碼 !"), QStringLiteral("錯誤"));
        return;
    }
    // Refused before anything changes, so that one message tells what is wrong.
    QString year, typed;
    if (!TypedNumber(edSYEAR->text(), QStringLiteral("學年"), &year) ||
        !TypedNumber(edSEME->text(), QStringLiteral("學期"), &typed))
        return;
    ResetForLoad();
    // The first reads follow from what was typed alone: they travel together, over a slow link one
    // round trip instead of one each. Their order on the session is the order they are read in.
    TReadAhead readAhead(m_dm.DBCON());
    QStringList first = TCourseEditor::LoadStartReads(year);
    if (!m_login.FIsCurriculumOffice) first << DepartmentLookupSql(TrimBlanks(edDEP_ID->text()));
    readAhead.send(first);
    m_editor->LoadGroupCombos();
    m_editor->LoadBelongList();

    if (m_login.FIsCurriculumOffice) {
        AskBox(QStringLiteral("OK"), QStringLiteral("您是以超級密碼進入 !"), kNoticeCaption);
        ApplyOfficeControls(true);
        LoadCourseList();
        btCONNECTTag = 1;
        m_editor->EnableForOffice();
        for (QWidget* widget :
             std::initializer_list<QWidget*>{btSaveEdit, btAddClass, btPrintSchedule, btPrintTcher,
                                             btSaveAsXLS, btClassPlan, btRollForward, btCompare})
            widget->setEnabled(true);
        EnableWorkButtons(true);
        return;
    }

    ApplyOfficeControls(false);
    m_editor->ShowStatusPanel(IsGCGroupDep());
    TQueryDataSet& query = m_dm.query1();
    query.openSQL(DepartmentLookupSql(TrimBlanks(edDEP_ID->text())));
    const bool found = query.recordCount() > 0;
    const QString caption =
        found ? TrimBlanks(Text(query, "COLLEGE")) + QLatin1Char(' ') + TrimBlanks(Text(query, "NAME"))
              : QString();
    query.close();
    if (!found) {
        p3d->clear();
        AskBox(QStringLiteral("STOP"), QStringLiteral("您輸入的密碼是錯的,請重新輸入!"),
               QStringLiteral("密碼錯誤"));
        return;
    }
    m_editor->ShowStatusPanel(true);
    p3d->setText(caption);
    LoadCourseList();
    btCONNECTTag = 1;
    readEditSetting();
    edSYEARChange(); // the editing buttons follow the edit lock just read
    for (QWidget* widget :
         std::initializer_list<QWidget*>{btPrintSchedule, btPrintTcher, btClassPlan, btSaveAsXLS, btCompare})
        widget->setEnabled(true);
    m_editor->EnableForDepartment();
}

bool TfrmKURSPLAN::LoadCourseList() {
    // Year and semester go into the statements unquoted, as typed: only digits (with blanks) may pass.
    QString year, semester;
    if (!TypedNumber(edSYEAR->text(), QStringLiteral("學年"), &year) ||
        !TypedNumber(edSEME->text(), QStringLiteral("學期"), &semester))
        return false;
    QElapsedTimer clock;
    clock.start();
    lbLoadStatus->clear();
    TQueryDataSet& query = m_dm.query1();

    FTeacherEduDeps.clear();
    ForEachRow(&query, TeacherEduUnitsSql(year),
               [this](const TQueryDataSet& row) { FTeacherEduDeps.append(Text(row, "dep_code")); });

    // The department's lists and its offerings depend on nothing read before them but the
    // teacher-education units: sent ahead together.
    const QString listSql = CourseListSql(CurrentDepCode(), year, semester, m_login.FIsCurriculumOffice);
    TReadAhead readAhead(m_dm.DBCON());
    if (QStringList reads = m_editor->DepartmentListReads(); !reads.isEmpty())
        readAhead.send(reads << listSql);
    if (!m_editor->LoadDepartmentLists()) return false;

    SG2->ClearCourseGrid();

    query.openSQL(listSql);
    try {
        SG2->LoadRows(query, m_dm.q_tmp());
    } catch (...) {
        query.close();
        throw;
    }
    query.close();

    SG2->SelectSubject(m_editor->TrimmedSubjectId());
    SG2->RefreshFilter();
    m_editor->FinishLoad();
    m_statusYear = year.trimmed();
    m_statusSemester = semester.trimmed();
    const QString seconds = QString::number(double(clock.elapsed()) / 1000.0, 'f', 2);
    showGridStatus(QStringLiteral("載入 %1 秒").arg(seconds));
    return true;
}

int TfrmKURSPLAN::offeringCount() const {
    // Counted in the grid, not by another statement.
    int offerings = 0;
    for (int row = 1; row < SG2->RowCount(); ++row)
        offerings += SG2->RowSubject(row) ? 1 : 0;
    return offerings;
}

void TfrmKURSPLAN::showGridStatus(const QString& what) {
    // The year and semester of the list shown, not what may have been typed since.
    const QString shown = QStringLiteral("%1　%2 學年度第 %3 學期：")
                              .arg(cbLoginDepID->currentText(), m_statusYear, m_statusSemester);
    const int offerings = offeringCount();
    if (what.isEmpty())
        lbLoadStatus->setText(offerings == 0 ? shown + QStringLiteral("沒有開課資料")
                                             : shown + QStringLiteral("共 %1 筆開課資料").arg(offerings));
    else
        lbLoadStatus->setText(offerings == 0
                                  ? shown + QStringLiteral("沒有開課資料（%1）").arg(what)
                                  : shown + QStringLiteral("共 %1 筆開課資料，%2").arg(offerings).arg(what));
}

void TfrmKURSPLAN::ShowEditOutcome(const QString& what) {
    // A save may add or rewrite a row: the filter shown still holds for it.
    const int shown = SG2->RefreshFilter();
    showGridStatus(SG2->FilterText().isEmpty() ? what
                                               : QStringLiteral("%1，找到 %2 筆").arg(what).arg(shown));
}

} // namespace dudodu
