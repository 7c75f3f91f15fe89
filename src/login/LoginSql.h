// What the login window and the connect phase ask the server: configuration items, the account's
// identity and role, and the departments it may work on.
#pragma once

#include <QString>
#include <QStringList>

namespace dudodu {

// One item of the configuration table; its value is the first column.
QString ConfigItemSql(const QString& item);
QString UserIdentSql(const QString& account);
QString RoleQuerySql(int ident);
// The department-year units granted to a curriculum-system user in a design year.
QString GrantedDepYearsSql(int year, int ident);
// The departments a curriculum-system user may edit, from the dep_code column of those units in
// order: the teacher-education centre is no department of its own, and a code already in the
// list (also inside another code of it) is not repeated. The client's FEditableDeps is this list
// quoted; the server holds the user's session to the same list.
QStringList EditableDepartments(const QStringList& grantedCodes);
QString QuotedList(const QStringList& codes);
// The department combo: every department and institute for the curriculum office, the granted ones
// (quotedCodes: 'A','B' ready for an in-list) for a system user, departments only for the rest.
QString OfficeDepartmentsSql();
QString GrantedDepartmentsSql(const QString& quotedCodes);
QString DepartmentListSql();
// Whether a department account names a department.
QString DepartmentAccountSql(const QString& account);

} // namespace dudodu
