// The save of the offering open in the editor: the entry checks, the room checks, the questions, the
// record filled from the controls and written as a new offering or as an update of the stored one.
#include "base/Dialogs.h"
#include "base/Errors.h"
#include "common/Helpers.h"
#include "common/NodeData.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/RoomChecks.h"
#include "model/OfferingRecord.h"
#include "model/OfferingWrite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace dudodu {

namespace {

// Stop shows an error box and Message a plain message; both return, so the save just ends. Error
// throws TAppError, which btSaveEditClick marks as not saved and throws on.
void Refuse(const TSaveRefusal& refusal) {
    switch (refusal.form) {
    case TRefusalForm::Stop:
        AskBox(QStringLiteral("STOP"), refusal.text, QStringLiteral("錯誤"));
        return;
    case TRefusalForm::Message:
        ShowMessage(refusal.text);
        return;
    case TRefusalForm::Error:
        throw TAppError(refusal.text);
    }
}

// True only for Yes; any other answer counts as No.
bool AskYesNo(const QString& text) {
    return MsgBox(text, QStringLiteral("訊息"), {TMsgButton::Yes, TMsgButton::No}, TMsgIcon::Question) ==
           TMsgButton::Yes;
}

// The code an item of a coded combo carries as an integer; 0 when none is selected or it is no number.
int SelectedCode(const QComboBox* combo) {
    // Example: an item code " 12 " gives 12, and "A1" gives 0.
    return ComboItemCode(combo, combo->currentIndex()).trimmed().toInt();
}

} // namespace

// The window as the booking checks, the insert and the update read it.
class TCourseEditor::WriteInputs final : public OfferingWriteContext {
  public:
    // Holds a reference to the editor, so it is only usable while the editor exists.
    // SaveOpenOffering makes one on the stack for the checks and the write.
    explicit WriteInputs(TCourseEditor& editor) : e(editor) {}
    QString YearText() const override { return e.m_context.YearText(); }
    QString SemesterText() const override { return e.m_context.SemesterText(); }
    QString LimitText() const override { return e.edLIMIT->text(); }
    QStringList TeacherLines() const override { return e.TeacherLines(); }
    bool IsCurriculumOffice() const override { return e.m_context.LoginState().FIsCurriculumOffice; }
    // With no current record the serial is 0.
    int CurrentSerial() const override { return e.FCurrentSubject ? e.FCurrentSubject->FRsubjSerno : 0; }
    // The editor's own list is handed out by reference, so the rental checks fill
    // m_rentalConflicts, which SaveOpenOffering empties first.
    QStringList& RentalConflicts() override { return e.m_rentalConflicts; }
    TQueryDataSet& Query() override { return e.m_context.DM().query1(); }
    bool TermSelected() const override { return e.cbTERM->currentIndex() >= 0; }
    QString TermIdText() const override { return e.cbTerm_id->currentText(); }
    QString SuiText() const override { return e.cbsui->currentText(); }
    int ClassScheduleIndex() const override { return e.ClassScheduleItemIndex(); }
    QStringList FeaturedItems() const override { return ListBoxLines(e.ListBox2); }
    QStringList FeaturedSubItems() const override { return ListBoxLines(e.ListBox3); }

  private:
    TCourseEditor& e;
};

std::unique_ptr<OfferingWriteContext> TCourseEditor::WriteContext() {
    return std::make_unique<WriteInputs>(*this);
}

QString TCourseEditor::SubjectIdText() const {
    return edSUBJECT_ID->text();
}

void TCourseEditor::SetSubjectIdText(const QString& text) {
    edSUBJECT_ID->setText(text);
}

QString TCourseEditor::SubjectIdSecText() const {
    return edSUBJECT_ID_SEC->text();
}

