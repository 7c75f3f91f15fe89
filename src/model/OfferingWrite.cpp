#include "model/OfferingWrite.h"

#include "base/Dialogs.h"
#include "base/Errors.h"
#include "db/DataSet.h"
#include "model/OfferingRecord.h"
#include "model/OfferingSql.h"
#include "model/Serials.h"
#include "model/StringList.h"

#include <QRegularExpression>

namespace dudodu {

namespace {

// An integer of a list line; anything else would reach the batch unquoted.
int LineNumber(const QString& text, const QString& line) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) throw TAppError(QStringLiteral("資料格式錯誤，無法儲存：") + line);
    return value;
}

RoomWrite RoomWriteOf(const TCLASSROOMList& list) {
    RoomWrite room;
    room.roomIdNo = list.FRoomIdNo;
    room.roomName = list.FRoomName;
    room.location = list.FLocation;
    for (int i = 0; i < list.Count(); ++i)
        room.timeSlots.append(
            {LineNumber(list.Names(i), list.at(i)), LineNumber(list.ValueFromIndex(i), list.at(i))});
    return room;
}

// The rental window of the semester typed: false when it has none. Its dates are read later, only
// when the batch books rentals.
bool ReadRentalWindow(TQueryDataSet& query, const OfferingWriteContext& context, OfferingWrite* offering) {
    int count = 0;
    try {
        query.openSQL(RentalWindowSql(context.YearText(), context.SemesterText()));
        offering->rentStart = query.fieldByName(QStringLiteral("SDATE")).asString();
        offering->rentEnd = query.fieldByName(QStringLiteral("EDATE")).asString();
        count = query.field(2).asInteger();
        query.close();
    } catch (const std::exception&) {
        query.close();
        throw TAppError(QStringLiteral("無法讀取講堂借用起迄時間！"));
    }
    return count > 0;
}

// One new rent number per run, drawn before anything is sent.
void DrawRentNos(OfferingWriteContext& context, OfferingWrite* offering) {
    offering->rentNos.clear();
    const int runs = RentRunCount(*offering);
    for (int i = 0; i < runs; ++i) {
        const qint64 no = NewRentNo(context.Query(), offering->year, offering->semester);
        if (no < 0) throw TAppError(QStringLiteral("無法取得新的講堂借用編號，開課資料未儲存！"));
        offering->rentNos.append(QString::number(no));
    }
}

TWriteOutcome NoRentalWindow() {
    TWriteOutcome outcome = TWriteOutcome::Refusal(QStringLiteral("尚未產生講堂借用起迄時間！"));
    outcome.noRentalWindow = true;
    return outcome;
}

// An error block raises "[key]無法…" and rolls the whole batch back.
bool RolledBackByErrorBlock(const QString& error) {
    static const QRegularExpression raised(QStringLiteral("^\\[[^\\]]*\\]\\s*無法"));
    return raised.match(error.trimmed()).hasMatch();
}

// Whether the stored offering holds the values the update wrote; false when it cannot be read.
bool StoredAsWritten(TQueryDataSet& query, const OfferingWrite& o) {
    try {
        query.openSQL(OfferingWrittenValuesSql(o.rsubjSerno));
        const bool same = !query.eof() && query.field(0).asString() == o.sName &&
                          query.field(1).asString() == o.eName && query.field(2).asString() == o.note &&
                          query.field(3).asString() == o.workPlace && query.field(4).asInteger() == o.limit &&
                          query.field(5).asString() == o.mdUserId;
        query.close();
        return same;
    } catch (const std::exception&) {
        query.close();
        return false;
    }
}

// Whether an offering or group with this serial is stored; false when that cannot be read either.
bool IsStored(TQueryDataSet& query, qint64 serial) {
    try {
        query.openSQL(OfferingSerialTakenSql(serial));
        const bool stored = query.field(0).asInteger() > 0;
        query.close();
        return stored;
    } catch (const std::exception&) {
        query.close();
        return false;
    }
}

} // namespace

