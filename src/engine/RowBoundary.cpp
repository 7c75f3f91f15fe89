/*
 * Builds the TEMP triggers that check each insert, update and delete on offerings, their child
 * rows, rentals and course selections, and registers the SQL functions those triggers call back
 * into a RowBoundary. install registers the five functions with the object as user data, prepares
 * the editing-setting query, runs each trigger statement and only then sets m_db. startBatch must
 * run before each batch: it clears the deleted-offering sets and the refusal and rereads the
 * setting. Within a trigger the first failing check calls dudodu_refuse, which stores a message
 * and raises an SQL error that fails the statement. The AFTER DELETE trigger on SEMESUBJECT
 * records each deleted serial and group, so later deletes of that offering's rows in the same
 * batch pass.
 */
#include "engine/RowBoundary.h"

#include <functional>
#include <sqlite3.h>

namespace dudodu::engine {

namespace {

QString argText(sqlite3_value* value) {
    // SQL NULL comes back as an empty QString, which mayEdit and refusalText then treat like a
    // blank department.
    if (sqlite3_value_type(value) == SQLITE_NULL) return {};
    // sqlite3_value_text converts non-text values, so an integer argument 42 comes back as "42";
    // the byte count keeps embedded text intact.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                             sqlite3_value_bytes(value));
}

// Whether some offering whose column is value (an SQL expression) may be edited, or the batch deleted
// the last such offering itself (its rows go next, as the delete batch removes them).
QString offeringOk(const char* column, const char* deletedKind, const QString& value) {
    // %1 is the key column, %2 the kind passed to dudodu_deleted and %3 the key expression, used
    // three times. The first branch passes when some offering with that key lies in an editable
    // department. The second passes only when this batch deleted the key and no offering with it
    // remains, so a group still holding another department's offering stays guarded even after one
    // of its offerings was deleted.
    return QStringLiteral("(EXISTS (SELECT 1 FROM VELM_DBASE.SEMESUBJECT s WHERE s.%1 = (%3) AND "
                          "dudodu_may_edit(s.DEPARTMENT)) OR (dudodu_deleted('%2', %3) AND NOT EXISTS "
                          "(SELECT 1 FROM VELM_DBASE.SEMESUBJECT s WHERE s.%1 = (%3))))")
        .arg(QLatin1String(column), QLatin1String(deletedKind), value);
}
QString groupOk(const QString& group) {
    return offeringOk("SUBJECT_GROUP", "group", group);
}
QString groupDepartment(const QString& group) {
    // Picks one department for the refusal message. ORDER BY puts offerings whose department
    // yields 0 from dudodu_may_edit first, so a group mixing an editable and a foreign department
    // reports the foreign one; a group with no offering yields NULL.
    return QStringLiteral("(SELECT s.DEPARTMENT FROM VELM_DBASE.SEMESUBJECT s WHERE s.SUBJECT_GROUP = (%1) "
                          "ORDER BY dudodu_may_edit(s.DEPARTMENT) LIMIT 1)")
        .arg(group);
}
QString serialOk(const QString& serial) {
    return offeringOk("RSUBJ_SERNO", "serial", serial);
}
// A selection row moves only as part of deleting its offering, in the same batch.
QString movedSelectionOk(const QString& serial) {
    // Unlike offeringOk there is no editable-department branch: the serial must have been deleted
    // in this batch and no offering with it may remain.
    return QStringLiteral(
               "(dudodu_deleted('serial', %1) AND NOT EXISTS (SELECT 1 FROM VELM_DBASE.SEMESUBJECT s "
               "WHERE s.RSUBJ_SERNO = (%1)))")
        .arg(serial);
}
QString serialDepartment(const QString& serial) {
    // Yields NULL once the offering is gone, so a refusal on a moved selection says the row
    // belongs to no offering.
    return QStringLiteral("(SELECT s.DEPARTMENT FROM VELM_DBASE.SEMESUBJECT s WHERE s.RSUBJ_SERNO = (%1))")
        .arg(serial);
}
QString rentalGroup(const QString& rentNo) {
    // A rent_no with no master row yields NULL; groupOk then fails both branches, because no
    // offering equals NULL and dudodu_deleted returns 0 for a NULL key.
    return QStringLiteral("(SELECT m.SUBJECT_GROUP FROM GADEP.RMR_Rent_master m WHERE m.rent_no = (%1))")
        .arg(rentNo);
}

// One condition of a trigger. rule is passed to dudodu_refuse, and refusalText matches it against
// group, creator and selection, with any other value giving the department message.
struct Check {
    QString condition; // the row passes when it holds
    QString rule;
    QString department; // an SQL expression naming the row's department
};

// Yields a trigger named dudodu_rb_<table>_<operation in lower case>; for example SEMETEACHER,
// BEFORE, DELETE gives dudodu_rb_SEMETEACHER_delete.
QString trigger(const QString& db, const QString& table, const char* timing, const char* operation,
                const QList<Check>& checks) {
    QString cases;
    // The CASE takes the first check whose condition fails, so only that check's rule is reported;
    // when all hold, the CASE yields NULL and the row goes on. The table reaches refusalText as
    // text such as VELM_DBASE..SEMETEACHER.
    for (const Check& c : checks)
        cases += QStringLiteral(" WHEN NOT (%1) THEN dudodu_refuse('%2', '%3..%4', %5)")
                     .arg(c.condition, c.rule, db, table, c.department);
    return QStringLiteral("CREATE TEMP TRIGGER dudodu_rb_%1_%2 %3 %4 ON %5.%1 BEGIN SELECT CASE%6 END; END")
        .arg(table, QString::fromLatin1(operation).toLower(), QLatin1String(timing), QLatin1String(operation),
             db, cases);
}

// A check on the old and the new row of an update.
QList<Check> both(const std::function<Check(const QString& row)>& check) {
    // The old row is checked before the new one, so an update that both takes a row from a foreign
    // department and puts it into one is reported with the old department.
    return {check(QStringLiteral("OLD")), check(QStringLiteral("NEW"))};
}

// Every trigger statement, in the order install runs them; each guarded table gets BEFORE triggers
// for insert, update and delete.
QStringList triggerStatements() {
    const QString velm = QStringLiteral("VELM_DBASE");
    const QString gadep = QStringLiteral("GADEP");
    const QString dept = QStringLiteral("department");
    QStringList out;

    // Offerings: by their department; a new offering is its own group under its creator's account; an
    // offering never changes its serial, group or creator (combining classes is the office's).
    const auto own = [&](const QString& row) {
        return Check{QStringLiteral("dudodu_may_edit(%1.DEPARTMENT)").arg(row), dept, row + ".DEPARTMENT"};
    };
    // A new offering must lie in an editable department, start its own group (SUBJECT_GROUP equal
    // to RSUBJ_SERNO) into which no foreign-department offering already falls, and not take a
    // group number that only rental rows still carry with no offering in it. It must also name the
    // session account as creator, and as modifier unless that is NULL.
    out << trigger(
        velm, QStringLiteral("SEMESUBJECT"), "BEFORE", "INSERT",
        {own(QStringLiteral("NEW")),
         // (A group that holds only its own offerings is left to the key's own check.)
         {QStringLiteral("NEW.SUBJECT_GROUP = NEW.RSUBJ_SERNO AND NOT EXISTS (SELECT 1 FROM "
                         "VELM_DBASE.SEMESUBJECT s WHERE s.SUBJECT_GROUP = NEW.SUBJECT_GROUP AND NOT "
                         "dudodu_may_edit(s.DEPARTMENT)) AND (NOT EXISTS (SELECT 1 FROM "
                         "GADEP.RMR_Rent_master m WHERE m.SUBJECT_GROUP = NEW.SUBJECT_GROUP) OR EXISTS "
                         "(SELECT 1 FROM VELM_DBASE.SEMESUBJECT s WHERE s.SUBJECT_GROUP = "
                         "NEW.SUBJECT_GROUP))"),
          QStringLiteral("group"), QStringLiteral("NEW.DEPARTMENT")},
         {QStringLiteral("dudodu_is_account(NEW.cr_userid) AND (NEW.md_userid IS NULL OR "
                         "dudodu_is_account(NEW.md_userid))"),
          QStringLiteral("creator"), QStringLiteral("NEW.DEPARTMENT")}});
    QList<Check> update = both(own);
    // Both group checks report the old department, since serial and group must stay as they were.
    update << Check{QStringLiteral(
                        "NEW.RSUBJ_SERNO = OLD.RSUBJ_SERNO AND NEW.SUBJECT_GROUP = OLD.SUBJECT_GROUP"),
                    QStringLiteral("group"), QStringLiteral("OLD.DEPARTMENT")}
           << Check{QStringLiteral("NEW.cr_userid IS OLD.cr_userid AND (NEW.md_userid IS OLD.md_userid OR "
                                   "dudodu_is_account(NEW.md_userid))"),
                    QStringLiteral("creator"), QStringLiteral("OLD.DEPARTMENT")};
    out << trigger(velm, QStringLiteral("SEMESUBJECT"), "BEFORE", "UPDATE", update);
    out << trigger(velm, QStringLiteral("SEMESUBJECT"), "BEFORE", "DELETE", {own(QStringLiteral("OLD"))});
    // Runs AFTER the row is gone, so only deletes that passed the BEFORE check are noted; the
    // noted serial and group let the offering's child rows, rentals and selections be deleted
    // later in the batch.
    out << QStringLiteral(
        "CREATE TEMP TRIGGER dudodu_rb_SEMESUBJECT_deleted AFTER DELETE ON VELM_DBASE.SEMESUBJECT "
        "BEGIN SELECT dudodu_note_deleted(OLD.RSUBJ_SERNO, OLD.SUBJECT_GROUP); END");

    // Rows of an offering's group or of the offering itself.
    const auto byGroup = [&](const QString& column) {
        // [=] copies column, because the returned check is kept in a std::function and called
        // after byGroup returns.
        return [=](const QString& row) {
            const QString key = row + u'.' + column;
            return Check{groupOk(key), dept, groupDepartment(key)};
        };
    };
    const auto bySerial = [&](const QString& row) {
        const QString key = row + QStringLiteral(".RSUBJ_SERNO");
        // SEMECDIO and SEMESUBCDIO carry no group, so they are checked through the single offering
        // with their serial.
        return Check{serialOk(key), dept, serialDepartment(key)};
    };
    const auto byRental = [&](const QString& row) {
        // Rental list rows carry no group; it is looked up through their rent_no, so this subquery
        // appears inside each use in groupOk and groupDepartment.
        const QString group = rentalGroup(row + QStringLiteral(".rent_no"));
        return Check{groupOk(group), dept, groupDepartment(group)};
    };
    const auto rowTriggers = [&](const QString& db, const QString& table,
                                 const std::function<Check(const QString&)>& check) {
        // An update checks both the old and the new row, so a child row can neither leave nor
        // enter a group the session may not edit.
        out << trigger(db, table, "BEFORE", "INSERT", {check(QStringLiteral("NEW"))})
            << trigger(db, table, "BEFORE", "UPDATE", both(check))
            << trigger(db, table, "BEFORE", "DELETE", {check(QStringLiteral("OLD"))});
    };
    for (const char* table : {"SEMETEACHER", "SEMECLASSROOM", "SEMEGC_FIELD", "SEMEOLD_PRESUBJ"})
        rowTriggers(velm, QLatin1String(table), byGroup(QStringLiteral("SUBJECT_GROUP")));
    for (const char* table : {"SEMECDIO", "SEMESUBCDIO"})
        rowTriggers(velm, QLatin1String(table), bySerial);
    // A rental master whose SUBJECT_GROUP is NULL matches no offering and no deleted group, so
    // each statement on it is refused.
    rowTriggers(gadep, QStringLiteral("RMR_Rent_master"), byGroup(QStringLiteral("SUBJECT_GROUP")));
    rowTriggers(gadep, QStringLiteral("RMR_Rent_list"), byRental);

    // Course selections: the delete of an offering moves its selections into filter_sele; nothing
    // else of those tables is any editor's to change.
    const Check never{QStringLiteral("0"), QStringLiteral("selection"), QStringLiteral("NULL")};
    // Condition 0 in never holds for no row, and its NULL department makes the refusal say the row
    // belongs to no offering.
    const auto moved = [&](const QString& row) {
        const QString key = row + QStringLiteral(".rsubj_serno");
        return Check{movedSelectionOk(key), QStringLiteral("selection"), serialDepartment(key)};
    };
    // Inserts and updates of current and historical selections are always refused; a delete passes
    // only when the selection's offering was deleted earlier in this batch.
    for (const char* table : {"SUBJSELE_CURRENT", "SUBJSELE_HISTORY"}) {
        out << trigger(velm, QLatin1String(table), "BEFORE", "INSERT", {never})
            << trigger(velm, QLatin1String(table), "BEFORE", "UPDATE", {never})
            << trigger(velm, QLatin1String(table), "BEFORE", "DELETE", {moved(QStringLiteral("OLD"))});
    }
    // filter_sele takes only inserts of rows whose offering this batch deleted, and never an
    // update or a delete.
    out << trigger(velm, QStringLiteral("filter_sele"), "BEFORE", "INSERT", {moved(QStringLiteral("NEW"))})
        << trigger(velm, QStringLiteral("filter_sele"), "BEFORE", "UPDATE", {never})
        << trigger(velm, QStringLiteral("filter_sele"), "BEFORE", "DELETE", {never});
    return out;
}

} // namespace

QString editingOpenValue() {
    // startBatch compares the setting with this by exact QString equality, so any other text, even
    // with added spaces, keeps editing closed.
    return QStringLiteral("讀寫");
}

RowBoundary::~RowBoundary() {
    // sqlite3_finalize accepts a null statement, so this also holds when install never prepared
    // the query.
    sqlite3_finalize(m_editingQuery);
}

bool RowBoundary::install(sqlite3* db, UserKind kind, const QStringList& departments, const QString& account,
                          QString* error) {
    // m_db is set only by a fully successful install, so only a second call after success lands
    // here.
    if (m_db) {
        *error = QStringLiteral("The session's row boundary is set already.");
        return false;
    }
    m_kind = kind;
    m_account = account.trimmed();
    // Codes are trimmed, blank ones dropped and duplicates kept once: " ABC", "ABC" and "" give
    // the single entry ABC. The list keeps first-seen order for messages; the set serves lookups.
    for (const QString& d : departments) {
        const QString code = d.trimmed();
        if (code.isEmpty() || m_departments.contains(code)) continue;
        m_departments.insert(code);
        m_departmentList << code;
    }
    // Each argc must match the arity the trigger SQL uses, since SQLite finds a function by name
    // and argument count.
    const struct {
        const char* name;
        int argc;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    } functions[] = {{"dudodu_may_edit", 1, &RowBoundary::mayEditFunction},
                     {"dudodu_is_account", 1, &RowBoundary::isAccountFunction},
                     {"dudodu_deleted", 2, &RowBoundary::deletedFunction},
                     {"dudodu_note_deleted", 2, &RowBoundary::noteDeletedFunction},
                     {"dudodu_refuse", 3, &RowBoundary::refuseFunction}};
    for (const auto& f : functions) {
        // this goes in as user data, which each static function casts back, so the object must
        // outlive its use on db.
        if (sqlite3_create_function_v2(db, f.name, f.argc, SQLITE_UTF8, this, f.fn, nullptr, nullptr,
                                       nullptr) != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
    }
    const QByteArray editing =
        QStringLiteral(
            "SELECT ITEM_VALUE FROM VELM_DBASE.SUBJSELE_CONFIG WHERE ITEM_NAME='課程設計資料修改設定'")
            .toUtf8();
    // Persistent, because startBatch runs this one statement again for every batch.
    if (sqlite3_prepare_v3(db, editing.constData(), -1, SQLITE_PREPARE_PERSISTENT, &m_editingQuery,
                           nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    for (const QString& sql : triggerStatements()) {
        char* message = nullptr;
        // The first failing statement stops the loop with SQLite's message, or the connection's
        // last error when none was returned.
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            *error = QStringLiteral("Cannot set the session's row boundary: %1")
                         .arg(QString::fromUtf8(message ? message : sqlite3_errmsg(db)));
            sqlite3_free(message);
            return false;
        }
    }
    // Set last, so active() turns true only once the functions, the query and each trigger are in
    // place.
    m_db = db;
    return true;
}

void RowBoundary::startBatch() {
    // Cleared first, so an offering deleted in one batch cannot let its rows be deleted in the
    // next.
    m_deletedSerials.clear();
    m_deletedGroups.clear();
    m_refusal.clear();
    m_editingOpen = false;
    // With no prepared query, editing stays closed and no error is recorded.
    if (!m_editingQuery) return;
    sqlite3_reset(m_editingQuery);
    m_editingError.clear();
    const int rc = sqlite3_step(m_editingQuery);
    // A setting that cannot be read (the files stayed locked) closes editing for this batch, and
    // the refusal says so rather than that editing is closed.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) m_editingError = QString::fromUtf8(sqlite3_errmsg(m_db));
    // SQLITE_DONE, a missing setting row, leaves editing closed with an empty error, so refusals
    // say editing is closed.
    if (rc == SQLITE_ROW)
        m_editingOpen =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_editingQuery, 0))) ==
            editingOpenValue();
    // Reset again after reading, so the statement is not left mid-step between batches.
    sqlite3_reset(m_editingQuery);
}

