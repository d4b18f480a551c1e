#include "model/convert/stitch_placement.h"

namespace tessel {

int PlacementScale(const CEmbData& block) { return block.IsCompData() ? 100 : block.scale; }

CStitchPlacement::CStitchPlacement(const CEmbData& element, int acrossPercent, int downPercent)
    // The vertical mirror flips x and the horizontal one flips y.
    : transform((element.mirrorV ? -1.0 : 1.0) * acrossPercent,
                (element.mirrorH ? -1.0 : 1.0) * downPercent, element.angle),
      x(RoundHalfAway(element.positionX)),
      y(RoundHalfAway(element.positionY)) {
    transform.PrepareRecords(element.records.size());
}

}  // namespace tessel
