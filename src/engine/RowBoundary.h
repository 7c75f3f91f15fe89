// The rows a curriculum-system user or a department account may change through a session: offerings
// of the departments it may edit, the child rows of those offerings (by group or by serial), the
// rentals those offerings booked, and course selections only as the delete of such an offering moves
// them; nothing at all while the editing setting is not "讀寫". The table rights (Authorizer.h) say
// which tables a kind may write; this says which rows. It is enforced by TEMP triggers on the
// session's own connection (no other connection sees them, and no session may drop them: the
// authorizer refuses every schema change) that call back into this object for the session's
// departments and the batch's state. A refusal names the rule and the row's department, and the
// interpreter then rolls the whole batch back.
#pragma once

#include "engine/Authorizer.h"

#include <QSet>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace dudodu::engine {

// The value of "課程設計資料修改設定" that opens editing.
QString editingOpenValue();

class RowBoundary {
  public:
    RowBoundary() = default;
    ~RowBoundary();
    RowBoundary(const RowBoundary&) = delete;
    RowBoundary& operator=(const RowBoundary&) = delete;

    // Installs the boundary on db for a user of kind (SystemUser or Department) with the departments
    // it may edit and its account (the creator and modifier it may write into an offering). The
    // caller lets the engine's own statements pass its authorizer meanwhile.
    bool install(sqlite3* db, UserKind kind, const QStringList& departments, const QString& account,
                 QString* error);
    bool active() const { return m_db != nullptr; }
    UserKind kind() const { return m_kind; }
    const QStringList& departments() const { return m_departmentList; }

    // Before each batch: forgets the last batch's state and reads the editing setting.
    void startBatch();
    // Why the batch's last refused row was refused; empty when none was.
    const QString& refusal() const { return m_refusal; }

  private:
    bool mayEdit(const QString& department) const;
    QString refusalText(const QString& rule, const QString& table, const QString& department) const;
    static void mayEditFunction(sqlite3_context* context, int argc, sqlite3_value** argv);
    static void isAccountFunction(sqlite3_context* context, int argc, sqlite3_value** argv);
    static void deletedFunction(sqlite3_context* context, int argc, sqlite3_value** argv);
    static void noteDeletedFunction(sqlite3_context* context, int argc, sqlite3_value** argv);
    static void refuseFunction(sqlite3_context* context, int argc, sqlite3_value** argv);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_editingQuery = nullptr;
    UserKind m_kind = UserKind::Administrator;
    QSet<QString> m_departments;
    QStringList m_departmentList;
    QString m_account;
    // Per batch.
    bool m_editingOpen = false;
    QString m_editingError;                         // why the setting could not be read, if it could not
    QSet<qint64> m_deletedSerials, m_deletedGroups; // offerings this batch deleted (allowed ones)
    QString m_refusal;
};

} // namespace dudodu::engine
