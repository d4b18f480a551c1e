// The stitch painter: stitch blocks, groups, single colour sections and lock marks drawn with
// QPainter at a display percentage. Every picture of stitches comes from here.
#pragma once

#include "colour/color_data.h"

#include <cstdint>

class QPainter;

namespace tessel {

class CEmbData;
class CEmbGroup;
class CLayerInfo;

// Drawing is in logical units: the caller sets the 0.1 mm, y-up mapping on the painter
// (CTenthMmMapping) with the origin where the design's origin belongs. A design point (x, y) is
// drawn at the logical point (round(z x / 100), round(z y / 100)), so z = 100 shows a design at
// its real size. Each routine leaves the painter's pen and brush as it found them.
class CDrawCtrl {
public:
    CDrawCtrl() = default;
    CDrawCtrl(const CDrawCtrl&) = default;
    CDrawCtrl& operator=(const CDrawCtrl&) = default;
    virtual ~CDrawCtrl() = default;

    // Nothing is drawn for a block whose stream has not passed its check.
    void DrawData(const CEmbData& block, QPainter& dc, int zoomPercent) const;
    // Children hold absolute positions, so each is drawn with its own placement.
    void DrawGroup(const CEmbGroup& group, QPainter& dc, int zoomPercent) const;
    // One colour section, neither turned, mirrored nor scaled, at its start offset.
    void DrawLayer(const CEmbData& block, int layerIndex, QPainter& dc, int zoomPercent) const;
    // Circles of 2.5 mm radius where the lock-in ends (blue) and the lock-out starts (red).
    void DrawLockMarks(const CEmbData& block, QPainter& dc, int zoomPercent, bool lockInMarks,
                       bool lockOutMarks) const;

    // Each channel is c1 (100 - p) / 100 + c2 p / 100 with p = percent kept in 0..100.
    static COLORREF BlendColor(int r1, int g1, int b1, int r2, int g2, int b2, int percent);
    // The colour a layer is drawn in: its thread colour, softened and blended as set.
    COLORREF LayerDrawColor(const CLayerInfo& layer) const;

    COLORREF blendColor = MakeColorRef(255, 255, 255);
    // When not 0, every thread colour is mixed with blendColor by this much.
    std::uint8_t blendPercent = 0;
    // In device pixels.
    std::int32_t penWidth = 1;
    // Moves that are not sewn are drawn dotted; otherwise the pen only moves.
    std::uint8_t showJumps = 0;
    // Every layer in the colour of its standard colour index, even with a chart colour.
    std::int32_t standardColorsOnly = 0;
    // A block is drawn at its position with its angle, mirror flags and scale; without it, its
    // stream origin is at the logical origin (thumbnails place it themselves).
    std::uint8_t applyTransform = 1;
    // Near-white threads are drawn as RGB 255, 251, 240, so that they show on white.
    std::uint8_t softenWhite = 0;
};

}  // namespace tessel
