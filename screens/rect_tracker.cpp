/*
 * Lets the mouse resize or move a rectangle held in client pixels. HitTest turns a point into a
 * handle code, BeginTrack stores a code with the start point and rectangle, TrackTo derives each
 * new rectangle from them, and EndTrack or CancelTrack closes the drag. The stored handle is also
 * the tracking flag, so BeginTrack must come before TrackTo, which otherwise does nothing. A
 * tracked rectangle may be turned inside out, so hit testing and drawing work on a normalized
 * copy.
 */
#include "screens/rect_tracker.h"

#include "render/qt_conversions.h"

#include <algorithm>

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace tessel {
namespace {

// The left and top edges belong to the rectangle, the right and bottom ones do not, so a point at
// x = right falls to the handle beside it.
bool Contains(const RECT& r, QPoint p) {
    return p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom;
}

}  // namespace

RECT NormalizeRect(const RECT& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

RECT CRectTracker::HandleRect(int handle) const {
    const RECT r = NormalizeRect(rect);
    const int s = handleSize;
    // Centres a side handle: with left 100, right 200 and a size of 8, midX is (300 - 8) / 2 =
    // 146, so the handle covers 146 up to 154.
    const int midX = (r.left + r.right - s) / 2;
    const int midY = (r.top + r.bottom - s) / 2;
    int x = 0, y = 0;
    switch (handle) {
        case kTopLeft:
            x = r.left - s, y = r.top - s;
            break;
        case kTopRight:
            x = r.right, y = r.top - s;
            break;
        case kBottomRight:
            x = r.right, y = r.bottom;
            break;
        case kBottomLeft:
            x = r.left - s, y = r.bottom;
            break;
        case kTop:
            x = midX, y = r.top - s;
            break;
        case kRight:
            x = r.right, y = midY;
            break;
        case kBottom:
            x = midX, y = r.bottom;
            break;
        case kLeft:
            x = r.left - s, y = midY;
            break;
        default:
            return {};
    }
    return {x, y, x + s, y + s};
}

bool CRectTracker::HasHandle(int handle) const {
    if (!(style & kResizeOutside)) return false;
    const RECT r = NormalizeRect(rect);
    // The top and bottom handles depend on the width, the left and right ones on the height; a
    // side of exactly 28 pixels gets none.
    if (handle == kTop || handle == kBottom) return r.right - r.left > kLongestSideWithoutHandle;
    if (handle == kLeft || handle == kRight) return r.bottom - r.top > kLongestSideWithoutHandle;
    return true;
}

int CRectTracker::HitTest(QPoint point) const {
    for (int handle = kTopLeft; handle <= kLeft; ++handle)
        if (HasHandle(handle) && Contains(HandleRect(handle), point)) return handle;
    return Contains(NormalizeRect(rect), point) ? kInside : kNoHit;
}

void CRectTracker::Draw(QPainter& dc) const {
    dc.save();
    // The rectangle is in device pixels, so the caller's transform must be off while it is drawn;
    // restore() brings it back.
    dc.resetTransform();
    if (style & kSolidLine) {
        dc.setPen(QPen(Qt::black, 1));
        dc.setBrush(Qt::NoBrush);
        dc.drawRect(ToQRect(NormalizeRect(rect)).adjusted(0, 0, -1, -1));
    }
    for (int handle = kTopLeft; handle <= kLeft; ++handle)
        if (HasHandle(handle)) dc.fillRect(ToQRect(HandleRect(handle)), Qt::black);
    if (IsTracking()) {
        dc.setPen(QPen(Qt::black, 1, Qt::DotLine));
        dc.setBrush(Qt::NoBrush);
        dc.drawRect(ToQRect(NormalizeRect(rect)).adjusted(0, 0, -1, -1));
    }
    dc.restore();
}

void CRectTracker::BeginTrack(int handle, QPoint start) {
    trackedHandle = handle;
    trackStart = start;
    startRect = rect;
}

void CRectTracker::TrackTo(QPoint point) {
    if (!IsTracking()) return;
    const int dx = point.x() - trackStart.x();
    const int dy = point.y() - trackStart.y();
    // Each move starts again from startRect, so moves do not add up: a press at x 50 on kRight,
    // then moves to 60 and 70, widen it by 10, then by 20 in all.
    RECT r = startRect;
    const int h = trackedHandle;
    if (h == kTopLeft || h == kBottomLeft || h == kLeft || h == kInside) r.left += dx;
    if (h == kTopRight || h == kBottomRight || h == kRight || h == kInside) r.right += dx;
    if (h == kTopLeft || h == kTopRight || h == kTop || h == kInside) r.top += dy;
    if (h == kBottomLeft || h == kBottomRight || h == kBottom || h == kInside) r.bottom += dy;
    if (r == rect) return;
    rect = r;
    DrawTrackerRect(rect);
}

bool CRectTracker::EndTrack() {
    if (!IsTracking()) return false;
    trackedHandle = kNoHit;
    rect = NormalizeRect(rect);
    if (window) window->update();
    // Both rectangles are normalized, so a drag that ends where it began reports no change.
    return !(rect == NormalizeRect(startRect));
}

void CRectTracker::CancelTrack() {
    if (!IsTracking()) return;
    trackedHandle = kNoHit;
    rect = startRect;
    if (window) window->update();
}

void CRectTracker::DrawTrackerRect(const RECT&) {
    if (window) window->update();
}

Qt::CursorShape CursorOfHandle(int handle) {
    switch (handle) {
        case CRectTracker::kTopLeft:
        case CRectTracker::kBottomRight:
            return Qt::SizeFDiagCursor;
        case CRectTracker::kTopRight:
        case CRectTracker::kBottomLeft:
            return Qt::SizeBDiagCursor;
        case CRectTracker::kTop:
        case CRectTracker::kBottom:
            return Qt::SizeVerCursor;
        case CRectTracker::kRight:
        case CRectTracker::kLeft:
            return Qt::SizeHorCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace tessel
