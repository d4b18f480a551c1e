#include "render/raster_bands.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include <QThread>
#include <QThreadPool>

namespace tessel {
namespace {

// Below this a batch is drawn on one thread.
constexpr int kMinBandRows = 64;
// Every band reads all points of its batch, so beyond this many the reading costs the threads
// about as much as the drawing they share saves.
constexpr int kMostBands = 8;

// The bands still to draw and those drawn, shared with the pool's threads. A thread of the pool
// that starts late, when the caller has drawn every band and gone on, finds nothing left and
// touches nothing but this.
class CBandWork {
public:
    CBandWork(int count, std::function<void(int)> draw) : count(count), draw(std::move(draw)) {}

    void TakeBands() {
        for (int band = next++; band < count; band = next++) {
            draw(band);
            if (++done == count) done.notify_all();
        }
    }

    void WaitUntilDrawn() {
        for (int drawn = done.load(); drawn < count; drawn = done.load()) done.wait(drawn);
    }

private:
    const int count;
    const std::function<void(int)> draw;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
};

// Runs draw(0) to draw(count - 1) on the calling thread and on the pool's free threads, and
// returns false, having drawn nothing, when no thread of the pool is free: the caller then draws
// in one pass, as bands drawn one after another on one thread would each read every point. Only
// free threads are asked, so the draw never waits for a pool that is busy elsewhere (with
// thumbnails, say).
bool RunBands(int count, std::function<void(int)> draw) {
    auto work = std::make_shared<CBandWork>(count, std::move(draw));
    QThreadPool* pool = QThreadPool::globalInstance();
    int helpers = 0;
    while (helpers + 1 < count && pool->tryStart([work] { work->TakeBands(); })) ++helpers;
    if (helpers == 0) return false;
    work->TakeBands();
    work->WaitUntilDrawn();
    return true;
}

}  // namespace

bool CanDrawInBands(const CRasterTarget& target) {
    return QThread::idealThreadCount() > 1 && target.Height() >= 2 * kMinBandRows;
}

void DrawInBands(const CRasterTarget& target, const std::vector<QPoint>& points,
                 const std::vector<tagRasterRun>& runs) {
    auto alone = [&] { target.Polylines(points.data(), runs.data(), runs.size()); };
    if (points.size() - runs.size() < kMinBandSegments) return alone();
    const auto [top, bottom] = target.RowsReached(points.data(), points.size());
    const int bands =
        std::min({QThread::idealThreadCount(), kMostBands, (bottom - top) / kMinBandRows});
    if (bands < 2) return alone();
    const bool drawn = RunBands(bands, [&, top = top, bottom = bottom](int band) {
        const int rows = bottom - top;
        target.Band(top + rows * band / bands, top + rows * (band + 1) / bands)
            .Polylines(points.data(), runs.data(), runs.size());
    });
    if (!drawn) alone();
}

}  // namespace tessel
