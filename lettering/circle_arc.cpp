/*
 * Fits a circle through three points and measures the way along it from start through middle to
 * end. ArcThroughPoints solves for the centre relative to the end point, swaps in a fixed large
 * circle when the points are nearly in a line, and hands the angles around that centre to Sweep
 * for the signed turn.
 */
#include "lettering/circle_arc.h"

#include <cmath>

namespace tessel {
namespace {

// A centre coordinate beyond this is taken as infinitely far: the points are in a line.
constexpr double kFarCentre = 1500000000.0;
// Arcs with a larger radius are sewn as if on a circle of this radius.
constexpr double kLargestRadius = 100000.0;
constexpr double kFullTurn = 2 * kPi;

double CentreCoordinate(double numerator, double denominator) {
    // Too large a quotient is caught before dividing, so a zero denominator never reaches the
    // division; 0 over 0 gives the negative far value.
    if (std::fabs(numerator / kFarCentre) >= std::fabs(denominator)) {
        const bool sameSign =
            (numerator > 0 && denominator > 0) || (numerator < 0 && denominator < 0);
        return sameSign ? kFarCentre : -kFarCentre;
    }
    return numerator / denominator;
}

// The centre of a nearly straight arc: on the perpendicular bisector of start and end, on the
// side away from the middle point.
tagPointD FarCentre(tagPointD start, tagPointD middle, tagPointD end) {
    const double dx = start.x - end.x, dy = start.y - end.y;
    const double d = std::hypot(dx, dy);
    if (d == 0) return start;
    // Scales the chord to the fixed radius: a chord 50 long gives k = 2000, which puts the centre
    // 100000 from its midpoint.
    double k = kLargestRadius / d;
    const double mx = middle.x - end.x, my = middle.y - end.y;
    if (dx == 0) {
        if (mx >= 0) k = -k;
    } else {
        const double t = mx * dy / dx;
        const double q = (dy * dy - dx * dx) / dx;
        if ((t > my && q > 0) || (t < my && q < 0)) k = -k;
    }
    return {(start.x + end.x) / 2 + k * dy, (start.y + end.y) / 2 - k * dx};
}

double AngleAround(tagPointD centre, tagPointD p) {
    const double a = std::atan2(p.y - centre.y, p.x - centre.x);
    return a < 0 ? a + kFullTurn : a;
}

bool SameAngle(double a, double b) {
    const double difference = a * 10000000.0 - b * 10000000.0;
    return difference > -1 && difference < 1;
}

double Sweep(double aS, double aM, double aE) {
    // When two angles coincide the middle point cannot tell the direction, so the shorter way is
    // taken: from 350 to 10 degrees, -340 becomes 20.
    if (SameAngle(aS, aM) || SameAngle(aS, aE) || SameAngle(aM, aE)) {
        double shorter = aE - aS;
        if (shorter > kPi) shorter -= kFullTurn;
        if (shorter < -kPi) shorter += kFullTurn;
        return shorter;
    }
    const double d = aS - aE;
    // Zero or less means counter-clockwise. Angles of 350, 10 and 30 degrees give d = 320 and a
    // sweep of 40; the same points in reverse give d = -320 and, on the next line, -40.
    if ((aM - aE) * (aS - aM) * d <= 0) return aE < aS ? kFullTurn - d : -d;
    return aS < aE ? -(d + kFullTurn) : -d;
}

}  // namespace

double tagArc::Length() const { return std::fabs(sweep) * radius; }

tagPointD Turn(tagPointD v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

tagArc ArcThroughPoints(tagPointD start, tagPointD middle, tagPointD end) {
    const double dx = start.x - end.x, dy = start.y - end.y;
    const double mx = middle.x - end.x, my = middle.y - end.y;
    const double denominator = 2 * (dx * my - mx * dy);
    const double startSquare = dx * dx + dy * dy, middleSquare = mx * mx + my * my;
    tagArc arc;
    arc.centre = {end.x + CentreCoordinate(startSquare * my - middleSquare * dy, denominator),
                  end.y + CentreCoordinate(middleSquare * dx - startSquare * mx, denominator)};
    arc.radius = Distance(arc.centre, end);
    if (arc.radius > kLargestRadius) {
        arc.radius = kLargestRadius;
        arc.centre = FarCentre(start, middle, end);
    }
    arc.sweep = Sweep(AngleAround(arc.centre, start), AngleAround(arc.centre, middle),
                      AngleAround(arc.centre, end));
    return arc;
}

}  // namespace tessel
