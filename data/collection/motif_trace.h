// A motif's line traced densely: straight pieces, circular arcs and wandering passes, each cut
// into points at most a tenth of a millimetre apart.
#pragma once

#include "data/collection/loop_motif.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessel {

class CMotifTrace {
public:
    explicit CMotifTrace(MotifPoint start) : line_{start} {}

    MotifPoint Last() const { return line_.back(); }

    void LineTo(MotifPoint to);

    // Along the circle round `centre` from angle `from` to angle `to`; the line is already at the
    // starting point.
    void ArcTo(MotifPoint centre, double radius, double from, double to);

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
    // The largest distance between two points of the traced line, in 0.1 mm.
    static constexpr double kTraceStep = 1;
    static int Steps(double length) { return std::max(1, int(std::ceil(length / kTraceStep))); }

    std::vector<MotifPoint> line_;
};

}  // namespace tessel
