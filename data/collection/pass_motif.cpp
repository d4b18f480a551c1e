#include "data/collection/pass_motif.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessel {
namespace {

using std::numbers::pi;

// The largest distance between two points of the traced line, in 0.1 mm.
constexpr double kTraceStep = 1;
// How far below the lower of the top and bottom passes' furthest reach both are levelled off, in
// 0.1 mm: enough that a few running stitches lie on each level stretch.
constexpr double kLevelling = 8;

class CTrace {
public:
    explicit CTrace(MotifPoint start) : line_{start} {}

    void LineTo(MotifPoint to) {
        const MotifPoint from = line_.back();
        const int steps = Steps(std::hypot(to.x - from.x, to.y - from.y));
        for (int i = 1; i <= steps; ++i)
            line_.push_back(
                {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }

    // Along the circle round `centre` from angle `from` to angle `to`; the line is already at the
    // starting point.
    void ArcTo(MotifPoint centre, double radius, double from, double to) {
        const int steps = Steps(std::abs(to - from) * radius);
        for (int i = 1; i <= steps; ++i) {
            const double angle = from + (to - from) * i / steps;
            line_.push_back(
                {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        }
    }

    // Along y = height + offset(x) from the current x to `to`.
    template <typename Offset>
    void PassTo(double to, double height, Offset offset) {
        const double from = line_.back().x;
        const int steps = Steps(std::abs(to - from) * 2);
        for (int i = 1; i <= steps; ++i) {
            const double x = from + (to - from) * i / steps;
            line_.push_back({x, height + offset(x)});
        }
    }

    std::vector<MotifPoint> Take() { return std::move(line_); }

private:
    static int Steps(double length) { return std::max(1, int(std::ceil(length / kTraceStep))); }

    std::vector<MotifPoint> line_;
};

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

    CTrace line({-w / 2, 0});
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