// A snapshot of the controls taken once, before the checks. FillRecord reads the controls again
// later, after the term may have been reset for term id "0".
TSaveForm TCourseEditor::ReadSaveForm() const {
    TSaveForm f;
    f.schedule = ClassScheduleItemIndex();
    f.salarySelected = cbSALARYID->currentIndex() >= 0;
    f.salaryText = f.salarySelected ? cbSALARYID->currentText() : QString();
    f.timeLines = {ListBoxLines(lbCLASSTIME1), ListBoxLines(lbCLASSTIME2), ListBoxLines(lbCLASSTIME3)};
    f.workPlace = cbWORK_PLACE->currentText();
    f.semesterText = m_context.SemesterText();
    f.subjModeText = cbSubj_Mode->currentText();
    f.loginDepText = m_context.CurrentDepCode();
    f.connected = m_context.DM().DBCON().isActive();
    f.classTypeSelected = cbCLASSTYPE->currentIndex() >= 0;
    f.teacherEduDep = m_context.IsTeacherEduDep();
    f.subjectId = edSUBJECT_ID->text();
    f.limit = edLIMIT->text();
    f.eName = edE_NAME->text();
    f.sName = edS_NAME->text();
    f.note = edNOTE->text();
    f.engSelected = cmb_eng->currentIndex() >= 0;
    f.featured = ListBoxLines(ListBox2);
    f.featuredSub = ListBoxLines(ListBox3);
    // Without a record the form reads as a new blank offering with semester 0.
    f.origin = FCurrentSubject ? int(FCurrentSubject->FOrigin) : int(TRULE_SUBJECT::NewBlank);
    f.recordSemester = FCurrentSubject ? FCurrentSubject->FSemester : 0;
    f.timeList1Slots = FTimeList1->SlotCount();
    f.timeList1Room = FTimeList1->FRoomName;
    f.teacherCount = lbTeacher->count();
    f.evalYes = rbEval->isChecked();
    f.evalNo = rbNotEval->isChecked();
    f.termIdText = cbTerm_id->currentText();
    f.termSelected = cbTERM->currentIndex() >= 0;
    f.belongTicked = ckBELONG->isChecked();
    f.belongSelected = cbBELONG->currentIndex() >= 0;
    f.crsDepyrSelected = cbCrsDepyr_code->currentIndex() >= 0;
    f.credit = edCREDIT->text();
    f.hour = edHOUR->text();
    f.lab = edLAB->text();
    // slotCount totals all three lists, while timeList1Slots counts the first list alone.
    f.slotCount = FTimeList1->SlotCount() + FTimeList2->SlotCount() + FTimeList3->SlotCount();
    f.evalCode = SelectedCode(cbEVALID);
    return f;
}

const QString TCourseEditor::kSavedText = QStringLiteral("開課資料已儲存");
const QString TCourseEditor::kNotSavedText = QStringLiteral("開課資料未儲存");

void TCourseEditor::btSaveEditClick() {
    // A refusal, a No or an error may each end the save; the line under the grid says which way it
    // went, so that a stop after a question is never silent.
    bool saved = false;
    // Any exception first marks the line as not saved and is then thrown on unchanged.
    try {
        saved = SaveOpenOffering();
    } catch (...) {
        m_context.ShowEditOutcome(kNotSavedText);
        throw;
    }
    m_context.ShowEditOutcome(saved ? kSavedText : kNotSavedText);
}

