// One batch at a time writes to a database folder within this process, in the order the batches
// asked. The four databases commit together (one transaction spans them all), so a second writer
// could not proceed anyway; queueing it here, rather than letting it poll SQLite's lock until a
// timeout, lets it wait as long as the writers before it need, in arrival order.
#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <atomic>
#include <deque>
#include <memory>

namespace dudodu::engine {

// Why a running batch has to stop: its session ended (cancelled, set from any thread) or it ran
// past its time limit. Polled by SQLite's progress and busy handlers and by every wait of the batch.
struct BatchStop {
    std::atomic<bool> cancelled{false};
    QDeadlineTimer deadline{QDeadlineTimer::Forever};
    int limitMs = 0;

    bool now() const { return cancelled.load(std::memory_order_relaxed) || deadline.hasExpired(); }
};

class WriteGate {
  public:
    // The gate shared by every engine of this process on the folder (an absolute path).
    static std::shared_ptr<WriteGate> forFolder(const QString& folder);

    // Waits until every writer that asked before has left, for at most waitMs and only while stop
    // (if any) does not say to stop. True when the caller now writes; it must call leave() once done.
    bool enter(int waitMs, const BatchStop* stop = nullptr);
    void leave();

  private:
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<quint64> m_queue; // the writer at the front holds the gate
    quint64 m_next = 0;
};

// Holds the gate for one batch from its first write to its end.
class WriteTurn {
  public:
    WriteTurn(WriteGate* gate, int waitMs, const BatchStop* stop = nullptr)
        : m_gate(gate), m_waitMs(waitMs), m_stop(stop) {}
    ~WriteTurn() {
        if (m_held) m_gate->leave();
    }
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;

    // True when the batch may write (now or already); false when the wait ran out.
    bool take() {
        if (!m_held && m_gate) m_held = m_gate->enter(m_waitMs, m_stop);
        return m_held || !m_gate;
    }
    // The batch holds the turn: a wait from now on is for other batches' reads (or other programs).
    bool held() const { return m_held; }
    int waitMs() const { return m_waitMs; }

  private:
    WriteGate* m_gate;
    int m_waitMs;
    const BatchStop* m_stop;
    bool m_held = false;
};

} // namespace dudodu::engine
