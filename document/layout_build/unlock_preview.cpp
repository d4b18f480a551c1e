/*
 * Steps an index through the layers of a design that it only refers to, so the design must outlive
 * the preview.
 */
#include "document/layout_build/unlock_preview.h"

#include <algorithm>

namespace tessel {

std::string CUnlockPreview::PageText() const {
    const int count = design.GetLayerCount();
    if (count == 0) return {};
    return std::to_string(section + 1) + " / " + std::to_string(count);
}

bool CUnlockPreview::Next() {
    // Also stops a design without layers, where 0 + 1 >= 0 holds.
    if (section + 1 >= design.GetLayerCount()) return false;
    ++section;
    return true;
}

bool CUnlockPreview::Previous() {
    if (section == 0) return false;
    --section;
    return true;
}

RECT CUnlockPreview::PaintExtents() const {
    RECT e = design.GetExtents(design.angle, design.mirrorH, design.mirrorV, design.scale);
    // The sides are distances from the origin, so the width is left + right: -20 and 20 make 0,
    // and right becomes 21.
    if (e.left + e.right < 1) e.right = 1 - e.left;
    if (e.top + e.bottom < 1) e.top = 1 - e.bottom;
    return e;
}

}  // namespace tessel
