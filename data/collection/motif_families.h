// The quilting motifs of the built-in design families, in the order of kMotifFamilies.
#pragma once

#include "data/collection/loop_motif.h"

#include <vector>

namespace tessel {

// What a family's line promises, in 0.1 mm: how close two of its strands may come (measured
// between points further apart along the line than pi / 2 times that; 0 for a line that crosses
// itself, as the loops do), and how far it may stay from the top and bottom edges.
struct CMotifTraits {
    double strandGap;
    double edgeGap;
};

CMotifTraits MotifTraits(int family);

// The line of the family's motif through a width x height rectangle centred on the origin
// (0.1 mm), as TraceLoopMotif describes it: dense, inside the rectangle, from the middle of the
// left edge to the middle of the right edge, heading the same way at both ends. Empty for an
// unknown family.
std::vector<MotifPoint> TraceMotif(int family, int width, int height);

}  // namespace tessel
