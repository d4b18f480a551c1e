#include "render/running_point.h"

#include "model/design_tree/emb_data.h"

#include <cmath>

namespace tessel {

CRunningPoint::CRunningPoint(const CEmbData& block, bool applyPlacement) {
    if (!applyPlacement) return;
    const POINT position = block.GetPositionPoint();
    x = position.x;
    y = position.y;
    signX = block.mirrorV ? -1 : 1;
    signY = block.mirrorH ? -1 : 1;
    // A generated element is regenerated at its size, so its stitches already have it.
    scale = block.IsCompData() ? 100 : block.scale;
    const double theta = -block.angle * kPi / 180;
    cosTheta = std::cos(theta);
    sinTheta = std::sin(theta);
}

}  // namespace tessel
