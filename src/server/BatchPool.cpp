#include "server/BatchPool.h"

#include <algorithm>

namespace dudodu::server {

BatchPool::BatchPool(int threads, int perGroup) : m_perGroup(perGroup) {
    m_clock.start();
    m_baseThreads = threads > 0 ? threads : qMax(1, QThread::idealThreadCount());
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_baseThreads; ++i)
        addThread();
    m_watcher.reset(QThread::create([this] { watch(); }));
    m_watcher->setObjectName(QStringLiteral("batch-watch"));
    m_watcher->start();
}

BatchPool::~BatchPool() {
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_jobReady.wakeAll();
        m_stopping.wakeAll();
    }
    m_watcher->wait();
    // No thread is added any more; the workers empty the queue before they leave.
    for (auto& worker : m_workers)
        worker->thread->wait();
}

bool BatchPool::submit(std::function<void()> job, const QString& group) {
    QMutexLocker lock(&m_mutex);
    m_queue.push_back(Job{std::move(job), group});
    if (m_idle > 0) m_jobReady.wakeOne();
    return m_queue.size() > size_t(m_idle);
}

int BatchPool::threadCount() const {
    QMutexLocker lock(&m_mutex);
    return m_running;
}

void BatchPool::addThread() {
    auto worker = std::make_unique<Worker>();
    Worker* self = worker.get();
    worker->thread.reset(QThread::create([this, self] { work(self); }));
    worker->thread->setObjectName(QStringLiteral("batch-%1").arg(++m_started));
    worker->thread->start();
    m_workers.push_back(std::move(worker));
    ++m_running;
}

int BatchPool::stuckThreads() const {
    const qint64 now = m_clock.elapsed();
    return int(std::count_if(m_workers.begin(), m_workers.end(), [now](const auto& w) {
        return w->jobStartedMs >= 0 && now - w->jobStartedMs >= kStallMs;
    }));
}

std::deque<BatchPool::Job>::iterator BatchPool::nextJob() {
    if (m_perGroup <= 0 || m_runningByGroup.isEmpty()) return m_queue.begin();
    return std::find_if(m_queue.begin(), m_queue.end(), [this](const Job& job) {
        return job.group.isEmpty() || m_runningByGroup.value(job.group) < m_perGroup;
    });
}

void BatchPool::work(Worker* self) {
    QMutexLocker lock(&m_mutex);
    for (;;) {
        auto next = nextJob();
        while (next == m_queue.end()) {
            // Stopping, and nothing left to run; a job held back by its group is not left behind,
            // since the group's running job wakes the threads when it ends.
            if (m_stop && m_queue.empty()) return;
            ++m_idle;
            m_jobReady.wait(&m_mutex);
            --m_idle;
            next = nextJob();
        }
        Job job = std::move(*next);
        m_queue.erase(next);
        const bool grouped = m_perGroup > 0 && !job.group.isEmpty();
        if (grouped) ++m_runningByGroup[job.group];
        self->jobStartedMs = m_clock.elapsed();
        lock.unlock();
        job.run();
        job.run = nullptr; // what the job holds (an engine, say) goes before the lock is taken again
        lock.relock();
        self->jobStartedMs = -1;
        if (grouped) {
            if (--m_runningByGroup[job.group] <= 0) m_runningByGroup.remove(job.group);
            // A job of the group waiting behind this one may run now.
            if (!m_queue.empty()) m_jobReady.wakeAll();
        }
        // More threads than cores, once no job is stuck any more, only fight over the CPU.
        if (!m_stop && m_running > m_baseThreads + stuckThreads()) {
            self->left = true;
            --m_running;
            return;
        }
    }
}

void BatchPool::watch() {
    QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        m_stopping.wait(&m_mutex, kStallMs / 2);
        if (m_stop) break;
        // Threads that left are joined here, so that their objects do not pile up.
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            if ((*it)->left && (*it)->thread->isFinished()) {
                (*it)->thread->wait();
                it = m_workers.erase(it);
            } else {
                ++it;
            }
        }
        if (!m_queue.empty() && m_idle == 0 && m_running < m_baseThreads + stuckThreads() &&
            m_running < m_baseThreads + kMaxExtraThreads)
            addThread();
    }
}

} // namespace dudodu::server
