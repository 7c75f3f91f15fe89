#include "server/Server.h"

#include "accounts/AccountStore.h"
#include "engine/Engine.h"
#include "server/AuditLog.h"
#include "server/BatchPool.h"
#include "server/ServerLog.h"
#include "server/Session.h"
#include "server/SessionHost.h"

#include <QDir>
#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <unistd.h>

namespace dudodu::server {

namespace {

QString peer(const QTcpSocket* socket) {
    return QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
}

bool loadIdentity(const ServerConfig& config, QSslConfiguration* ssl, QString* error) {
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(config.certificateFile, QSsl::Pem);
    if (chain.isEmpty()) {
        *error = QStringLiteral("The certificate file %1 is missing or holds no PEM certificate.")
                     .arg(config.certificateFile);
        return false;
    }
    QFile file(config.keyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The key file %1 cannot be read: %2").arg(config.keyFile, file.errorString());
        return false;
    }
    const QByteArray pem = file.readAll();
    QSslKey key;
    for (QSsl::KeyAlgorithm algorithm : {QSsl::Ec, QSsl::Rsa, QSsl::Dsa}) {
        key = QSslKey(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull()) break;
    }
    if (key.isNull()) {
        *error = QStringLiteral("The key file %1 holds no unencrypted PEM private key.").arg(config.keyFile);
        return false;
    }
    ssl->setLocalCertificateChain(chain);
    ssl->setPrivateKey(key);
    return true;
}

// The folder the server's user alone may enter, and every file in it readable and writable by that
// user alone: the databases hold the students' selections, the account store the password hashes.
// Files made later (SQLite's journals) follow the umask the program set.
// nameFilter: only the files of that name (the account store in a folder of other things).
void keepPrivate(const QString& folder, const QString& nameFilter = {}) {
    if (folder.isEmpty()) return;
    if (nameFilter.isEmpty())
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfoList files =
        QDir(folder).entryInfoList(nameFilter.isEmpty() ? QStringList() : QStringList{nameFilter},
                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files)
        QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
}

// The address a connection counts under: an IPv4 client on a dual-stack listener is its IPv4 address.
QHostAddress addressKey(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

} // namespace

Server::Server(ServerConfig config, ServerLog& log, QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_log(log), m_listener(this), m_handshakeSweep(this) {
    // Handshakes run out by a sweep of them all: no timer per connection to move between threads.
    m_handshakeSweep.setInterval(qBound(50, m_config.handshakeTimeoutMs / 4, 1000));
    connect(&m_handshakeSweep, &QTimer::timeout, this, &Server::expireHandshakes);
}

Server::~Server() {
    stop();
}

bool Server::start(QString* error) {
    if (!QSslSocket::supportsSsl()) {
        *error = QStringLiteral("This Qt has no TLS backend.");
        return false;
    }
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone); // clients prove themselves with their account
    if (!loadIdentity(m_config, &ssl, error)) return false;
    // Opening the account store moves the accounts of an earlier version out of the database, so
    // that no session ever sees them; a store that cannot be opened stops the start.
    if (const auto store = accounts::AccountStore::open(m_config.accountsFolder);
        !store->openError().isEmpty()) {
        *error = store->openError();
        return false;
    }
    if (!m_config.auditFile.isEmpty()) {
        auto audit = std::make_unique<AuditLog>(m_config.auditFile, m_config.auditMaxBytes,
                                                m_config.auditKeep, m_config.auditBatchChars);
        if (!audit->open(error)) return false;
        m_audit = std::move(audit);
    }
    m_ssl = ssl;
    QFile::setPermissions(m_config.keyFile, QFile::ReadOwner | QFile::WriteOwner);
    if (m_config.backend == ServerConfig::Backend::Embedded) {
        keepPrivate(m_config.databaseFolder);
        for (const QString& file : engine::Engine::removeStaleSuperJournals(m_config.databaseFolder))
            m_log.write(QStringLiteral("removed the stale super-journal %1").arg(file));
    }
    keepPrivate(m_config.accountsFolder, accounts::AccountStore::fileName() + u'*');
    if (!m_listener.listen(m_config.listen, m_config.port)) {
        *error = QStringLiteral("Cannot listen on %1:%2: %3")
                     .arg(m_config.listen.toString())
                     .arg(m_config.port)
                     .arg(m_listener.errorString());
        return false;
    }
    m_pool = std::make_unique<BatchPool>(m_config.batchThreads, m_config.maxBatchesPerAccount);
    // One per core: the sockets' TLS and system calls cost about as much as the batches themselves,
    // and a single thread serving them all became the queue every statement waited in.
    const int ioThreads = m_config.ioThreads > 0 ? m_config.ioThreads : qMax(1, QThread::idealThreadCount());
    for (int i = 0; i < ioThreads; ++i) {
        auto io = std::make_unique<IoThread>();
        io->thread.setObjectName(QStringLiteral("session-io-%1").arg(i + 1));
        io->host = std::make_unique<SessionHost>();
        io->host->moveToThread(&io->thread);
        connect(io->host.get(), &SessionHost::sessionLoggedIn, this,
                [this, raw = io.get(), generation = m_generation](const QHostAddress& address) {
                    sessionLoggedIn(raw, generation, address);
                });
        connect(
            io->host.get(), &SessionHost::sessionGone, this,
            [this, raw = io.get(), generation = m_generation](bool loggedIn, const QHostAddress& address) {
                sessionGone(raw, generation, loggedIn, address);
            });
        io->thread.start();
        m_io.push_back(std::move(io));
    }
    m_log.write(QStringLiteral("listening addr=%1:%2").arg(m_config.listen.toString()).arg(port()));
    return true;
}

void Server::stop() {
    if (m_listener.isListening()) {
        m_listener.close();
        m_log.write(QStringLiteral("stopped"));
    }
    for (QSslSocket* socket : m_handshakes.keys()) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    m_handshakes.clear();
    m_handshakeSweep.stop();
    // Sessions end first (each tells its client), then the batches already submitted run to their
    // end, then the I/O threads go.
    for (auto& io : m_io)
        QMetaObject::invokeMethod(io->host.get(), &SessionHost::closeAll, Qt::BlockingQueuedConnection);
    m_pool.reset();
    for (auto& io : m_io) {
        io->thread.quit();
        io->thread.wait();
    }
    m_io.clear();
    ++m_generation;
    m_pendingByAddress.clear();
    m_pendingLogins = 0;
    if (m_sessionCount != 0) {
        m_sessionCount = 0;
        emit sessionCountChanged(0);
    }
}

void Server::incoming(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        m_log.write(QStringLiteral("error accepting a connection: %1").arg(socket->errorString()));
        delete socket;
        ::close(int(descriptor));
        return;
    }
    const QHostAddress address = addressKey(socket->peerAddress());
    int& fromAddress = m_pendingByAddress[address];
    QString refusal;
    if (m_pendingLogins >= m_config.maxPendingLogins)
        refusal = QStringLiteral("%1 connections waiting to log in").arg(m_pendingLogins);
    else if (fromAddress >= m_config.maxPendingPerAddress)
        refusal = QStringLiteral("%1 connections from this address waiting to log in").arg(fromAddress);
    if (!refusal.isEmpty()) {
        if (fromAddress == 0) m_pendingByAddress.remove(address);
        m_log.writeLimited(QStringLiteral("error addr=%1 refused: %2").arg(peer(socket), refusal));
        socket->abort();
        delete socket;
        return;
    }
    ++fromAddress;
    ++m_pendingLogins;
    socket->setSslConfiguration(m_ssl);
    m_handshakes.insert(socket, QDeadlineTimer(m_config.handshakeTimeoutMs));
    if (!m_handshakeSweep.isActive()) m_handshakeSweep.start();
    connect(socket, &QSslSocket::encrypted, this, [this, socket] { handshakeEnded(socket, {}); });
    connect(socket, &QSslSocket::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError) { handshakeEnded(socket, socket->errorString()); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        handshakeEnded(socket, QStringLiteral("client disconnected in the handshake"));
    });
    socket->startServerEncryption();
}

