// The circle through three points of an arc-shaped path element, and the way along it.
#pragma once

#include "lettering/plane_point.h"

namespace tessel {

struct tagArc {
    tagPointD centre;
    // The radius that measures the arc's length; nearly straight arcs use a fixed large one.
    double radius = 0;
    // Signed angle from the start to the end through the middle point, counter-clockwise positive.
    double sweep = 0;

    double Length() const;
};

tagArc ArcThroughPoints(tagPointD start, tagPointD middle, tagPointD end);

// The vector turned counter-clockwise by the angle.
tagPointD Turn(tagPointD v, double angle);

}  // namespace tessel
