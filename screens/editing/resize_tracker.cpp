/*
 * Holds a dragged area symmetric about a fixed centre and between two bounding rectangles. The
 * handle noted by StartTracking decides which edges are limited and which are mirrored, and the
 * corrected rectangle is reported before it is drawn, so readout and outline agree.
 */
#include "screens/editing/resize_tracker.h"

#include <algorithm>

namespace tessel {

void CResizeTracker::StartTracking(int handle, QPoint start) {
    trackedHandle = handle;
    BeginTrack(handle, start);
}

void CResizeTracker::AdjustRect(int h, RECT* r) const {
    if (h == kTopLeft || h == kBottomLeft || h == kLeft) {
        // With the centre at 100, the inner left at 80 and the outer left at 20, a left edge at 90
        // becomes 80 and the right 120.
        r->left = std::max(std::min(r->left, innerRect.left), outerRect.left);
        r->right = 2 * center.x - r->left;
    }
    if (h == kTopRight || h == kBottomRight || h == kRight) {
        r->right = std::min(std::max(r->right, innerRect.right), outerRect.right);
        r->left = 2 * center.x - r->right;
    }
    if (h == kTopLeft || h == kTopRight || h == kTop) {
        r->top = std::max(std::min(r->top, innerRect.top), outerRect.top);
        r->bottom = 2 * center.y - r->top;
    }
    if (h == kBottomLeft || h == kBottomRight || h == kBottom) {
        r->bottom = std::min(std::max(r->bottom, innerRect.bottom), outerRect.bottom);
        r->top = 2 * center.y - r->bottom;
    }
}

// The plain tracker has moved the dragged edges; the area keeps its centre and its bounds.
void CResizeTracker::DrawTrackerRect(const RECT&) {
    AdjustRect(trackedHandle, &rect);
    if (onTracking) onTracking(rect);
    CRectTracker::DrawTrackerRect(rect);
}

}  // namespace tessel
