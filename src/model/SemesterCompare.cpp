/*
 * Compares a department's offerings in two semesters by subject code and turns each difference
 * into a row. CompareWithYearBefore reads the same semester of the year before and of the given
 * year, then CompareOfferings pairs the two sides in a map keyed by the trimmed code, so rows come
 * out in code order. A code found only now is added, only before is removed, and in both is
 * compared through Changes on teachers, rooms, times, limit and status. A pair with no difference
 * yields no row.
 */
#include "model/SemesterCompare.h"

#include "model/OfferingRead.h"
#include "model/OfferingRecord.h"
#include "model/RollForward.h"

#include <map>

namespace dudodu {

namespace {

// The non-empty room names of the three room lists joined by "、", so an empty list leaves no gap.
// All three list pointers are dereferenced and must exist.
QString RoomNames(const TRULE_SUBJECT& r) {
    QStringList names;
    for (const TCLASSROOMList* list : {r.FClassRoom1, r.FClassRoom2, r.FClassRoom3})
        if (!list->FRoomName.isEmpty()) names << list->FRoomName;
    return names.join(QStringLiteral("、"));
}

// The weekly slots without the rooms: the same times in another room are no change of time.
QString Times(const TRULE_SUBJECT& r) {
    QStringList lines;
    for (const TCLASSROOMList* list : {r.FClassRoom1, r.FClassRoom2, r.FClassRoom3}) {
        TCLASSROOMList copy;
        copy.AssignFrom(*list);
        copy.FRoomName = QStringLiteral("-");
        // The room is set to "-" on a copy, leaving the record untouched, so the formatted text
        // begins with the fixed prefix "教室:- " that mid() cuts off, leaving only the slots.
        const QString text = copy.FormatSlots(QStringLiteral(" ")).mid(QStringLiteral("教室:- ").size());
        // A list without slots gives blank text and is skipped, so it adds no extra blank to the
        // joined times.
        if (!text.trimmed().isEmpty()) lines << text.trimmed();
    }
    return lines.join(QStringLiteral(" "));
}

QStringList Changes(const TRULE_SUBJECT& before, const TRULE_SUBJECT& now) {
    QStringList changes;
    // Adds a line only when the two texts differ; a limit of 50 before and 60 now gives "限修人數：50 →
    // 60".
    const auto compare = [&changes](const QString& what, const QString& a, const QString& b) {
        if (a != b) changes << QStringLiteral("%1：%2 → %3").arg(what, a, b);
    };
    compare(QStringLiteral("教師"), TeacherNamesText(before), TeacherNamesText(now));
    compare(QStringLiteral("教室"), RoomNames(before), RoomNames(now));
    compare(QStringLiteral("上課時間"), Times(before), Times(now));
    compare(QStringLiteral("限修人數"), QString::number(before.FLimit), QString::number(now.FLimit));
    compare(QStringLiteral("狀態"), StatusText(before.FStatus), StatusText(now.FStatus));
    return changes;
}

} // namespace

// Changed breaks out of the switch to the final return, so every value of the kind yields a text.
QString CompareKindText(TCompareRow::Kind kind) {
    switch (kind) {
    case TCompareRow::Kind::Added:
        return QStringLiteral("新增");
    case TCompareRow::Kind::Removed:
        return QStringLiteral("刪除");
    case TCompareRow::Kind::Changed:
        break;
    }
    return QStringLiteral("變更");
}

// Codes 1 to 5 have names; any other status shows as its number, so 7 gives "7".
QString StatusText(int status) {
    switch (status) {
    case 1:
        return QStringLiteral("停開");
    case 2:
        return QStringLiteral("正常");
    case 3:
        return QStringLiteral("停選");
    case 4:
        return QStringLiteral("統一排課");
    case 5:
        return QStringLiteral("新生選課");
    default:
        return QString::number(status);
    }
}

std::vector<TCompareRow> CompareOfferings(const std::vector<std::unique_ptr<TRULE_SUBJECT>>& before,
                                          const std::vector<std::unique_ptr<TRULE_SUBJECT>>& now) {
    // Trimming lets "ABC " and "ABC" pair up. Two offerings of one year with the same trimmed code
    // keep only the later one in the vector.
    std::map<QString, std::pair<const TRULE_SUBJECT*, const TRULE_SUBJECT*>> byCode;
    for (const auto& r : before)
        byCode[r->FSubjectId.trimmed()].first = r.get();
    for (const auto& r : now)
        byCode[r->FSubjectId.trimmed()].second = r.get();
    std::vector<TCompareRow> rows;
    for (const auto& [code, pair] : byCode) {
        const auto [was, is] = pair;
        TCompareRow row;
        row.subjectId = code;
        // The current offering's name when it exists, else the removed offering's.
        row.sName = (is ? is : was)->FSName;
        if (!was) {
            row.kind = TCompareRow::Kind::Added;
        } else if (!is) {
            row.kind = TCompareRow::Kind::Removed;
        } else {
            row.changes = Changes(*was, *is);
            // Both years have the offering and nothing differs, so no row is added.
            if (row.changes.isEmpty()) continue;
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<TCompareRow> CompareWithYearBefore(TQueryDataSet& query, TQueryDataSet& rowQuery,
                                               const QString& department, int year, int semester) {
    // The same semester one year earlier: year 112, semester 1 compares 111/1 with 112/1.
    const auto before = ReadDepartmentOfferings(query, rowQuery, department, year - 1, semester);
    const auto now = ReadDepartmentOfferings(query, rowQuery, department, year, semester);
    return CompareOfferings(before, now);
}

} // namespace dudodu
