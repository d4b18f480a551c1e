#include "model/convert/stitch_placement.h"

#include <cmath>

namespace tessel {

int PlacementScale(const CEmbData& block) { return block.IsCompData() ? 100 : block.scale; }

CStitchPlacement::CStitchPlacement(const CEmbNode& element, int acrossPercent, int downPercent)
    // The vertical mirror flips x and the horizontal one flips y.
    : scaleX((element.mirrorV ? -1.0 : 1.0) * acrossPercent),
      scaleY((element.mirrorH ? -1.0 : 1.0) * downPercent),
      x(RoundHalfAway(element.positionX)),
      y(RoundHalfAway(element.positionY)) {
    const double theta = -element.angle * kPi / 180;
    cosTheta = std::cos(theta);
    sinTheta = std::sin(theta);
}

}  // namespace tessel
