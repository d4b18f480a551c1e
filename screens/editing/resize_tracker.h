// The editing area's tracker: dragged by any of its handles it stays centred on the hoop centre,
// between the smallest area the designs allow and the hoop.
#pragma once

#include "screens/editing/rect_tracker.h"

#include <functional>

namespace tessel {

class CResizeTracker : public CRectTracker {
public:
    // Told every rectangle the drag shows, for the live size readout.
    std::function<void(const RECT&)> onTracking;

    // Client pixels.
    RECT innerRect;
    RECT outerRect;
    POINT center;

protected:
    void AdjustRect(int handle, RECT* r) override;
    void OnTrackRect(const RECT& r) override;
};

}  // namespace tessel
