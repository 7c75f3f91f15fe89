// The logged-in sessions of each account, so that one account (a stolen password, a script gone
// wild) cannot fill the server's sessions: beyond max_sessions_per_account its logins are refused,
// while every other account still gets in. Thread-safe; accounts count regardless of case.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

namespace dudodu::server {

class AccountSessions {
  public:
    explicit AccountSessions(int perAccount) : m_perAccount(perAccount) {}

    // The key the account's sessions and batches count under.
    static QString key(const QString& account) { return account.trimmed().toCaseFolded(); }

    // Counts one more session of the account; false (and nothing counted) when it has the most
    // already.
    bool admit(const QString& account) {
        QMutexLocker lock(&m_mutex);
        int& open = m_open[key(account)];
        if (open >= m_perAccount) return false;
        ++open;
        return true;
    }
    void release(const QString& account) {
        QMutexLocker lock(&m_mutex);
        const auto it = m_open.find(key(account));
        if (it != m_open.end() && --it.value() <= 0) m_open.erase(it);
    }
    int perAccount() const { return m_perAccount; }

  private:
    QMutex m_mutex;
    QHash<QString, int> m_open;
    int m_perAccount;
};

} // namespace dudodu::server
