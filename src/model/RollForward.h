// Rolling a department's semester forward: its offerings of the same semester a year before, each
// saved again as a new offering of the new year through the save's room checks and insert. The plan
// is what the preview shows and the user ticks; the roll asks nothing and tells nothing, each
// offering's outcome says what became of it.
#pragma once

#include "model/OfferingRecord.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace dudodu {

class TQueryDataSet;

struct TRollItem {
    std::unique_ptr<TRULE_SUBJECT> record; // the offering of the year before, with teachers and rooms
    bool ticked = true;
    bool cancelled = false;
    bool alreadyOffered = false; // its code is offered in the new semester already
};

struct TRollPlan {
    QString department;
    int fromYear = 0, year = 0, semester = 0;
    std::vector<TRollItem> items;
};

// The department's offerings of year - 1 in the semester, cancelled ones unticked, and which of their
// codes the new semester already has (those stay ticked: the insert refuses them and says why).
TRollPlan PlanRollForward(TQueryDataSet& query, TQueryDataSet& rowQuery, const QString& department, int year,
                          int semester);

// The codes of the semester's offerings, in any department.
QString SemesterCodesSql(int year, int semester);

struct TRollOutcome {
    enum class Kind { Created, Skipped, Refused, Failed, NotReached };
    Kind kind = Kind::NotReached;
    QString subjectId, sName;
    QString why;       // why it was skipped, refused or failed; empty when created
    qint64 serial = 0; // the new offering's serial when created
};

struct TRollSettings {
    QString userId; // the new offerings' creator
    bool curriculumOffice = false;
    // Called after each offering with how many are done of how many.
    std::function<void(int done, int total)> progress;
};

// Saves each ticked offering of the plan as a new offering of the plan's year. An offering the room
// checks or the insert refuse writes nothing; the others go on. The offerings of one combined class
// come over combined: the first created heads the new group, the others are created without rooms
// and joined to it (a department account, which may not combine classes, has them refused). A failed write
// ends the roll: those before it stay saved, the rest are not reached. One outcome per item of the plan, in
// its order.
std::vector<TRollOutcome> RollForward(TRollPlan& plan, TQueryDataSet& query, const TRollSettings& settings);

// Why a department account's roll leaves the second and later offerings of a combined class out.
inline const QString kCombineIsTheOfficesText = QStringLiteral("合班課程須由課務組合班，本科未新增");

// One line per count and one per offering not created, as the summary shows it.
QString RollSummary(const std::vector<TRollOutcome>& outcomes);

// The preview's texts of an offering: its teachers' names and its rooms with their slots.
QString TeacherNamesText(const TRULE_SUBJECT& record);
QString RoomSlotsText(const TRULE_SUBJECT& record);

} // namespace dudodu
