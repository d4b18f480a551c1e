// The editing area's own numbers: how small the designs let it become, how a dragged area snaps
// to whole millimetres, and what the status bar shows while it is dragged. The area is always
// symmetric about the hoop centre, so it can never cut through a design.
#pragma once

#include "model/geometry.h"

namespace tessel {

struct tagAreaSize {
    int width = 0;
    int height = 0;
};

// 0.1 mm: twice the designs' larger reach from the centre on each axis, raised to whole
// millimetres; 100 mm each without designs (designs all zero).
tagAreaSize MinimumAreaSize(const RECT& designs);

// One axis of a dragged area: its two reaches from the centre (near is the left or top one)
// moved to whole millimetres, as the tracker leaves them.
void SnapAreaReaches(int* near, int* far);

// The editing area {left, top, right, bottom} that a dragged rectangle (design coordinates)
// becomes: snapped, no larger than the hoop and no smaller than the minimum.
RECT SnappedArea(const RECT& dragged, tagAreaSize hoop, tagAreaSize minimum);

// The size in whole mm that the status bar shows while the area is dragged to this rectangle.
tagAreaSize TrackingReadout(const RECT& dragged, tagAreaSize hoop);

}  // namespace tessel
