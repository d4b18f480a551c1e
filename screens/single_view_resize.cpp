// Resizing the pattern on the single-pattern screen by its tracker: the live size while a handle
// is dragged, then the rounded and limited size, with which the design is built again.
#include "screens/single_view.h"

#include "document/tessel_tool_doc.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tessel {
namespace {

// kInside lies above this range and kNoHit below it, so a press within the pattern starts no drag:
// the pattern is resized here, not moved.
bool IsResizeHandle(int hit) { return hit >= CRectTracker::kTopLeft && hit <= CRectTracker::kLeft; }

QPoint PointOf(const QMouseEvent& event) { return event.position().toPoint(); }

}  // namespace

// Undoes the sign changes of PlaceTracker: a logical left edge at -300 becomes the distance 300,
// while top and right keep their sign.
PatternArea CSingleView::TrackedArea(const RECT& tracked) const {
    const RECT logical = DeviceToLogicalRect(tracked);
    return {-logical.left, logical.top, logical.right, -logical.bottom};
}

void CSingleView::mousePressEvent(QMouseEvent* event) {
    if (tracker.IsTracking()) {
        if (event->button() == Qt::RightButton) CancelTracking();
        return;
    }
    if (event->button() == Qt::LeftButton && adjustMode) {
        // The handles are tested where the current patternArea puts them. During a drag this would
        // overwrite the dragged rectangle, hence the early return above.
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
    // EndTrack runs first, as the argument, so tracking is already off when the design is rebuilt,
    // yet tracker.rect still holds the dragged rectangle for EndTracking.
    if (event->button() == Qt::LeftButton && tracker.IsTracking()) EndTracking(tracker.EndTrack());
}

void CSingleView::keyPressEvent(QKeyEvent* event) {
    if (tracker.IsTracking() && event->key() == Qt::Key_Escape) {
        CancelTracking();
        return;
    }
    CEmbView::keyPressEvent(event);
}

void CSingleView::CancelTracking() {
    // The pattern keeps its size.
    tracker.CancelTrack();
    // The drag left patternArea untouched, so the common end path gives the document the old size
    // again.
    EndTracking(false);
}

void CSingleView::OnPatternTracking(const RECT& tracked) {
    context.doc.ShowTrackedLastPatternSize(TrackedArea(tracked));
    viewport()->update();
}

void CSingleView::EndTracking(bool changed) {
    if (changed) patternArea = context.doc.HeldLastPatternArea(TrackedArea(tracker.rect));
    context.doc.ResizeLastPattern(patternArea);
    LandPatternArea();
    ReloadPatterns();
}

void CSingleView::LandPatternArea() {
    patternArea = context.doc.LastPatternArea();
    viewport()->update();
}

}  // namespace tessel
