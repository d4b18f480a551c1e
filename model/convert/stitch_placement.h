// Where a stitch block's moves land once its position, angle, mirror flags and scale are applied.
#pragma once

#include "model/design_tree/emb_data.h"
#include "model/geometry.h"
#include "model/stitch_stream/stitch_transform.h"

namespace tessel {

// The percent a block's stream is placed at: a generated element's stream is already made at its
// size, so its own scale is not applied again.
int PlacementScale(const CEmbData& block);

// The running point is kept in doubles and only rounded when a point is taken, so rounding errors
// never add up along the stream: every landing point is the rounded image of its source point.
class CStitchPlacement {
public:
    // Starts at the element's rounded position; acrossPercent and downPercent scale x and y of the
    // stream before it is mirrored and turned. A long stream that is turned or scaled gets the
    // transform's table.
    CStitchPlacement(const CEmbData& element, int acrossPercent, int downPercent);

    // Moves by a displacement of the element's own stream and returns the rounded landing point.
    POINT MoveBy(int dx, int dy) {
        double tx, ty;
        transform.Apply(dx, dy, &tx, &ty);
        return Shift(tx, ty);
    }
    // MoveBy for a plain stitch record.
    POINT MoveByRecord(tagStatchData r) {
        if (transform.IsWholeUnit())
            return Shift(transform.SignX() * r.dx, transform.SignY() * r.dy);
        if (!transform.Prepared()) return MoveBy(r.dx, r.dy);
        double tx, ty;
        transform.ApplyRecord(r, &tx, &ty);
        return Shift(tx, ty);
    }
    // Moves by a vector already in absolute units.
    POINT Shift(double dx, double dy) {
        x += dx;
        y += dy;
        return Point();
    }
    POINT Point() const { return {RoundHalfAway(x), RoundHalfAway(y)}; }

private:
    CStitchTransform transform;
    double x;
    double y;
};

}  // namespace tessel
