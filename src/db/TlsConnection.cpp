/*
 * Runs a client session over a TLS socket: open() builds the socket and starts the encrypted
 * connect, the login frame goes out once the handshake completes, and onReadyRead decodes the
 * incoming frames, turning the session active on an accepted verdict and queueing batch replies.
 * send() pipelines request frames, keeping the count and bytes in flight within limits, and polls
 * the socket on the calling thread until every reply has arrived, the wait for a reply runs out or
 * the session fails. Every failure goes through fail(), which keeps only the first reason of an
 * attempt and emits failed() once.
 */
#include "db/TlsConnection.h"

#include "db/EmbeddedConnection.h"
#include "db/Protocol.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslSocket>

namespace dudodu {

namespace {

// Counts the socket signal handlers running, so that a close() called from one of them (through a
// slot of activeChanged) defers deleting the socket until the handler has returned.
struct HandlerScope {
    explicit HandlerScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~HandlerScope() { --m_depth; }
    int& m_depth;
};
// thread_local because the handlers run on the thread that polls the socket; each lambda in open()
// wraps its handler in a scope, so the count drops again however the handler returns.
thread_local int handlerDepth = 0;

} // namespace

TTlsConnection::TTlsConnection(QString host, quint16 port, QString caFile, QObject* parent)
    : TConnection(parent), m_host(std::move(host)), m_port(port), m_caFile(std::move(caFile)) {}

TTlsConnection::~TTlsConnection() {
    // Drops the socket and, if the session was active, tells listeners it went inactive.
    close();
}

QString TTlsConnection::serverAddress() const {
    const QString shownHost = m_host.contains(QLatin1Char(':')) ? u'[' + m_host + u']' : m_host;
    return QStringLiteral("tls://%1:%2").arg(shownHost).arg(m_port);
}

void TTlsConnection::open(const QString& user, const QString& password) {
    // Starting from close() drops any earlier socket and its handlers; the flags are reset so that
    // an earlier attempt's failure does not swallow this attempt's first error.
    close();
    setLastError({});
    m_user = user;
    m_password = password;
    m_buffer.clear();
    m_encrypted = false;
    m_loginSent = false;
    m_failed = false;

    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setProtocol(QSsl::TlsV1_2OrLater);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // setCaCertificates replaces the default list, so with a file only its certificates are
    // trusted; a file that yields no certificate fails before any socket exists.
    if (!m_caFile.isEmpty()) {
        const QList<QSslCertificate> trusted = QSslCertificate::fromPath(m_caFile, QSsl::Pem);
        if (trusted.isEmpty()) {
            fail(QStringLiteral("The server certificate file %1 cannot be read.").arg(m_caFile),
                 TConnectionFailure::Untrusted);
            return;
        }
        config.setCaCertificates(trusted);
    }

    m_socket = std::make_unique<QSslSocket>();
    m_socket->setSslConfiguration(config);
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QSslSocket* socket = m_socket.get();
    connect(socket, &QSslSocket::encrypted, this, [this] {
        HandlerScope scope(handlerDepth);
        onEncrypted();
    });
    connect(socket, &QSslSocket::readyRead, this, [this] {
        HandlerScope scope(handlerDepth);
        onReadyRead();
    });
    connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        HandlerScope scope(handlerDepth);
        onSslErrors(errors);
    });
    connect(socket, &QSslSocket::errorOccurred, this, [this] {
        HandlerScope scope(handlerDepth);
        onSocketError();
    });
    connect(socket, &QSslSocket::disconnected, this, [this] {
        HandlerScope scope(handlerDepth);
        onDisconnected();
    });
    // Returns at once; everything after this arrives through the handlers connected above.
    socket->connectToHostEncrypted(m_host, m_port);
}

void TTlsConnection::close() {
    m_password.clear();
    const bool wasActive = m_active;
    m_active = false;
    if (m_socket) {
        // Cutting this object's slots before abort keeps the socket's own error and disconnected
        // signals from calling fail() on a session closed on purpose.
        m_socket->disconnect(this);
        m_socket->abort();
        // A handler may have called close() (through a slot of a signal it emitted); deleting the
        // socket then would destroy the object whose signal is still running, so deletion waits
        // for the event loop.
        if (handlerDepth > 0)
            m_socket.release()->deleteLater();
        else
            m_socket.reset();
    }
    if (wasActive) emit activeChanged(false);
}

