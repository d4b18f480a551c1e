// A built-in quilting design: a family's motif in running stitches, secured at both ends.
#pragma once

#include "model/design_tree/emb_data.h"

namespace tessel {

// The running stitch of the built-in designs, and the longest stitch any of them may have (0.1 mm).
constexpr int kCollectionStitchLength = 25;
constexpr int kCollectionLongestStitch = 40;

// Fills out with the built-in design of the family (an index into kMotifFamilies) and base size
// (mm): one colour section, its origin at the centre of the base size. The stream moves from the
// origin to the middle of the left edge, secures the thread with a few short tie-in stitches, marks
// their end (lock-in end), sews the motif to the middle of the right edge, marks the start of the
// tie-off (lock-out start) and secures the thread again there. The colour is left unset, for the
// layout to give its own.
bool BuildCollectionDesign(int family, int widthMm, int heightMm, CEmbData* out);

}  // namespace tessel
