// Running stitches along a traced line.
#pragma once

#include "data/collection/loop_motif.h"
#include "model/geometry.h"

#include <vector>

namespace tessel {

// The needle points of running stitches along the line: equally spaced along its length, as close
// to stitchLength (0.1 mm) as a whole number of stitches allows, each rounded to the 0.1 mm grid.
// The first and last points are the ends of the line.
std::vector<POINT> PlaceRunningStitches(const std::vector<MotifPoint>& line, double stitchLength);

}  // namespace tessel
