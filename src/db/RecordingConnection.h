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
    QString serverAddress() const override;

    // Every batch executed since the last clear, in order, exactly as sent.
    const QStringList& batches() const { return m_batches; }
    void clear() { m_batches.clear(); }
    TConnection& inner() const { return *m_inner; }

  private:
    std::unique_ptr<TConnection> m_inner;
    QStringList m_batches;
};

} // namespace dudodu
