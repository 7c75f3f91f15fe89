/*
 * Builds the data module around one connection and its four shared query datasets, and turns the
 * connection's asynchronous open into the blocking Connect. The constructor keeps FLoginVerified
 * in step with the server's verdict and turns a failure of a connection that was active into
 * connectionLost(). Connect closes, opens, then sleeps in a local event loop that a connection
 * signal or the time limit wakes, and sorts the outcome into ConnectFailure and ConnectError.
 */
#include "db/DataModule.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace dudodu {

// The datasets are declared after m_DBCON, so the connection already exists when they bind to it.
TDM::TDM(std::unique_ptr<TConnection> connection, QObject* parent)
    : QObject(parent), m_DBCON(std::move(connection)), m_query1(*m_DBCON, QStringLiteral("query1")),
      m_q_tmp(*m_DBCON, QStringLiteral("q_tmp")), m_q_tmp1(*m_DBCON, QStringLiteral("q_tmp1")),
      m_query2(*m_DBCON, QStringLiteral("query2")) {
    connect(m_DBCON.get(), &TConnection::loginVerdict, this,
            [this](bool accepted) { FLoginVerified = accepted; });
    connect(m_DBCON.get(), &TConnection::failed, this, [this](TConnectionFailure, bool wasActive) {
        if (wasActive) emit connectionLost();
    });
}

TDM::~TDM() = default;

bool TDM::Connect(const QString& user, const QString& password) {
    m_connectFailure = TConnectionFailure::None;
    m_connectError.clear();
    try {
        m_DBCON->close();
        // Reset so that only a refusal from this open stops the wait below.
        FLoginVerified = true;

        // Instead of polling, sleep in a local event loop that the verdict, the activation, a
        // failure or the remaining time wakes; window events keep being served meanwhile.
        QEventLoop wait;
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &wait, &QEventLoop::quit);
        connect(m_DBCON.get(), &TConnection::loginVerdict, &wait, &QEventLoop::quit);
        connect(m_DBCON.get(), &TConnection::activeChanged, &wait, &QEventLoop::quit);
        connect(m_DBCON.get(), &TConnection::failed, &wait, &QEventLoop::quit);

        QElapsedTimer clock;
        clock.start();
        // A login the server has queued is answered once its turn comes; waiting for it is no
        // sign of a lost server.
        qint64 limitMs = kConnectWaitMs;
        const QMetaObject::Connection queued = connect(m_DBCON.get(), &TConnection::loginQueued, &wait, [&] {
            // The limit only grows: a login queued at 500 ms gives max(2000, 500 + 120000) =
            // 120500 ms, measured from the start of Connect.
            limitMs = std::max<qint64>(limitMs, clock.elapsed() + kQueuedLoginWaitMs);
            wait.quit();
        });
        m_DBCON->open(user, password);
        // A refusal is left out here; it ends the loop through FLoginVerified instead and is
        // reported as Refused below.
        const auto hasFailed = [this] {
            return m_DBCON->lastFailure() != TConnectionFailure::None &&
                   m_DBCON->lastFailure() != TConnectionFailure::Refused;
        };
        while (!m_DBCON->isActive() && FLoginVerified && !hasFailed()) {
            const qint64 left = limitMs - clock.elapsed();
            if (left <= 0) break;
            // Each wake re-arms the timer with only what is left, so an accepted login that is not
            // yet active keeps waiting toward the same deadline.
            timeout.start(int(left));
            wait.exec();
        }
        disconnect(queued);
        const bool connected = m_DBCON->isActive() && FLoginVerified;
        if (!connected) {
            if (!FLoginVerified) {
                m_connectFailure = TConnectionFailure::Refused;
                m_connectError =
                    m_DBCON->lastError().isEmpty() ? TConnection::accountRefusedText() : m_DBCON->lastError();
            } else if (hasFailed()) {
                m_connectFailure = m_DBCON->lastFailure();
                m_connectError = m_DBCON->lastError();
            } else {
                m_connectFailure = TConnectionFailure::LoginTimeout;
                m_connectError = QStringLiteral("No answer to the login from %1 within %2 ms.")
                                     .arg(m_DBCON->serverAddress())
                                     .arg(limitMs);
            }
            m_DBCON->close(); // a late activation must not leave a refused session open
        }
        return connected;
    } catch (const std::exception& error) {
        m_connectFailure = TConnectionFailure::Other;
        m_connectError = QString::fromLocal8Bit(error.what());
    } catch (...) {
        m_connectFailure = TConnectionFailure::Other;
    }
    // Reached only after a throw; the close is wrapped too, so Connect never throws.
    try {
        m_DBCON->close();
    } catch (...) {
    }
    return false;
}

std::unique_ptr<TQueryDataSet> TDM::createQuery(const QString& name) {
    return std::make_unique<TQueryDataSet>(*m_DBCON, name);
}

} // namespace dudodu
