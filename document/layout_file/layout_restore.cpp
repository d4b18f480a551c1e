/*
 * Recomputes the layout along each axis from a saved record. Only percent, count and unit size are
 * taken over; base size, total and remainder are derived again in CompleteAxis, which ShrunkAxis
 * also uses, so the figures agree with each other. Values out of range come back as an empty
 * optional, which makes the open fail.
 */
#include "document/layout_file/layout_restore.h"

#include "document/hoop_table.h"
#include "document/layout_hints.h"
#include "model/convert/emb_tessel_convert.h"

#include <cmath>
#include <limits>

namespace tessel {
namespace {

// No layout the program makes is longer than kMaxLayoutLength, so no pattern is, nor are there
// more patterns than millimetres; beyond that a damaged record would ask the screens for millions
// of patterns.
constexpr double kLargestLength = kMaxLayoutLength;

// Divides by percent, so that must not be zero; RestoredAxis checks it first. A unit size of 100
// at 110 % gives 90.9, rounded to a base of 91.
void CompleteAxis(LayoutAxis& axis, std::int32_t layoutLength) {
    axis.baseSize = std::trunc(axis.unitSize * 100 / axis.percent + 0.5);
    if (layoutLength != 0) {
        axis.totalSize = axis.count * axis.unitSize;
        axis.remainder = layoutLength - axis.totalSize;
    } else {
        axis.totalSize = axis.unitSize;
        axis.remainder = 0;
    }
}

}  // namespace

std::optional<std::int32_t> SavedLength(double millimetres) {
    // The finite test is needed because NaN would pass both comparisons, and converting it to an
    // integer is undefined.
    if (!std::isfinite(millimetres) || millimetres < 0 || millimetres > kLargestLength) {
        return std::nullopt;
    }
    // Drops the fraction: 299.9 becomes 299.
    return std::int32_t(millimetres);
}

std::optional<LayoutAxis> RestoredAxis(const LayoutAxis& saved, std::int32_t layoutLength) {
    if (!IsStretchPercent(saved.percent) || !std::isfinite(saved.unitSize) ||
        std::abs(saved.unitSize) > kLargestLength || saved.count < 0 ||
        saved.count > kMaxLayoutLength) {
        return std::nullopt;
    }
    LayoutAxis axis;
    axis.valid = 1;
    axis.percent = saved.percent;
    axis.count = saved.count;
    axis.unitSize = saved.unitSize;
    CompleteAxis(axis, layoutLength);
    return axis;
}

LayoutAxis ShrunkAxis(const LayoutAxis& axis, std::int32_t largest, std::int32_t layoutLength) {
    if (axis.unitSize <= largest) return axis;
    // The count stays as saved, so the cut goes into the remainder: two patterns of 200 over 400
    // mm, cut to 180, total 360 and leave 40.
    LayoutAxis shrunk = axis;
    shrunk.unitSize = largest;
    CompleteAxis(shrunk, layoutLength);
    return shrunk;
}

EditingArea SewingAreaOf(int hoop) {
    const HoopEntry& entry = HoopTable(hoop);
    return {entry.left, entry.top, entry.right, entry.bottom};
}

std::pair<LayoutAxis, LayoutAxis> AxesForHoop(const LayoutAxis& x, const LayoutAxis& y, int hoop,
                                              std::int32_t width, std::int32_t height) {
    const HoopEntry& entry = HoopTable(hoop);
    // The table is in 0.1 mm and unit sizes are in mm, so a width of 1800 allows patterns up to
    // 180.
    return {ShrunkAxis(x, entry.width / 10, width), ShrunkAxis(y, entry.height / 10, height)};
}

}  // namespace tessel
