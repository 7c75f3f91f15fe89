// Reading stored offerings into records: one row of the offering query (CourseListSql's columns)
// becomes a record, which reads its teachers, rooms and curriculum link on the row dataset.
#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace dudodu {

class TQueryDataSet;
class TRULE_SUBJECT;

// Sets record's fields from the current row of the offering query; record runs its reads on rowQuery.
void ReadOfferingRow(TRULE_SUBJECT& record, const TQueryDataSet& query, TQueryDataSet& rowQuery);

// Every offering of the department in the semester, cancelled ones included, as unbound records (no
// grid row) that run their statements on rowQuery. year and semester are numbers, so nothing typed
// reaches the SQL.
std::vector<std::unique_ptr<TRULE_SUBJECT>> ReadDepartmentOfferings(TQueryDataSet& query,
                                                                    TQueryDataSet& rowQuery,
                                                                    const QString& department, int year,
                                                                    int semester);

} // namespace dudodu