bool RowBoundary::mayEdit(const QString& department) const {
    // A department such as " ABC " matches ABC; while editing is closed each department fails.
    return m_editingOpen && m_departments.contains(department.trimmed());
}

QString RowBoundary::refusalText(const QString& rule, const QString& table, const QString& department) const {
    const QString who = userKindName(m_kind);
    // A blank department, as from a NULL subquery, gives the no-offering wording.
    const QString owner =
        department.trimmed().isEmpty()
            ? QStringLiteral("belongs to no offering of %1")
                  .arg(m_kind == UserKind::Department ? QStringLiteral("its department")
                                                      : QStringLiteral("its granted departments"))
            : QStringLiteral("belongs to the department %1").arg(department.trimmed());
    // The order is fixed: an unreadable setting, then closed editing, then the check's rule; any
    // rule other than group, creator or selection gets the department message.
    if (!m_editingOpen && !m_editingError.isEmpty())
        return QStringLiteral(
                   "Permission denied: the editing setting (課程設計資料修改設定) could not be read "
                   "(%1), so %2 may change no rows; the row of %3 %4.")
            .arg(m_editingError, who, table, owner);
    if (!m_editingOpen)
        return QStringLiteral(
                   "Permission denied: editing is closed (課程設計資料修改設定 is not %1), so %2 may "
                   "change no rows; the row of %3 %4.")
            .arg(editingOpenValue(), who, table, owner);
    if (rule == u"group")
        return QStringLiteral(
                   "Permission denied: %1 may not combine classes (an offering keeps its serial and "
                   "group, and a new one starts a group of its own); the row of %2 %3.")
            .arg(who, table, owner);
    if (rule == u"creator")
        return QStringLiteral(
                   "Permission denied: %1 writes only its own account (%2) as an offering's creator "
                   "and modifier; the row of %3 %4.")
            .arg(who, m_account, table, owner);
    if (rule == u"selection")
        return QStringLiteral("Permission denied: %1 changes course selections only by deleting their "
                              "offering; the row of %2 %3.")
            .arg(who, table, owner);
    return QStringLiteral("Permission denied: %1 may change only rows of %2 (%3); the row of %4 %5.")
        .arg(who,
             m_kind == UserKind::Department ? QStringLiteral("its own department")
                                            : QStringLiteral("its granted departments"),
             m_departmentList.join(QStringLiteral(", ")), table, owner);
}

