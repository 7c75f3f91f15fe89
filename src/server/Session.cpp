#include "server/Session.h"

#include "accounts/AccountStore.h"
#include "server/AccountSessions.h"
#include "server/AuditLog.h"
#include "server/Backend.h"
#include "server/BatchPool.h"
#include "server/LoginService.h"
#include "server/ServerConfig.h"
#include "server/ServerLog.h"
#include "server/SessionHost.h"

#include <QSslSocket>
#include <QtEndian>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dudodu::server {

namespace {
// How long a closing session waits for its last bytes to leave before dropping the connection.
constexpr int kGoodbyeMs = 2000;

// The bytes of a batch's text (UTF-8) when they pass limit: the error the batch is refused with.
QString batchTooLong(const QString& batch, qsizetype limit) {
    // 1 to 3 bytes per UTF-16 unit: the text is converted only when its length alone does not tell.
    const bool over = batch.size() > limit || (batch.size() * 3 > limit && batch.toUtf8().size() > limit);
    return over ? QStringLiteral("The batch is longer than the server's limit of %1 bytes (max_batch_bytes).")
                      .arg(limit)
                : QString();
}

// After a batch that moved much data or ran long, the heap's free pages go back to the system, so
// that one large batch does not leave the server holding its peak for good.
void releaseMemoryAfter(qsizetype bytes, qint64 ms) {
    constexpr qsizetype kTrimBytes = 4 * 1024 * 1024;
    constexpr qint64 kTrimMs = 1000;
#ifdef __GLIBC__
    if (bytes > kTrimBytes || ms > kTrimMs) ::malloc_trim(0);
#else
    Q_UNUSED(bytes);
    Q_UNUSED(ms);
#endif
}

QString unexpectedText(const protocol::Message& message, bool loggedIn) {
    return QStringLiteral("unexpected %1 message%2")
        .arg(protocol::messageName(message), loggedIn ? QString() : QStringLiteral(" before login"));
}
} // namespace

Session::Session(std::unique_ptr<QSslSocket> socket, const SessionContext& context, SessionHost* host,
                 quint64 id)
    : m_socket(std::move(socket)), m_context(context), m_host(host), m_id(id) {
    m_address = QStringLiteral("%1:%2").arg(m_socket->peerAddress().toString()).arg(m_socket->peerPort());
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); // replies are small and awaited
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        // A queued or running job is not idleness; nor is a reply sent since the timer was set.
        const qint64 limit = m_backend ? m_context.config->idleTimeoutMs : m_context.config->loginTimeoutMs;
        const qint64 quiet = m_backend ? m_lastReply.elapsed() : limit;
        if (m_busy || quiet < limit) {
            m_timeout.start(int(m_busy ? limit : limit - quiet));
            return;
        }
        end(m_backend ? QStringLiteral("idle timeout") : QStringLiteral("no login in time"), true, false);
    });
    connect(m_socket.get(), &QSslSocket::readyRead, this, &Session::onReadyRead);
    connect(m_socket.get(), &QSslSocket::disconnected, this, [this] {
        end(QStringLiteral("client disconnected"), false, false);
        emit finished();
    });
}

Session::~Session() {
    end(QStringLiteral("server stopping"), true, false);
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void Session::checkCredential(const std::optional<QString>& stamp) {
    if (m_ended || !m_backend) return;
    if (stamp && *stamp != m_stamp)
        end(QStringLiteral("account disabled or its password reset"), true, false);
}

QString Session::who() const {
    return whoText(m_account, m_address);
}

void Session::start() {
    m_clock.start();
    m_context.log->write(QStringLiteral("session-start addr=%1").arg(m_address));
    m_timeout.start(m_context.config->loginTimeoutMs);
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        end(QStringLiteral("client disconnected"), false, false);
        emit finished();
        return;
    }
    if (m_socket->bytesAvailable() > 0) onReadyRead();
}

void Session::onReadyRead() {
    if (m_ended) return;
    m_buffer += m_socket->readAll();
    // A logged-in client may send reads ahead of their replies; they wait here and run one after
    // another. Past the limits the session ends rather than make the server hold everything it
    // sends. Before the login nothing more than one request may wait.
    const ServerConfig& config = *m_context.config;
    const qsizetype oneFrame = config.maxFrameBytes + protocol::kLengthBytes;
    const bool tooMuch = m_backend ? m_buffer.size() > qMax(oneFrame, config.maxPipelinedBytes) ||
                                         requestsWaiting() > config.maxPipelined
                                   : m_busy && m_buffer.size() > oneFrame;
    if (tooMuch) {
        end(QStringLiteral("client sends too many requests ahead of their replies"), true, true);
        return;
    }
    if (m_busy) return;
    serveBuffer();
}

