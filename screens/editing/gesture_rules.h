// The numbers behind the editing screen's boxes and gestures: the values the Rotate and Resize
// boxes accept, the angle of a right-button turn, and the scale of a corner-handle drag.
#pragma once

#include "model/geometry.h"

namespace tessel {

// The Rotate box takes any whole number and turns it into 0..359.
int RotateBoxAngle(int typed);
// The Resize box keeps the typed percent within 90..110.
int ResizeBoxPercent(int typed);

// The angle a design reaches when the pointer, pressed at press, has turned to p about anchor
// (client pixels, y down), starting from startAngle. Clockwise on the screen raises the angle.
int TurnAngle(POINT anchor, POINT press, POINT p, int startAngle);

// The scale of a corner-handle drag. Leaving the allowed range first stops the design at its
// edge; beyond that the drag is refused until the pointer comes back.
class CHandleScale {
public:
    static constexpr int kLowest = 90;
    static constexpr int kHighest = 110;

    // The scale the pointer at p asks for; outside kLowest..kHighest when refused.
    int At(POINT anchor, POINT press, POINT p, int startScale);
    static bool Allowed(int s) { return s >= kLowest && s <= kHighest; }

private:
    // The scale asked for at the previous pointer position; it lasts from one drag to the next.
    int lastHandleScale = 100;
};

}  // namespace tessel
