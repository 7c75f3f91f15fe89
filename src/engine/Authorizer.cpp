/*
 * Decides which tables each kind of user may write and enforces it as SQLite's authorizer
 * callback. A static table built on first use maps exact upper-case DATABASE.TABLE names to a
 * WriteRight. When no entry matches, writeRight falls back to name patterns for the per-year and
 * per-semester tables, and mayWrite weighs the result against the user kind. The callback reads
 * one connection's Authorizer state: a bypass or an administrator lets everything through, reads
 * always pass, writes go through mayWrite, and every other action is denied, with the first
 * refusal's reason kept in denial.
 */
#include "engine/Authorizer.h"

#include <QHash>
#include <algorithm>
#include <sqlite3.h>

namespace dudodu::engine {
namespace {

// Keys: "DATABASE.TABLE" in upper case. Tables not listed are written by nobody.
const QHash<QString, WriteRight>& rights() {
    // Built once, on first use, under C++'s thread-safe initialization of function-local statics.
    static const QHash<QString, WriteRight> table = [] {
        QHash<QString, WriteRight> t;
        // The editor's save and delete, the pickers' lists and the room bookings.
        for (const char* name :
             {"SEMESUBJECT", "SEMETEACHER", "SEMECLASSROOM", "SEMEGC_FIELD", "SEMEOLD_PRESUBJ", "SEMECDIO",
              "SEMESUBCDIO", "FILTER_SELE", "SUBJSELE_CURRENT", "SUBJSELE_HISTORY"})
            t.insert(QStringLiteral("VELM_DBASE.") + QLatin1String(name), WriteRight::Editors);
        for (const char* name : {"RMR_RENT_MASTER", "RMR_RENT_LIST"})
            t.insert(QStringLiteral("GADEP.") + QLatin1String(name), WriteRight::Editors);
        // Subject code editing, combined classes and the inspection window's maintenance.
        for (const char* name :
             {"SEMESUBJECT_GROUP", "SEMECDIOITEM", "SEMECDIOSUBITEM", "SEMESALARYGROUP", "SEMEEVALGROUP",
              "RULE_SUBJECT", "RULE_PROGRAM_BASIC", "RULE_PROGRAM_RELATION", "RULE_GENERAL_SPHERE",
              "RULE_SUBJECT_SPHERE", "SEME_SUI_BASIC"})
            t.insert(QStringLiteral("VELM_DBASE.") + QLatin1String(name), WriteRight::CurriculumOffice);
        t.insert(QStringLiteral("ACADEMIC.TB_OFFSET_SUBJECT"), WriteRight::CurriculumOffice);
        return t;
    }();
    return table;
}

} // namespace

WriteRight writeRight(const QString& database, const QString& table) {
    // Both names are upper-cased, so lookups ignore case: velm_dbase with semesubject matches the
    // SEMESUBJECT entry.
    const QString db = database.toUpper();
    const QString name = table.toUpper();
    if (const auto it = rights().constFind(db + u'.' + name); it != rights().cend()) return *it;
    // The per-year old rule tables (SUBJ_DESG_<year>) and per-semester old offering tables
    // (SEMESUBJ_<year>_<semester>).
    if (db != QLatin1String("VELM_DBASE")) return WriteRight::Nobody;
    const auto digits = [](QStringView text) {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    };
    // The prefix is ten characters long; SUBJ_DESG_113 passes, while SUBJ_DESG_ and SUBJ_DESG_11A
    // fall through to Nobody.
    if (name.startsWith(QLatin1String("SUBJ_DESG_")) && digits(QStringView(name).mid(10)))
        return WriteRight::CurriculumOffice;
    if (name.startsWith(QLatin1String("SEMESUBJ_"))) {
        // After the nine-character prefix, SEMESUBJ_113_1 splits into 113 and 1 and passes;
        // SEMESUBJ_113 gives one part and SEMESUBJ_113_1_2 gives three, and both are refused.
        const QStringList parts = name.mid(9).split(u'_');
        if (parts.size() == 2 && digits(parts[0]) && digits(parts[1])) return WriteRight::CurriculumOffice;
    }
    return WriteRight::Nobody;
}

bool mayWrite(UserKind kind, const QString& database, const QString& table) {
    // Administrators pass before the table is looked up, even for tables no one else may write.
    if (kind == UserKind::Administrator) return true;
    switch (writeRight(database, table)) {
    case WriteRight::Nobody:
        return false;
    case WriteRight::CurriculumOffice:
        return kind == UserKind::CurriculumOffice;
    case WriteRight::Editors:
        // Editors tables are open to every kind here; which rows may be touched is left to the row
        // checks.
        return true;
    }
    return false;
}

QString userKindName(UserKind kind) {
    switch (kind) {
    case UserKind::Administrator:
        return QStringLiteral("an administrator");
    case UserKind::CurriculumOffice:
        return QStringLiteral("the curriculum office");
    case UserKind::SystemUser:
        return QStringLiteral("a curriculum-system user");
    case UserKind::Department:
        return QStringLiteral("a department account");
    }
    return {};
}

int Authorizer::callback(void* self, int action, const char* a, const char* b, const char* database,
                         const char*) {
    auto* auth = static_cast<Authorizer*>(self);
    // A bypass or an administrator returns before any action is inspected, so neither ever sets
    // denial.
    if (auth->bypass > 0 || auth->kind == UserKind::Administrator) return SQLITE_OK;
    const auto text = [](const char* s) { return QString::fromUtf8(s ? s : ""); };
    const auto deny = [auth](const QString& why) {
        // Only the first refusal's reason is kept, until denial is emptied again.
        if (auth->denial.isEmpty()) auth->denial = why;
        return SQLITE_DENY;
    };
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE: {
        const QString db = text(database);
        // For these actions SQLite passes the table name in a and the database name in database.
        const QString table = text(a);
        // Writes to the temp database, such as to temporary tables, are allowed for every kind.
        if (db == QLatin1String("temp")) return SQLITE_OK;
        if (mayWrite(auth->kind, db, table)) return SQLITE_OK;
        return deny(QStringLiteral("Permission denied: %1 may not change the table %2..%3.")
                        .arg(userKindName(auth->kind), db, table));
    }
    default:
        // Schema changes, ATTACH/DETACH, PRAGMA, ANALYZE, REINDEX, virtual tables: never in a session.
        Q_UNUSED(b);
        return deny(QStringLiteral("Permission denied: schema changes, ATTACH and PRAGMA are not allowed "
                                   "in a session."));
    }
}

} // namespace dudodu::engine
