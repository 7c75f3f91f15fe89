// The account store: password hashes and the disabled flag of each account, in a file of its own
// beside the database files (accounts.sqlite, readable by its owner only). No engine attaches it, so
// no batch can read or change it; only this class and the server's administration commands do.
//
// Passwords are hashed with Argon2id (libsodium); hashes of the earlier PBKDF2 scheme still verify
// and are replaced by an Argon2id hash at the next successful login, as are Argon2id hashes made
// with lower limits than those in force.
#pragma once

#include <QString>
#include <memory>
#include <optional>

struct sqlite3;

namespace dudodu::accounts {

class AccountStore {
  public:
    // The store's file name inside a database folder.
    static QString fileName();

    // Opens the store of folder, creating it (mode 0600) when missing. Accounts still held in the
    // folder's account database by an earlier version are moved here first. Never nullptr: a store
    // that could not be opened fails every call and says why in openError().
    static std::unique_ptr<AccountStore> open(const QString& folder);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    QString openError() const { return m_openError; }

    enum class HashCost {
        Standard, // the limits in force (setHashLimits)
        Minimal,  // libsodium's least: for the demo's accounts, whose password is public anyway;
                  // a login where higher limits are in force replaces the hash
    };
    // Stores (or replaces) the password of an account.
    bool setPassword(const QString& user, const QString& password, QString* error,
                     HashCost cost = HashCost::Standard);
    // True when the account has a stored hash, is not disabled and the password matches it. Takes
    // about as long for an unknown account as for a known one. A match with an outdated hash
    // stores a new one.
    bool verifyPassword(const QString& user, const QString& password);
    // True when the account has a stored password.
    bool exists(const QString& user);
    // Disables or re-enables an existing account; false with a reason when there is no such account.
    bool setDisabled(const QString& user, bool disabled, QString* error);
    // Changes whenever the account's password is set or the account is disabled; empty when the
    // account is unknown or disabled; nothing when the store cannot be read now. A session compares
    // it with the one of its login.
    std::optional<QString> credentialStamp(const QString& user);
    // A number that changes whenever another connection (another store object, another process)
    // has written to the store since this one last looked; nothing when it cannot be read.
    std::optional<qint64> dataVersion();
    // The stored hash text (for checks of the scheme in use); empty for an unknown account.
    QString storedHash(const QString& user);

    // The Argon2id limits of new hashes, for the whole process. Default: libsodium's interactive
    // limits. Tests lower them to keep many logins fast.
    static void setHashLimits(unsigned long long opsLimit, size_t memLimit);
    // Hashes running at once, for the whole process (each takes memLimit bytes); default: one per
    // core. Further logins wait for a turn.
    static void setConcurrentHashes(int count);

  private:
    AccountStore() = default;
    sqlite3* m_db = nullptr;
    QString m_openError;
};

} // namespace dudodu::accounts
