#include "data/collection/loop_motif.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessel {
namespace {

using std::numbers::pi;

// The line is a stretched prolate trochoid: it climbs and falls between the bottom and top edges
// while it moves across, and at each turn it runs backwards for a moment, which draws a loop
// there. This is how far it swings back (r), in units of its forward speed (a).
constexpr double kLoopSwing = 5.0;
// How far apart the strands between a top loop and a bottom loop stand, in 0.1 mm.
constexpr double kStrandPitch = 220;
// How far inside the side edges the first and last loops stay, in units of a.
constexpr double kSideMargin = 0.1;
// The largest distance between two points of the traced line, in 0.1 mm.
constexpr double kTraceStep = 2;

// Rises smoothly from 0 to 1 while u goes from 0 to pi / 2, with no slope at either end.
double Ramp(double u) {
    if (u <= 0) return 0;
    if (u >= pi / 2) return 1;
    const double s = std::sin(u);
    return s * s;
}

// How far, in units of a, the loops lean back past the apex of their turn: the deepest dip of
// phi - (r / 2) sin(2 phi) just after a turn.
double LoopLean() {
    const double phi = std::acos(1 / kLoopSwing) / 2;
    return kLoopSwing / 2 * std::sin(2 * phi) - phi;
}

}  // namespace

std::vector<MotifPoint> TraceLoopMotif(int width, int height) {
    // An even number of strands makes the line leave climbing, as it entered.
    const int strands = std::max(2, 2 * int(std::lround(width / (2 * kStrandPitch))));
    // The first loop would lean back out over the left edge (the last one over the right edge),
    // so the strand from the entry to the first loop, and from the last loop to the exit, is
    // stretched by a shift that is complete by the time the line reaches that loop.
    const double shiftInA = std::max(0.0, LoopLean() - pi / 2) + kSideMargin;
    const double a = width / (strands * pi + 2 * shiftInA);
    const double swing = kLoopSwing * a;
    const double shift = shiftInA * a;
    // The loops reach the top and bottom edges: in stacked rows of hoopings the top loops of one
    // row fall between the bottom loops of the next, a strand's width to the side of them.
    const double amplitude = height / 2.0;

    // The line runs from theta = pi / 2 (middle height, climbing) through one half turn per strand.
    const double first = pi / 2;
    const double span = strands * pi;
    const double maxSpeed = a + swing + 2 * shift + amplitude;
    const int steps = int(std::ceil(span * maxSpeed / kTraceStep));

    std::vector<MotifPoint> line;
    line.reserve(std::size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = span * i / steps;
        const double theta = first + t;
        const double x = -width / 2.0 + a * t - swing / 2 * std::sin(2 * theta) +
                         shift * (Ramp(t) + Ramp(t - span + pi / 2));
        line.push_back({x, -amplitude * std::cos(theta)});
    }
    // The ends lie exactly on the edges, whatever the rounding of the sums above.
    line.front() = {-width / 2.0, 0};
    line.back() = {width / 2.0, 0};
    return line;
}

}  // namespace tessel
