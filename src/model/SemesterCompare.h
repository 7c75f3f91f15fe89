// What changed in a department's semester against the same semester a year before: offerings
// added, removed and changed, matched by their subject code. A change names each of teachers,
// rooms, times, enrolment limit and status that differ, with the value before and now.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace dudodu {

class TQueryDataSet;
class TRULE_SUBJECT;

struct TCompareRow {
    enum class Kind { Added, Removed, Changed };
    Kind kind = Kind::Changed;
    QString subjectId, sName;
    QStringList changes; // "教師：before → now", one per field that differs
    bool operator==(const TCompareRow&) const = default;
};

// The kind as the view shows it: "新增", "刪除", "變更".
QString CompareKindText(TCompareRow::Kind kind);
// The status as the editor names it.
QString StatusText(int status);

// Rows in code order; an offering that is the same in both years gives none.
std::vector<TCompareRow> CompareOfferings(const std::vector<std::unique_ptr<TRULE_SUBJECT>>& before,
                                          const std::vector<std::unique_ptr<TRULE_SUBJECT>>& now);
// Reads both semesters of the department (cancelled offerings included) and compares them.
std::vector<TCompareRow> CompareWithYearBefore(TQueryDataSet& query, TQueryDataSet& rowQuery,
                                               const QString& department, int year, int semester);

} // namespace dudodu