void TTlsConnection::onEncrypted() {
    m_encrypted = true;
    protocol::LoginRequest login{m_user, m_password, applicationName(), applicationVersion()};
    // The password is dropped as soon as the login frame is encoded, so it is not held past this
    // point.
    m_password.clear();
    m_socket->write(protocol::encodeFrame(login));
    m_loginSent = true;
}

void TTlsConnection::onReadyRead() {
    if (!m_socket) return;
    m_buffer += m_socket->readAll();
    // Decodes every complete frame buffered; the loop re-checks m_socket because an emitted signal
    // may reach close(), which removes the socket mid-loop.
    while (m_socket) {
        protocol::Decoded decoded = protocol::decodeFrame(m_buffer, protocol::kClientMaxFrameBytes);
        if (decoded.status == protocol::Decoded::Status::Incomplete) return;
        if (decoded.status == protocol::Decoded::Status::Bad) {
            fail(QStringLiteral("The server %1 sent a malformed reply: %2")
                     .arg(serverAddress(), decoded.error),
                 TConnectionFailure::Other);
            return;
        }
        // Only a well-formed frame is removed, by exactly its size, so the start of a partial next
        // frame stays at the front for the next readyRead.
        m_buffer.remove(0, decoded.consumed);
        if (auto* verdict = std::get_if<protocol::LoginVerdict>(&decoded.message)) {
            // A verdict is expected once the login is sent and before the session is active; a
            // second one, or one before the login, ends the session.
            if (!m_loginSent || m_active) {
                fail(QStringLiteral("The server %1 sent an unexpected login verdict.").arg(serverAddress()),
                     TConnectionFailure::Other);
                return;
            }
            if (!verdict->accepted) {
                // A refusal is told by the verdict; the close that follows is no failure of its own.
                m_failed = true;
                setLastError(verdict->text.isEmpty() ? accountRefusedText() : verdict->text,
                             TConnectionFailure::Refused);
                emit loginVerdict(false);
                if (m_socket) m_socket->abort();
                return;
            }
            emit loginVerdict(true);
            // loginVerdict(true) goes out before m_active is set, so its slots still see the
            // connection inactive; activeChanged then follows.
            m_active = true;
            emit activeChanged(true);
        } else if (std::holds_alternative<protocol::LoginQueued>(decoded.message)) {
            if (!m_loginSent || m_active) {
                fail(QStringLiteral("The server %1 sent an unexpected login notice.").arg(serverAddress()),
                     TConnectionFailure::Other);
                return;
            }
            emit loginQueued();
        } else if (auto* reply = std::get_if<TBatchReply>(&decoded.message)) {
            // m_awaited counts requests that send() wrote and that have not been answered, so a
            // reply beyond them, or one outside an active session, ends the session.
            if (!m_active || m_awaited == 0) {
                fail(QStringLiteral("The server %1 sent a reply nobody asked for.").arg(serverAddress()),
                     TConnectionFailure::Other);
                return;
            }
            --m_awaited;
            // Replies queue in arrival order; since the server answers in order, the front always
            // belongs to the oldest request still pending.
            m_replies.push_back(std::move(*reply));
        } else if (auto* closing = std::get_if<protocol::Closing>(&decoded.message)) {
            // The server's reasons are fixed words; those a user can act on get their own message.
            TConnectionFailure failure = TConnectionFailure::Lost;
            // The reason is compared whole; any other text is reported as a lost connection.
            if (closing->reason == QLatin1String("server stopping"))
                failure = TConnectionFailure::ServerStopped;
            else if (closing->reason == QLatin1String("idle timeout"))
                failure = TConnectionFailure::IdleTimeout;
            else if (closing->reason == QLatin1String("no login in time"))
                failure = TConnectionFailure::LoginTimeout;
            fail(QStringLiteral("The server %1 ended the session: %2").arg(serverAddress(), closing->reason),
                 failure);
            return;
        } else {
            fail(QStringLiteral("The server %1 sent an unexpected %2 message.")
                     .arg(serverAddress(), protocol::messageName(decoded.message)),
                 TConnectionFailure::Other);
            return;
        }
    }
}