// The steps run in a fixed order. First come the entry checks, then the room checks and the period
// and evaluation refusal. The combined-class and evaluation questions follow, then the category
// refusal, the term reset, the reused-code question, the final confirmation and the write. Any
// stop returns false.
bool TCourseEditor::SaveOpenOffering() {
    if (!FCurrentSubject) {
        // The editor shows without an offering after a double-click on an empty row: there is
        // nothing to update, and an insert was never asked for.
        AskBox(QStringLiteral("STOP"), QStringLiteral("尚未選擇開課資料，無法加入資料庫 !"),
               QStringLiteral("錯誤"));
        return false;
    }
    const TSaveForm form = ReadSaveForm();
    TSaveNumbers numbers;
    // EntryRefusal also fills numbers with the credits, hours and lab hours FillRecord writes.
    if (const auto refusal = EntryRefusal(form, &numbers)) {
        Refuse(*refusal);
        return false;
    }
    // Emptied before the checks, so only conflicts found in this save are kept.
    m_rentalConflicts.clear();

    WriteInputs context(*this);
    const int group = FCurrentSubject->FSubjectGroup;
    // Year and semester texts are trimmed and read as integers; text that is not a number gives 0.
    const int year = m_context.YearText().trimmed().toInt();
    const int semester = m_context.SemesterText().trimmed().toInt();
    // The room checks ask and tell what they found; a stop ends the save.
    if (RoomSharingStops(*FTimeList1, group, year, semester, context)) return false;
    for (const TCLASSROOMList* list : {FTimeList2.get(), FTimeList3.get()})
        if (list->SlotCount() > 0 && RoomSharingStops(*list, group, year, semester, context)) return false;
    // Capacity and teacher times are checked for the first list only.
    if (RoomCapacityStops(*FTimeList1, context)) return false;
    if (TeacherTimesStop(*FTimeList1, context)) return false;
    if (RentalConflictStops(*FTimeList1, context)) return false;
    for (const TCLASSROOMList* list : {FTimeList2.get(), FTimeList3.get()})
        if (list->SlotCount() > 0 && RentalConflictStops(*list, context)) return false;

    if (const auto refusal = PeriodAndEvaluationRefusal(form, numbers)) {
        Refuse(*refusal);
        return false;
    }

    // A combined class: the other offerings of the group share its rooms and times.
    QString members;
    // The group's codes are gathered space-separated for the question. A failing query sets the
    // count to 0, so the question is skipped. It is asked only when the group has more than one
    // row.
    int memberCount = 0;
    try {
        ForEachRow(&m_context.DM().query1(), GroupMembersSql(group), [&](const TQueryDataSet& row) {
            ++memberCount;
            members += row.fieldByName(QStringLiteral("subject_id")).asString() + QLatin1Char(' ');
        });
    } catch (const std::exception&) {
        memberCount = 0; // the question is only a warning; the save goes on without it
    }
    if (memberCount > 1 &&
        !AskYesNo(QStringLiteral("此科有合班上課若修改上課時間或教室亦會影響另一門課程，是否繼續儲存") +
                  members))
        return false;
    if (AsksEvaluationReminder(form) &&
        !AskYesNo(QStringLiteral("教師2人以下，需列入評量計算，目前選擇為否，是否繼續儲存")))
        return false;
    if (const auto refusal = EvaluationCategoryRefusal(form)) {
        Refuse(*refusal);
        return false;
    }
    // Term id "0" unticks the term and clears its combo before FillRecord reads them. An update
    // then stores an empty term; an insert sets no term at all.
    if (cbTerm_id->currentText() == QLatin1String("0")) {
        ckTERM->setChecked(false);
        cbTERM->setCurrentIndex(-1);
    }

    const QString code = edSUBJECT_ID->text();
    // Only an editable code of at most 9 characters is checked, against its first 8 characters.
    // The first row found builds the warning. Only the answer NO stops the save.
    if (!edSUBJECT_ID->isReadOnly() && code.size() <= 9) {
        QString used;
        bool found = false;
        ForEachRow(&m_context.DM().query1(), ReusedCodeSql(code.left(8)), [&](const TQueryDataSet& row) {
            if (found) return;
            found = true;
            used = row.fieldByName(QStringLiteral("YEAR")).asString() + QStringLiteral("學年第") +
                   row.fieldByName(QStringLiteral("semester")).asString() + QStringLiteral("學期") +
                   QStringLiteral("科目") + row.fieldByName(QStringLiteral("s_name")).asString() +
                   QStringLiteral("科目代碼重覆使用");
        });
        if (found && AskBox(QStringLiteral("YES|NO"), used, QStringLiteral("重覆")) == QLatin1String("NO"))
            return false;
    }
    if (AskBox(QStringLiteral("YES|NO"), QStringLiteral("您確定要將資料存入資料庫內 ?"),
               QStringLiteral("資料存入確認")) == QLatin1String("NO"))
        return false;

    // Only a database offering without save-as is updated. Everything else is inserted. Example: a
    // stored offering saved with save-as ticked becomes a new offering, and the stored one is left
    // as it was.
    const bool saveAs = cbSaveAs && cbSaveAs->isChecked();
    if (FCurrentSubject->FOrigin == TRULE_SUBJECT::FromDatabase && !saveAs) {
        if (!SaveStoredOffering(context, numbers)) return false;
    } else {
        if (!SaveAsNewOffering(context, numbers)) return false;
    }
    // After a successful write save-as is unticked.
    if (cbSaveAs) cbSaveAs->setChecked(false);
    SetSubjectIdEditable(false, true); // read-only, in the colour an opened offering shows it
    return true;
}

