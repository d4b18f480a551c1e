// How penetrations and moves become stitch pairs: long moves cut into steps, long satin stitches
// split, and the position of the needle carried from one pair to the next.
#pragma once

#include "lettering/stitch_output.h"
#include "model/geometry.h"

namespace tessel {

class CNeedleRules {
public:
    explicit CNeedleRules(CStitchOutput& out) : out(out) {}

    // Back at the origin, with no satin stitch split yet.
    void Reset() {
        position = {};
        splitCount = 0;
    }

    // A move without stitching, in steps of at most 127 that never hold a 119.
    void MoveTo(POINT target);
    // Moves for all but the last step, which is sewn.
    void SingleStitchTo(POINT target);
    // One running penetration.
    void RunTo(POINT target);
    // One satin penetration; a long stitch is split when splitLong is set or when it cannot be
    // written as one pair.
    void SatinTo(POINT target, bool splitLong);

    POINT Position() const { return position; }
    int SplitCount() const { return splitCount; }

private:
    struct tagStep {
        int dx;
        int dy;
    };
    // Steps of 127 along the larger component, leaving less than 128 of it.
    tagStep SplitOffLongMoves(tagStep rest);
    // Readers take a move component of 119 as the mark of a long stitch: such a move goes as 118
    // and the rest.
    void WriteMove(tagStep move);
    tagStep SplitOff119(tagStep move);
    tagStep SplitSatin(tagStep stitch);
    void WriteStitch(tagStep stitch) { out.Stitch(stitch.dx, stitch.dy); }

    CStitchOutput& out;
    POINT position;
    int splitCount = 0;
};

}  // namespace tessel