OfferingWrite OfferingWriteOf(const TRULE_SUBJECT& r, OfferingWriteContext& context) {
    OfferingWrite o;
    o.rsubjSerno = r.FRsubjSerno;
    o.subjectGroup = r.FSubjectGroup;
    o.depyrCode = r.FDepyrCode;
    o.subjectId = r.FSubjectId;
    o.subjectIdSec = r.FSubjectIdSec;
    o.department = r.FDepartment;
    o.must = r.FMust;
    o.year = r.FYear;
    o.semester = r.FSemester;
    o.yearText = context.YearText();
    o.semesterText = context.SemesterText();
    o.subjMode = r.FSubjMode;
    o.limit = r.FLimit;
    o.sName = r.FSName;
    o.eName = r.FEName;
    o.credit = r.FCredit;
    o.hour = r.FHour;
    o.lab = r.FLab;
    o.belong = r.FBelong;
    o.belongDepyrCode = r.FBelongDepyrCode;
    o.workPlace = r.FWorkPlace;
    o.note = r.FNote;
    o.epField = r.FEpField;
    o.semeEng = r.FSemeEng;
    o.isEval = r.FIsEval;
    o.status = r.FStatus;
    o.isExpand = r.FIsExpand;
    o.fromYear = r.FFromYear;
    o.fromDep = r.FFromDep;
    o.salaryGroup = r.FSalaryGroup;
    o.evalGroup = r.FEvalGroup;
    o.crUserId = r.FCrUserId;
    o.mdUserId = r.FMdUserId;
    o.termId = r.FTermId;
    o.term = r.FTerm;
    o.crsDepyrCode = r.FCrsDepyrCode;
    o.subjKind = r.FSubjKind;
    o.flagS = r.FFlagS;
    o.flagU = r.FFlagU;
    o.flagI = r.FFlagI;
    o.ruleRel = r.FRuleRel;
    // A record without a curriculum link yet writes none, like an empty one.
    o.subjectSysno = r.FRuleDesg ? r.FRuleDesg->FSubjectSysno : -1;
    o.programId = r.FRuleDesg ? r.FRuleDesg->FProgramId : -1;
    o.preDepyrCode = r.FRuleDesg ? r.FRuleDesg->FPreDepyrCode : QString();
    if (r.FRuleDesg) {
        o.preSubjects = *r.FRuleDesg->FPreSubjects;
        const TGC_SPHERE& fields = *r.FRuleDesg->FSpheres;
        for (int i = 0; i < fields.Count(); ++i)
            o.fields.append({fields.Names(i), fields.ValueFromIndex(i)});
    }
    const TTeacherList& teachers = *r.FTeachers;
    for (int i = 0; i < teachers.Count(); ++i)
        o.teachers.append({LineNumber(teachers.Names(i), teachers.at(i)), teachers.ValueFromIndex(i)});
    for (const TCLASSROOMList* list : {r.FClassRoom1, r.FClassRoom2, r.FClassRoom3})
        o.rooms.append(RoomWriteOf(*list));
    o.specialSchedule = context.ClassScheduleIndex();
    o.featured = context.FeaturedItems();
    o.featuredSub = context.FeaturedSubItems();
    o.rentalConflicts = context.RentalConflicts();
    return o;
}

int RentRunCount(const OfferingWrite& o) {
    if (!BooksRentals(o)) return 0;
    int runs = 0;
    for (const RoomWrite& room : o.rooms)
        if (!room.roomName.isEmpty()) runs += int(RentRuns(room).size());
    return runs;
}

void CheckRentalWindow(const OfferingWrite& o) {
    for (const QString& text : {o.rentStart, o.rentEnd})
        if (!ReadDate(text).isValid())
            throw TAppError(QStringLiteral("講堂借用起迄時間無法辨識：") + text +
                            QStringLiteral("，開課資料未儲存！"));
}

