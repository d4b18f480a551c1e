// The tracker of the single-pattern screen: tells its screen every rectangle a drag shows, so
// that the status bar can give the size while a handle is dragged.
#pragma once

#include "screens/rect_tracker.h"

#include <functional>

namespace tessel {

class CResizeTrackerSingle : public CRectTracker {
public:
    static constexpr int kHandleSize = 8;

    CResizeTrackerSingle() { handleSize = kHandleSize; }

    // Client pixels.
    std::function<void(const RECT&)> onTracking;

protected:
    void DrawTrackerRect(const RECT& tracked) override {
        CRectTracker::DrawTrackerRect(tracked);
        if (onTracking) onTracking(tracked);
    }
};

}  // namespace tessel
