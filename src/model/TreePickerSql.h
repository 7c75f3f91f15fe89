// What the department-year tree pickers send: the units of one academic year, ordered by level,
// parent, kind order and unit order, with the columns the tree's nodes take. The year text goes in
// unquoted, as typed. The two statements differ in their blanks, as the windows always sent them.
#pragma once

#include <QString>

namespace dudodu {

// TfrmBelong (the supported department): groups (kind "G") and units without a kind row left out.
QString BelongTreeSql(const QString& yearText);
// TfrmCrs (the syllabus unit): every unit of the year.
QString CrsTreeSql(const QString& yearText);

} // namespace dudodu
