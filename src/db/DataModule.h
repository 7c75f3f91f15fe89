// The data module: owns the one connection DBCON and the shared datasets through which all SQL of the
// windows goes. Created first at start-up and kept until the program ends.
#pragma once

#include "db/Connection.h"
#include "db/DataSet.h"

#include <QObject>
#include <memory>

namespace dudodu {

class TDM : public QObject {
    Q_OBJECT
  public:
    // How long Connect waits for the connection to become active.
    static constexpr int kConnectWaitMs = 2000;
    // Once the server says the login waits for its turn, Connect waits this long from then on.
    static constexpr int kQueuedLoginWaitMs = 120000;

    explicit TDM(std::unique_ptr<TConnection> connection, QObject* parent = nullptr);
    ~TDM() override;

    TConnection& DBCON() const { return *m_DBCON; }
    TQueryDataSet& query1() { return m_query1; }
    TQueryDataSet& q_tmp() { return m_q_tmp; }
    TQueryDataSet& q_tmp1() { return m_q_tmp1; }
    TQueryDataSet& query2() { return m_query2; }

    // Opens DBCON for an account and waits - keeping the windows responsive - until it is active, the
    // account is refused or kConnectWaitMs have passed. True exactly when the connection is active
    // and the account was not refused; on false the connection is left closed. Never throws.
    bool Connect(const QString& user, const QString& password);

    // Why the last Connect returned false (None after a true one), and the technical detail: the
    // login tells the user the cause instead of always blaming the password.
    TConnectionFailure ConnectFailure() const { return m_connectFailure; }
    QString ConnectError() const { return m_connectError; }

    // A further dataset bound to DBCON (the inspection window creates its own).
    std::unique_ptr<TQueryDataSet> createQuery(const QString& name);

    // The verdict of the last login attempt; true until the server refuses.
    bool FLoginVerified = true;

  signals:
    // The open connection ended without being closed (server stopped, network gone, idle timeout,
    // no answer); DBCON's lastFailure() and lastError() tell why.
    void connectionLost();

  private:
    std::unique_ptr<TConnection> m_DBCON;
    TConnectionFailure m_connectFailure = TConnectionFailure::None;
    QString m_connectError;
    TQueryDataSet m_query1;
    TQueryDataSet m_q_tmp;
    TQueryDataSet m_q_tmp1;
    TQueryDataSet m_query2;
};

} // namespace dudodu
