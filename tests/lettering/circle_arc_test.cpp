/*
 * Checks the centre, radius and signed sweep of the arc through three points against a table of
 * worked cases. The sweep is in radians, negative for clockwise with y pointing up.
 */
#include "lettering/circle_arc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessel {
namespace {

TEST(CircleArc, CentreRadiusAndSweepThroughThreePoints) {
    struct Case {
        const char* name;
        tagPointD start, middle, end;
        tagPointD centre;
        double radius;
        double sweep;
    };
    const double pi = std::acos(-1.0);
    // The middle point decides the way round: from (100, 0) through (0, 100) to (0, -100) is 1.5
    // pi, not a quarter turn back. Points in a line get the radius 100000, and their sweep is the
    // chord over the radius, 100 / 100000 = 0.001.
    const Case cases[] = {
        {"half circle over the top, clockwise", {0, 0}, {50, 50}, {100, 0}, {50, 0}, 50, -pi},
        {"half circle below, counter-clockwise", {0, 0}, {50, -50}, {100, 0}, {50, 0}, 50, pi},
        {"three quarters", {100, 0}, {0, 100}, {0, -100}, {0, 0}, 100, 1.5 * pi},
        {"start and end together", {30, 30}, {60, 70}, {30, 30}, {30, 30}, 100000, 0},
        // In a line: a circle of the largest radius on the side away from the middle point.
        {"straight", {0, 0}, {50, 0}, {100, 0}, {50, 100000}, 100000, 100.0 / 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tagArc arc = ArcThroughPoints(c.start, c.middle, c.end);
        EXPECT_NEAR(arc.centre.x, c.centre.x, 1e-6);
        EXPECT_NEAR(arc.centre.y, c.centre.y, 1e-6);
        EXPECT_NEAR(arc.radius, c.radius, 1e-6);
        EXPECT_NEAR(arc.sweep, c.sweep, 1e-6);
    }
}

}  // namespace
}  // namespace tessel
