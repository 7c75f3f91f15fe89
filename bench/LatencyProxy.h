// A TCP relay on 127.0.0.1 that delays each direction by half a round-trip time, to measure (and
// test) the client over a slow link against a real dudodu-server. The TLS session passes through it
// untouched. It runs on a thread of its own, so that a client waiting for a reply on the main
// thread does not hold the relay up.
//
// It is bounded: each connection it relays is dropped after kMaxLifetimeMs, and it can be told to
// drop a connection once a number of bytes have come back from the server (a link lost in the
// middle of a reply).
#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <deque>
#include <memory>

namespace dudodu::bench {

class LatencyProxy {
  public:
    static constexpr int kMaxLifetimeMs = 10 * 60 * 1000;

    // Relays 127.0.0.1:port() to 127.0.0.1:targetPort with rttMs of delay (half each way).
    LatencyProxy(quint16 targetPort, int rttMs) : m_targetPort(targetPort), m_halfRttMs(rttMs / 2) {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        QSemaphore ready;
        QMetaObject::invokeMethod(
            &m_anchor,
            [this, &ready] {
                m_server = std::make_unique<QTcpServer>();
                QObject::connect(m_server.get(), &QTcpServer::newConnection, &m_anchor, [this] { accept(); });
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
                ready.release();
            },
            Qt::QueuedConnection);
        ready.acquire();
    }
    ~LatencyProxy() {
        QThread* home = QThread::currentThread();
        QMetaObject::invokeMethod(
            &m_anchor,
            [this, home] {
                m_links.clear();
                m_server.reset();
                m_anchor.moveToThread(home);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    LatencyProxy(const LatencyProxy&) = delete;
    LatencyProxy& operator=(const LatencyProxy&) = delete;

    quint16 port() const { return m_port; }
    // The connection on which the bytes passed on from the server (on every connection, counted as
    // serverBytes() counts them) reach this number is cut there, both sides aborted; once.
    void dropAfterServerBytes(qint64 bytes) { m_dropAfter = bytes; }
    // Bytes passed on from the server so far, on every connection.
    qint64 serverBytes() const { return m_serverBytesTotal.load(); }

  private:
    struct Chunk {
        qint64 dueMs;
        QByteArray data;
    };
    // One relayed connection: what each side sent, waiting for its time to be passed on.
    struct Link {
        std::unique_ptr<QTcpSocket> client, server;
        std::deque<Chunk> toServer, toClient;
        std::unique_ptr<QTimer> timer;
        QElapsedTimer clock;
    };

    void accept() {
        while (QTcpSocket* accepted = m_server->nextPendingConnection()) {
            auto link = std::make_shared<Link>();
            link->client.reset(accepted);
            accepted->setParent(nullptr);
            link->server = std::make_unique<QTcpSocket>();
            link->timer = std::make_unique<QTimer>();
            link->timer->setSingleShot(true);
            link->clock.start();
            for (QTcpSocket* socket : {link->client.get(), link->server.get()})
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            Link* raw = link.get();
            QObject::connect(raw->client.get(), &QTcpSocket::readyRead, &m_anchor, [this, raw] {
                raw->toServer.push_back({raw->clock.elapsed() + m_halfRttMs, raw->client->readAll()});
                schedule(*raw);
            });
            QObject::connect(raw->server.get(), &QTcpSocket::readyRead, &m_anchor, [this, raw] {
                raw->toClient.push_back({raw->clock.elapsed() + m_halfRttMs, raw->server->readAll()});
                schedule(*raw);
            });
            QObject::connect(raw->timer.get(), &QTimer::timeout, &m_anchor, [this, raw] { pass(*raw); });
            // A side that closes closes the other once what it sent has been passed on.
            const std::weak_ptr<Link> weak(link);
            QObject::connect(raw->client.get(), &QTcpSocket::disconnected, &m_anchor,
                             [this, weak] { closeAfter(weak, true); });
            QObject::connect(raw->server.get(), &QTcpSocket::disconnected, &m_anchor,
                             [this, weak] { closeAfter(weak, false); });
            QTimer::singleShot(kMaxLifetimeMs, &m_anchor, [weak = std::weak_ptr<Link>(link)] {
                if (const auto alive = weak.lock()) {
                    alive->client->abort();
                    alive->server->abort();
                }
            });
            raw->server->connectToHost(QHostAddress::LocalHost, m_targetPort);
            m_links.push_back(std::move(link));
        }
    }
    void schedule(Link& link) {
        qint64 due = -1;
        for (const auto* queue : {&link.toServer, &link.toClient})
            if (!queue->empty() && (due < 0 || queue->front().dueMs < due)) due = queue->front().dueMs;
        if (due < 0) return;
        link.timer->start(int(qMax<qint64>(0, due - link.clock.elapsed())));
    }
    void pass(Link& link) {
        const qint64 now = link.clock.elapsed();
        while (!link.toServer.empty() && link.toServer.front().dueMs <= now) {
            link.server->write(link.toServer.front().data);
            link.toServer.pop_front();
        }
        while (!link.toClient.empty() && link.toClient.front().dueMs <= now) {
            QByteArray data = std::move(link.toClient.front().data);
            link.toClient.pop_front();
            const qint64 limit = m_dropAfter.load();
            const qint64 passed = m_serverBytesTotal.load();
            if (limit > passed && passed + data.size() >= limit) {
                m_dropAfter = 0;
                link.client->write(data.left(limit - passed));
                link.client->flush();
                link.client->abort();
                link.server->abort();
                link.toClient.clear();
                link.toServer.clear();
                return;
            }
            m_serverBytesTotal += data.size();
            link.client->write(data);
        }
        schedule(link);
    }
    // The side that closed (the client when fromClient) closes the other once what it sent has
    // been passed on.
    void closeAfter(const std::weak_ptr<Link>& weak, bool fromClient) {
        const auto link = weak.lock();
        if (!link) return;
        const std::deque<Chunk>& pending = fromClient ? link->toServer : link->toClient;
        const int waitMs =
            pending.empty() ? 0 : int(qMax<qint64>(0, pending.back().dueMs - link->clock.elapsed())) + 1;
        QTimer::singleShot(waitMs, &m_anchor, [weak, fromClient] {
            if (const auto alive = weak.lock())
                (fromClient ? alive->server : alive->client)->disconnectFromHost();
        });
    }

    quint16 m_targetPort;
    int m_halfRttMs;
    std::atomic<qint64> m_dropAfter{0};
    std::atomic<qint64> m_serverBytesTotal{0};
    QThread m_thread;
    QObject m_anchor; // lives on m_thread; the relay's sockets and timers belong to it
    std::unique_ptr<QTcpServer> m_server;
    std::vector<std::shared_ptr<Link>> m_links;
    quint16 m_port = 0;
};

} // namespace dudodu::bench
