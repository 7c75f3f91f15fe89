// Opening an offering in the editor: a grid row's record shown field by field, or a new blank
// offering of the curriculum office. Every control an offering shows is set on each opening, so no
// value of the offering shown before stays behind.
#include "base/Text.h"
#include "common/Helpers.h"
#include "common/NodeData.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "db/ReadAhead.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"
#include "model/DepYearSql.h"
#include "model/EditorSql.h"
#include "model/OfferingRecord.h"
#include "model/SaveChecks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace dudodu {

namespace {

// The shortest decimal that reads back as the value.
QString Shortest(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The schedule kind of the first slot of a time list: 0 for a weekday, 1..4 for the special
// weekdays -1..-4; -1 for anything else.
int ScheduleKind(const TCLASSROOMList& list) {
    if (list.SlotCount() == 0) return -1;
    bool number = false;
    const int weekday = list.Names(0).trimmed().toInt(&number);
    if (!number) return -1;
    if (weekday >= 1 && weekday <= 7) return 0;
    if (weekday >= -4 && weekday <= -1) return -weekday;
    return -1;
}

} // namespace

void TCourseEditor::SelectCodedItem(QComboBox* combo, const QString& code, bool keepWhenNone) {
    int match = -1;
    for (int i = 0; i < combo->count() && match < 0; ++i) {
        if (ComboItemCode(combo, i) == code) match = i;
    }
    if (match >= 0 || !keepWhenNone) combo->setCurrentIndex(match);
}

// What opening an offering reads, in the order it is read. Everything is read before anything is
// shown, so that a read that fails leaves the editor showing the offering it showed.
struct TCourseEditor::TOpeningReads {
    QString stamp;
    QStringList featureItems, featureSubItems;
    QString sui;                                   // the cbsui item: "SUI", "SU" or "" (item 0)
    QString syllabusYear;                          // what edcrsyear shows
    std::optional<QList<TNodeItem>> syllabusUnits; // none when the year was refused
    bool typeRead = false;                         // SUBJTYPE is filled (not for "XTRA")
    QString subjectType;
    bool ruleMissing = false; // the subject is in no curriculum rule
};

QStringList TCourseEditor::ReadFeatureLines(const QString& sql) {
    QStringList lines;
    try {
        ForEachRow(&m_context.DM().q_tmp(), sql,
                   [&lines](const TQueryDataSet& row) { lines << row.field(1).asString(); });
    } catch (const std::exception&) {
        lines.clear(); // a list that cannot be read stays empty
    }
    return lines;
}

QString TCourseEditor::ReadSuiMarks(qint64 serial) {
    QString sui;
    try {
        ForEachRow(&m_context.DM().q_tmp(), SuiMarksSql(serial), [&sui](const TQueryDataSet& row) {
            const bool s = row.field(0).asString() == QLatin1String("T");
            const bool u = row.field(1).asString() == QLatin1String("T");
            const QString i = row.field(2).asString();
            if (s && u && i == QLatin1String("T"))
                sui = QStringLiteral("SUI");
            else if (s && u && i == QLatin1String("F"))
                sui = QStringLiteral("SU");
        });
    } catch (const std::exception&) {
        sui.clear();
    }
    return sui;
}

namespace {
// Only the old design tables (before 102) know the class; a record without a design year has none.
bool HasOldDesign(int fromYear) {
    return fromYear >= 1 && fromYear < 102;
}
} // namespace

QString TCourseEditor::SubjectTypeFirstRead(TRULE_SUBJECT& subject) const {
    if (m_context.CurrentDepCode() == QLatin1String("XTRA")) return {};
    return HasOldDesign(subject.FFromYear) ? OldRuleClassSql(subject.FFromYear, subject.FSubjectId.left(8))
                                           : RuleSubjectCountSql(subject.SubjectSysno());
}

void TCourseEditor::ReadSubjectType(TRULE_SUBJECT& subject, TOpeningReads& reads) {
    reads.typeRead = true;
    const int y = subject.FFromYear;
    QString designClass;
    int n = 0;
    if (HasOldDesign(y)) {
        try {
            TQueryDataSet& query = m_context.DM().q_tmp();
            query.openSQL(OldRuleClassSql(y, subject.FSubjectId.left(8)));
            n = query.recordCount();
            if (n >= 1) designClass = TrimBlanks(query.field(0).asString());
            query.close();
        } catch (const std::exception&) {
            n = 0;
        }
    }
    if (n >= 1) {
        reads.subjectType = designClass;
        return;
    }
    int count = 0;
    ForEachRow(&m_context.DM().q_tmp(), RuleSubjectCountSql(subject.SubjectSysno()),
               [&count](const TQueryDataSet& row) { count = row.field(0).asInteger(); });
    reads.ruleMissing = count < 1;
    if (!reads.ruleMissing && !m_context.IsGCGroupDep() && !m_context.IsTeacherEduDep())
        reads.subjectType = QStringLiteral("學士班");
}

TCourseEditor::TOpeningReads TCourseEditor::ReadOpening(TRULE_SUBJECT& subject) {
    TOpeningReads reads;
    // Sent ahead in two bursts, each in the order read below: what follows from the record alone up
    // to the syllabus year, then, once that is known, the syllabus units and the subject type.
    TReadAhead readAhead(m_context.DM().DBCON());
    const qint64 serial = subject.FRsubjSerno;
    readAhead.send({OfferingStampSql(serial), FeaturedItemsSql(serial), FeaturedSubItemsSql(serial),
                    SuiMarksSql(serial), SyllabusYearSql(subject.FCrsDepyrCode)});
    // What a later save compares with, to notice a change saved meanwhile from elsewhere.
    reads.stamp = ReadStoredStamp(subject.FRsubjSerno);
    reads.featureItems = ReadFeatureLines(FeaturedItemsSql(subject.FRsubjSerno));
    reads.featureSubItems = ReadFeatureLines(FeaturedSubItemsSql(subject.FRsubjSerno));
    reads.sui = ReadSuiMarks(subject.FRsubjSerno);
    // Without a year read the year box keeps what it showed; the unit list follows it.
    reads.syllabusYear = edcrsyear->text();
    try {
        ForEachRow(
            &m_context.DM().q_tmp(), SyllabusYearSql(subject.FCrsDepyrCode),
            [&reads](const TQueryDataSet& row) { reads.syllabusYear = TrimBlanks(row.field(0).asString()); });
    } catch (const std::exception&) {
    }
    if (IsTypedNumber(reads.syllabusYear)) {
        QStringList second{CrsDepyrListSql(reads.syllabusYear)};
        if (const QString type = SubjectTypeFirstRead(subject); !type.isEmpty()) second << type;
        readAhead.send(second);
    }
    reads.syllabusUnits = ReadCrsDepyrItems(reads.syllabusYear);
    if (m_context.CurrentDepCode() != QLatin1String("XTRA")) ReadSubjectType(subject, reads);
    return reads;
}

void TCourseEditor::SetTempClassRooms(const TRULE_SUBJECT& record) {
    TCLASSROOMList* working[] = {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()};
    const TCLASSROOMList* own[] = {record.FClassRoom1, record.FClassRoom2, record.FClassRoom3};
    for (int n = 0; n < 3; ++n) {
        working[n]->clear();
        working[n]->AssignFrom(*own[n]);
        working[n]->RefreshEditor();
    }
}

void TCourseEditor::SG2DblClick() {
    if (!m_grid) return;
    const int row = m_grid->Row();
    TRULE_SUBJECT* subject = m_grid->RowSubject(row);
    if (m_grid->Cells(0, row).isEmpty() || !subject) {
        setVisible(true);
        lbCOURSE_GC_FIELD->clear();
        paGC_FIELD->setVisible(false);
        return;
    }
    // A read that fails ends the opening here, with the editor as it was.
    const TOpeningReads reads = ReadOpening(*subject);
    ShowOpening(*subject, row, reads);
}

void TCourseEditor::ShowOpening(TRULE_SUBJECT& subject, int row, const TOpeningReads& reads) {
    setVisible(true);
    lbCOURSE_GC_FIELD->clear();
    // A panel left open would give the next offering the fields chosen for this one.
    paGC_FIELD->setVisible(false);

    // What the last save of another offering came to no longer applies.
    if (FCurrentSubject && FCurrentSubject != &subject) m_context.ShowEditOutcome(QString());
    SetCurrentSubject(&subject);
    subject.FGridRow = row;
    subject.FStamp = reads.stamp;
    // The class first: the levels offered follow this offering's class, not the one shown before.
    SelectCodedItem(cbCLASSTYPE, subject.FDepyrCode);
    cbCLASSTYPEChange();

    ListBox2->clear();
    ListBox2->addItems(reads.featureItems);
    ListBox3->clear();
    ListBox3->addItems(reads.featureSubItems);
    cbsui->setCurrentIndex(reads.sui.isEmpty() ? 0 : cbsui->findText(reads.sui));

    // The continued offering, only for the second half of a year-long subject.
    const bool secondHalf = subject.FTermId == QLatin1String("2");
    cbTERM->setCurrentIndex(-1);
    if (secondHalf) SelectCodedItem(cbTERM, subject.FTerm);
    ckTERM->setChecked(secondHalf && cbTERM->currentIndex() >= 0);
    cbTERM->setEnabled(ckTERM->isChecked());

    edcrsyear->setText(reads.syllabusYear);
    ShowCrsDepyrItems(reads.syllabusUnits ? *reads.syllabusUnits : QList<TNodeItem>());
    if (reads.syllabusUnits) SelectCodedItem(cbCrsDepyr_code, subject.FCrsDepyrCode);

    SetSubjectIdEditable(false, true);
    if (cbSaveAs) cbSaveAs->setChecked(false);
    cbSTATUS->setCurrentIndex(cbSTATUS->findText(StatusToText(subject.FStatus)));

    edGC_FIELD->setText(subject.FRuleDesg ? subject.Spheres().Join(QStringLiteral(" ")) : QString());
    edEP_FIELD->setText(subject.FEpField);
    lbPRE_SUBJECT->clear();
    if (subject.FRuleDesg) lbPRE_SUBJECT->addItems(subject.PreSubjects());
    edSUBJECT_ID->setText(subject.FSubjectId);
    edSUBJECT_ID_SEC->setText(subject.FSubjectIdSec);
    edS_NAME->setText(subject.FSName);
    edE_NAME->setText(subject.FEName);
    edSUBJ_MUST->setText(subject.FMust);
    const int level = cbWORK_PLACE->findText(subject.FWorkPlace);
    cbWORK_PLACE->setCurrentIndex(level);
    if (level < 0) cbWORK_PLACE->setEditText(subject.FWorkPlace);

    bool number = false;
    const int mode = subject.FSubjMode.trimmed().toInt(&number);
    ShowLimitMode(number ? mode : 0, QString::number(subject.FLimit));

    edCREDIT->setText(Shortest(subject.FCredit));
    edHOUR->setText(Shortest(subject.FHour));
    edLAB->setText(QString::number(subject.FLab));

    subject.FTeachers->SetTcherEditor(m_teacherView.get());
    subject.FTeachers->FModified = false;
    cmb_eng->setCurrentIndex(subject.FSemeEng == 1 ? 0 : 1);

    // The working lists the save writes take this offering's rooms, shown in lbCLASSTIME1..3.
    SetTempClassRooms(subject);
    const int kind = ScheduleKind(*subject.FClassRoom1);
    if (kind >= 0) {
        SetClassScheduleItemIndex(kind);
        FClassScheduleIndex = kind;
        rgClassScheduleClick();
    } else if (subject.FClassRoom1->SlotCount() == 0) {
        // No class time yet: the normal timetable, rooms still to be chosen.
        SetClassScheduleItemIndex(0);
        FClassScheduleIndex = 0;
    }
    // Rooms are chosen only for the normal timetable, and only while editing is open; the kind of the
    // offering shown before must not decide it.
    bbCLASSROOM1->setEnabled(ClassScheduleItemIndex() == 0 && !m_context.LoginState().IsEditLocked());

    rbEval->setChecked(subject.FIsEval == 1);
    rbNotEval->setChecked(subject.FIsEval != 1);
    ckBELONG->setChecked(true);
    SelectCodedItem(cbBELONG, subject.FBelongDepyrCode);

    cbTerm_id->setCurrentIndex(cbTerm_id->findText(subject.FTermId));
    SelectCodedItem(cbSALARYID, QString::number(subject.FSalaryGroup));
    SelectCodedItem(cbEVALID, QString::number(subject.FEvalGroup));
    edNOTE->setText(subject.FNote);

    if (!reads.typeRead) return;
    SUBJTYPE->setText(reads.subjectType);
    if (reads.ruleMissing)
        AskBox(QStringLiteral("STOP"), QStringLiteral("此科目代碼在課規中並不存在，請洽課務組！"), QString());
}

void TCourseEditor::bbADDNEWClick() {
    if (!LoadClassTypeList()) return;
    auto blank = std::make_unique<TRULE_SUBJECT>(TRULE_SUBJECT::NewBlank);
    blank->FDepartment = m_context.CurrentDepCode();
    TRULE_SUBJECT* subject = blank.get();
    SetCurrentSubject(std::move(blank));
    subject->FTeachers->SetTcherEditor(m_teacherView.get());
    setVisible(true);
    paGC_FIELD->setVisible(false);

    SetSubjectIdEditable(true);
    edSUBJECT_ID->clear();
    edSUBJECT_ID->setFocus();
    if (cbSaveAs) cbSaveAs->setChecked(false);

    for (QLineEdit* edit :
         {edS_NAME, edE_NAME, edNOTE, edCREDIT, edHOUR, edLAB, edGC_FIELD, edEP_FIELD, edSUBJECT_ID_SEC})
        edit->clear();
    ShowLimitMode(0, QString());
    edSUBJ_MUST->setText(QStringLiteral("選"));
    ckBELONG->setChecked(false);
    rbNotEval->setChecked(true);
    for (QListWidget* box : {lbCOURSE_GC_FIELD, lbTeacher, lbPRE_SUBJECT, ListBox2, ListBox3})
        box->clear();

    // Nothing of the offering shown before may carry over into the new one.
    cbWORK_PLACE->setCurrentIndex(-1);
    cbWORK_PLACE->setEditText(QString());
    for (QComboBox* combo : {cbBELONG, cbTERM, cbCrsDepyr_code, cbSALARYID, cbEVALID, cbTerm_id})
        combo->setCurrentIndex(-1);
    ckTERM->setChecked(false);
    cbTERM->setEnabled(false);
    cbsui->setCurrentIndex(0);
    cmb_eng->setCurrentIndex(1);
    cbSTATUS->setCurrentIndex(0);
    SUBJTYPE->clear();
    SetClassScheduleItemIndex(0);
    FClassScheduleIndex = 0;

    TCLASSROOMList* lists[] = {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()};
    for (int n = 0; n < 3; ++n) {
        lists[n]->clear();
        lists[n]->ResetRoom();
        lists[n]->SetClassRoomEditor(m_timeViews[n].get());
    }
}

} // namespace dudodu
