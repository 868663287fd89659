/*
 * Jobs wait in a queue that the worker threads empty, and callbacks for the main thread wait in an
 * inbox with a lock of its own. Run ties the two together: the last job of a batch to finish posts
 * the closing callback, which the next Dispatch runs on its caller's thread.
 */
#include "engine/core/Tasks.h"

#include "engine/core/Contain.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Lumo::Tasks
{
namespace
{

constexpr std::size_t WORKER_COUNT = 2;

class Workers
{
public:
    void Add(Callback job)
    {
        const std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
        // Counts queued and running jobs alike, since an empty queue does not mean that the
        // workers are idle.
        ++m_Unfinished;
        // Threads start on demand, one for each added job until there are enough.
        if (m_Threads.size() < WORKER_COUNT)
            m_Threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        m_Changed.notify_all();
    }

    void WaitUntilIdle()
    {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Unfinished == 0; });
    }

private:
    void Work(const std::stop_token& stop)
    {
        std::unique_lock lock(m_Mutex);
        // After a stop request this still returns true while jobs are queued, so the queue is
        // drained before the thread ends.
        while (m_Changed.wait(lock, stop, [this] { return !m_Jobs.empty(); }))
        {
            Callback job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            lock.unlock();
            // The job's captures are destroyed here, outside the lock and before the job counts as
            // finished.
            std::exchange(job, {})();
            lock.lock();
            --m_Unfinished;
            m_Changed.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<Callback> m_Jobs;
    int m_Unfinished = 0;
    std::vector<std::jthread> m_Threads; // Last, so that they are joined while the rest still stands.
};

std::mutex s_InboxMutex;
std::vector<Callback> s_Inbox;
// Declared after the inbox and therefore destroyed before it, as a last job may still post there.
Workers s_Workers;

std::vector<Callback> TakeInbox()
{
    const std::lock_guard lock(s_InboxMutex);
    return std::exchange(s_Inbox, {});
}

} // namespace

void Run(std::vector<Callback> jobs, Callback whenAllDone)
{
    // With no job to count down to zero, the closing callback would never be posted.
    if (jobs.empty())
        return OnMainThread(std::move(whenAllDone));

    struct Batch
    {
        std::atomic<std::size_t> remaining;
        Callback whenAllDone;
    };
    const auto batch = std::make_shared<Batch>(jobs.size(), std::move(whenAllDone));
    for (Callback& job : jobs)
        s_Workers.Add([batch, job = std::move(job)] {
            Contain(job);
            if (--batch->remaining == 0)
                OnMainThread(std::move(batch->whenAllDone));
        });
}

void OnMainThread(Callback callback)
{
    const std::lock_guard lock(s_InboxMutex);
    if (callback)
        s_Inbox.push_back(std::move(callback));
}

void WaitUntilIdle()
{
    s_Workers.WaitUntilIdle();
}

void Dispatch()
{
    // The inbox is emptied before the first call, so callbacks may post again without a deadlock;
    // what they post waits for the next Dispatch.
    for (const Callback& callback : TakeInbox())
        Contain(callback);
}

void Shutdown()
{
    // Waiting comes first, because running jobs can still fill the inbox.
    WaitUntilIdle();
    TakeInbox();
}

} // namespace Lumo::Tasks