// insert chooses between filling a new record and updating a stored one. Only an insert takes
// year, semester and department from the session. The limit is left to the caller for inserts.
void TCourseEditor::FillRecord(TRULE_SUBJECT& r, bool insert, const TSaveNumbers& numbers) {
    const TNodedata* classType = ComboNodeData(cbCLASSTYPE, cbCLASSTYPE->currentIndex());
    const TNodedata* belong = ComboNodeData(cbBELONG, cbBELONG->currentIndex());
    const QString userId = m_context.LoginState().FLoginUserId;
    if (insert) {
        r.FYear = m_context.YearText().trimmed().toInt();
        r.FSemester = m_context.SemesterText().trimmed().toInt();
        r.FDepartment = m_context.CurrentDepCode();
    }
    r.SetSubjectIdSec(SecondarySubjectId(edSUBJECT_ID->text(), cbWORK_PLACE->currentText()));
    // A teacher-education department may save without a class: its own department is then served.
    r.SetDepyrCode(classType ? classType->depyr_code : QString());
    r.SetSubjectId(edSUBJECT_ID->text());
    r.SetMust(edSUBJ_MUST->text());
    // The mode is stored as its index in text, so index 2 is stored as "2".
    r.SetSubjMode(QString::number(cbSubj_Mode->currentIndex()));
    if (!insert) r.SetLimit(edLIMIT->text().trimmed().toInt());
    r.SetSName(edS_NAME->text());
    r.SetCredit(numbers.credit);
    r.SetHour(numbers.hour);
    r.SetLab(numbers.lab);
    r.SetEName(edE_NAME->text());
    if (belong) {
        r.SetBelong(belong->dep_code);
        r.SetBelongDepyrCode(belong->depyr_code);
    } else {
        // Without a belong choice the served department is the class type's, or the login
        // department when no class type is chosen either.
        r.SetBelong(classType ? classType->dep_code : m_context.CurrentDepCode());
        r.SetBelongDepyrCode(r.FDepyrCode);
    }
    // The class kind of the served class; the offering keeps its kind when it cannot be read.
    const auto readKind = [this, &r] {
        // Only the first row sets the kind. A failed query or no row leaves the kind as it was.
        try {
            bool first = true;
            ForEachRow(&m_context.DM().query1(), ServedClassKindSql(r.FBelongDepyrCode),
                       [&](const TQueryDataSet& row) {
                           if (first) r.SetSubjKind(row.fieldByName(QStringLiteral("D_TYPE")).asString());
                           first = false;
                       });
        } catch (const std::exception&) {
        }
    };
    if (insert) readKind();
    r.SetWorkPlace(cbWORK_PLACE->currentText());
    r.SetNote(edNOTE->text());
    r.SetEpField(edEP_FIELD->text());
    // 是 gives 1; any other text, empty included, gives 2.
    r.SetSemeEng(cmb_eng->currentText() == QStringLiteral("是") ? 1 : 2);
    r.FTeachers->clear();
    r.FTeachers->append(TeacherLines());
    if (insert) r.FTeachers->SetTcherEditor(m_teacherView.get());
    if (!insert) readKind();
    const TCLASSROOMList* working[] = {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()};
    for (int n = 0; n < 3; ++n)
        r.FClassRooms[size_t(n)]->AssignFrom(*working[n]);
    // Evaluation is 1 only when rbEval is checked, so no answer is stored as 2.
    r.SetIsEval(rbEval->isChecked() ? 1 : 2);
    if (insert) {
        // An insert starts as status 5 for 新生選課 and 2 otherwise. An update leaves the status to
        // bbCancelClick.
        r.SetStatus(cbSTATUS->currentText() == QStringLiteral("新生選課") ? 5 : 2);
        r.FIsExpand = 2;
        r.FCrUserId = userId;
    } else {
        r.FMdUserId = userId;
        r.SetSalaryGroup(SelectedCode(cbSALARYID));
        r.SetEvalGroup(SelectedCode(cbEVALID));
    }
    r.SetTermId(cbTerm_id->currentText());
    if (!insert) {
        const QString sui = cbsui->currentText();
        if (sui == QLatin1String("SU") || sui == QLatin1String("SUI") || sui.isEmpty()) {
            const QString t = sui.isEmpty() ? QString() : QStringLiteral("T");
            r.SetFlagS(t);
            r.SetFlagU(t);
            r.SetFlagI(sui.isEmpty()                 ? QString()
                       : sui == QLatin1String("SUI") ? QStringLiteral("T")
                                                     : QStringLiteral("F"));
        }
    }
    // A chosen term is always written. With none chosen, an update clears it and an insert leaves
    // it unset.
    if (cbTERM->currentIndex() >= 0)
        r.SetTerm(ComboItemCode(cbTERM, cbTERM->currentIndex()));
    else if (!insert)
        r.SetTerm(QString());
    if (insert) {
        r.SetSalaryGroup(SelectedCode(cbSALARYID));
        r.SetEvalGroup(SelectedCode(cbEVALID));
    }
    r.SetCrsDepyrCode(ComboItemCode(cbCrsDepyr_code, cbCrsDepyr_code->currentIndex()));
}

