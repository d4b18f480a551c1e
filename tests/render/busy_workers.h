// Workers kept busy for a test.
#pragma once

#include "render/worker_threads.h"

#include <algorithm>
#include <thread>

#include <QSemaphore>

namespace tessel::test {

// Keeps all but free of the workers busy while it lives, as thumbnails being made would; a
// negative free leaves them as they are. Every worker is idle between calls, so the busy job
// takes exactly the workers it asks for, and the thread that hands it out blocks in a task too.
class CBusyWorkers {
public:
    explicit CBusyWorkers(int free) {
        if (free < 0) return;
        const int tasks = std::max(0, WorkerThreadCount() - free);
        handing = std::thread([this, tasks] {
            RunOnWorkers(tasks, [this](int) {
                started.release();
                finish.acquire();
            });
        });
        started.acquire(tasks);
        blocked = tasks;
    }
    CBusyWorkers(const CBusyWorkers&) = delete;
    CBusyWorkers& operator=(const CBusyWorkers&) = delete;
    ~CBusyWorkers() {
        finish.release(blocked);
        if (handing.joinable()) handing.join();
    }

private:
    QSemaphore started;
    QSemaphore finish;
    std::thread handing;
    int blocked = 0;
};

}  // namespace tessel::test
