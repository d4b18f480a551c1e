// The editing area's tracker: dragged by any of its handles it stays centred on the hoop centre,
// between the smallest area the designs allow and the hoop.
#pragma once

#include "screens/rect_tracker.h"

#include <functional>

namespace tessel {

class CResizeTracker : public CRectTracker {
public:
    static constexpr int kHandleSize = 8;

    CResizeTracker() { handleSize = kHandleSize; }

    // Starts dragging a handle from start (client pixels).
    void StartTracking(int handle, QPoint start);

    // Told every rectangle the drag shows, for the live size readout.
    std::function<void(const RECT&)> onTracking;

    // Client pixels: the smallest and the largest rectangle, and the fixed centre.
    RECT innerRect;
    RECT outerRect;
    POINT center;

protected:
    void DrawTrackerRect(const RECT& tracked) override;

private:
    void AdjustRect(int handle, RECT* r) const;

    int trackedHandle = kNoHit;
};

}  // namespace tessel