// Builds a new database-bound record on a grid row, fills it from the controls and inserts it. The
// grid row exists only while the insert can still succeed.
bool TCourseEditor::SaveAsNewOffering(WriteInputs& context, const TSaveNumbers& numbers) {
    TRULE_SUBJECT& source = *FCurrentSubject;
    const bool saveAs = cbSaveAs && cbSaveAs->isChecked();
    // Row 1 of a list without offerings is reused; otherwise the new offering goes below the last.
    const bool appended = m_grid->RowSubject(1) != nullptr;
    if (appended) m_grid->setRowCount(m_grid->RowCount() + 1);
    const int row = appended ? m_grid->RowCount() - 1 : 1;
    TQueryDataSet& q_tmp = m_context.DM().q_tmp();
    auto record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromDatabase, m_grid, row, &q_tmp);
    // Undoes the row choice: an added row is removed, a reused row is emptied.
    const auto dropRow = [this, appended, row] {
        if (appended)
            m_grid->removeRow(row);
        else
            m_grid->clearRow(row);
    };
    try {
        FillRecord(*record, true, numbers);
        // Every new offering gets a fresh empty designation. Only rule offerings and save-as
        // copies then take the source's curriculum link, spheres and prerequisites.
        record->SetRuleDesg(TRuleDesg::CreateEmpty(&q_tmp));
        // A curriculum rule's offering, or a copy of a stored one, keeps its curriculum link.
        if (source.FOrigin == TRULE_SUBJECT::FromRule || saveAs) {
            if (source.FRuleDesg) {
                TRuleDesg& desg = *record->FRuleDesg;
                desg.FSubjectSysno = source.FRuleDesg->FSubjectSysno;
                desg.FProgramId = source.FRuleDesg->FProgramId;
                desg.FPreDepyrCode = source.FRuleDesg->FPreDepyrCode;
                *static_cast<QStringList*>(desg.FSpheres.get()) = *source.FRuleDesg->FSpheres;
                *static_cast<QStringList*>(desg.FPreSubjects.get()) = *source.FRuleDesg->FPreSubjects;
            }
            record->FFromYear = source.FFromYear;
            record->FFromDep = source.FFromDep;
            record->FIsExpand = source.FIsExpand;
            record->SetRuleRel(source.FRuleRel);
        }
        record->SetLimit(edLIMIT->text().trimmed().toInt());
    } catch (const TAppError& error) {
        // A TAppError while filling drops the row and is thrown on with the same message.
        dropRow();
        throw TAppError(error.message());
    }
    // A failed insert drops the row before ReportWrite decides whether to report, return false or
    // throw.
    const TWriteOutcome outcome = record->InsertOffering(context);
    // Nothing stored: no row may look as if it had been.
    if (!outcome) dropRow();
    if (!ReportWrite(outcome, true)) return false;
    // Nobody has changed the new offering yet.
    record->FStamp = QStringLiteral("|");
    TRULE_SUBJECT* saved = record.get();
    // The grid takes ownership, so the raw pointer is kept before the move and used from then on.
    m_grid->setObject(row, std::move(record));
    SetCurrentSubject(saved);
    saved->FGridRow = row;
    saved->FTeachers->SetTcherEditor(m_teacherView.get());
    m_grid->setRow(row);
    return true;
}

