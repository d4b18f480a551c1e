// Resizing the pattern on the single-pattern screen by its tracker: the live size while a handle
// is dragged, then the rounded and limited size, with which the design is built again.
#include "screens/single_view.h"

#include "document/tessel_tool_doc.h"
#include "document/units.h"

#include <algorithm>

#include <QMouseEvent>

namespace tessel {
namespace {

bool IsResizeHandle(int hit) { return hit >= CRectTracker::kTopLeft && hit <= CRectTracker::kLeft; }

QPoint PointOf(const QMouseEvent& event) { return event.position().toPoint(); }

}  // namespace

tagPatternLimits CSingleView::Limits() const {
    const auto [hoopWidth, hoopHeight] = context.doc.HoopSize();
    return PatternLimits(context.doc.referenceX, context.doc.referenceY, hoopWidth, hoopHeight);
}

PatternArea CSingleView::TrackedArea(const RECT& tracked) const {
    const RECT logical = DeviceToLogicalRect(tracked);
    return {-logical.left, logical.top, logical.right, -logical.bottom};
}

void CSingleView::mousePressEvent(QMouseEvent* event) {
    if (tracker.IsTracking()) {
        // The right button gives up the drag; the pattern keeps its size.
        if (event->button() == Qt::RightButton) {
            tracker.CancelTrack();
            EndTracking(false);
        }
        return;
    }
    if (event->button() == Qt::LeftButton && adjustMode) {
        PlaceTracker();
        const int hit = tracker.HitTest(PointOf(*event));
        if (IsResizeHandle(hit)) {
            tracker.BeginTrack(hit, PointOf(*event));
            return;
        }
    }
    CEmbView::mousePressEvent(event);
}

void CSingleView::mouseMoveEvent(QMouseEvent* event) {
    if (tracker.IsTracking()) {
        tracker.TrackTo(PointOf(*event));
        return;
    }
    PlaceTracker();
    viewport()->setCursor(CursorOfHandle(tracker.HitTest(PointOf(*event))));
}

void CSingleView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && tracker.IsTracking()) EndTracking(tracker.EndTrack());
}

void CSingleView::OnPatternTracking(const RECT& tracked) {
    const PatternArea rounded = RoundPatternArea(TrackedArea(tracked));
    // The largest size shown is the one the pattern can take; the smallest is only applied once
    // the handle is released.
    const tagPatternLimits limits = Limits();
    const int width = std::min(rounded.left + rounded.right, limits.maxWidth);
    const int height = std::min(rounded.top + rounded.bottom, limits.maxHeight);
    context.doc.UpdateStatusReadout(width / 10, height / 10);
    viewport()->update();
}

void CSingleView::EndTracking(bool changed) {
    if (changed)
        patternArea = ClampPatternArea(RoundPatternArea(TrackedArea(tracker.rect)), Limits());
    ApplyPatternArea();
}

void CSingleView::ApplyPatternArea() {
    CTesselToolRDoc& doc = context.doc;
    const int width = (patternArea.left + patternArea.right) / 10;
    const int height = (patternArea.top + patternArea.bottom) / 10;
    doc.currentX = {1,
                    TruncToInt32(width * 100 / doc.currentX.baseSize),
                    1,
                    doc.referenceX.baseSize,
                    double(width),
                    double(width),
                    0};
    doc.currentY = {1,
                    TruncToInt32(height * 100 / doc.currentY.baseSize),
                    1,
                    doc.referenceY.baseSize,
                    double(height),
                    double(height),
                    0};
    ReloadPatterns();
    doc.UpdateStatusReadout();
    viewport()->update();
}

}  // namespace tessel