void RowBoundary::mayEditFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* self = static_cast<const RowBoundary*>(sqlite3_user_data(context));
    // A NULL department reaches mayEdit as empty text and yields 0, since install never stores an
    // empty department.
    sqlite3_result_int(context, self->mayEdit(argText(argv[0])));
}

void RowBoundary::isAccountFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* self = static_cast<const RowBoundary*>(sqlite3_user_data(context));
    // The client writes the account as it was typed at the login.
    sqlite3_result_int(context,
                       argText(argv[0]).trimmed().compare(self->m_account, Qt::CaseInsensitive) == 0);
}

void RowBoundary::deletedFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* self = static_cast<const RowBoundary*>(sqlite3_user_data(context));
    // A NULL key yields 0 before the kind is read; any kind other than group reads the serial set.
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    // Keys are read as 64-bit integers, so text "12" matches serial 12.
    const qint64 key = sqlite3_value_int64(argv[1]);
    const bool group = argText(argv[0]) == u"group";
    sqlite3_result_int(context,
                       group ? self->m_deletedGroups.contains(key) : self->m_deletedSerials.contains(key));
}

void RowBoundary::noteDeletedFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    auto* self = static_cast<RowBoundary*>(sqlite3_user_data(context));
    self->m_deletedSerials.insert(sqlite3_value_int64(argv[0]));
    self->m_deletedGroups.insert(sqlite3_value_int64(argv[1]));
    // The AFTER DELETE trigger's SELECT discards this NULL.
    sqlite3_result_null(context);
}

void RowBoundary::refuseFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    auto* self = static_cast<RowBoundary*>(sqlite3_user_data(context));
    // Kept in m_refusal for refusal() and also raised as the SQL error; sqlite3_result_error
    // copies the text, so the local QByteArray may go out of scope.
    self->m_refusal = self->refusalText(argText(argv[0]), argText(argv[1]), argText(argv[2]));
    const QByteArray text = self->m_refusal.toUtf8();
    sqlite3_result_error(context, text.constData(), int(text.size()));
}

} // namespace dudodu::engine
