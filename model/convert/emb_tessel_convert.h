// Stretching a flattened design by an across and a down percent for a multi-hooping layout.
#pragma once

#include "model/convert/emb_convert.h"

namespace tessel {

// The percents a design may be stretched by. Any layout lies far inside them (its percents are 90
// to 110); beyond them a design of the most stitch records a file may hold would leave the range
// of the stream's integer arithmetic.
constexpr int kSmallestStretchPercent = 1;
constexpr int kLargestStretchPercent = 1000;

constexpr bool IsStretchPercent(int percent) {
    return percent >= kSmallestStretchPercent && percent <= kLargestStretchPercent;
}

// The stretch works on the stitches themselves: every displacement is scaled in x and y apart and
// the stream is written again, so long stitches and jump sequences are cut anew. Lock marks do not
// survive it.
class CEmbTesselConvert : public CEmbConvert {
public:
    // Re-encodes design in place: its position, angle and mirror flags go into the stream, with
    // the two percents in place of its scale (a generated element keeps its size), and it is left
    // at the origin untransformed. False when a percent is not a stretch percent or memory ran out
    // (the design is left untouched), or when it had not passed its stream check (it is then left
    // empty).
    bool Resize(CEmbData* design, int acrossPercent, int downPercent);
};

}  // namespace tessel
