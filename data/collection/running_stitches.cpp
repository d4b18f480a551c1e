/*
 * Works in two passes over the polyline: the first measures its length and settles a whole number
 * of stitches, the second interpolates a point at each multiple of the resulting spacing. Points
 * are rounded only when stored, so rounding errors do not add up along the line.
 */
#include "data/collection/running_stitches.h"

#include <algorithm>
#include <cmath>

namespace tessel {
namespace {

POINT Round(MotifPoint p) { return {RoundHalfAway(p.x), RoundHalfAway(p.y)}; }

}  // namespace

std::vector<POINT> PlaceRunningStitches(const std::vector<MotifPoint>& line, double stitchLength) {
    if (line.empty()) return {};
    double total = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        total += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    // At least one stitch keeps the division below defined; a length of 130 at 25 gives 5 stitches
    // of 26.
    const int stitches = std::max(1, int(std::lround(total / stitchLength)));
    const double spacing = total / stitches;

    std::vector<POINT> points{Round(line.front())};
    // Walks the line once, taking a point each time another spacing of its length has passed.
    double walked = 0;
    double next = spacing;
    // Stops at the start plus the inner points, so that the exact end is appended just once.
    for (std::size_t i = 1; i < line.size() && int(points.size()) < stitches; ++i) {
        const MotifPoint from = line[i - 1], to = line[i];
        const double piece = std::hypot(to.x - from.x, to.y - from.y);
        if (piece == 0) continue;
        while (walked + piece >= next && int(points.size()) < stitches) {
            const double f = (next - walked) / piece;
            points.push_back(Round({from.x + f * (to.x - from.x), from.y + f * (to.y - from.y)}));
            next += spacing;
        }
        walked += piece;
    }
    points.push_back(Round(line.back()));
    return points;
}

}  // namespace tessel
