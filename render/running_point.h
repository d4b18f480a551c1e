// The running point of a stitch picture, and how a design point becomes a logical point at a
// display percentage.
#pragma once

#include "model/geometry.h"
#include "model/stitch_stream/stitch_transform.h"


#include <QPoint>

namespace tessel {

class CEmbData;

// The point of a picture that follows a block's stream. It starts at the block's rounded
// position, and each displacement is mirrored, scaled and turned by minus the block's angle:
// the rule the block's extents are measured with, so a picture always lies inside the block's
// cached rectangle. Without placement the stream is followed as it is, from the logical origin.
class CRunningPoint {
public:
    CRunningPoint(const CEmbData& block, bool applyPlacement);

    void MoveBy(int dx, int dy) {
        double tx, ty;
        if (table && dx >= -128 && dx <= 127 && dy >= -128 && dy <= 127) {
            transform.ApplyRecord(MakeStitch(dx, dy), &tx, &ty);
        } else {
            transform.Apply(dx, dy, &tx, &ty);
        }
        x += tx;
        y += ty;
    }

    double x = 0;
    double y = 0;

private:
    CStitchTransform transform;
    bool table;
};

// The logical point of the design point (x, y) at display percentage zoomPercent.
inline QPoint Plot(double x, double y, int zoomPercent) {
    return {RoundHalfAway(zoomPercent * x / 100), RoundHalfAway(zoomPercent * y / 100)};
}

}  // namespace tessel
