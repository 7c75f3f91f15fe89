#include "engine/WriteGate.h"

#include <QDeadlineTimer>
#include <QHash>
#include <algorithm>

namespace dudodu::engine {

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
    const quint64 ticket = m_next++;
    m_queue.push_back(ticket);
    QDeadlineTimer deadline(waitMs);
    while (m_queue.front() != ticket) {
        const QDeadlineTimer slice = stop ? qMin(deadline, QDeadlineTimer(kStopPollMs)) : deadline;
        m_changed.wait(&m_mutex, slice);
        if (m_queue.front() != ticket && (deadline.hasExpired() || (stop && stop->now()))) {
            m_queue.erase(std::find(m_queue.begin(), m_queue.end(), ticket));
            return false;
        }
    }
    return true;
}

void WriteGate::leave() {
    QMutexLocker lock(&m_mutex);
    m_queue.pop_front();
    m_changed.wakeAll();
}

} // namespace dudodu::engine
