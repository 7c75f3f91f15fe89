// What each kind of user may do through a session, enforced while the engine prepares a batch's
// statements (SQLite's authorizer): reading is open, writing goes by table, and schema changes,
// ATTACH and PRAGMA are refused to everyone. The rows a user may touch within a table (its own
// departments, the editing period) depend on the row's values and the configuration rather than on
// the statement: RowBoundary.h holds a session to them.
#pragma once

#include <QString>

namespace dudodu::engine {

enum class UserKind {
    Administrator,    // the SQL shell and the demo generator on a folder: no restriction
    CurriculumOffice, // roles "課務組" and "程式設計員"
    SystemUser,       // role "課務系統使用人員" with granted departments
    Department,       // an account named by its department code
};

// Who may write a table through a session.
enum class WriteRight {
    Nobody,           // configuration, accounts and roles, rooms, the department tree
    CurriculumOffice, // code tables, featured-course items, curriculum rules, group texts
    Editors,          // offerings with their child rows, rentals, moved course selections
};

WriteRight writeRight(const QString& database, const QString& table);
bool mayWrite(UserKind kind, const QString& database, const QString& table);
// The kind as the refusal texts name it.
QString userKindName(UserKind kind);

// The state behind one connection's authorizer callback.
struct Authorizer {
    UserKind kind = UserKind::Administrator;
    int bypass = 0; // > 0 while the engine prepares statements of its own (schema reading)
    QString denial; // why the last statement was refused; empty when none was
    static int callback(void* self, int action, const char* a, const char* b, const char* database,
                        const char* trigger);
};

} // namespace dudodu::engine