void TTlsConnection::onSslErrors(const QList<QSslError>& errors) {
    QStringList texts;
    QSslCertificate certificate;
    for (const QSslError& error : errors) {
        texts << error.errorString();
        // The first certificate attached to any error is shown; with none, the peer's. The
        // fingerprint is the colon-separated hex SHA-256 digest.
        if (certificate.isNull() && !error.certificate().isNull()) certificate = error.certificate();
    }
    if (certificate.isNull() && m_socket) certificate = m_socket->peerCertificate();
    const auto names = [](const QStringList& list) { return list.join(QStringLiteral(", ")); };
    const QString shown =
        certificate.isNull()
            ? QStringLiteral("no certificate")
            : QStringLiteral("\"%1\" issued by \"%2\", SHA-256 %3")
                  .arg(names(certificate.subjectInfo(QSslCertificate::CommonName)),
                       names(certificate.issuerInfo(QSslCertificate::CommonName)),
                       QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':')));
    const QString trusted = m_caFile.isEmpty() ? QStringLiteral("the system's CAs")
                                               : QStringLiteral("the system's CAs and %1").arg(m_caFile);
    // Not ignored: the socket aborts the handshake after this signal.
    fail(QStringLiteral("The certificate of the server %1 (%2) is not trusted by %3: %4")
             .arg(serverAddress(), shown, trusted, texts.join(QStringLiteral("; "))),
         TConnectionFailure::Untrusted);
}

// The same error means different things by stage: in an active session every drop is Lost; after
// the handshake but before a verdict a remote close is Busy; before the handshake TLS errors and a
// remote close are Handshake and everything else, such as a refused connection, is Unreachable.
TConnectionFailure TTlsConnection::classify(QAbstractSocket::SocketError error) const {
    if (m_active) return TConnectionFailure::Lost;
    if (m_encrypted) {
        // dudodu-server completes the handshake and then drops a session over its limit at once,
        // before any verdict.
        return error == QAbstractSocket::RemoteHostClosedError ? TConnectionFailure::Busy
                                                               : TConnectionFailure::Lost;
    }
    switch (error) {
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
    case QAbstractSocket::RemoteHostClosedError: // closed in the middle of the handshake
        return TConnectionFailure::Handshake;
    default:
        return TConnectionFailure::Unreachable;
    }
}

void TTlsConnection::onSocketError() {
    // No socket means close() already ran and the error is its own doing.
    if (!m_socket) return;
    // A wait of send() that ran out: send() decides whether the server is too slow.
    if (m_active && m_socket->error() == QAbstractSocket::SocketTimeoutError) return;
    const QString text = m_active ? QStringLiteral("The connection to the server %1 was lost: %2")
                                  : QStringLiteral("Cannot connect to the server %1: %2");
    // classify() runs before fail() clears m_active, so the stage reflects the moment of the
    // error.
    fail(text.arg(serverAddress(), m_socket->errorString()), classify(m_socket->error()));
}

void TTlsConnection::onDisconnected() {
    // Passing RemoteHostClosedError lets classify() tell Busy, Handshake or Lost by stage; after a
    // refusal or an earlier failure, fail() keeps the first reason and emits nothing more.
    fail(QStringLiteral("The server %1 closed the connection.").arg(serverAddress()),
         classify(QAbstractSocket::RemoteHostClosedError));
}

void TTlsConnection::fail(const QString& reason, TConnectionFailure failure) {
    m_password.clear();
    const bool wasActive = m_active;
    // Only the first failure of an attempt sets lastError and emits failed(); later ones, often
    // consequences of the first, just keep the session inactive.
    const bool first = !m_failed;
    m_failed = true;
    m_active = false;
    if (first) setLastError(reason, failure);
    // Any error or close that the abort causes finds m_failed already set.
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState) m_socket->abort();
    if (wasActive) emit activeChanged(false);
    if (first) emit failed(failure, wasActive);
}

TBatchReply TTlsConnection::execute(const QString& batch) {
    // send() returns exactly one reply per batch, so first() always has a reply to take.
    return send({batch}, true).first();
}

