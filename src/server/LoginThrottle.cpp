#include "server/LoginThrottle.h"

namespace dudodu::server {

namespace {
// Failures older than this are forgotten.
constexpr qint64 kForgetMs = 60 * 60 * 1000;
// Addresses are shared by many users (a campus NAT), so they get more free failures than an account.
constexpr int kAddressFactor = 4;

// A successful login's address is remembered this long, and for this many account-address pairs.
constexpr qint64 kKnownMs = qint64(90) * 24 * 60 * 60 * 1000;
constexpr qsizetype kMaxKnown = 100000;

QString accountKey(const QString& account) {
    return account.trimmed().toCaseFolded();
}
QString pairKey(const QString& account, const QString& address) {
    return accountKey(account) + QChar(u'\0') + address;
}
} // namespace

LoginThrottle::LoginThrottle() : m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }) {}

void LoginThrottle::setClock(std::function<qint64()> clock) {
    QMutexLocker lock(&m_mutex);
    m_clock = std::move(clock);
}

QString LoginThrottle::refusalText(qint64 waitMs) {
    return QStringLiteral("Too many failed logins; try again in %1 s.").arg((waitMs + 999) / 1000);
}

qint64 LoginThrottle::waitMs(const QString& account, const QString& address) {
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock();
    qint64 until = 0;
    const QString pair = pairKey(account, address);
    if (m_known.contains(pair)) {
        if (auto it = m_pairs.constFind(pair); it != m_pairs.cend()) until = it->lockedUntil;
    } else if (auto it = m_accounts.constFind(accountKey(account)); it != m_accounts.cend()) {
        until = it->lockedUntil;
    }
    if (auto it = m_addresses.constFind(address); it != m_addresses.cend())
        until = qMax(until, it->lockedUntil);
    return qMax<qint64>(0, until - now);
}

void LoginThrottle::fail(Entry& entry, qint64 now) {
    ++entry.failures;
    entry.lastFailure = now;
}

void LoginThrottle::recordFailure(const QString& account, const QString& address) {
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock();
    prune(now);
    auto lockFor = [now](Entry& e, int free) {
        if (e.failures <= free) return;
        const int doublings = qMin(e.failures - free - 1, 20);
        e.lockedUntil = now + qMin<qint64>(qint64(1000) << doublings, kMaxDelayMs);
    };
    Entry& a = m_accounts[accountKey(account)];
    fail(a, now);
    lockFor(a, kFreeFailures);
    Entry& b = m_addresses[address];
    fail(b, now);
    lockFor(b, kFreeFailures * kAddressFactor);
    if (const QString pair = pairKey(account, address); m_known.contains(pair)) {
        Entry& c = m_pairs[pair];
        fail(c, now);
        lockFor(c, kFreeFailures);
    }
}

void LoginThrottle::recordSuccess(const QString& account, const QString& address) {
    // Only the account's own count: a holder of one account who guesses at others from the same
    // address must not clear the address's count by logging in between the guesses.
    QMutexLocker lock(&m_mutex);
    m_accounts.remove(accountKey(account));
    const QString pair = pairKey(account, address);
    m_pairs.remove(pair);
    const qint64 now = m_clock();
    if (!m_known.contains(pair) && m_known.size() >= kMaxKnown)
        m_known.removeIf([now](const auto& it) { return now - it.value() > kKnownMs / 2; });
    if (m_known.size() < kMaxKnown) m_known.insert(pair, now);
}

void LoginThrottle::prune(qint64 now) {
    auto old = [now](const Entry& e) { return now - e.lastFailure > kForgetMs && e.lockedUntil <= now; };
    m_accounts.removeIf([&](const auto& it) { return old(it.value()); });
    m_addresses.removeIf([&](const auto& it) { return old(it.value()); });
    m_pairs.removeIf([&](const auto& it) { return old(it.value()); });
    m_known.removeIf([now](const auto& it) { return now - it.value() > kKnownMs; });
}

} // namespace dudodu::server
