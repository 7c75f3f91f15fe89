#include "model/RollForward.h"

#include "base/Errors.h"
#include "base/SqlText.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/ReadAhead.h"
#include "model/ClassRoomList.h"
#include "model/CombineSql.h"
#include "model/EditorSql.h"
#include "model/OfferingRead.h"
#include "model/OfferingSql.h"
#include "model/OfferingWrite.h"
#include "model/StringList.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace dudodu {

namespace {

// The roll's stand-in for the editor the save reads: the record's own values, as the editor would
// show them once the offering was opened, in the new year and semester.
class TRollWriteContext final : public OfferingWriteContext {
  public:
    TRollWriteContext(TQueryDataSet& query, const TRULE_SUBJECT& record, const TRollPlan& plan,
                      const TRollSettings& settings)
        : m_query(query), m_record(record), m_plan(plan), m_settings(settings) {}
    QString YearText() const override { return QString::number(m_plan.year); }
    QString SemesterText() const override { return QString::number(m_plan.semester); }
    QString LimitText() const override { return QString::number(m_record.FLimit); }
    QStringList TeacherLines() const override { return *m_record.FTeachers; }
    bool IsCurriculumOffice() const override { return m_settings.curriculumOffice; }
    int CurrentSerial() const override { return 0; }
    QStringList& RentalConflicts() override { return m_conflicts; }
    TQueryDataSet& Query() override { return m_query; }
    // A continuation names last year's offering: the new one starts its own term.
    bool TermSelected() const override { return false; }
    QString TermIdText() const override { return m_record.FTermId; }
    QString SuiText() const override {
        if (m_record.FFlagS == QLatin1String("T") && m_record.FFlagU == QLatin1String("T"))
            return m_record.FFlagI == QLatin1String("T") ? QStringLiteral("SUI") : QStringLiteral("SU");
        return QString();
    }
    // A special schedule is stored as its one slot at weekday -kind.
    int ClassScheduleIndex() const override {
        for (int i = 0; i < m_record.FClassRoom1->Count(); ++i) {
            const int weekday = m_record.FClassRoom1->Names(i).toInt();
            if (weekday >= -4 && weekday <= -1) return -weekday;
        }
        return 0;
    }
    QStringList FeaturedItems() const override { return m_featured; }
    QStringList FeaturedSubItems() const override { return m_featuredSub; }
    // The featured items and sub-items of last year's offering come over as the editor would show them.
    void ReadFeatured(qint64 serial) {
        m_featured = FeatureLines(FeaturedItemsSql(serial));
        m_featuredSub = FeatureLines(FeaturedSubItemsSql(serial));
    }

  private:
    QStringList FeatureLines(const QString& sql) {
        QStringList lines;
        ForEachRow(&m_query, sql, [&lines](TQueryDataSet& row) { lines << row.field(1).asString(); });
        return lines;
    }

    TQueryDataSet& m_query;
    const TRULE_SUBJECT& m_record;
    const TRollPlan& m_plan;
    const TRollSettings& m_settings;
    QStringList m_conflicts;
    QStringList m_featured, m_featuredSub;
};

// The save's room checks, answered the way a roll must: whatever the save would ask about or refuse
// refuses the offering here. The first reason, or empty.
QString RoomRefusal(const TRULE_SUBJECT& record, TBookingContext& context, int year, int semester) {
    const TCLASSROOMList* lists[] = {record.FClassRoom1, record.FClassRoom2, record.FClassRoom3};
    for (int n = 0; n < 3; ++n) {
        const TCLASSROOMList& list = *lists[n];
        if (n > 0 && list.SlotCount() == 0) continue;
        // A new group shares no rows yet: every offering found in the room is another's.
        for (int slot = 0; slot < list.SlotCount(); ++slot) {
            const QString question = list.RoomSharingQuestion(slot, 0, year, semester, context);
            if (!question.isEmpty())
                return question.left(
                    question.indexOf(QStringLiteral("請問"))); // the finding, not the question
        }
    }
    if (const QString refusal = record.FClassRoom1->RoomCapacityRefusal(context); !refusal.isEmpty())
        return refusal;
    if (const QString clashes = record.FClassRoom1->TeacherClashes(context); !clashes.isEmpty())
        return clashes.trimmed().replace(QLatin1Char('\r'), QStringLiteral("；"));
    for (int n = 0; n < 3; ++n) {
        if (n > 0 && lists[n]->SlotCount() == 0) continue;
        const TCLASSROOMList::TRentalClashes clashes = lists[n]->RentalClashes(context);
        if (clashes.found)
            return clashes.message.trimmed().replace(QStringLiteral("\n\r"), QStringLiteral("；"));
    }
    return QString();
}

// A member of a combined class takes the group's rooms: its own lists go empty.
void DropRooms(TRULE_SUBJECT& record) {
    for (auto& list : record.FClassRooms) {
        list->clear();
        list->ResetRoom();
        list->FRoomName.clear();
    }
}

} // namespace

