// The frame of a selected design on the screen: a green outline, and on the current design round
// handles at its four corners.
#pragma once

#include "screens/rect_tracker.h"

namespace tessel {

class CEditTracker : public CRectTracker {
public:
    // In client pixels, with the pen the painter holds for the outline; in place of the plain
    // tracker's black outline and square handles.
    void Draw(QPainter& dc) const;
};

}  // namespace tessel
