/*
 * Holds an offering's state and mirrors it into a grid. TRuleDesg builds the prerequisite and
 * general-education lists, either from the curriculum rule or from the offering's own group, or
 * leaves them empty. Each TRULE_SUBJECT setter stores its value and, when the record is bound to a
 * valid grid row, writes the matching column. Setters that depend on other fields (the limit on
 * the subject mode, the term on the serial, the link on the group) need those fields set first.
 * SetSubjectGroup loads teachers and rooms on FQuery, and UpdateStatus writes the status back to
 * the database.
 */
#include "model/OfferingRecord.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "db/DataSet.h"
#include "model/OfferingSql.h"

namespace dudodu {

// --- TRuleDesg

TRuleDesg::TRuleDesg(TQueryDataSet* query, int subjectSysno, int programId, const QString& preDepyrCode,
                     int subjectGroup)
    : FQuery(query), FSubjectSysno(subjectSysno), FProgramId(programId), FPreDepyrCode(preDepyrCode) {
    // With a negative sysno the prerequisites stay empty and the fields are read from the
    // offering's group. Otherwise both lists come from the rule, keyed by program and pre-depyr
    // code.
    if (subjectSysno < 0) {
        FPreSubjects = std::make_unique<TPreSubjList>(query);
        FSpheres = TGC_SPHERE::CreateForOffering(query, subjectGroup);
    } else {
        FPreSubjects = TPreSubjList::CreateFromRule(query, subjectSysno, programId, preDepyrCode);
        FSpheres = TGC_SPHERE::CreateFromRule(query, subjectSysno);
    }
}

std::unique_ptr<TRuleDesg> TRuleDesg::CreateEmptyLists(TQueryDataSet* query) {
    // The private constructor leaves sysno and program at -1 and reads nothing.
    std::unique_ptr<TRuleDesg> desg(new TRuleDesg(query));
    desg->FPreSubjects = std::make_unique<TPreSubjList>(query);
    desg->FSpheres = std::make_unique<TGC_SPHERE>(query);
    return desg;
}

std::unique_ptr<TRuleDesg> TRuleDesg::CreateEmpty(TQueryDataSet* query) {
    // Group -1 holds no fields, so the load finds nothing.
    return std::make_unique<TRuleDesg>(query, -1, -1, QString(), -1);
}

std::unique_ptr<TRuleDesg> TRuleDesg::CreateUnread(TQueryDataSet* query, int subjectSysno, int programId,
                                                   const QString& preDepyrCode) {
    auto desg = CreateEmptyLists(query);
    desg->FSubjectSysno = subjectSysno;
    desg->FProgramId = programId;
    desg->FPreDepyrCode = preDepyrCode;
    return desg;
}

std::unique_ptr<TRuleDesg> TRuleDesg::Copy() const {
    // Only the lines are copied, through the QStringList base: the copy's FText stays empty and
    // its FModified stays false, whatever the source holds.
    auto desg = CreateUnread(FQuery, FSubjectSysno, FProgramId, FPreDepyrCode);
    *static_cast<QStringList*>(desg->FPreSubjects.get()) = *FPreSubjects;
    *static_cast<QStringList*>(desg->FSpheres.get()) = *FSpheres;
    return desg;
}

// --- TRULE_SUBJECT

QString CreditsText(double credit, double hour, int lab) {
    // Format 'g' with 15 digits drops trailing zeros: credit 3, hour 2.5 and lab 1 give
    // "學分:3<BR>上課:2.5<BR>實驗:1".
    return QStringLiteral("學分:") + QString::number(credit, 'g', 15) + QStringLiteral("<BR>") +
           QStringLiteral("上課:") + QString::number(hour, 'g', 15) + QStringLiteral("<BR>") +
           QStringLiteral("實驗:") + QString::number(lab);
}

TRULE_SUBJECT::TRULE_SUBJECT(quint8 origin) : FOrigin(origin), FTeachers(std::make_unique<TTeacherList>()) {
    // FClassRooms owns the three lists; FClassRoom1, FClassRoom2 and FClassRoom3 are plain aliases
    // of them and live as long as the record.
    for (auto& list : FClassRooms)
        list = std::make_unique<TCLASSROOMList>();
    FClassRoom1 = FClassRooms[0].get();
    FClassRoom2 = FClassRooms[1].get();
    FClassRoom3 = FClassRooms[2].get();
}

TRULE_SUBJECT::~TRULE_SUBJECT() = default;

std::unique_ptr<TRULE_SUBJECT> TRULE_SUBJECT::CreateBound(quint8 origin, TOfferingView* view, int gridRow,
                                                          TQueryDataSet* query) {
    auto record = std::make_unique<TRULE_SUBJECT>(origin);
    record->FView = view;
    record->FGridRow = gridRow;
    record->FQuery = query;
    return record;
}

bool TRULE_SUBJECT::HasGridRow() const {
    // A row outside the grid counts as unbound, so a stale row number never writes a cell.
    return FView != nullptr && FGridRow >= 1 && FGridRow < FView->GridRowCount();
}

void TRULE_SUBJECT::SetCell(int col, const QString& text) {
    if (HasGridRow()) FView->SetCell(col, FGridRow, text);
}

void TRULE_SUBJECT::SetSubjectGroup(int group) {
    FSubjectGroup = group;
    if (!FQuery) return; // an unbound record has nothing to load with
    // Both loads append to the lists as they stand, without emptying them first.
    LoadTeachers();
    LoadRooms();
}

void TRULE_SUBJECT::LoadTeachers() {
    ForEachRow(FQuery, OfferingTeachersSql(FSubjectGroup), [this](TQueryDataSet& q) {
        const TField personnel = q.fieldByName(QStringLiteral("t2_name"));
        // t2_name comes from a left join and is null when the teacher has no row there; the
        // semester table's name is then used. Each line reads "tcher_no=name".
        const QString name =
            personnel.isNull() ? q.fieldByName(QStringLiteral("t1_name")).asString() : personnel.asString();
        FTeachers->append(q.fieldByName(QStringLiteral("tcher_no")).asString() + QLatin1Char('=') + name);
    });
    // Column 5 shows only the names, joined by FSeparator.
    SetCell(5, JoinValues(*FTeachers, FSeparator));
}

void TRULE_SUBJECT::LoadRooms() {
    int n = 0;
    QString remembered;
    bool first = true;
    // Each run of consecutive rows with the same classroom text fills one list. Example: rows
    // (A,1,2), (A,1,3), (B,3,4) give list 1 A with "1=2" and "1=3", and list 2 B with "3=4". If A
    // appeared again after B, it would open a third list.
    ForEachRow(FQuery, OfferingRoomsSql(FSubjectGroup), [&](TQueryDataSet& q) {
        const QString classroom = q.fieldByName(QStringLiteral("classroom")).asString();
        const QString item = q.fieldByName(QStringLiteral("weekday")).asString() + QLatin1Char('=') +
                             q.fieldByName(QStringLiteral("classno")).asString();
        // The first row always opens list 1, even with an empty room name.
        if (first || classroom != remembered) {
            first = false;
            remembered = classroom;
            ++n;
            // The record holds three rooms; rows of a fourth or later room are ignored.
            if (n > int(FClassRooms.size())) return;
            TCLASSROOMList& list = *FClassRooms[n - 1];
            // The room id and location are taken from the first row of each run.
            list.FRoomIdNo = q.fieldByName(QStringLiteral("room_id_no")).asInteger();
            list.FRoomName = TrimBlanks(classroom);
            list.append(item);
            list.FLocation = q.fieldByName(QStringLiteral("location")).asInteger();
        } else if (n <= int(FClassRooms.size())) {
            FClassRooms[n - 1]->append(item);
        }
    });
    SetCell(6, ClassRoomsText());
}

void TRULE_SUBJECT::SetSubjectId(const QString& value) {
    FSubjectId = value;
    SetCell(0, value);
}

void TRULE_SUBJECT::SetSName(const QString& value) {
    FSName = value;
    SetCell(1, value);
}

void TRULE_SUBJECT::SetEName(const QString& value) {
    FEName = value;
    SetCell(2, value);
}

void TRULE_SUBJECT::SelectComboCode(TCodedCombo combo, const QString& value, int col) {
    // Callers check HasCombo first, which requires FView to be set.
    SetCell(col, FView->SelectComboCode(combo, value));
}

void TRULE_SUBJECT::SetDepyrCode(const QString& value) {
    FDepyrCode = value;
    // Unlike the other coded setters, this one touches the combo only when there is a valid grid
    // row.
    if (HasGridRow() && HasCombo(TCodedCombo::ClassType)) SelectComboCode(TCodedCombo::ClassType, value, 3);
}

void TRULE_SUBJECT::SetCrsDepyrCode(const QString& value) {
    FCrsDepyrCode = value;
    // With a view but no valid row, the combo item is still selected; only the cell write is
    // skipped.
    if (HasCombo(TCodedCombo::CrsDepyr)) SelectComboCode(TCodedCombo::CrsDepyr, value, 21);
}

void TRULE_SUBJECT::SetTerm(const QString& value) {
    FTerm = value;
    // Example: serial 120 with term "120" is the offering's own term and selects nothing.
    if (TermIsOther() && HasCombo(TCodedCombo::Term)) SelectComboCode(TCodedCombo::Term, value, 23);
}

void TRULE_SUBJECT::SetBelongDepyrCode(const QString& value) {
    FBelongDepyrCode = value;
    if (HasCombo(TCodedCombo::Belong)) {
        // A code missing from the combo leaves cell 20 unchanged; without the combo, the raw code
        // is shown.
        if (const auto text = FView->ComboCodeText(TCodedCombo::Belong, value)) SetCell(20, *text);
    } else {
        SetCell(20, value);
    }
}

void TRULE_SUBJECT::SetMust(const QString& value) {
    FMust = value;
    SetCell(4, value);
}

void TRULE_SUBJECT::WriteCreditsCell() {
    // Each of the three setters rewrites the whole cell from all three fields, so the cell is
    // final after the last of them.
    SetCell(7, CreditsText(FCredit, FHour, FLab));
}

void TRULE_SUBJECT::SetCredit(double value) {
    FCredit = value;
    WriteCreditsCell();
}

void TRULE_SUBJECT::SetHour(double value) {
    FHour = value;
    WriteCreditsCell();
}

void TRULE_SUBJECT::SetLab(int value) {
    FLab = value;
    WriteCreditsCell();
}

void TRULE_SUBJECT::SetSubjMode(const QString& value) {
    bool ok = false;
    value.toInt(&ok);
    // Text that is not an integer, the empty string included, becomes mode "0".
    FSubjMode = ok ? value : QStringLiteral("0");
    SetCell(8, FSubjMode);
}

void TRULE_SUBJECT::SetLimit(int value) {
    // Mode "0" stores 999 whatever value is, while the cell still shows value: mode "0" with 40
    // gives FLimit 999 and cell "40". SetSubjMode must run first.
    FLimit = FSubjMode == QStringLiteral("0") ? 999 : value;
    SetCell(9, QString::number(value));
}

void TRULE_SUBJECT::SetWorkPlace(const QString& value) {
    FWorkPlace = value;
    SetCell(10, value);
}

void TRULE_SUBJECT::SetSemeEng(int value) {
    FSemeEng = value;
    // Only 1 shows "是"; any other number shows "否". SetIsEval below follows the same rule.
    SetCell(11, value == 1 ? QStringLiteral("是") : QStringLiteral("否"));
}

void TRULE_SUBJECT::SetIsEval(int value) {
    FIsEval = value;
    SetCell(12, value == 1 ? QStringLiteral("是") : QStringLiteral("否"));
}

void TRULE_SUBJECT::SetStatus(quint8 value) {
    FStatus = value;
    SetCell(13, StatusToText(value));
}

void TRULE_SUBJECT::SetNote(const QString& value) {
    FNote = value;
    SetCell(14, value);
}

void TRULE_SUBJECT::SetRuleDesg(std::unique_ptr<TRuleDesg> desg) {
    FRuleDesg = std::move(desg);
    // For an unbound record or a null link, the link is only stored.
    if (!HasGridRow() || !FRuleDesg) return;
    if (!IsFromRule()) {
        // Without a curriculum subject, both lists are reloaded from the offering's group.
        FRuleDesg->FSpheres->LoadFromOffering(FSubjectGroup);
        FRuleDesg->FPreSubjects->LoadFromOffering(FSubjectGroup);
    }
    SetCell(16, FRuleDesg->FSpheres->JoinBR());
    const TPreSubjList& pre = *FRuleDesg->FPreSubjects;
    // Column 15 is built by reading the cell back and appending to it: with FSeparator "<BR>",
    // ["A","B","C"] writes "A", then "A<BR>B", then "A<BR>B<BR>C". An empty list leaves the cell
    // as it was. Column 16 always joins with "<BR>", not FSeparator.
    for (int i = 0; i < pre.Count(); ++i)
        SetCell(15, i == 0 ? pre.at(0) : FView->Cell(15, FGridRow) + FSeparator + pre.at(i));
}

void TRULE_SUBJECT::SetEpField(const QString& value) {
    FEpField = value;
    SetCell(17, value);
}

void TRULE_SUBJECT::SetEvalGroup(int value) {
    FEvalGroup = value;
    SetCell(18, QString::number(value));
}

void TRULE_SUBJECT::SetSalaryGroup(int value) {
    FSalaryGroup = value;
    SetCell(19, QString::number(value));
}

void TRULE_SUBJECT::SetTermId(const QString& value) {
    FTermId = value;
    SetCell(22, value);
}

bool TRULE_SUBJECT::IsFromRule() const {
    // Without a link there is no curriculum subject to speak of.
    if (!FRuleDesg) return false;
    // Only exactly -1 means no curriculum subject here.
    return FRuleDesg->FSubjectSysno != -1;
}

int TRULE_SUBJECT::SubjectSysno() {
    // Without a link, the last sysno seen is returned, or 0 if none was ever seen.
    if (FRuleDesg) FSubjectSysnoCache = FRuleDesg->FSubjectSysno;
    return FSubjectSysnoCache;
}

TPreSubjList& TRULE_SUBJECT::PreSubjects() const {
    if (!FRuleDesg) throw TAppError(QStringLiteral("尚未載入先修科目資料！"));
    return *FRuleDesg->FPreSubjects;
}

TGC_SPHERE& TRULE_SUBJECT::Spheres() const {
    if (!FRuleDesg) throw TAppError(QStringLiteral("尚未載入通識領域資料！"));
    return *FRuleDesg->FSpheres;
}

QString TRULE_SUBJECT::ClassRoomsText() const {
    QString text;
    for (const auto& list : FClassRooms)
        text += list->FormatSlots(FSeparator);
    return text;
}

QString TRULE_SUBJECT::GroupText() const {
    // The parts are joined without separators: year 112 and semester 1 start the text with "1121".
    return QString::number(FYear) + QString::number(FSemester) + FTeachers->TeacherKey() +
           SlotSignature(*FClassRoom1) + SlotSignature(*FClassRoom2) + SlotSignature(*FClassRoom3);
}

void TRULE_SUBJECT::UpdateStatus(const QString& statusText) {
    const int code = TextToStatus(statusText);
    try {
        if (!FQuery) throw TDBError(QStringLiteral("No dataset to run the statement on."));
        // Closing first drops any open result so the dataset can take the update.
        FQuery->close();
        FQuery->setSQL(StatusUpdateSql(code, FRsubjSerno));
        FQuery->execSQL();
        // The status field and cell change only after the statement has run.
        SetStatus(quint8(code));
    } catch (const std::exception&) {
        throw TAppError(QStringLiteral("無法更改科目狀態。"));
    }
}

} // namespace dudodu
