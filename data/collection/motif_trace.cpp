/*
 * Cuts straight pieces and arcs into equal steps, leaving out each piece's starting point, which
 * the line already holds.
 */
#include "data/collection/motif_trace.h"

namespace tessel {

void CMotifTrace::LineTo(MotifPoint to) {
    const MotifPoint from = line_.back();
    const int steps = Steps(std::hypot(to.x - from.x, to.y - from.y));
    for (int i = 1; i <= steps; ++i)
        line_.push_back({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
}

void CMotifTrace::ArcTo(MotifPoint centre, double radius, double from, double to) {
    // Radians times radius is the arc's length: a half circle of radius 60 measures 188.5, so 189
    // steps.
    const int steps = Steps(std::abs(to - from) * radius);
    for (int i = 1; i <= steps; ++i) {
        const double angle = from + (to - from) * i / steps;
        line_.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}

}  // namespace tessel
