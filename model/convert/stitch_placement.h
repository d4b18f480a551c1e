// Where a stitch block's moves land once its position, angle, mirror flags and scale are applied.
#pragma once

#include "model/design_tree/emb_data.h"
#include "model/geometry.h"

namespace tessel {

// The percent a block's stream is placed at: a generated element's stream is already made at its
// size, so its own scale is not applied again.
int PlacementScale(const CEmbData& block);

// The running point is kept in doubles and only rounded when a point is taken, so rounding errors
// never add up along the stream: every landing point is the rounded image of its source point.
class CStitchPlacement {
public:
    // Starts at the element's rounded position; acrossPercent and downPercent scale x and y of the
    // stream before it is mirrored and turned.
    CStitchPlacement(const CEmbNode& element, int acrossPercent, int downPercent);

    // Moves by a displacement of the element's own stream and returns the rounded landing point.
    POINT MoveBy(int dx, int dy) {
        const double vx = scaleX * dx / 100;
        const double vy = scaleY * dy / 100;
        return Shift(cosTheta * vx - sinTheta * vy, sinTheta * vx + cosTheta * vy);
    }
    // Moves by a vector already in absolute units.
    POINT Shift(double dx, double dy) {
        x += dx;
        y += dy;
        return Point();
    }
    POINT Point() const { return {RoundHalfAway(x), RoundHalfAway(y)}; }

private:
    double scaleX;
    double scaleY;
    double cosTheta;
    double sinTheta;
    double x;
    double y;
};

}  // namespace tessel