QList<TBatchReply> TTlsConnection::executeBurst(const QStringList& batches) {
    return send(batches, true);
}

TBatchReply TTlsConnection::executeWithoutRows(const QString& batch) {
    return send({batch}, false).first();
}

QList<TBatchReply> TTlsConnection::send(const QStringList& batches, bool wantRows) {
    QList<TBatchReply> replies;
    replies.reserve(batches.size());
    // Without a live session each batch gets the same refusal and nothing is written; the refusal
    // includes lastError when there is one.
    if (!m_active || !m_socket) {
        TBatchReply refused;
        refused.error = lastError().isEmpty() ? notConnectedText()
                                              : notConnectedText() + QStringLiteral(": ") + lastError();
        for (qsizetype i = 0; i < batches.size(); ++i)
            replies.append(refused);
        return replies;
    }
    // Starts from no pending requests, so onReadyRead treats any reply not asked for by this call
    // as unexpected.
    m_replies.clear();
    m_awaited = 0;
    std::deque<qsizetype> awaitedSizes; // of the requests on their way, oldest first
    qsizetype awaitedBytes = 0;
    qsizetype next = 0;
    QElapsedTimer clock; // since the last reply: each statement has the whole time to answer
    clock.start();
    // Each round tops up the pipeline, waits if nothing has arrived, then takes what arrived; it
    // ends once every reply is in or the session is gone.
    while (replies.size() < batches.size() && m_active && m_socket) {
        bool wrote = false;
        // With nothing pending one request always goes, even a frame over the byte limit;
        // otherwise requests go while fewer than kMaxAwaited and kMaxAwaitedBytes are in flight.
        // With 300 small batches, 256 go at once and the rest follow as replies free room.
        while (next < batches.size() &&
               (m_awaited == 0 || (m_awaited < kMaxAwaited && awaitedBytes < kMaxAwaitedBytes))) {
            const QByteArray frame = protocol::encodeFrame(protocol::ExecuteRequest{batches[next], wantRows});
            m_socket->write(frame);
            awaitedSizes.push_back(frame.size());
            // The sizes are queued in order so each reply frees the bytes of its own request.
            awaitedBytes += frame.size();
            ++m_awaited;
            ++next;
            wrote = true;
        }
        // Encrypts and sends the requests now; the wait below then only polls for the replies.
        if (wrote) m_socket->flush();
        if (m_replies.empty()) {
            // The clock restarts whenever replies arrive, so a long burst may take much longer
            // overall; with the default 120000 ms and 50 s since the last reply, the wait is at
            // most 70 s more.
            const qint64 left = m_replyTimeoutMs - clock.elapsed();
            if (left <= 0) {
                fail(QStringLiteral("The server %1 did not answer within %2 s; the connection was given up.")
                         .arg(serverAddress())
                         .arg(m_replyTimeoutMs / 1000),
                     TConnectionFailure::NoReply);
                break;
            }
            // Emits readyRead (and the error signals) on this thread, which fill m_replies or end
            // the session.
            if (!m_socket->waitForReadyRead(int(left)) && m_replies.empty() && m_socket &&
                m_socket->error() != QAbstractSocket::SocketTimeoutError)
                fail(QStringLiteral("The connection to the server %1 was lost: %2")
                         .arg(serverAddress(), m_socket->errorString()),
                     TConnectionFailure::Lost);
        }
        if (!m_replies.empty()) clock.restart();
        while (!m_replies.empty()) {
            replies.append(std::move(m_replies.front()));
            m_replies.pop_front();
            // Each reply frees the bytes of the oldest request, which is the one it answers.
            awaitedBytes -= awaitedSizes.front();
            awaitedSizes.pop_front();
        }
    }
    // Replies that arrived before a failure still count; the rest are unknown.
    while (!m_replies.empty() && replies.size() < batches.size()) {
        replies.append(std::move(m_replies.front()));
        m_replies.pop_front();
    }
    m_replies.clear();
    m_awaited = 0;
    TBatchReply unknown;
    // Every batch left without a reply carries lastError(), then the note that its result is
    // unknown.
    unknown.error = lastError() + QStringLiteral(" The statement's result is unknown.");
    while (replies.size() < batches.size())
        replies.append(unknown);
    return replies;
}

} // namespace dudodu
