#include "render/worker_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessel {
namespace {

// One call's tasks, shared by the caller and the workers that help it.
struct tagJob {
    tagJob(const std::function<void(int)>& task, int count) : task(&task), count(count) {}

    void TakeTasks() {
        for (int i = next++; i < count; i = next++) {
            (*task)(i);
            if (++done == count) done.notify_all();
        }
    }

    // Until every task has run and every helper is back among the idle workers, so that a call
    // that follows finds them free.
    void WaitUntilDone() {
        for (int finished = done.load(); finished < count; finished = done.load())
            done.wait(finished);
        for (int left = helpers.load(); left > 0; left = helpers.load()) helpers.wait(left);
    }

    void HelperLeft() {
        if (--helpers == 0) helpers.notify_all();
    }

    const std::function<void(int)>* task;
    const int count;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<int> helpers{0};
};

class CWorkers {
public:
    CWorkers() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 1; i < cores; ++i) threads.emplace_back([this] { Serve(); });
        // Every worker waits for work before the first call, which then finds them all free.
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [this] { return idle == int(threads.size()); });
    }

    ~CWorkers() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    int Count() const { return int(threads.size()); }

    // Hands the job to at most helpers of the workers that wait for work; returns how many.
    int Offer(const std::shared_ptr<tagJob>& job, int helpers) {
        const std::lock_guard<std::mutex> lock(mutex);
        const int taking = std::min(helpers, idle);
        idle -= taking;
        job->helpers = taking;
        offered.insert(offered.end(), std::size_t(taking), job);
        for (int i = 0; i < taking; ++i) wake.notify_one();
        return taking;
    }

private:
    void Serve() {
        std::unique_lock<std::mutex> lock(mutex);
        ++idle;
        ready.notify_all();
        for (;;) {
            wake.wait(lock, [this] { return stopping || !offered.empty(); });
            if (stopping) return;
            std::shared_ptr<tagJob> job = std::move(offered.back());
            offered.pop_back();
            lock.unlock();
            job->TakeTasks();
            lock.lock();
            ++idle;
            job->HelperLeft();
            job.reset();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ready;
    // One entry for each worker a job was handed to.
    std::vector<std::shared_ptr<tagJob>> offered;
    int idle = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

// Made when first needed and joined when the process ends.
CWorkers& Workers() {
    static CWorkers workers;
    return workers;
}

}  // namespace

bool RunOnWorkers(int count, const std::function<void(int)>& task, bool onlyWithHelp) {
    if (count <= 0) return true;
    const auto job = std::make_shared<tagJob>(task, count);
    const int helpers = count > 1 ? Workers().Offer(job, count - 1) : 0;
    if (helpers == 0 && onlyWithHelp) return false;
    job->TakeTasks();
    job->WaitUntilDone();
    return true;
}

int WorkerThreadCount() { return Workers().Count() + 1; }

}  // namespace tessel
