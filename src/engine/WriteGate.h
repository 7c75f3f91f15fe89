// One batch at a time writes to a database folder within this process, in the order the batches
// asked. The four databases commit together (one transaction spans them all), so a second writer
// could not proceed anyway; queueing it here, rather than letting it poll SQLite's lock until a
// timeout, lets it wait as long as the writers before it need, in arrival order.
#pragma once

#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <deque>
#include <memory>

namespace dudodu::engine {

class WriteGate {
  public:
    // The gate shared by every engine of this process on the folder (an absolute path).
    static std::shared_ptr<WriteGate> forFolder(const QString& folder);

    // Waits until every writer that asked before has left, for at most waitMs. True when the caller
    // now writes; it must call leave() once done.
    bool enter(int waitMs);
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
    WriteTurn(WriteGate* gate, int waitMs) : m_gate(gate), m_waitMs(waitMs) {}
    ~WriteTurn() {
        if (m_held) m_gate->leave();
    }
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;

    // True when the batch may write (now or already); false when the wait ran out.
    bool take() {
        if (!m_held && m_gate) m_held = m_gate->enter(m_waitMs);
        return m_held || !m_gate;
    }
    int waitMs() const { return m_waitMs; }

  private:
    WriteGate* m_gate;
    int m_waitMs;
    bool m_held = false;
};

} // namespace dudodu::engine
