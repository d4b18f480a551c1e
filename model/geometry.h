// Points, rectangles, rounding and the angle constant of the design model (0.1 mm, y upward).
#pragma once

#include <cstdint>

namespace tessel {

// The value of pi that every rotation of stitch vectors uses.
constexpr double kPi = 3.141592653589;

// A rectangle's top is its larger y. Extents reuse the shape as (left, up, right, down).
struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr bool IsAllZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const RECT&) const = default;
};

struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const POINT&) const = default;
};

// Every double that becomes a position is rounded half away from zero.
constexpr std::int32_t RoundHalfAway(double v) {
    return std::int32_t(v >= 0 ? v + 0.5 : v - 0.5);
}

// Keeps an angle in 0..359 degrees.
constexpr int NormalizeAngle(int degrees) { return ((degrees % 360) + 360) % 360; }

// The union of two rectangles, where an all-zero rectangle counts as "nothing yet".
constexpr RECT MergeRect(const RECT& sum, const RECT& r) {
    if (sum.IsAllZero()) return r;
    RECT out;
    out.left = sum.left < r.left ? sum.left : r.left;
    out.right = sum.right > r.right ? sum.right : r.right;
    out.top = sum.top > r.top ? sum.top : r.top;
    out.bottom = sum.bottom < r.bottom ? sum.bottom : r.bottom;
    return out;
}

}  // namespace tessel
