#include "document/layout_build/unlock_preview.h"

#include <algorithm>

namespace tessel {

std::string CUnlockPreview::PageText() const {
    const int count = design.GetLayerCount();
    if (count == 0) return {};
    return std::to_string(section + 1) + " / " + std::to_string(count);
}

bool CUnlockPreview::Next() {
    if (section + 1 >= design.GetLayerCount()) return false;
    ++section;
    return true;
}

bool CUnlockPreview::Previous() {
    if (section == 0) return false;
    --section;
    return true;
}

POINT CUnlockPreview::PaintHalfSize() const {
    const RECT e = design.GetExtents(design.angle, design.mirrorH, design.mirrorV, design.scale);
    const int halfWidth = std::max({int(e.left), int(e.right), kMinimumHalfSize});
    const int halfHeight = std::max({int(e.top), int(e.bottom), kMinimumHalfSize, halfWidth});
    return {halfWidth, halfHeight};
}

}  // namespace tessel
