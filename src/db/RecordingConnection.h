// A connection that forwards everything to another one and keeps the text of every batch it was
// given, in order: window tests pin the exact SQL a handler sends through it.
#pragma once

#include "db/Connection.h"

#include <QStringList>
#include <memory>

namespace dudodu {

class TRecordingConnection : public TConnection {
    Q_OBJECT
  public:
    explicit TRecordingConnection(std::unique_ptr<TConnection> inner);
    ~TRecordingConnection() override;

    void open(const QString& user, const QString& password) override;
    void close() override;
    bool isActive() const override;
    TBatchReply execute(const QString& batch) override;
    // Records the batches in order and forwards them as one burst (those made to fail are left out
    // of it and answered with the error).
    QList<TBatchReply> executeBurst(const QStringList& batches) override;
    QString serverAddress() const override;

    // Every batch executed since the last clear, in order, exactly as sent (a burst's batches in
    // the burst's order).
    const QStringList& batches() const { return m_batches; }
    // How many times the connection was asked and waited for the answer (a batch, or a burst of
    // them) since the last clear: over a slow link each costs a round trip.
    int exchanges() const { return m_exchanges; }
    void clear() {
        m_batches.clear();
        m_exchanges = 0;
    }
    TConnection& inner() const { return *m_inner; }
    // From now on a batch containing text is recorded but not run: it fails with error, as a server
    // error would (an empty text stops this).
    void failBatchesContaining(const QString& text, const QString& error) {
        m_failText = text;
        m_failError = error;
    }

  private:
    bool madeToFail(const QString& batch) const {
        return !m_failText.isEmpty() && batch.contains(m_failText);
    }

    std::unique_ptr<TConnection> m_inner;
    QStringList m_batches;
    int m_exchanges = 0;
    QString m_failText, m_failError;
};

} // namespace dudodu
