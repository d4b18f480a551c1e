/*
 * Turns typed numbers and pointer positions into whole angles and scale percentages. The free
 * functions keep no state, while CHandleScale remembers its last result, so its answer depends on
 * earlier calls.
 */
#include "screens/editing/gesture_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessel {
namespace {

// A handle on the same row or column as the design's position gives no ratio along that axis;
// the other axis decides alone.
constexpr int kNoRatio = INT32_MIN;

int Ratio(int moved, int pressed, int startScale) {
    if (pressed == 0) return kNoRatio;
    // The product is formed in 64 bits to avoid overflow. A press 100 from the anchor moved to 150
    // at scale 80 gives 120.
    return int(std::int64_t(moved) * startScale / pressed);
}

}  // namespace

int RotateBoxAngle(int typed) { return NormalizeAngle(typed); }

int ResizeBoxPercent(int typed) {
    return std::clamp(typed, CHandleScale::kLowest, CHandleScale::kHighest);
}

int TurnAngle(POINT anchor, POINT press, POINT p, int startAngle) {
    const double a0 = std::atan2(double(press.y - anchor.y), double(press.x - anchor.x));
    const double a1 = std::atan2(double(p.y - anchor.y), double(p.x - anchor.x));
    const double d = a1 * 180 / kPi - a0 * 180 / kPi;
    // Start 300 and a turn of 90 make 390, which wraps to 30.
    int angle = RoundHalfAway(d) + startAngle;
    if (angle >= 360) angle %= 360;
    if (angle < 0) angle += 360;
    return angle;
}

int CHandleScale::At(POINT anchor, POINT press, POINT p, int startScale) {
    const int sx = Ratio(p.x - anchor.x, press.x - anchor.x, startScale);
    const int sy = Ratio(p.y - anchor.y, press.y - anchor.y, startScale);
    int s = std::max(sx, sy);
    if (s == kNoRatio) s = startScale;
    const int m = lastHandleScale;
    // The first step past a limit stops on it. Once the last result is at or beyond that limit, a
    // further value is returned unclamped.
    if (s < kLowest && m > kLowest)
        s = kLowest;
    else if (s > kHighest && m < kHighest)
        s = kHighest;
    lastHandleScale = s;
    return s;
}

}  // namespace tessel
