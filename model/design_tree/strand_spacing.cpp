/*
 * Divides the area of the design's unturned, full-size bounding box by the summed length of its
 * sewn displacements.
 */
#include "model/design_tree/strand_spacing.h"

#include "model/design_tree/emb_data.h"
#include "model/stitch_stream/stitch_record.h"

#include <cmath>

namespace tessel {

double StrandSpacing(const CEmbData& design) {
    double length = 0;
    bool moved = false;
    for (const tagStatchData record : design.records) {
        if (IsCommand(record)) {
            moved = IsMoveCommand(record);
            continue;
        }
        // The one displacement straight after a move command is travel, so it adds no sewn length.
        if (!moved) length += std::hypot(record.dx, record.dy);
        moved = false;
    }
    const RECT box = design.GetBoundRect(0, false, false, 100);
    return length > 0 ? double(box.right - box.left) * (box.top - box.bottom) / length : 0;
}

}  // namespace tessel
