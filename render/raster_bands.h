// Batches of one-pixel polylines drawn into a large picture by several threads at once, each
// thread into bands of rows of its own.
#pragma once

#include "render/raster_target.h"

#include <cstddef>
#include <vector>

#include <QPoint>

namespace tessel {

// Fewer segments than this are drawn on one thread: they take it well under a millisecond,
// which handing them out would hardly shorten.
constexpr std::size_t kMinBandSegments = 32768;

// Whether pictures of target's size are ever drawn in bands; a batch for a smaller one is not
// worth keeping.
bool CanDrawInBands(const CRasterTarget& target);

// The picture target.Polylines draws: every band walks all runs in order and writes only its
// own rows, so that later colours cover earlier ones just as on one thread. A small batch, or
// one that reaches few rows, is drawn on the calling thread alone, where handing it out would
// cost more than it saves, and so is every batch while no thread of the pool is free.
void DrawInBands(const CRasterTarget& target, const std::vector<QPoint>& points,
                 const std::vector<tagRasterRun>& runs);

}  // namespace tessel
