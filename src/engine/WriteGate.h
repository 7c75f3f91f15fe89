// One batch at a time writes to a database folder within this process, in the order the batches
// asked. The four databases commit together (one transaction spans them all), so a second writer
// could not proceed anyway; queueing it here, rather than letting it poll SQLite's lock until a
// timeout, lets it wait as long as the writers before it need, in arrival order.
//
// The gate also knows which batches of the process may be reading. A commit needs every reader
// gone; if the writer asked SQLite straight away, SQLite would shut out every new reader (its
// pending lock) for as long as the slowest reader runs, and one long reader would hold up every
// login and read behind one waiting writer. So the writer waits here first: new readers wait for
// it only while the readers in its way are short ones, and once one of them has run long, new
// readers go ahead and the writer waits for the long one alone to end (or its own wait to run out).
#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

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

    // A reader that has run this long makes the writer in its way stop holding new readers back.
    static constexpr int kLongReadMs = 250;

    // A batch of this process starts and may read from now on: waits while the writer commits or
    // waits for short readers only, gives up waiting as soon as stop says so. Returns its ticket.
    quint64 startReading(const BatchStop* stop = nullptr);
    void stopReading(quint64 ticket);
    // The writer holding the gate, before its change reaches the files: waits until no batch of this
    // process reads, for at most waitMs and only while stop (if any) does not say to stop. True when
    // none does; new readers then wait until committed().
    bool waitForReaders(int waitMs, const BatchStop* stop = nullptr);
    void committed();

  private:
    bool longReaderRuns() const;

    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<quint64> m_queue; // the writer at the front holds the gate
    quint64 m_next = 0;
    std::deque<std::pair<quint64, QDeadlineTimer>> m_readers; // ticket, time since start; oldest first
    quint64 m_nextReader = 0;
    bool m_committing = false; // the writer waits for readers or commits: new readers are held back
};

// One batch's place at the gate: a reader from its start, the writer holding the gate from its
// first write to its end.
class WriteTurn {
  public:
    WriteTurn(WriteGate* gate, int waitMs, const BatchStop* stop = nullptr)
        : m_gate(gate), m_waitMs(waitMs), m_stop(stop) {
        if (m_gate) m_reader = m_gate->startReading(stop);
    }
    ~WriteTurn() {
        if (m_committing) m_gate->committed();
        if (m_held) m_gate->leave();
        if (m_reader) m_gate->stopReading(*m_reader);
    }
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;

    // True when the batch may write (now or already); false when the wait ran out.
    bool take() {
        if (!m_held && m_gate) {
            // A batch waiting for the gate holds no lock a writer must wait for (it reads no more
            // until it writes), and the writer before it must not wait for it.
            if (m_reader) m_gate->stopReading(*std::exchange(m_reader, std::nullopt));
            m_held = m_gate->enter(m_waitMs, m_stop);
        }
        return m_held || !m_gate;
    }
    // Before a commit (or a write that commits by itself): true once no other batch reads; false
    // when they read for the whole wait or the batch has to stop. commitDone() after the commit.
    bool readyToCommit() {
        if (!m_gate || !m_held) return true;
        m_committing = m_gate->waitForReaders(m_waitMs, m_stop);
        return m_committing;
    }
    void commitDone() {
        if (m_committing) m_gate->committed();
        m_committing = false;
    }
    // The batch holds the turn: a wait from now on is for other batches' reads (or other programs).
    bool held() const { return m_held; }
    int waitMs() const { return m_waitMs; }

  private:
    WriteGate* m_gate;
    int m_waitMs;
    const BatchStop* m_stop;
    std::optional<quint64> m_reader;
    bool m_held = false;
    bool m_committing = false;
};

} // namespace dudodu::engine
