#include "db/RecordingConnection.h"

namespace dudodu {

TRecordingConnection::TRecordingConnection(std::unique_ptr<TConnection> inner) : m_inner(std::move(inner)) {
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
    if (!m_failText.isEmpty() && batch.contains(m_failText)) {
        TBatchReply failed;
        failed.error = m_failError;
        return failed;
    }
    TBatchReply reply = m_inner->execute(batch);
    copyLastError(*m_inner);
    return reply;
}

QString TRecordingConnection::serverAddress() const {
    return m_inner->serverAddress();
}

} // namespace dudodu
