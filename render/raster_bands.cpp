#include "render/raster_bands.h"

#include "render/worker_threads.h"

#include <algorithm>

namespace tessel {
namespace {

// Below this a batch is drawn on one thread.
constexpr int kMinBandRows = 64;
// Every band reads all points of its batch, so beyond this many the reading costs the threads
// about as much as the drawing they share saves.
constexpr int kMostBands = 8;

}  // namespace

bool CanDrawInBands(const CRasterTarget& target) {
    return WorkerThreadCount() > 1 && target.Height() >= 2 * kMinBandRows;
}

void DrawInBands(const CRasterTarget& target, const std::vector<QPoint>& points,
                 const std::vector<tagRasterRun>& runs) {
    auto alone = [&] { target.Polylines(points.data(), runs.data(), runs.size()); };
    if (points.size() - runs.size() < kMinBandSegments) return alone();
    const auto [top, bottom] = target.RowsReached(points.data(), points.size());
    const int bands = std::min({WorkerThreadCount(), kMostBands, (bottom - top) / kMinBandRows});
    if (bands < 2) return alone();
    // Bands drawn one after another on one thread would each read every point: without a free
    // worker the caller draws in one pass. Busy workers (making thumbnails, say) are not waited
    // for.
    const bool drawn = RunOnWorkers(
        bands,
        [&, top = top, bottom = bottom](int band) {
            const int rows = bottom - top;
            target.Band(top + rows * band / bands, top + rows * (band + 1) / bands)
                .Polylines(points.data(), runs.data(), runs.size());
        },
        true);
    if (!drawn) alone();
}

}  // namespace tessel
