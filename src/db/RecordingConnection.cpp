#include "db/RecordingConnection.h"

namespace dudodu {

TRecordingConnection::TRecordingConnection(std::unique_ptr<TConnection> inner) : m_inner(std::move(inner)) {
    connect(m_inner.get(), &TConnection::loginVerdict, this, &TConnection::loginVerdict);
    connect(m_inner.get(), &TConnection::activeChanged, this, [this](bool active) {
        setLastError(m_inner->lastError());
        emit activeChanged(active);
    });
}

TRecordingConnection::~TRecordingConnection() = default;

void TRecordingConnection::open(const QString& user, const QString& password) {
    m_inner->open(user, password);
    setLastError(m_inner->lastError());
}

void TRecordingConnection::close() {
    m_inner->close();
}

bool TRecordingConnection::isActive() const {
    return m_inner->isActive();
}

TBatchReply TRecordingConnection::execute(const QString& batch) {
    m_batches.append(batch);
    TBatchReply reply = m_inner->execute(batch);
    setLastError(m_inner->lastError());
    return reply;
}

QString TRecordingConnection::serverAddress() const {
    return m_inner->serverAddress();
}

} // namespace dudodu
