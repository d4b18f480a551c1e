// The limits designs are checked against before they are added to the editing screen. Each
// refusal shows its message to the user and returns false; nothing has changed then.
#pragma once

#include "model/geometry.h"

namespace tessel {

class CTesselToolRDoc;
class CUserPrompt;

class CEditLimits {
public:
    // Both must outlive the checks.
    CEditLimits(const CTesselToolRDoc& document, CUserPrompt& prompt)
        : document(document), prompt(prompt) {}

    // Stippling and cutwork designs cannot be edited.
    bool CheckDesignKind(int designClass) const;
    bool CheckInsideArea(const RECT& r) const;
    // Room for count more designs, stitches, layers beside those there are.
    bool CheckPatternCount(int count) const;
    bool CheckStitchCount(int count) const;
    bool CheckLayerCount(int count) const;
    // Room for this many copies of the selection, in the order pattern, stitch, layer count.
    bool CheckRoomForCopies(int copies) const;

private:
    const CTesselToolRDoc& document;
    CUserPrompt& prompt;
};

}  // namespace tessel
