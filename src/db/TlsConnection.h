// The connection through dudodu-server: a TLS 1.2+ session that turns active once the server has
// accepted the account. The server's certificate must be trusted by the system's CAs or, when a
// certificate file is configured, by that file alone; an untrusted certificate ends the attempt.
#pragma once

#include "db/Connection.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QSslError>
#include <deque>
#include <memory>
#include <optional>

class QSslSocket;

namespace dudodu {

class TTlsConnection : public TConnection {
    Q_OBJECT
  public:
    // caFile: PEM certificate(s) to trust instead of the system CAs; empty for the system CAs.
    TTlsConnection(QString host, quint16 port, QString caFile = {}, QObject* parent = nullptr);
    ~TTlsConnection() override;

    void open(const QString& user, const QString& password) override;
    void close() override;
    bool isActive() const override { return m_active; }
    TBatchReply execute(const QString& batch) override;
    // Pipelined: up to kMaxAwaited requests (and at least one) are on their way at any time, so a
    // burst costs about one round trip; the server answers them one by one, in order.
    QList<TBatchReply> executeBurst(const QStringList& batches) override;
    QString serverAddress() const override;

    // How much of a burst may be on its way unanswered: well under what dudodu-server lets a
    // session send ahead, enough to keep a 40 ms link busy.
    static constexpr int kMaxAwaited = 256;
    static constexpr qsizetype kMaxAwaitedBytes = 2 * 1024 * 1024;

    // Runs a batch whose row sets are not wanted (the server sends none back).
    TBatchReply executeWithoutRows(const QString& batch);

    // How long execute() waits for the server's reply before giving the connection up.
    void setReplyTimeout(int ms) { m_replyTimeoutMs = ms; }

  private:
    // Sends the batches (pipelined) and waits for every reply; those that will not come (the
    // connection failed or gave up) carry the reason.
    QList<TBatchReply> send(const QStringList& batches, bool wantRows);
    void onEncrypted();
    void onReadyRead();
    void onSslErrors(const QList<QSslError>& errors);
    void onSocketError();
    void onDisconnected();
    // What a socket error or close at this point of the session means.
    TConnectionFailure classify(QAbstractSocket::SocketError error) const;
    // Ends the session after a failure: keeps the first reason, turns inactive and tells failed().
    void fail(const QString& reason, TConnectionFailure failure);

    QString m_host;
    quint16 m_port;
    QString m_caFile;
    QString m_user, m_password; // kept only until the login was sent
    std::unique_ptr<QSslSocket> m_socket;
    QByteArray m_buffer;
    std::deque<TBatchReply> m_replies; // arrived, not yet taken by send()
    int m_awaited = 0;                 // requests sent whose replies have not arrived
    bool m_encrypted = false;          // the TLS handshake of this attempt is done
    bool m_loginSent = false;
    bool m_active = false;
    bool m_failed = false; // this attempt or session has failed; later errors only follow from it
    int m_replyTimeoutMs = 120000;
};

} // namespace dudodu