QString SemesterCodesSql(int year, int semester) {
    return QStringLiteral("select SUBJECT_ID from VELM_DBASE..SEMESUBJECT where YEAR=") + SqlNumber(year) +
           QStringLiteral(" and SEMESTER=") + SqlNumber(semester);
}

TRollPlan PlanRollForward(TQueryDataSet& query, TQueryDataSet& rowQuery, const QString& department, int year,
                          int semester) {
    TRollPlan plan;
    plan.department = department;
    plan.fromYear = year - 1;
    plan.year = year;
    plan.semester = semester;
    QSet<QString> offered;
    ForEachRow(&query, SemesterCodesSql(year, semester),
               [&](TQueryDataSet& row) { offered.insert(row.field(0).asString().trimmed()); });
    for (auto& record : ReadDepartmentOfferings(query, rowQuery, department, plan.fromYear, semester)) {
        TRollItem item;
        item.cancelled = record->FStatus == 1;
        item.ticked = !item.cancelled;
        item.alreadyOffered = offered.contains(record->FSubjectId.trimmed());
        item.record = std::move(record);
        plan.items.push_back(std::move(item));
    }
    return plan;
}

std::vector<TRollOutcome> RollForward(TRollPlan& plan, TQueryDataSet& query, const TRollSettings& settings) {
    std::vector<TRollOutcome> outcomes(plan.items.size());
    QHash<int, qint64> newGroupOf; // the group of the year before -> the group its first offering heads now
    const int total = int(plan.items.size());
    bool stopped = false;
    for (int i = 0; i < total; ++i) {
        TRollItem& item = plan.items[size_t(i)];
        TRULE_SUBJECT& r = *item.record;
        TRollOutcome& outcome = outcomes[size_t(i)];
        outcome.subjectId = r.FSubjectId;
        outcome.sName = r.FSName;
        if (stopped) continue; // not reached
        if (!item.ticked) {
            outcome.kind = TRollOutcome::Kind::Skipped;
            outcome.why = item.cancelled ? QStringLiteral("已停開") : QStringLiteral("未勾選");
            if (settings.progress) settings.progress(i + 1, total);
            continue;
        }
        const int oldGroup = r.FSubjectGroup;
        const bool member = newGroupOf.contains(oldGroup);
        if (member && !settings.curriculumOffice) {
            // Only the curriculum office combines classes; created alone it would hold the head's room.
            outcome.kind = TRollOutcome::Kind::Refused;
            outcome.why = kCombineIsTheOfficesText;
            if (settings.progress) settings.progress(i + 1, total);
            continue;
        }
        try {
            TRollWriteContext context(query, r, plan, settings);
            // The checks' reads and the insert's first two depend on nothing but the offering: one
            // burst. Learned by running the checks once with no rows read; the records written before
            // are already stored, so the burst reads what the checks one by one would.
            QStringList reads;
            if (query.connection().readAheadEnabled() && !member) {
                {
                    const TReadPlan learn(query.connection());
                    try {
                        RoomRefusal(r, context, plan.year, plan.semester);
                    } catch (const TAppError&) {
                        // No rows make no semester start; what was noted until then still goes ahead.
                    }
                    reads = learn.statements();
                }
                query.close();
                context.RentalConflicts().clear();
            }
            reads << DuplicateOfferingSql(r.FSubjectId, plan.year, plan.semester)
                  << RentalWindowSql(context.YearText(), context.SemesterText())
                  << FeaturedItemsSql(r.FRsubjSerno) << FeaturedSubItemsSql(r.FRsubjSerno);
            TReadAhead readAhead(query.connection());
            readAhead.send(reads);
            if (member) {
                DropRooms(r);
            } else if (const QString why = RoomRefusal(r, context, plan.year, plan.semester);
                       !why.isEmpty()) {
                outcome.kind = TRollOutcome::Kind::Refused;
                outcome.why = why;
                if (settings.progress) settings.progress(i + 1, total);
                continue;
            }
            context.ReadFeatured(r.FRsubjSerno);
            r.FYear = plan.year;
            r.FSemester = plan.semester;
            r.FCrUserId = r.FMdUserId = settings.userId;
            if (r.FStatus == 1) r.SetStatus(2); // ticked although cancelled: offered again
            const TWriteOutcome written = r.InsertOffering(context);
            switch (written.kind) {
            case TWriteOutcome::Kind::Written:
            case TWriteOutcome::Kind::PartlyWritten:
                outcome.kind = TRollOutcome::Kind::Created;
                outcome.serial = r.FRsubjSerno;
                outcome.why = written.text; // what of a partly written offering was not kept
                break;
            case TWriteOutcome::Kind::Refused:
                outcome.kind = TRollOutcome::Kind::Refused;
                outcome.why = written.text;
                break;
            case TWriteOutcome::Kind::Failed:
                outcome.kind = TRollOutcome::Kind::Failed;
                outcome.why = written.text;
                stopped = true;
                break;
            }
            if (outcome.kind == TRollOutcome::Kind::Created) {
                if (!member) {
                    newGroupOf.insert(oldGroup, outcome.serial);
                } else if (const QString error =
                               SendBatch(query, JoinClassBatch(outcome.serial, newGroupOf.value(oldGroup)));
                           !error.isEmpty()) {
                    outcome.kind = TRollOutcome::Kind::Failed;
                    outcome.why = QStringLiteral("已新增但未能合班：") + error;
                    stopped = true;
                }
            }
        } catch (const TAppError& error) {
            // A connection lost halfway: what was created stays, the rest is not reached.
            outcome.kind = TRollOutcome::Kind::Failed;
            outcome.why = error.message();
            stopped = true;
        }
        if (settings.progress) settings.progress(i + 1, total);
    }
    return outcomes;
}

