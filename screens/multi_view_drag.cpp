// Dragging the corner, right and bottom handles of the multiple-layout screen: a rubber band
// with the live size in the status bar, applied to the document when the button is released.
#include "screens/multi_view.h"

#include "document/document_host.h"
#include "document/tessel_tool_doc.h"
#include "document/units.h"
#include "screens/rect_tracker.h"

#include <algorithm>
#include <cstdlib>

#include <QMouseEvent>
#include <QScrollBar>

namespace tessel {
namespace {

// Pixels from the scrolled origin: where the rubber band starts, where a size of 0 mm lies,
// and how far past a held size its edge is drawn.
constexpr int kBandStart = 60;
constexpr int kZeroEdge = 100;
constexpr int kHeldEdge = 102;

// The cursor of each drag kind is that of the tracker handle that moves the same edges.
Qt::CursorShape CursorOfDrag(int kind) {
    switch (kind) {
        case CMultiView::kDragCorner:
            return CursorOfHandle(CRectTracker::kBottomRight);
        case CMultiView::kDragWidth:
            return CursorOfHandle(CRectTracker::kRight);
        case CMultiView::kDragHeight:
            return CursorOfHandle(CRectTracker::kBottom);
        default:
            return Qt::ArrowCursor;
    }
}

// The dragged edge, held where its size would fall below the minimum or pass the longest side.
int HeldEdge(int edge, int scroll, int zoom, int minimum) {
    const int size = (edge - kZeroEdge + scroll) * zoom;
    if (size < minimum) return minimum / zoom - scroll + kHeldEdge;
    if (size > CMultiView::kLongestSide)
        return CMultiView::kLongestSide / zoom - scroll + kHeldEdge;
    return edge;
}

}  // namespace

int CMultiView::HitHandle(QPoint point) const {
    const auto near = [point](const POINT& handle) {
        return std::abs(point.x() - handle.x) <= kHandleSize &&
               std::abs(point.y() - handle.y) <= kHandleSize;
    };
    // Where handles overlap on a small area, the bottom one wins over the right one, and that
    // over the corner.
    for (const int kind : {kDragHeight, kDragWidth, kDragCorner})
        if (near(handles[std::size_t(kind)])) return kind;
    return -1;
}

void CMultiView::mousePressEvent(QMouseEvent* event) {
    CTesselToolRDoc& doc = context.doc;
    if (event->button() == Qt::RightButton && dragging) {
        doc.ApplyLayoutSize(startWidth, startHeight);
        trackRect = {};
        dragging = false;
        viewport()->unsetCursor();
        viewport()->update();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    const int kind = HitHandle(event->position().toPoint());
    if (kind < 0) return;
    startWidth = doc.LayoutWidth();
    startHeight = doc.LayoutHeight();
    dragging = true;
    dragKind = kind;
    viewport()->setCursor(CursorOfDrag(kind));
}

void CMultiView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (dragging) {
        TrackDrag(point);
        return;
    }
    viewport()->setCursor(CursorOfDrag(HitHandle(point)));
}

void CMultiView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) EndDrag();
}

void CMultiView::TrackDrag(QPoint point) {
    const CTesselToolRDoc& doc = context.doc;
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();
    const bool refit = context.host.Mode() == MultipleSetting;
    const int minWidth =
        refit ? TruncToInt32(doc.ReferenceX().baseSize * 90 / 100 + 0.5) : kShortestSide;
    const int minHeight =
        refit ? TruncToInt32(doc.ReferenceY().baseSize * 90 / 100 + 0.5) : kShortestSide;

    int right = point.x();
    int width = doc.LayoutWidth();
    if (dragKind == kDragHeight) {
        right = TruncToInt32(doc.CurrentX().totalSize) / zoom - sx + kZeroEdge;
    } else {
        width = (point.x() - kZeroEdge + sx) * zoom;
        right = HeldEdge(right, sx, zoom, minWidth);
    }
    int bottom = point.y();
    int height = doc.LayoutHeight();
    if (dragKind == kDragWidth) {
        bottom = TruncToInt32(doc.CurrentY().totalSize) / zoom - sy + kZeroEdge;
    } else {
        height = (point.y() - kZeroEdge + sy) * zoom;
        bottom = HeldEdge(bottom, sy, zoom, minHeight);
    }
    liveWidth = std::min(std::max(width, minWidth), kLongestSide);
    liveHeight = std::min(std::max(height, minHeight), kLongestSide);

    const int left = kBandStart - sx;
    const int top = kBandStart - sy;
    trackRect = {std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom)};
    viewport()->update();
}

void CMultiView::EndDrag() {
    trackRect = {};
    if (dragging) {
        dragging = false;
        ApplySize(liveWidth, liveHeight);
    }
    viewport()->unsetCursor();
    viewport()->update();
}

}  // namespace tessel
