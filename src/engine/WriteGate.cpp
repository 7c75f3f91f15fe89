/*
 * Serialises writers per folder and lets a committing writer hold new readers back. A static
 * registry of weak pointers gives every caller on one folder the same gate. Inside the gate, one
 * mutex guards a queue of writer tickets and a list of readers with their start times. Every wait
 * uses the single condition m_changed, which is woken when a writer leaves, when the last reader
 * stops, and when a commit ends or is abandoned.
 */
#include "engine/WriteGate.h"

#include <QDeadlineTimer>
#include <QHash>
#include <algorithm>

namespace dudodu::engine {

// The registry keeps only weak pointers, so a gate lives only as long as some caller holds it.
// Expired entries are swept only when a new gate has to be made.
std::shared_ptr<WriteGate> WriteGate::forFolder(const QString& folder) {
    static QMutex mutex;
    static QHash<QString, std::weak_ptr<WriteGate>> gates;
    QMutexLocker lock(&mutex);
    std::shared_ptr<WriteGate> gate = gates.value(folder).lock();
    if (!gate) {
        // Forget the folders no engine holds any more.
        for (auto it = gates.begin(); it != gates.end();)
            it = it->expired() ? gates.erase(it) : std::next(it);
        gate = std::make_shared<WriteGate>();
        gates.insert(folder, gate);
    }
    return gate;
}

bool WriteGate::enter(int waitMs, const BatchStop* stop) {
    // How often a waiting writer looks whether its batch has to stop.
    constexpr int kStopPollMs = 50;
    QMutexLocker lock(&m_mutex);
    // Tickets rise in arrival order, and the ticket at the front of the queue owns the gate.
    const quint64 ticket = m_next++;
    m_queue.push_back(ticket);
    QDeadlineTimer deadline(waitMs);
    while (m_queue.front() != ticket) {
        // With a stop to watch, the wait runs in 50 ms slices so the stop is seen even if nothing
        // wakes the writer.
        const QDeadlineTimer slice = stop ? qMin(deadline, QDeadlineTimer(kStopPollMs)) : deadline;
        m_changed.wait(&m_mutex, slice);
        // The front is checked again first, so a turn that arrived just as the deadline passed
        // still wins.
        if (m_queue.front() != ticket && (deadline.hasExpired() || (stop && stop->now()))) {
            m_queue.erase(std::find(m_queue.begin(), m_queue.end(), ticket));
            return false;
        }
    }
    return true;
}

void WriteGate::leave() {
    QMutexLocker lock(&m_mutex);
    // Pops the front ticket, which belongs to the writer whose enter() returned true.
    m_queue.pop_front();
    m_changed.wakeAll();
}

// How often a held reader or a waiting writer looks again (a reader may have turned long meanwhile).
constexpr int kReadPollMs = 20;

// The front entry is the oldest reader. One that started 300 ms ago is at least kLongReadMs old,
// so this returns true.
bool WriteGate::longReaderRuns() const {
    return !m_readers.empty() &&
           QDeadlineTimer::current().deadline() - m_readers.front().second.deadline() >= kLongReadMs;
}

quint64 WriteGate::startReading(const BatchStop* stop) {
    QMutexLocker lock(&m_mutex);
    // A long reader sends no wake-up, so held readers poll every 20 ms to notice one.
    while (m_committing && !longReaderRuns() && !(stop && stop->now()))
        m_changed.wait(&m_mutex, QDeadlineTimer(kReadPollMs));
    const quint64 ticket = ++m_nextReader;
    m_readers.emplace_back(ticket, QDeadlineTimer::current());
    return ticket;
}

void WriteGate::stopReading(quint64 ticket) {
    QMutexLocker lock(&m_mutex);
    const auto it = std::find_if(m_readers.begin(), m_readers.end(),
                                 [ticket](const auto& reader) { return reader.first == ticket; });
    if (it != m_readers.end()) m_readers.erase(it);
    // Only the last reader's exit wakes, because the writer waits for an empty list.
    if (m_readers.empty()) m_changed.wakeAll();
}

bool WriteGate::waitForReaders(int waitMs, const BatchStop* stop) {
    QMutexLocker lock(&m_mutex);
    // Set before the wait so new readers are held back while the writer waits.
    m_committing = true;
    const QDeadlineTimer deadline(waitMs);
    while (!m_readers.empty()) {
        if (deadline.hasExpired() || (stop && stop->now())) {
            // Giving up clears the flag and wakes the held readers so they can proceed.
            m_committing = false;
            m_changed.wakeAll();
            return false;
        }
        m_changed.wait(&m_mutex, qMin(deadline, QDeadlineTimer(kReadPollMs)));
    }
    return true;
}

void WriteGate::committed() {
    QMutexLocker lock(&m_mutex);
    m_committing = false;
    m_changed.wakeAll();
}

} // namespace dudodu::engine