QString RollSummary(const std::vector<TRollOutcome>& outcomes) {
    int skipped = 0, refused = 0, failed = 0, notReached = 0;
    QStringList created, details;
    QMap<QString, int> skipReasons;
    for (const TRollOutcome& o : outcomes) {
        switch (o.kind) {
        case TRollOutcome::Kind::Created:
            created << o.subjectId;
            continue;
        case TRollOutcome::Kind::Skipped:
            ++skipped;
            ++skipReasons[o.why];
            continue;
        case TRollOutcome::Kind::Refused:
            ++refused;
            details << QStringLiteral("未開 %1 %2：%3").arg(o.subjectId, o.sName, o.why);
            continue;
        case TRollOutcome::Kind::Failed:
            ++failed;
            details << QStringLiteral("失敗 %1 %2：%3").arg(o.subjectId, o.sName, o.why);
            continue;
        case TRollOutcome::Kind::NotReached:
            ++notReached;
            continue;
        }
    }
    QStringList lines{
        QStringLiteral("新增 %1 筆，略過 %2 筆，未開 %3 筆").arg(created.size()).arg(skipped).arg(refused)};
    if (failed > 0)
        lines << QStringLiteral("中途失敗：之前新增的 %1 筆已儲存，其後 %2 筆未處理")
                     .arg(created.size())
                     .arg(notReached);
    // Why offerings were not created matters most: their lines come before the lists of the others.
    lines << details;
    if (!created.isEmpty()) lines << QStringLiteral("新增：") + created.join(QStringLiteral("、"));
    QStringList reasons;
    for (auto it = skipReasons.cbegin(); it != skipReasons.cend(); ++it)
        reasons << QStringLiteral("%1 %2 筆").arg(it.key()).arg(it.value());
    if (!reasons.isEmpty()) lines << QStringLiteral("略過：") + reasons.join(QStringLiteral("，"));
    return lines.join(QLatin1Char('\n'));
}

QString TeacherNamesText(const TRULE_SUBJECT& record) {
    return JoinValues(*record.FTeachers, QStringLiteral("、"));
}

QString RoomSlotsText(const TRULE_SUBJECT& record) {
    QStringList parts;
    for (const TCLASSROOMList* list : {record.FClassRoom1, record.FClassRoom2, record.FClassRoom3}) {
        const QString text = list->FormatSlots(QStringLiteral(" ")).trimmed();
        if (!text.isEmpty()) parts << text;
    }
    return parts.join(QStringLiteral("；"));
}

} // namespace dudodu