TWriteOutcome TRULE_SUBJECT::InsertOffering(OfferingWriteContext& context) {
    if (!FQuery) return TWriteOutcome::Refusal(QStringLiteral("no dataset"));
    TQueryDataSet& q = *FQuery;

    // Everything before the batch may refuse; nothing that writes has been sent then.
    OfferingWrite o;
    try {
        QString takenBy;
        int taken = 0;
        try {
            q.openSQL(DuplicateOfferingSql(FSubjectId, FYear, FSemester));
            if (!q.eof()) {
                takenBy = q.field(0).asString();
                taken = q.field(1).asInteger();
            }
            q.close();
        } catch (const std::exception&) {
            q.close();
            return TWriteOutcome::Refusal(QStringLiteral("無法讀取科目！"));
        }
        if (taken > 0)
            return TWriteOutcome::Refusal(QStringLiteral("該科目") + takenBy +
                                          QStringLiteral("已開設，請聯繫開課單位！"));

        o = OfferingWriteOf(*this, context);
        if (!ReadRentalWindow(q, context, &o)) return NoRentalWindow();

        const qint64 serial = NewOfferingSerial(context.Query(), FYear, FSemester);
        if (serial < 0)
            return TWriteOutcome::Refusal(QStringLiteral("無法取得新的開課序號，開課資料未儲存！"));
        o.rsubjSerno = o.subjectGroup = serial;
        const QString termId = context.TermIdText();
        if (!context.TermSelected() || termId == QLatin1String("0") || termId == QLatin1String("1"))
            o.term = QString::number(serial);
        const QString sui = context.SuiText();
        if (sui == QLatin1String("SU")) {
            o.flagS = o.flagU = QStringLiteral("T");
            o.flagI = QStringLiteral("F");
        } else if (sui == QLatin1String("SUI")) {
            o.flagS = o.flagU = o.flagI = QStringLiteral("T");
        } else if (sui.isEmpty()) {
            o.flagS = o.flagU = o.flagI = QString();
        }
        if (BooksRentals(o)) CheckRentalWindow(o);
        DrawRentNos(context, &o);
    } catch (const TAppError& refusal) {
        return TWriteOutcome::Refusal(refusal.message());
    }

    TWriteOutcome outcome;
    if (const QString error = SendBatch(q, InsertOfferingBatch(o)); !error.isEmpty()) {
        // Featured items and rentals have no error block: when one of them fails the server reports
        // it, yet the offering itself was committed. Saying the save failed would invite a second
        // insert of the same subject, so the outcome says what was kept.
        if (!IsStored(q, o.rsubjSerno)) return {TWriteOutcome::Kind::Failed, error};
        outcome = {TWriteOutcome::Kind::PartlyWritten, error};
    }

    // Stored: the record takes its serials, term and marks only now.
    FRsubjSerno = int(o.rsubjSerno);
    FSubjectGroup = int(o.rsubjSerno);
    FTerm = o.term;
    FFlagS = o.flagS;
    FFlagU = o.flagU;
    FFlagI = o.flagI;
    if (HasGridRow()) {
        FSeparator = QStringLiteral("<BR>");
        SetCell(5, JoinValues(*FTeachers, FSeparator));
        SetCell(6, ClassRoomsText());
        SetCell(15, FRuleDesg ? FRuleDesg->FPreSubjects->JoinBR() : QString());
        FView->FitRowHeight(FGridRow);
    }
    return outcome;
}

TWriteOutcome TRULE_SUBJECT::UpdateOffering(OfferingWriteContext& context) {
    if (!FQuery) return TWriteOutcome::Refusal(QStringLiteral("no dataset"));
    TQueryDataSet& q = *FQuery;

    // The teacher picker's mark also rewrites the rooms, as it always has.
    const bool roomsTouched =
        FClassRoom1->FModified || FClassRoom2->FModified || FClassRoom3->FModified || FTeachers->FModified;
    const bool fieldsTouched = FRuleDesg && FRuleDesg->FSpheres->FModified;
    OfferingWrite o;
    try {
        o = OfferingWriteOf(*this, context);
        if (context.TermIdText() != QLatin1String("2")) o.term = QString::number(FRsubjSerno);
        if (!ReadRentalWindow(q, context, &o)) return NoRentalWindow();
        if (o.specialSchedule == 0 && roomsTouched && BooksRentals(o)) {
            CheckRentalWindow(o);
            DrawRentNos(context, &o);
        }
    } catch (const TAppError& refusal) {
        return TWriteOutcome::Refusal(refusal.message());
    }

    TWriteOutcome outcome;
    if (const QString error = SendBatch(q, UpdateOfferingBatch(o, roomsTouched, fieldsTouched));
        !error.isEmpty()) {
        // As for the insert: rows without an error block may fail after the offering row was
        // committed. Then the stored offering holds what was written, and the outcome says so.
        if (RolledBackByErrorBlock(error) || !StoredAsWritten(q, o))
            return {TWriteOutcome::Kind::Failed, error};
        outcome = {TWriteOutcome::Kind::PartlyWritten, error};
    }

    FTerm = o.term;
    for (TCLASSROOMList* list : {FClassRoom1, FClassRoom2, FClassRoom3})
        list->FModified = false;
    FTeachers->FModified = false;
    if (FRuleDesg) FRuleDesg->FSpheres->FModified = false;
    if (HasGridRow()) {
        FSeparator = QStringLiteral("<BR>");
        SetCell(5, FTeachers->NamesBR());
        SetCell(6, ClassRoomsText());
        SetCell(16, FRuleDesg ? FRuleDesg->FSpheres->JoinBR() : QString());
        FView->FitRowHeight(FGridRow);
    }
    return outcome;
}

} // namespace dudodu
