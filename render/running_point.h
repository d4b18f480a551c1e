// Where a stitch block's displacements land in a picture, and how a design point becomes a
// logical point at a display percentage.
#pragma once

#include "model/geometry.h"

#include <QPoint>

namespace tessel {

class CEmbData;

// The block's own placement: its rounded position as the start, each displacement mirrored,
// scaled and turned by minus its angle. This is the rule the block's extents are measured with,
// so a picture always lies inside the block's cached rectangle. Without placement the stream is
// drawn as it is, its origin at the logical origin.
class CElementTransform {
public:
    CElementTransform(const CEmbData& block, bool applyPlacement);

    // The displacement (dx, dy) as a vector in the picture.
    void Apply(int dx, int dy, double* x, double* y) const {
        const double vx = double(dx * signX * scale) / 100;
        const double vy = double(dy * signY * scale) / 100;
        *x = cosTheta * vx - sinTheta * vy;
        *y = sinTheta * vx + cosTheta * vy;
    }

    double startX = 0;
    double startY = 0;

private:
    int signX = 1;
    int signY = 1;
    int scale = 100;
    double cosTheta = 1;
    double sinTheta = 0;
};

// The logical point of the design point (x, y) at display percentage zoomPercent.
inline QPoint Plot(double x, double y, int zoomPercent) {
    return {RoundHalfAway(zoomPercent * x / 100), RoundHalfAway(zoomPercent * y / 100)};
}

}  // namespace tessel