int Session::requestsWaiting() const {
    // Only the lengths are read; a request not yet whole counts too.
    int requests = 0;
    for (qsizetype at = 0; m_buffer.size() - at >= protocol::kLengthBytes; ++requests) {
        at += protocol::kLengthBytes + qsizetype(qFromBigEndian<quint32>(m_buffer.constData() + at));
        if (at >= m_buffer.size()) return requests + 1;
    }
    return requests + (m_buffer.isEmpty() ? 0 : 1);
}

void Session::serveBuffer() {
    if (m_serving) return; // a reply being sent read more bytes; the loop below takes them
    m_serving = true;
    qsizetype used = 0;
    while (!m_ended && !m_busy) {
        const qsizetype limit = m_backend ? m_context.config->maxFrameBytes
                                          : qMin(kLoginFrameBytes, m_context.config->maxFrameBytes);
        const QByteArrayView rest = QByteArrayView(m_buffer).sliced(used);
        if (m_backend && rest.size() >= protocol::kLengthBytes) {
            // Only the length is read here: inflating and decoding a frame of up to max_frame_bytes
            // takes long enough to hold up every session of this thread, so the pool does it.
            const qint64 length = qFromBigEndian<quint32>(rest.data());
            if (length <= limit && rest.size() < protocol::kLengthBytes + length) break;
            if (length <= limit) {
                const qsizetype size = protocol::kLengthBytes + length;
                QByteArray frame = size == m_buffer.size() ? m_buffer : rest.first(size).toByteArray();
                used += size;
                ++m_requests;
                execute(std::move(frame));
                continue;
            }
        }
        protocol::Decoded decoded = protocol::decodeFrame(rest, limit);
        if (decoded.status == protocol::Decoded::Status::Incomplete) break;
        if (decoded.status == protocol::Decoded::Status::Bad) {
            end(QStringLiteral("bad frame: ") + decoded.error, true, true);
            break;
        }
        used += decoded.consumed;
        ++m_requests;
        handle(std::move(decoded.message));
    }
    m_buffer.remove(0, used);
    m_serving = false;
}

void Session::handle(protocol::Message&& message) {
    if (auto* loginRequest = std::get_if<protocol::LoginRequest>(&message); loginRequest && !m_backend) {
        login(*loginRequest);
        return;
    }
    end(unexpectedText(message, bool(m_backend)), true, true);
}

void Session::execute(QByteArray frame) {
    runInPool(
        [backend = m_backend, frame = std::move(frame), config = m_context.config, log = m_context.log,
         account = m_account, address = m_address, gone = m_gone, audit = m_context.audit, id = m_id,
         kind = m_kind, departments = m_departments]() -> SessionHost::Done {
            QElapsedTimer clock;
            clock.start();
            QByteArray replyFrame;
            try {
                protocol::Decoded decoded = protocol::decodeFrame(frame, config->maxFrameBytes);
                if (decoded.status != protocol::Decoded::Status::Frame) {
                    return [why = QStringLiteral("bad frame: ") + decoded.error](Session& session) {
                        session.frameRefused(why);
                    };
                }
                auto* request = std::get_if<protocol::ExecuteRequest>(&decoded.message);
                if (!request) {
                    return [why = unexpectedText(decoded.message, true)](Session& session) {
                        session.frameRefused(why);
                    };
                }
                TBatchReply reply;
                BatchWrite write;
                reply.error = batchTooLong(request->batch, config->maxBatchBytes);
                if (reply.error.isEmpty()) reply = backend->execute(request->batch, &write);
                // Recorded also when the session has ended meanwhile: what it wrote stays written.
                if (write.wrote && audit &&
                    !audit->record({QDateTime::currentDateTimeUtc(), account, address, id, kind, departments,
                                    reply.rowsAffected, write.rolledBack, !reply.ok(), request->batch}))
                    log->write(QStringLiteral("error %1 the audit log cannot be written")
                                   .arg(whoText(account, address)));
                if (gone->load()) {
                    log->write(QStringLiteral("batch-cancelled %1 duration=%2ms (the session ended)")
                                   .arg(whoText(account, address))
                                   .arg(clock.elapsed()));
                    return [](Session&) {};
                }
                if (!reply.ok())
                    log->write(QStringLiteral("statement-error %1 (server text not logged)")
                                   .arg(whoText(account, address)));
                if (!request->wantRows) reply.results.clear();
                replyFrame = protocol::encodeFrame(reply, config->compressThreshold);
            } catch (const std::bad_alloc&) {
                // What the batch took is freed by now; the session and the server go on.
                log->write(
                    QStringLiteral("error %1 out of memory in a batch").arg(whoText(account, address)));
                TBatchReply failed;
                failed.error = QStringLiteral("The server ran out of memory for this batch; it was stopped.");
                replyFrame = protocol::encodeFrame(failed, config->compressThreshold);
            }
            releaseMemoryAfter(frame.size() + replyFrame.size(), clock.elapsed());
            return [replyFrame](Session& session) { session.replyDone(replyFrame); };
        },
        m_accountKey);
}

