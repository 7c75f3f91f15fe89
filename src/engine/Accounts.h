// The account password store (VELMCC_DB.account_password): salted PBKDF2-SHA256 hashes, and a flag
// that disables an account without forgetting it. The engine opens it (Engine::accounts()); its
// callers never see where or how it is stored.
#pragma once

#include <QString>

struct sqlite3;

namespace dudodu::engine {

class AccountStore {
  public:
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Stores (or replaces) the password of an account.
    bool setPassword(const QString& user, const QString& password, QString* error);
    // True when the account has a stored hash, is not disabled and the password matches it. Takes
    // about as long for an unknown account as for a known one.
    bool verifyPassword(const QString& user, const QString& password);
    // True when the account has a stored password.
    bool exists(const QString& user);
    // Disables or re-enables an existing account; false with a reason when there is no such account.
    bool setDisabled(const QString& user, bool disabled, QString* error);

  private:
    friend class Engine;
    explicit AccountStore(sqlite3* db) : m_db(db) {}
    sqlite3* m_db; // the engine's connection, which holds the store's table
};

} // namespace dudodu::engine
