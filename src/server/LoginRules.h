// The login rules of the client, applied by the server before it opens a session: the account's
// role decides its kind, a curriculum-system user needs granted departments for the design year, and
// a department account must name a department of the department list. The statements are the
// client's own (login/LoginSql.h), run on the session's database.
#pragma once

#include "engine/Authorizer.h"

#include <QString>
#include <QStringList>

namespace dudodu::server {

class Backend;

struct LoginDecision {
    bool allowed = false;
    engine::UserKind kind = engine::UserKind::Department;
    // The departments whose rows a curriculum-system user or a department account may change: the
    // list its client's login builds. Empty for the curriculum office, which is not bound.
    QStringList departments;
    QString refusal; // when refused: the client's text for it
    QString error;   // when the rules could not be read: the database's error
};

LoginDecision decideLogin(Backend& backend, const QString& account);

} // namespace dudodu::server
