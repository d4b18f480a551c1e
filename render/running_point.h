// The running point of a stitch picture, and how a design point becomes a logical point at a
// display percentage.
#pragma once

#include "model/geometry.h"
#include "model/stitch_stream/stitch_transform.h"

#include <cstdint>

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
        // Neither turned nor scaled: the point stays on whole units, each move is the
        // displacement itself up to the mirrors' signs, and plotting needs no division.
        if (transform.IsWholeUnit()) {
            x += transform.SignX() * dx;
            y += transform.SignY() * dy;
            return;
        }
        double tx, ty;
        if (transform.Prepared() && dx >= -128 && dx <= 127 && dy >= -128 && dy <= 127) {
            transform.ApplyRecord(MakeStitch(dx, dy), &tx, &ty);
        } else {
            transform.Apply(dx, dy, &tx, &ty);
        }
        x += tx;
        y += ty;
    }

    // Plot of the point.
    QPoint At(int zoomPercent) const;

    double x = 0;
    double y = 0;

private:
    CStitchTransform transform;
};

// The logical point of the design point (x, y) at display percentage zoomPercent.
inline QPoint Plot(double x, double y, int zoomPercent) {
    return {RoundHalfAway(zoomPercent * x / 100), RoundHalfAway(zoomPercent * y / 100)};
}

// Plot of a point on whole units, in integers. zoomPercent x is then a whole number p, p / 100
// lies on a hundredth, and a double that close to a hundredth never rounds across a half it is
// not on: rounding p / 100 half away from zero in integers gives the same.
inline int PlotWholeUnit(double v, int zoomPercent) {
    const std::int64_t p = std::int64_t(zoomPercent) * std::int64_t(v);
    return std::int32_t(p >= 0 ? (p + 50) / 100 : -((50 - p) / 100));
}

inline QPoint CRunningPoint::At(int zoomPercent) const {
    if (transform.IsWholeUnit())
        return {PlotWholeUnit(x, zoomPercent), PlotWholeUnit(y, zoomPercent)};
    return Plot(x, y, zoomPercent);
}

}  // namespace tessel
