#include "render/running_point.h"

#include "model/design_tree/emb_data.h"

namespace tessel {
namespace {

// A generated element is regenerated at its size, so its stitches already have it.
double PlacedScale(const CEmbData& block, bool applyPlacement, bool mirror) {
    if (!applyPlacement) return 100;
    return (mirror ? -1.0 : 1.0) * (block.IsCompData() ? 100 : block.scale);
}

}  // namespace

CRunningPoint::CRunningPoint(const CEmbData& block, bool applyPlacement)
    : transform(PlacedScale(block, applyPlacement, block.mirrorV),
                PlacedScale(block, applyPlacement, block.mirrorH),
                applyPlacement ? block.angle : 0) {
    transform.PrepareRecords(block.records.size());
    if (!applyPlacement) return;
    const POINT position = block.GetPositionPoint();
    x = position.x;
    y = position.y;
}

}  // namespace tessel
