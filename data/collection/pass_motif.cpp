#include "data/collection/pass_motif.h"

#include "data/collection/motif_trace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessel {
namespace {

using std::numbers::pi;

// How far below the lower of the top and bottom passes' furthest reach both are levelled off, in
// 0.1 mm: enough that a few running stitches lie on each level stretch.
constexpr double kLevelling = 8;

}  // namespace

std::vector<MotifPoint> TracePassMotif(const CPassMotif& motif, int width, int height) {
    const double w = width, h = height;
    // Odd, so that the bottom pass runs rightwards as the top one does; five at least, so that
    // the climbs along the side edges have room between the turns.
    const int passes = std::max(5, 2 * int(std::lround((h / motif.pitch - 1) / 2)) + 1);
    const double spacing = h / passes;
    // Stacked rows set their outer passes a spacing apart, as the passes within a row.
    const double top = h / 2 - spacing / 2;
    const double left = -w / 2 + spacing, right = w / 2 - spacing;
    const auto fade = [&](double x) {
        const double t = std::min(x - left, right - x) / spacing;
        if (t >= 1) return 1.0;
        const double s = std::sin(std::max(0.0, t) * pi / 2);
        return s * s;
    };

    CMotifTrace line({-w / 2, 0});
    line.LineTo({-w / 2, top - spacing});
    line.ArcTo({left, top - spacing}, spacing, pi, pi / 2);
    for (int pass = 0; pass < passes; ++pass) {
        const double y = top - pass * spacing;
        const bool rightwards = pass % 2 == 0;
        line.PassTo(rightwards ? right : left, y,
                    [&](double x) { return motif.wander(pass, x + w / 2, spacing, w) * fade(x); });
        if (pass + 1 == passes) break;
        if (rightwards)
            line.ArcTo({right, y - spacing / 2}, spacing / 2, pi / 2, -pi / 2);
        else
            line.ArcTo({left, y - spacing / 2}, spacing / 2, pi / 2, 3 * pi / 2);
    }
    line.ArcTo({right, -top + spacing}, spacing, -pi / 2, 0);
    line.LineTo({w / 2, 0});

    // The layout centres a design on its stitches, so the line must reach as high as it reaches
    // low: the outer passes' crests are levelled to the same height, just under the lower one.
    std::vector<MotifPoint> points = line.Take();
    double highest = 0, lowest = 0;
    for (const MotifPoint& p : points) {
        highest = std::max(highest, p.y);
        lowest = std::min(lowest, p.y);
    }
    const double level = std::min(highest, -lowest) - kLevelling;
    for (MotifPoint& p : points) p.y = std::clamp(p.y, -level, level);
    return points;
}

}  // namespace tessel
