#include "screens/editing/resize_tracker.h"

#include <algorithm>

namespace tessel {

void CResizeTracker::AdjustRect(int h, RECT* r) {
    if (h == kHandleTopLeft || h == kHandleBottomLeft || h == kHandleLeft) {
        r->left = std::max(std::min(r->left, innerRect.left), outerRect.left);
        r->right = 2 * center.x - r->left;
    }
    if (h == kHandleTopRight || h == kHandleBottomRight || h == kHandleRight) {
        r->right = std::min(std::max(r->right, innerRect.right), outerRect.right);
        r->left = 2 * center.x - r->right;
    }
    if (h == kHandleTopLeft || h == kHandleTopRight || h == kHandleTop) {
        r->top = std::max(std::min(r->top, innerRect.top), outerRect.top);
        r->bottom = 2 * center.y - r->top;
    }
    if (h == kHandleBottomLeft || h == kHandleBottomRight || h == kHandleBottom) {
        r->bottom = std::min(std::max(r->bottom, innerRect.bottom), outerRect.bottom);
        r->top = 2 * center.y - r->bottom;
    }
    CRectTracker::AdjustRect(h, r);
}

void CResizeTracker::OnTrackRect(const RECT& r) {
    if (onTracking) onTracking(r);
}

}  // namespace tessel
