// The login rules of the client as one decision, taken by dudodu-server before it opens a session
// and by the embedded connection after the password, so that a login that works embedded works the
// same through the server: the account's role decides its kind, a curriculum-system user needs
// granted departments for the design year, and a department account must name a department of the
// department list. The statements are the login window's own (login/LoginSql.h).
#pragma once

#include "db/ResultTable.h"
#include "engine/Authorizer.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace dudodu::engine {
class Engine;
}

namespace dudodu::login {

struct LoginDecision {
    bool allowed = false;
    engine::UserKind kind = engine::UserKind::Department;
    // The departments whose rows a curriculum-system user or a department account may change: the
    // list its client's login builds. Empty for the curriculum office, which is not bound, and for a
    // refused login.
    QStringList departments;
    QString refusal; // when refused: the client's text for it
    QString error;   // when the rules could not be read: the database's error
};

// Runs one statement on the database whose rules decide the login.
using RunStatement = std::function<TBatchReply(const QString& sql)>;

LoginDecision decideLogin(const RunStatement& run, const QString& account);

// Holds an embedded engine to what the decided login may do: its kind's table rights and, for a
// curriculum-system user or a department account, the rows of its departments. A login the rules
// refused (or could not decide) has no departments, so its engine reads but writes nothing.
bool restrictEngine(engine::Engine& engine, const LoginDecision& decision, const QString& account,
                    QString* error);
// Everything restrictEngine holds an engine to, as one text: two logins of the same key may share
// restricted engines (the server's ConnectionShelf), logins of different keys never.
QString restrictionKey(const LoginDecision& decision, const QString& account);

} // namespace dudodu::login