void Server::handshakeEnded(QSslSocket* socket, const QString& failure) {
    if (!m_handshakes.remove(socket)) return; // ended already (a failure reports more than once)
    if (m_handshakes.isEmpty()) m_handshakeSweep.stop();
    socket->disconnect(this);
    if (failure.isEmpty()) {
        // Queued: the socket finishes its own work on the handshake before it moves to its thread.
        QMetaObject::invokeMethod(
            this,
            [this, socket, generation = m_generation] {
                if (generation == m_generation)
                    adopt(socket);
                else
                    delete socket;
            },
            Qt::QueuedConnection);
        return;
    }
    m_log.writeLimited(QStringLiteral("error addr=%1 before login: %2").arg(peer(socket), failure));
    releasePending(addressKey(socket->peerAddress()));
    socket->abort();
    socket->deleteLater();
}

void Server::expireHandshakes() {
    QList<QSslSocket*> expired;
    for (auto it = m_handshakes.cbegin(); it != m_handshakes.cend(); ++it)
        if (it.value().hasExpired()) expired << it.key();
    for (QSslSocket* socket : expired)
        handshakeEnded(socket, QStringLiteral("no TLS handshake in time"));
}

void Server::releasePending(const QHostAddress& address) {
    m_pendingLogins = qMax(0, m_pendingLogins - 1);
    const auto it = m_pendingByAddress.find(address);
    if (it != m_pendingByAddress.end() && --it.value() <= 0) m_pendingByAddress.erase(it);
}

void Server::adopt(QSslSocket* socket) {
    socket->setParent(nullptr);
    std::unique_ptr<QSslSocket> owned(socket);
    if (m_sessionCount >= m_config.maxSessions || m_io.empty()) {
        m_log.write(
            QStringLiteral("error addr=%1 refused: %2 sessions open").arg(peer(socket)).arg(m_sessionCount));
        releasePending(addressKey(socket->peerAddress()));
        owned->abort();
        return;
    }
    IoThread* io = std::min_element(m_io.begin(), m_io.end(), [](const auto& a, const auto& b) {
                       return a->sessions < b->sessions;
                   })->get();
    owned->moveToThread(&io->thread);
    ++io->sessions;
    ++m_sessionCount;
    // The host takes the socket over in its own thread (queued calls to it keep their order,
    // so stop() still finds the session there).
    QMetaObject::invokeMethod(
        io->host.get(),
        [host = io->host.get(), socket = owned.release(),
         context = SessionContext{&m_config, &m_login, &m_log, m_pool.get(), m_audit.get(), &m_accounts}] {
            host->adopt(socket, context);
        },
        Qt::QueuedConnection);
    emit sessionCountChanged(m_sessionCount);
}

void Server::sessionLoggedIn(IoThread*, quint64 generation, const QHostAddress& address) {
    if (generation != m_generation) return;
    releasePending(addressKey(address));
}

void Server::sessionGone(IoThread* io, quint64 generation, bool loggedIn, const QHostAddress& address) {
    if (generation != m_generation) return;
    if (!loggedIn) releasePending(addressKey(address));
    --io->sessions;
    --m_sessionCount;
    emit sessionCountChanged(m_sessionCount);
}

} // namespace dudodu::server
