/*
 * Gives every connection a shared busy indicator, a burst that runs batches one by one, and run(),
 * which sends a batch to an open read plan, to a reply a read-ahead holds, or to execute() with
 * the indicator shown.
 */
#include "db/Connection.h"

#include "db/ReadAhead.h"

namespace dudodu {

namespace {
std::function<void(bool)>& busyIndicator() {
    static std::function<void(bool)> indicator;
    return indicator;
}
} // namespace

void TConnection::setBusyIndicator(std::function<void(bool busy)> indicator) {
    busyIndicator() = std::move(indicator);
}

QList<TBatchReply> TConnection::executeBurst(const QStringList& batches) {
    QList<TBatchReply> replies;
    replies.reserve(batches.size());
    for (const QString& batch : batches)
        replies.append(execute(batch));
    return replies;
}

TBatchReply TConnection::run(const QString& batch) {
    if (m_readPlan) {
        m_readPlan->m_statements.append(batch);
        return {};
    }
    if (m_readAhead)
        if (std::optional<TBatchReply> reply = m_readAhead->take(batch)) return std::move(*reply);
    // The guard hides the indicator on every way out of execute(), a throw included; an empty
    // indicator is skipped.
    struct Busy {
        Busy() { show(true); }
        ~Busy() { show(false); }
        static void show(bool busy) {
            if (const auto& indicator = busyIndicator()) indicator(busy);
        }
    } busy;
    return execute(batch);
}

} // namespace dudodu
