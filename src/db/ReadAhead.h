// Reads sent ahead, so that a slow link costs one round trip per burst instead of one per statement.
//
// A path that knows which statements it is about to read, and that they do not depend on each
// other's results, sends them together (TReadAhead::send); the code that asks for them then takes
// each reply from the read-ahead instead of waiting for the server. The statements, their order on
// the session and their results are those the path would send one by one. The replies live as long
// as the read-ahead (one load, one opening), never longer.
//
// A path whose reads follow only from rows it already has (a record per row of a list) learns them
// with a TReadPlan: run once under the plan, the code sends nothing and every batch answers with no
// rows; the statements it noted are then sent ahead and the code runs again for real.
#pragma once

#include "db/ResultTable.h"

#include <QHash>
#include <QStringList>
#include <deque>
#include <optional>

namespace dudodu {

class TConnection;

// Whether a batch only reads: one SELECT with no statement that writes, runs a procedure or
// changes the session. Only such batches are sent ahead, and only a read asked for that was not
// sent ahead leaves the replies kept (anything else could change what they would have read).
bool IsPlainRead(const QString& batch);

class TReadAhead {
  public:
    // Opens on connection until destroyed; read-aheads nest (the inner one is asked first).
    explicit TReadAhead(TConnection& connection);
    ~TReadAhead();
    TReadAhead(const TReadAhead&) = delete;
    TReadAhead& operator=(const TReadAhead&) = delete;

    // Sends the statements in one burst (in their order) and keeps each reply, an error as well,
    // for the run() of the same text. A statement that is not a plain read is not sent. Nothing is
    // sent while the connection has read-ahead turned off; under a TReadPlan the statements are noted
    // there instead.
    void send(const QStringList& statements);

    // Replies handed out, and statements asked for that had none kept (they went to the server).
    int served() const { return m_served; }
    int missed() const { return m_missed; }
    // Replies still kept that nobody asked for.
    int unused() const;

  private:
    friend class TConnection;
    // The reply kept for batch, taken out; none when there is none (asked of the outer ones too).
    std::optional<TBatchReply> take(const QString& batch);
    void dropAll();

    TConnection& m_connection;
    TReadAhead* m_outer;
    QHash<QString, std::deque<TBatchReply>> m_replies; // by statement text, in the order sent
    int m_served = 0;
    int m_missed = 0;
};

class TReadPlan {
  public:
    explicit TReadPlan(TConnection& connection);
    ~TReadPlan();
    TReadPlan(const TReadPlan&) = delete;
    TReadPlan& operator=(const TReadPlan&) = delete;

    // The batches run under the plan, in order.
    const QStringList& statements() const { return m_statements; }

  private:
    friend class TConnection;
    friend class TReadAhead; // a burst sent while learning is noted, not sent
    TConnection& m_connection;
    TReadPlan* m_outer;
    QStringList m_statements;
};

} // namespace dudodu
