// The quilting motif of the built-in designs: a zigzag of loops that fills a rectangle edge to
// edge.
#pragma once

#include <vector>

namespace tessel {

// A point of the motif's line in 0.1 mm, before it is rounded to a needle point.
struct MotifPoint {
    double x = 0;
    double y = 0;
};

// The motif's line, traced densely (points well under a millimetre apart) through a width x height
// rectangle centred on the origin (0.1 mm). It enters at the middle of the left edge and leaves at
// the middle of the right edge, heading the same way at both ends, so that the line of one hooping
// runs on smoothly into the next; every point lies inside the rectangle.
std::vector<MotifPoint> TraceLoopMotif(int width, int height);

}  // namespace tessel
