// The size of the pattern that the single-pattern screen resizes: a tracked rectangle rounded
// to whole millimetres and held within 90 % to 110 % of the design and the hoop.
#pragma once

#include "document/layout_types.h"
#include "model/geometry.h"

#include <cstdint>

namespace tessel {

// Distances of the pattern's edges from the hoop centre, 0.1 mm, as RECT {left, top, right,
// bottom}, each positive on its own side.
using PatternArea = RECT;

// The limits of the pattern's width and height, 0.1 mm.
struct tagPatternLimits {
    std::int32_t minWidth = 0;
    std::int32_t maxWidth = 0;
    std::int32_t minHeight = 0;
    std::int32_t maxHeight = 0;
};

// 90 % and 110 % of the design's base sizes, rounded half up to 0.1 mm; the largest no wider or
// higher than the hoop's sewing area.
tagPatternLimits PatternLimits(const LayoutAxis& referenceX, const LayoutAxis& referenceY,
                               std::int32_t hoopWidth, std::int32_t hoopHeight);

// Both distances of each axis become whole millimetres whose sum is the tracked size rounded to
// whole millimetres, half a millimetre up.
PatternArea RoundPatternArea(PatternArea area);

// Each side within half the limits: the larger half of an odd limit goes right and down.
PatternArea ClampPatternArea(PatternArea area, const tagPatternLimits& limits);

// The area of a pattern of width x height mm about the hoop centre.
PatternArea CenteredPatternArea(std::int32_t width, std::int32_t height);

}  // namespace tessel
