// Reads a built-in design's stream back as the needle sees it, and checks it against the rules
// every built-in design keeps.
#pragma once

#include "model/design_tree/emb_data.h"

#include <cstdint>
#include <vector>

namespace tessel::test {

// Which part of the design a needle point belongs to.
enum class CPart { kLanding, kTieIn, kAtMark, kMotif, kTieOff };

struct CNeedlePoint {
    POINT at;
    double stitch;  // length of the stitch that ends here, 0.1 mm
    CPart part;
};

struct CStitchWalk {
    std::vector<CNeedlePoint> points;
    std::vector<std::uint8_t> lockMarks;  // in stream order
    int jumpsAfterFirstStitch = 0;
};

// Needle points relative to the design's origin.
CStitchWalk WalkStitches(const CEmbData& design);

// Expects of a design of widthMm x heightMm, its origin at the centre of that base size: a valid
// one-colour stream; every needle point inside the base size; the motif reaching all four edges;
// the line entering at the middle of the left edge and leaving at the middle of the right edge;
// short tie-in and tie-off stitches at those points, with the lock marks between them in order;
// running stitches of about 2.5 mm, none over 4 mm; no jump once stitching has begun. The motif
// comes within edgeGap (0.1 mm) of the top and bottom edges.
void ExpectCollectionDesign(const CEmbData& design, int widthMm, int heightMm, double edgeGap = 10);

// Whether the stitches a-b and c-d cross or touch, other than where they share an end.
bool SegmentsCross(POINT a, POINT b, POINT c, POINT d);

}  // namespace tessel::test
