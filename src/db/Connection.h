// The data module's connection: one account, opened asynchronously, then batches of SQL text in and
// row sets or an error text out. The embedded engine and the TLS middleware both sit behind it, so
// every window works the same on either.
#pragma once

#include "db/ResultTable.h"
#include "dudodu/Version.h"

#include <QObject>
#include <QString>
#include <functional>

namespace dudodu {

class TReadAhead;
class TReadPlan;

// Why a connection could not be opened or ended without being closed: the login names it to the user
// instead of blaming the password, and a window that lost its session tells why.
enum class TConnectionFailure {
    None,
    Refused,       // the server refused the account; lastError() is the server's text
    Unreachable,   // nothing answered at the address and port
    Untrusted,     // the server's certificate is not trusted (or the trusted file is unreadable)
    Handshake,     // the TLS handshake failed for another reason
    Busy,          // the server dropped the new session before the login: its session limit
    LoginTimeout,  // no verdict on the account in time
    ServerStopped, // the server ended the session because it stops
    IdleTimeout,   // the server ended a session that was idle too long
    NoReply,       // the server did not answer a statement in time
    Lost,          // the network connection broke or the server closed it
    Other,
};

class TConnection : public QObject {
    Q_OBJECT
  public:
    static QString applicationName() { return QStringLiteral("dudodu"); }
    static QString applicationVersion() { return QString::fromLatin1(kProgramVersion); }
    // What the embedded engine and dudodu-server say when the account or the password is wrong;
    // other refusals carry their own text.
    static QString accountRefusedText() { return QStringLiteral("The account or the password was refused."); }

    explicit TConnection(QObject* parent = nullptr) : QObject(parent) {}
    ~TConnection() override = default;

    // Starts opening the connection for an account. The server's verdict on the account arrives
    // through loginVerdict() - possibly before open() returns - and the connection turns active
    // through activeChanged() once batches can run. A refused or failed open leaves it inactive
    // with lastError() and lastFailure() telling why; a refusal is told by loginVerdict(false),
    // any other failure by failed().
    virtual void open(const QString& user, const QString& password) = 0;
    // Closes the connection; safe when it is not open. Not a failure: emits no failed().
    virtual void close() = 0;
    virtual bool isActive() const = 0;
    // Runs one batch and waits for its reply. Never throws; an inactive connection answers with an
    // error text.
    virtual TBatchReply execute(const QString& batch) = 0;
    // Runs batches that do not depend on each other's results and returns their replies in the same
    // order. Each still runs on its own, one after another in the order given; a connection to a
    // server sends them without waiting for each reply. Never throws. This one runs them one by one.
    virtual QList<TBatchReply> executeBurst(const QStringList& batches);
    // Where the connection goes, as the login window's caption shows it.
    virtual QString serverAddress() const = 0;

    QString lastError() const { return m_lastError; }
    TConnectionFailure lastFailure() const { return m_lastFailure; }

    // Lets the application show a busy cursor while a statement runs (the gateway knows no widgets).
    static void setBusyIndicator(std::function<void(bool busy)> indicator);
    // Runs execute() with the busy indicator shown. While a TReadPlan is open the batch is only
    // noted; a reply a TReadAhead holds for it is taken from there.
    TBatchReply run(const QString& batch);

    // Off: reads are never sent ahead (the one-by-one path, for comparing the two).
    void setReadAheadEnabled(bool enabled) { m_readAheadEnabled = enabled; }
    bool readAheadEnabled() const { return m_readAheadEnabled; }

  signals:
    // The server's verdict on the account given to open().
    void loginVerdict(bool accepted);
    void activeChanged(bool active);
    // An open that will not turn active, or an active connection that ended without close():
    // lastFailure() and lastError() tell why. wasActive tells the second case.
    void failed(TConnectionFailure failure, bool wasActive);
    // The server has the login but lets it wait for its turn; its verdict comes later.
    void loginQueued();

  protected:
    void setLastError(const QString& text, TConnectionFailure failure = TConnectionFailure::Other) {
        m_lastError = text;
        m_lastFailure = text.isEmpty() ? TConnectionFailure::None : failure;
    }
    // For a connection that forwards to another one.
    void copyLastError(const TConnection& from) {
        m_lastError = from.m_lastError;
        m_lastFailure = from.m_lastFailure;
    }

  private:
    friend class TReadAhead;
    friend class TReadPlan;
    QString m_lastError;
    TConnectionFailure m_lastFailure = TConnectionFailure::None;
    TReadAhead* m_readAhead = nullptr; // the innermost one open
    TReadPlan* m_readPlan = nullptr;
    bool m_readAheadEnabled = true;
};

} // namespace dudodu
