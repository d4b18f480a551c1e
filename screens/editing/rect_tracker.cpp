/*
 * Places the handles around a rectangle, finds the one under a point and works out the rectangle
 * while one is dragged. Drawing and hit testing share the same mask and handle positions, so a
 * square that is painted is also one that can be grabbed. A drag runs BeginTrack, then TrackTo per
 * pointer position, then EndTrack. The result stays in rect, which a derived class can correct
 * through AdjustRect.
 */
#include "screens/editing/rect_tracker.h"

#include <algorithm>

#include <QPainter>

namespace tessel {
namespace {

// The middle handles only show on a side long enough to hold them beside the corners.
constexpr int kShortestSideWithMiddle = 28;

// A corner code passes one horizontal and one vertical test of these four, so it moves two edges;
// a middle handle moves one.
bool MovesLeft(int h) { return h == kHandleTopLeft || h == kHandleBottomLeft || h == kHandleLeft; }
bool MovesRight(int h) {
    return h == kHandleTopRight || h == kHandleBottomRight || h == kHandleRight;
}
bool MovesTop(int h) { return h == kHandleTopLeft || h == kHandleTopRight || h == kHandleTop; }
bool MovesBottom(int h) {
    return h == kHandleBottomLeft || h == kHandleBottomRight || h == kHandleBottom;
}

}  // namespace

int CRectTracker::GetHandleMask() const {
    if (!(style & kResizeOutside)) return 0;
    int mask = 0x0f;
    // The comparison is strict: a width of 28 shows no top or bottom handle, 29 shows both.
    if (rect.right - rect.left > kShortestSideWithMiddle) mask |= (1 << kHandleTop) | (1 << kHandleBottom);
    if (rect.bottom - rect.top > kShortestSideWithMiddle) mask |= (1 << kHandleRight) | (1 << kHandleLeft);
    return mask;
}

bool CRectTracker::ShowsHandle(int h) const { return (GetHandleMask() >> h) & 1; }

POINT CRectTracker::HandleCorner(int h) const {
    const int s = handleSize;
    const int midX = (rect.left + rect.right) / 2 - s / 2;
    // Halving the handle size centres the square: a rectangle from 10 to 50 with 4-pixel handles
    // puts it at 28.
    const int midY = (rect.top + rect.bottom) / 2 - s / 2;
    switch (h) {
        case kHandleTopLeft:
            return {rect.left - s, rect.top - s};
        case kHandleTopRight:
            return {rect.right, rect.top - s};
        case kHandleBottomRight:
            return {rect.right, rect.bottom};
        case kHandleBottomLeft:
            return {rect.left - s, rect.bottom};
        case kHandleTop:
            return {midX, rect.top - s};
        case kHandleRight:
            return {rect.right, midY};
        case kHandleBottom:
            return {midX, rect.bottom};
        default:
            return {rect.left - s, midY};
    }
}

int CRectTracker::HitTest(POINT p) const {
    for (int h = kHandleTopLeft; h <= kHandleLeft; ++h) {
        if (!ShowsHandle(h)) continue;
        const POINT c = HandleCorner(h);
        // The far edges are exclusive, matching the filled square, so a 4-pixel handle at 28 takes
        // 28 to 31.
        if (p.x >= c.x && p.x < c.x + handleSize && p.y >= c.y && p.y < c.y + handleSize) return h;
    }
    if (p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom)
        return kHandleInside;
    return kHandleNone;
}

void CRectTracker::DrawHandles(QPainter& dc) const {
    for (int h = kHandleTopLeft; h <= kHandleLeft; ++h) {
        if (!ShowsHandle(h)) continue;
        const POINT c = HandleCorner(h);
        dc.fillRect(c.x, c.y, handleSize, handleSize, Qt::black);
    }
}

void CRectTracker::BeginTrack(int handle, POINT press) {
    trackHandle = handle;
    trackPress = press;
    trackStart = rect;
}

RECT CRectTracker::TrackTo(POINT p) {
    if (!IsTracking()) return rect;
    const int dx = p.x - trackPress.x, dy = p.y - trackPress.y;
    // Starting from the rectangle at the press, not the last one shown, keeps earlier corrections
    // from adding up over the drag.
    RECT r = trackStart;
    if (MovesLeft(trackHandle)) r.left += dx;
    if (MovesRight(trackHandle)) r.right += dx;
    if (MovesTop(trackHandle)) r.top += dy;
    if (MovesBottom(trackHandle)) r.bottom += dy;
    AdjustRect(trackHandle, &r);
    rect = r;
    OnTrackRect(rect);
    return rect;
}

bool CRectTracker::EndTrack() {
    trackHandle = kHandleNone;
    // Dragging out and back to the starting rectangle counts as no change.
    return !(rect == trackStart);
}

void CRectTracker::AdjustRect(int handle, RECT* r) {
    // A rectangle dragged through itself turns over, then grows from the far edge again.
    if (r->left > r->right) std::swap(r->left, r->right);
    if (r->top > r->bottom) std::swap(r->top, r->bottom);
    // The edge being dragged gives way: with a minimum of 20, a left edge pulled from 10 to 45
    // against a right edge at 50 returns to 30.
    if (r->right - r->left < minWidth) {
        if (MovesLeft(handle))
            r->left = r->right - minWidth;
        else
            r->right = r->left + minWidth;
    }
    if (r->bottom - r->top < minHeight) {
        if (MovesTop(handle))
            r->top = r->bottom - minHeight;
        else
            r->bottom = r->top + minHeight;
    }
}

}  // namespace tessel