// Written returns true. PartlyWritten shows what was missed and returns true. Refused without a
// rental window shows the text, clears the grid's cells from row 1 and returns false; any other
// refusal throws its text. Failed throws with an insert or update prefix.
bool TCourseEditor::ReportWrite(const TWriteOutcome& outcome, bool insert) {
    switch (outcome.kind) {
    case TWriteOutcome::Kind::Written:
        return true;
    case TWriteOutcome::Kind::PartlyWritten:
        ShowMessage((insert ? QStringLiteral("開課資料已新增，但部分資料未能寫入: %1")
                            : QStringLiteral("開課資料已更新，但部分資料未能寫入: %1"))
                        .arg(outcome.text));
        return true;
    case TWriteOutcome::Kind::Refused:
        if (outcome.noRentalWindow) {
            ShowMessage(outcome.text);
            // The rows keep their records: the offering open here can be saved once the window exists.
            for (int row = 1; m_grid && row < m_grid->RowCount(); ++row)
                m_grid->clearCells(row);
            return false;
        }
        throw TAppError(outcome.text);
    case TWriteOutcome::Kind::Failed:
        break;
    }
    throw TAppError((insert ? QStringLiteral("無法新增開課資料: %1") : QStringLiteral("無法更新開課資料: %1"))
                        .arg(outcome.text));
}

// Builds "date|user" from md_date and md_userid. With several rows the last wins. An empty result
// means no row, which SaveStoredOffering reads as deleted.
QString TCourseEditor::ReadStoredStamp(qint64 serial) {
    QString stamp;
    ForEachRow(&m_context.DM().q_tmp(), OfferingStampSql(serial), [&stamp](const TQueryDataSet& row) {
        stamp = row.fieldByName(QStringLiteral("md_date")).asString() + QLatin1Char('|') +
                row.fieldByName(QStringLiteral("md_userid")).asString();
    });
    return stamp;
}

// Updates the stored offering after comparing its stamp with the one kept when it was opened. A
// deleted row or a refused overwrite ends without writing and offers to reload the subject's
// courses.
bool TCourseEditor::SaveStoredOffering(WriteInputs& context, const TSaveNumbers& numbers) {
    TRULE_SUBJECT& record = *FCurrentSubject;
    // Someone else may have saved this offering since it was opened here: ask before overwriting.
    const QString stored = ReadStoredStamp(record.FRsubjSerno);
    const QString subjectId = record.FSubjectId;
    if (stored.isEmpty()) {
        // Deleted meanwhile: an update would write nothing and look as if it had.
        MsgBox(QStringLiteral("此開課資料已被他人刪除，無法儲存！"), QStringLiteral("訊息"));
        if (AskYesNo(QStringLiteral("是否重新載入開課資料?"))) m_context.ReloadCourses(subjectId);
        return false;
    }
    // A record never read from its row (no stamp yet) has nothing to compare with.
    if (!record.FStamp.isEmpty() && stored != record.FStamp) {
        // The stamp is split at its last bar. Example: "abc|u1" gives when "abc" and who "u1";
        // when is cut to 16 characters.
        const qsizetype bar = stored.lastIndexOf(QLatin1Char('|'));
        const QString when = stored.left(bar).left(16);
        const QString who = stored.mid(bar + 1);
        // No is the default here: Enter must not overwrite someone else's work.
        if (MsgBox(
                QStringLiteral("此開課資料已於 %1 由 %2 修改，是否仍要以目前的內容覆蓋儲存?").arg(when, who),
                QStringLiteral("訊息"), {TMsgButton::No, TMsgButton::Yes},
                TMsgIcon::Question) != TMsgButton::Yes) {
            if (AskYesNo(QStringLiteral("是否重新載入此開課資料?"))) m_context.ReloadCourses(subjectId);
            return false;
        }
    }
    // The record is filled only once the stamp check has passed, so a refusal leaves it as it was
    // read.
    FillRecord(record, false, numbers);
    if (!ReportWrite(record.UpdateOffering(context), false)) return false;
    // Read again after the write, so the next save compares against this save's own stamp.
    record.FStamp = ReadStoredStamp(record.FRsubjSerno);
    return true;
}

} // namespace dudodu
