#include "db/LoginRules.h"

#include "engine/Engine.h"
#include "login/LoginRoles.h"
#include "login/LoginSql.h"

#include <optional>

namespace dudodu::login {

namespace {

// Runs one statement; its first row set (empty when it returned none), or nothing with the error
// noted.
std::optional<TResultTable> firstTable(const RunStatement& run, const QString& sql, LoginDecision& decision) {
    TBatchReply reply = run(sql);
    if (!reply.ok()) {
        decision.error = reply.error;
        return std::nullopt;
    }
    return reply.results.isEmpty() ? TResultTable() : std::move(reply.results.first());
}

QVariant firstValue(const TResultTable& table, const QString& column) {
    if (table.rows.isEmpty()) return {};
    qsizetype index = column.isEmpty() ? 0 : -1;
    for (qsizetype i = 0; index < 0 && i < table.fieldNames.size(); ++i)
        if (table.fieldNames[i].compare(column, Qt::CaseInsensitive) == 0) index = i;
    return index >= 0 && index < table.rows.first().size() ? table.rows.first().at(index) : QVariant();
}

// Whether the kind is held to the rows of its departments (and to the editing period).
bool rowBound(engine::UserKind kind) {
    return kind == engine::UserKind::SystemUser || kind == engine::UserKind::Department;
}

} // namespace

LoginDecision decideLogin(const RunStatement& run, const QString& account) {
    LoginDecision d;
    const std::optional<TResultTable> user = firstTable(run, UserIdentSql(account), d);
    if (!user) return d;
    const int ident = firstValue(*user, QStringLiteral("ident")).toInt();
    const std::optional<TResultTable> roles = firstTable(run, RoleQuerySql(ident), d);
    if (!roles) return d;
    const QString role = firstValue(*roles, QStringLiteral("role_name")).toString();

    if (role == CurriculumOfficeRole() || role == ProgrammerRole()) {
        d.allowed = true;
        d.kind = engine::UserKind::CurriculumOffice;
        return d;
    }
    if (role == SystemUserRole()) {
        d.kind = engine::UserKind::SystemUser;
        const std::optional<TResultTable> year =
            firstTable(run, ConfigItemSql(QStringLiteral("課程設計學年")), d);
        if (!year) return d;
        bool isNumber = false;
        const int designYear = firstValue(*year, {}).toString().trimmed().toInt(&isNumber);
        if (!isNumber) {
            d.error = QStringLiteral("the design year setting is not a number");
            return d;
        }
        const std::optional<TResultTable> grants = firstTable(run, GrantedDepYearsSql(designYear, ident), d);
        if (!grants) return d;
        d.allowed = !grants->rows.isEmpty();
        if (!d.allowed) d.refusal = NoProgramRightText();
        qsizetype column = -1;
        for (qsizetype i = 0; i < grants->fieldNames.size(); ++i)
            if (grants->fieldNames[i].compare(QLatin1String("dep_code"), Qt::CaseInsensitive) == 0)
                column = i;
        QStringList granted;
        for (const QVariantList& row : grants->rows)
            if (column >= 0 && column < row.size()) granted << row.at(column).toString();
        d.departments = EditableDepartments(granted);
        return d;
    }
    // A department account: its name must be a department of the department list.
    d.kind = engine::UserKind::Department;
    const std::optional<TResultTable> departments = firstTable(run, DepartmentListSql(), d);
    if (!departments) return d;
    for (const QVariantList& row : departments->rows) {
        if (row.size() > 1 && row.at(1).toString().trimmed() == account) {
            d.allowed = true;
            d.departments = {account};
            return d;
        }
    }
    d.refusal = NoRightText();
    return d;
}

bool restrictEngine(engine::Engine& engine, const LoginDecision& decision, const QString& account,
                    QString* error) {
    // A refused or undecided login is held as a department account of no department: it reads what
    // its login window needs to tell it why, and writes nothing.
    const engine::UserKind kind = decision.allowed ? decision.kind : engine::UserKind::Department;
    engine.setUserKind(kind);
    if (!rowBound(kind)) return true;
    return engine.setRowBoundary(decision.allowed ? decision.departments : QStringList(), account, error);
}

QString restrictionKey(const LoginDecision& decision, const QString& account) {
    // What restrictEngine reads, and nothing else; the account exactly as given, since the boundary
    // writes it into the offerings. Each part is preceded by its length, so that no two different
    // restrictions make one key whatever their texts hold.
    const engine::UserKind kind = decision.allowed ? decision.kind : engine::UserKind::Department;
    QStringList parts{engine::userKindName(kind), account};
    if (rowBound(kind) && decision.allowed) parts += decision.departments;
    QString key;
    for (const QString& part : parts)
        key += QString::number(part.size()) + QLatin1Char(':') + part;
    return key;
}

} // namespace dudodu::login
