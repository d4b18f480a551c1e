// A point of the lettering geometry in floating point, and how it becomes a whole position.
#pragma once

#include "model/geometry.h"

#include <cmath>

namespace tessel {

struct tagPointD {
    double x = 0;
    double y = 0;
};

// Positions far outside any hoop are held at this size, so that the difference of two whole
// positions always fits in 32 bits and no conversion of a double overflows.
constexpr double kPositionLimit = 1e9;

inline double ClampPosition(double v) {
    if (std::isnan(v)) return 0;
    return v < -kPositionLimit ? -kPositionLimit : (v > kPositionLimit ? kPositionLimit : v);
}

// Running stitches and moves truncate toward zero; satin penetrations round half away from zero.
inline POINT TruncatePoint(tagPointD p) {
    return {std::int32_t(ClampPosition(p.x)), std::int32_t(ClampPosition(p.y))};
}
inline POINT RoundPoint(tagPointD p) {
    return {RoundHalfAway(ClampPosition(p.x)), RoundHalfAway(ClampPosition(p.y))};
}

// The whole part of a count of steps, at least 1; an endless or undefined length gives the
// largest count, which the output buffer then cuts short.
inline int StepCount(double steps) {
    if (std::isnan(steps) || steps < 1) return 1;
    return steps >= 2147483647.0 ? 2147483647 : int(steps);
}

inline double Distance(tagPointD a, tagPointD b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace tessel
