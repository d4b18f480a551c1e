// The lock "Preview": the merged design shown faded with one colour section at a time in full
// colour, stepped through with "+" and "-".
#pragma once

#include "model/design_tree/emb_data.h"
#include "model/geometry.h"

#include <string>

namespace tessel {

class CUnlockPreview {
public:
    // The whole design is drawn faded this far toward white; the current section unfaded on top.
    static constexpr int kBackgroundFade = 65;

    explicit CUnlockPreview(const CEmbData& design) : design(design) {}

    const CEmbData& Design() const { return design; }
    // 0-based index of the section in full colour.
    int Section() const { return section; }
    // "n / count", n counted from 1; empty when the design has no sections.
    std::string PageText() const;
    // Both stop at the last and the first section; false when already there.
    bool Next();
    bool Previous();

    // The area drawn, 0.1 mm: the design's reach from its origin to the left, up, right and
    // down, at least one unit wide and high.
    RECT PaintExtents() const;

private:
    const CEmbData& design;
    int section = 0;
};

}  // namespace tessel
