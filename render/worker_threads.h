// The threads that drawing and printing share out their work to: one fewer than the processor
// runs at once, as the thread that hands out the work takes a share too. Only workers that are
// free help, so work handed out never waits behind other work (thumbnails being made, say), and
// every helper is free again when a call returns. The workers wait for work for the life of the
// process and are joined when it ends.
#pragma once

#include <functional>

namespace tessel {

// Runs task(0) to task(count - 1), each once, on the calling thread and on the workers that are
// free, and returns when all have run. Workers busy with other work are not waited for: the
// caller runs what none takes. With onlyWithHelp, nothing runs and false comes back when no
// worker is free, so that the caller can do the work another way on its own.
bool RunOnWorkers(int count, const std::function<void(int)>& task, bool onlyWithHelp = false);

// How many threads can run a task at once: the workers and the caller.
int WorkerThreadCount();

}  // namespace tessel
