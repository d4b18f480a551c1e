/*
 * Works out the limits of a resized pattern and fits a dragged rectangle to them, in tenths of a
 * millimetre. The functions keep no state and treat the two axes apart. Rounding and clamping are
 * separate steps whose order matters: an odd limit such as 1001 splits into 500 and 501, so a
 * clamped side can lie off the whole millimetre.
 */
#include "document/pattern_area.h"

#include "document/units.h"

#include <algorithm>

namespace tessel {
namespace {

// Tenths of a millimetre in a millimetre.
constexpr std::int32_t kTenths = 10;

std::int32_t ScaledTenths(const LayoutAxis& axis, int percent) {
    return TruncToInt32(axis.baseSize * kTenths * percent / 100 + 5);
}

// Moves the left part-millimetre to the right side, then rounds the right side so that the sum
// is rounded as a whole.
void RoundAxis(std::int32_t& low, std::int32_t& high) {
    const std::int32_t lowRest = low % kTenths;
    const std::int32_t highRest = high % kTenths;
    if (lowRest != 0) {
        high += lowRest;
        low -= lowRest;
    }
    const std::int32_t rest = high % kTenths;
    if (rest == 0) return;
    // The left rest has already carried the right side past a whole millimetre, so a round up goes
    // to the left side. 128 and 458 become 120 and 466, then 130 and 460: the sum 586 ends as 590.
    if (lowRest + highRest > kTenths) {
        if (rest >= 5) low += kTenths;
        high -= rest;
    } else {
        high += rest >= 5 ? kTenths - rest : -rest;
    }
}

// The maximum is tested first, so it wins when a small hoop puts it below the minimum.
void ClampAxis(std::int32_t& low, std::int32_t& high, std::int32_t minimum, std::int32_t maximum) {
    low = low > maximum / 2 ? maximum / 2 : std::max(low, minimum / 2);
    high = high > maximum - maximum / 2 ? maximum - maximum / 2
                                        : std::max(high, minimum - minimum / 2);
}

}  // namespace

tagPatternLimits PatternLimits(const LayoutAxis& referenceX, const LayoutAxis& referenceY,
                               std::int32_t hoopWidth, std::int32_t hoopHeight) {
    return {ScaledTenths(referenceX, 90), std::min(ScaledTenths(referenceX, 110), hoopWidth),
            ScaledTenths(referenceY, 90), std::min(ScaledTenths(referenceY, 110), hoopHeight)};
}

PatternArea RoundPatternArea(PatternArea area) {
    RoundAxis(area.left, area.right);
    RoundAxis(area.top, area.bottom);
    return area;
}

PatternArea ClampPatternArea(PatternArea area, const tagPatternLimits& limits) {
    ClampAxis(area.left, area.right, limits.minWidth, limits.maxWidth);
    ClampAxis(area.top, area.bottom, limits.minHeight, limits.maxHeight);
    return area;
}

PatternArea CenteredPatternArea(std::int32_t width, std::int32_t height) {
    const std::int32_t w = width * kTenths;
    const std::int32_t h = height * kTenths;
    return {w / 2, h / 2, w - w / 2, h - h / 2};
}

}  // namespace tessel
