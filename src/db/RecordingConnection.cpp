/*
 * Wraps another connection: every call is forwarded to it, its signals are re-emitted as this
 * connection's own, and every batch text and every exchange is recorded before forwarding. A batch
 * that contains the configured fail text is recorded and counted but never reaches the inner
 * connection; it is answered here with the configured error.
 */
#include "db/RecordingConnection.h"

namespace dudodu {

TRecordingConnection::TRecordingConnection(std::unique_ptr<TConnection> inner) : m_inner(std::move(inner)) {
    // loginQueued carries no error state, so it is relayed signal to signal; the other signals
    // first run copyLastError on the inner connection, so a slot reacting to them reads through
    // this connection the state that call sets.
    connect(m_inner.get(), &TConnection::loginQueued, this, &TConnection::loginQueued);
    connect(m_inner.get(), &TConnection::loginVerdict, this, [this](bool accepted) {
        copyLastError(*m_inner);
        emit loginVerdict(accepted);
    });
    connect(m_inner.get(), &TConnection::activeChanged, this, [this](bool active) {
        copyLastError(*m_inner);
        emit activeChanged(active);
    });
    connect(m_inner.get(), &TConnection::failed, this, [this](TConnectionFailure failure, bool wasActive) {
        copyLastError(*m_inner);
        emit failed(failure, wasActive);
    });
}

TRecordingConnection::~TRecordingConnection() = default;

void TRecordingConnection::open(const QString& user, const QString& password) {
    m_inner->open(user, password);
    copyLastError(*m_inner);
}

void TRecordingConnection::close() {
    m_inner->close();
}

bool TRecordingConnection::isActive() const {
    return m_inner->isActive();
}

TBatchReply TRecordingConnection::execute(const QString& batch) {
    m_batches.append(batch);
    // A batch made to fail still counts as an exchange, so a test counts the same round trips
    // whether or not a failure is injected.
    ++m_exchanges;
    if (madeToFail(batch)) {
        TBatchReply failed;
        failed.error = m_failError;
        return failed;
    }
    TBatchReply reply = m_inner->execute(batch);
    copyLastError(*m_inner);
    return reply;
}

QList<TBatchReply> TRecordingConnection::executeBurst(const QStringList& batches) {
    m_batches.append(batches);
    // A burst is one exchange however many batches it holds; an empty burst is none.
    if (!batches.isEmpty()) ++m_exchanges;
    QStringList forwarded;
    for (const QString& batch : batches)
        if (!madeToFail(batch)) forwarded.append(batch);
    QList<TBatchReply> replies = m_inner->executeBurst(forwarded);
    copyLastError(*m_inner);
    QList<TBatchReply> all;
    all.reserve(batches.size());
    // Rebuilds the replies in the burst's order, with next stepping through the forwarded replies
    // only for batches that were sent. For batches A, B, C with B made to fail, the inner
    // connection gets A and C, and the result is A's reply, B's error, C's reply; a reply the
    // inner connection did not return becomes an empty TBatchReply.
    qsizetype next = 0;
    for (const QString& batch : batches) {
        if (madeToFail(batch)) {
            TBatchReply failed;
            failed.error = m_failError;
            all.append(failed);
        } else {
            all.append(next < replies.size() ? std::move(replies[next]) : TBatchReply{});
            ++next;
        }
    }
    return all;
}

QString TRecordingConnection::serverAddress() const {
    return m_inner->serverAddress();
}

} // namespace dudodu
