// Stretching a flattened design by an across and a down percent for a multi-hooping layout.
#pragma once

#include "model/convert/emb_convert.h"

namespace tessel {

// The stretch works on the stitches themselves: every displacement is scaled in x and y apart and
// the stream is written again, so long stitches and jump sequences are cut anew. Lock marks do not
// survive it.
class CEmbTesselConvert : public CEmbConvert {
public:
    // Re-encodes design in place: its position, angle and mirror flags go into the stream, with
    // the two percents in place of its scale (a generated element keeps its size), and it is left
    // at the origin untransformed. False when the design had not passed its stream check (it is
    // then left empty) or memory ran out (it is left untouched).
    bool Resize(CEmbData* design, int acrossPercent, int downPercent);
};

}  // namespace tessel
