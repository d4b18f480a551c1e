// Jump records: how a long move is cut into jump steps of at most 127 units.
#pragma once

#include "model/stitch_stream/stitch_record.h"

namespace tessel {

// Writes the jump steps for the move (dx, dy) followed by a stitch in place at the landing point,
// and returns the number of records; out may be null to only count.
int BuildJumpRecords(tagStatchData* out, int dx, int dy);

}  // namespace tessel
