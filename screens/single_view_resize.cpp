// Resizing the pattern on the single-pattern screen by its tracker: the live size while a handle
// is dragged, then the rounded and limited size, with which the design is built again.
#include "screens/single_view.h"

#include "document/grid_rule.h"
#include "document/tessel_tool_doc.h"
#include "document/units.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>

namespace tessel {
namespace {

bool IsResizeHandle(int hit) { return hit >= CRectTracker::kTopLeft && hit <= CRectTracker::kLeft; }

QPoint PointOf(const QMouseEvent& event) { return event.position().toPoint(); }

}  // namespace

tagPatternLimits CSingleView::Limits() const {
    const auto [hoopWidth, hoopHeight] = context.doc.HoopSize();
    return PatternLimits(context.doc.ReferenceX(), context.doc.ReferenceY(), hoopWidth, hoopHeight);
}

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
    EndTracking(false);
}

void CSingleView::OnPatternTracking(const RECT& tracked) {
    // The size shown while dragging is the one the release gives: held in its limits and
    // stretched by whole percents of the design.
    const PatternArea held = HeldPatternArea(tracked);
    const CTesselToolRDoc& doc = context.doc;
    context.doc.UpdateStatusReadout(
        WholePercentSize((held.left + held.right) / 10, doc.CurrentX().baseSize).size,
        WholePercentSize((held.top + held.bottom) / 10, doc.CurrentY().baseSize).size);
    viewport()->update();
}

PatternArea CSingleView::HeldPatternArea(const RECT& tracked) const {
    return ClampPatternArea(RoundPatternArea(TrackedArea(tracked)), Limits());
}

void CSingleView::EndTracking(bool changed) {
    if (changed) patternArea = HeldPatternArea(tracker.rect);
    ApplyPatternArea();
}

void CSingleView::ApplyPatternArea() {
    CTesselToolRDoc& doc = context.doc;
    doc.SetLastPatternSize((patternArea.left + patternArea.right) / 10,
                           (patternArea.top + patternArea.bottom) / 10, false);
    LandPatternArea();
    ReloadPatterns();
}

void CSingleView::LandPatternArea() {
    const CTesselToolRDoc& doc = context.doc;
    patternArea = CenteredPatternArea(TruncToInt32(doc.CurrentX().unitSize),
                                      TruncToInt32(doc.CurrentY().unitSize));
    viewport()->update();
}

}  // namespace tessel