void Session::frameRefused(const QString& reason) {
    m_busy = false;
    end(reason, true, true);
}

void Session::replyDone(const QByteArray& frame) {
    m_busy = false;
    if (m_ended) return;
    sendFrame(frame);
    if (m_socket->bytesToWrite() > kMaxUnsentBytes) {
        end(QStringLiteral("client does not read its replies"), false, true);
        return;
    }
    // The idle time counts from here. The timer itself is not set again for every batch (that
    // costs a search through the timers of every session of this thread); it looks at the clock.
    m_lastReply.start();
    serveBuffer();
}

void Session::login(const protocol::LoginRequest& request) {
    // The checks of logins that name one account run a few at a time, as its batches do: a flood of
    // logins for one account (each a password hash) waits behind itself while other accounts' logins
    // go past it.
    const bool queued = runInPool(
        [service = m_context.login, request, peer = m_socket->peerAddress().toString(),
         address = m_address]() -> SessionHost::Done {
            return [outcome = service->login(request, peer, address)](Session& session) mutable {
                session.loginDone(outcome);
            };
        },
        QStringLiteral("login:") + AccountSessions::key(request.account));
    // Many logins at once wait for the pool: the client is told, so that the wait does not count
    // against its patience. The verdict follows in any case.
    if (queued) send(protocol::LoginQueued{});
}

void Session::loginDone(LoginOutcome& outcome) {
    m_busy = false;
    if (m_ended) return; // the engine, if any, closes with the outcome
    if (!outcome.accepted) {
        // end() logs the reason under the account as the client gave it, like the refusal line
        send(protocol::LoginVerdict{false, outcome.refusal});
        end(outcome.endReason, false, outcome.endIsError);
        return;
    }
    if (!m_context.accounts->admit(outcome.account)) {
        // The account's other sessions stay; this one goes before it has taken anything.
        send(protocol::LoginVerdict{
            false, QStringLiteral("The account %1 already has %2 sessions open, as many as the server allows "
                                  "for one account (max_sessions_per_account).")
                       .arg(outcome.account)
                       .arg(m_context.accounts->perAccount())});
        m_account = outcome.account;
        end(QStringLiteral("too many sessions of the account"), false, false);
        return;
    }
    m_accountKey = AccountSessions::key(outcome.account);
    m_account = outcome.account;
    m_stamp = outcome.stamp;
    m_kind = engine::userKindName(outcome.kind);
    m_departments = outcome.departments;
    m_backend = std::move(outcome.backend);
    send(protocol::LoginVerdict{true, {}});
    m_lastReply.start();
    m_timeout.start(m_context.config->idleTimeoutMs);
    serveBuffer();
}

bool Session::runInPool(std::function<SessionHost::Done()> job, const QString& group) {
    m_busy = true;
    return m_context.pool->submit(
        [host = m_host, id = m_id, job = std::move(job), gone = m_gone] {
            if (!gone->load()) host->post(id, job());
        },
        group);
}

void Session::send(const protocol::Message& message) {
    sendFrame(protocol::encodeFrame(message, m_context.config->compressThreshold));
}

void Session::sendFrame(const QByteArray& frame) {
    m_socket->write(frame);
    // Encrypts and hands the reply to the kernel now instead of on the next loop turn.
    m_socket->flush();
}

void Session::end(const QString& reason, bool tellPeer, bool isError) {
    if (m_ended) return;
    m_ended = true;
    m_timeout.stop();
    if (isError) m_context.log->write(QStringLiteral("error %1 %2").arg(who(), reason));
    m_context.log->write(QStringLiteral("session-end %1 duration=%2ms requests=%3 reason=%4")
                             .arg(who())
                             .arg(m_clock.isValid() ? m_clock.elapsed() : 0)
                             .arg(m_requests)
                             .arg(reason));
    m_gone->store(true);
    if (!m_accountKey.isEmpty()) m_context.accounts->release(m_accountKey);
    m_accountKey.clear();
    // A batch still running stops within a moment (and keeps the engine until then).
    if (m_backend) m_backend->cancel();
    m_backend.reset();
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        QMetaObject::invokeMethod(this, &Session::finished, Qt::QueuedConnection);
        return;
    }
    if (tellPeer) send(protocol::Closing{reason});
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        QTimer::singleShot(kGoodbyeMs, this, [this] {
            m_socket->abort();
            emit finished();
        });
}

} // namespace dudodu::server
