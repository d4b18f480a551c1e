// Turning the patterns into the merged design that one hooping sews, and checking it against the
// editing area and the machine's limits.
#include "document/tessel_tool_doc.h"

#include "model/convert/emb_convert.h"
#include "model/convert/emb_tessel_convert.h"
#include "model/convert/emb_unlock_convert.h"
#include "model/stitch_stream/stream_limits.h"

namespace tessel {

// Rebuilds the member design from the patterns; a false return leaves its reason in lastError. The
// saving code relies on design holding the result afterwards.
bool CTesselToolRDoc::BuildLayoutDesign() {
    if (patterns.empty()) {
        lastError = kErrorDesignData;
        return false;
    }
    embCtrl.PushInsideLimit();
    if (!FlattenPatterns(&design)) {
        lastError = kErrorDesignData;
        return false;
    }

    // Checked at 100 %, against the unscaled editing area.
    design.UpdateBounds();
    const RECT r = design.GetRect();
    // The rectangle is signed about the origin with up positive, while the area holds four
    // distances, so left and bottom are negated. With a left distance of 500, an edge at -500
    // passes and one at -501 is refused.
    if (-r.left > editingArea.left || r.right > editingArea.right || r.top > editingArea.top ||
        -r.bottom > editingArea.bottom) {
        lastError = kErrorOutsideEditingArea;
        return false;
    }

    if ((currentX.percent != 100 || currentY.percent != 100) &&
        !CEmbTesselConvert().Resize(&design, currentX.percent, currentY.percent)) {
        lastError = kErrorDesignData;
        return false;
    }
    // Comes after the resize, so the limits are applied to the design as it will be sewn.
    if (!CheckDesignLimits(design)) return false;
    lastError = kErrorNone;
    return true;
}

// One pattern with lock marks sends all of them through the unlock converter. The raw pointers are
// borrowed; patterns keeps ownership.
bool CTesselToolRDoc::FlattenPatterns(CEmbData* out) const {
    std::vector<CEmbNode*> elements;
    for (const auto& pattern : patterns) elements.push_back(pattern.get());
    return embCtrl.AnyHasLockMarks() ? CEmbUnlockConvert().Convert(out, elements)
                                     : CEmbConvert().Convert(out, elements);
}

// A count equal to its limit passes. Opened files go through the same check.
bool CTesselToolRDoc::CheckDesignLimits(const CEmbData& merged) {
    if (merged.GetRecordCount() > StitchLimit()) {
        lastError = kErrorTooManyStitches;
        return false;
    }
    if (merged.GetLayerCount() > kMaxLayers) {
        lastError = kErrorTooManyLayers;
        return false;
    }
    return true;
}

}  // namespace tessel
