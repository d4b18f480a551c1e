// The workers that drawing and printing share: every task runs once, the caller runs what no
// free worker takes, and a caller that wants help gets none from busy workers.
#include "render/worker_threads.h"

#include "tests/render/busy_workers.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <QTest>

namespace tessel {
namespace {

struct tagRuns {
    // An atomic can be neither copied nor moved, so the vector gets its full size in the
    // constructor and must not grow later.
    std::vector<std::atomic<int>> times;
    std::mutex mutex;
    std::set<std::thread::id> threads;

    explicit tagRuns(int count) : times(std::size_t(count)) {}
    // Runs on several threads at once. The counter is atomic and needs no lock, but the set of
    // thread ids does.
    void Note(int task) {
        ++times[std::size_t(task)];
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
    }
    // A task left out reads 0 and one run twice reads 2; both fail.
    bool EachOnce() const {
        for (const std::atomic<int>& n : times) {
            if (n != 1) return false;
        }
        return true;
    }
};

class TestWorkerThreads : public QObject {
    Q_OBJECT

private slots:
    void EveryTaskRunsOnceOnTheFreeWorkers_data() {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("freeWorkers");
        QTest::addColumn<bool>("onlyWithHelp");
        QTest::addColumn<bool>("run");
        // -1 leaves every worker free.
        QTest::newRow("all free") << 2000 << -1 << false << true;
        QTest::newRow("one task") << 1 << -1 << false << true;
        QTest::newRow("one free") << 500 << 1 << false << true;
        QTest::newRow("one free, help wanted") << 500 << 1 << true << true;
        QTest::newRow("none free: the caller runs them all") << 500 << 0 << false << true;
        QTest::newRow("none free, help wanted: nothing runs") << 500 << 0 << true << false;
    }
    void EveryTaskRunsOnceOnTheFreeWorkers() {
        QFETCH(int, tasks);
        QFETCH(int, freeWorkers);
        QFETCH(bool, onlyWithHelp);
        QFETCH(bool, run);
        // A row needs more workers than it leaves free: "one free" runs from a count of 2 upward.
        if (freeWorkers >= WorkerThreadCount()) QSKIP("this machine has too few workers");
        tagRuns runs(tasks);
        bool ran = false;
        {
            const test::CBusyWorkers busy(freeWorkers);
            ran = RunOnWorkers(
                tasks, [&](int task) { runs.Note(task); }, onlyWithHelp);
        }
        QCOMPARE(ran, run);
        // A refused call must leave no trace: not one task may have run, not even on the calling
        // thread.
        if (!run) {
            QVERIFY(runs.threads.empty());
            return;
        }
        QVERIFY(runs.EachOnce());
        // The caller takes tasks too, so one free worker allows two thread ids. This is only an
        // upper bound, since quick tasks may be finished by fewer threads.
        const int most = freeWorkers < 0 ? WorkerThreadCount() : freeWorkers + 1;
        QVERIFY(int(runs.threads.size()) <= most);
        // With no free worker the set must hold exactly the calling thread's id.
        QVERIFY(freeWorkers != 0 || runs.threads == std::set{std::this_thread::get_id()});
    }

    // A call that follows finds the helpers of the one before free again.
    void HelpersAreFreeAgainWhenACallReturns() {
        // With a count of 1 there is nobody to help, and the call below that insists on help could
        // not return true.
        if (WorkerThreadCount() < 2) QSKIP("this machine has no workers");
        for (int round = 0; round < 50; ++round) {
            RunOnWorkers(WorkerThreadCount(), [](int) {});
            // The last argument refuses to run without help, so a helper still held by the call
            // before would show as false.
            QVERIFY(RunOnWorkers(
                2, [](int) {}, true));
        }
    }
};

}  // namespace

int RunWorkerThreadsTests(int argc, char** argv) {
    TestWorkerThreads test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "worker_threads_test.moc"
