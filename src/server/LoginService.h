// The server's login policy, apart from sockets and threads: the throttle first (a throttled login
// is refused without its password being checked), then the password against the account store,
// then the database and the client's login rules, each step written to the log. A session runs it
// on the batch pool and acts on the outcome.
#pragma once

#include "engine/Authorizer.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace dudodu::protocol {
struct LoginRequest;
}

namespace dudodu::server {

class Backend;
class ConnectionShelf;
class LoginThrottle;
class ServerLog;
struct ServerConfig;

// What a login came to.
struct LoginOutcome {
    bool accepted = false;
    // When accepted: who the session is, and its backend, already restricted to the account's kind.
    QString account; // trimmed, as the store knows it
    engine::UserKind kind = engine::UserKind::Department;
    QStringList departments; // whose rows it may change (empty for the office: any)
    QString stamp;           // the account's credential stamp when its password was checked
    std::shared_ptr<Backend> backend;
    // When refused: the text the client is told, and why the session ends, for the log.
    QString refusal;
    QString endReason;
    bool endIsError = false; // the server could not decide, rather than refused the client
};

class LoginService {
  public:
    // All of them outlive the service. shelf: where the embedded engine's sessions share their
    // connections (none: a connection of its own for each session).
    LoginService(const ServerConfig& config, LoginThrottle& throttle, ServerLog& log,
                 ConnectionShelf* shelf = nullptr);

    // Decides one login; thread-safe. peer: the client's address, which the throttle counts;
    // address: the client as the log shows it (with its port).
    LoginOutcome login(const protocol::LoginRequest& request, const QString& peer, const QString& address);

  private:
    const ServerConfig& m_config;
    LoginThrottle& m_throttle;
    ServerLog& m_log;
    ConnectionShelf* m_shelf;
};

} // namespace dudodu::server
