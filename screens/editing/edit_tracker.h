// The frame of a selected design on the screen: a green outline, and on the current design round
// handles at its four corners.
#pragma once

#include "screens/editing/rect_tracker.h"

namespace tessel {

class CEditTracker : public CRectTracker {
public:
    int GetHandleMask() const override { return 0x0f; }
    // In client pixels, with the pen the painter holds for the outline.
    void Draw(QPainter& dc) const;
};

}  // namespace tessel
