// The pointer, the keys and touch on the editing screen: picking, the band, dragging, the
// right-button turn, the corner-handle scale, the editing-area tracker and the two-finger turn.
#pragma once

#include "model/geometry.h"
#include "screens/editing/area_rules.h"
#include "screens/editing/gesture_rules.h"
#include "screens/editing/resize_tracker.h"

#include <cstdint>
#include <optional>

#include <QCursor>

class QGestureEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace tessel {

class CEmbEditView;
class CEmbNode;
class CTesselToolRDoc;
struct tagEditScreenState;

class CEditPointer {
public:
    // The mouse gesture in progress.
    enum DragMode : std::int32_t {
        kDragNone = 0,
        kDragMove = 1,
        kDragRotate = 2,
        kDragScale = 3,
        kDragBand = 5,
    };

    // The view and its state must outlive the pointer.
    CEditPointer(CEmbEditView& view, tagEditScreenState& state);

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    // True when the screen took the key; otherwise it goes on to the view.
    bool KeyPress(const QKeyEvent& event);
    bool KeyRelease(const QKeyEvent& event);
    // True when the wheel is held back: Ctrl does not zoom while something is dragged.
    bool HoldsWheel(const QWheelEvent& event) const;
    void Gesture(QGestureEvent& event);

    // The two-finger turn: the gesture's centre in client pixels, and the turn so far in
    // radians, counter-clockwise positive.
    void OnRotateGestureBegin(POINT centre);
    void OnRotateGestureUpdate(double angle);
    void OnRotateGestureEnd();

    // The area's handles follow the editing area, unless the user is dragging them.
    void PlaceAreaTracker();
    // The designs were replaced: a turn in progress has no design to turn.
    void ForgetElements() { gestureTarget = nullptr; }

    std::int32_t DragMode() const { return dragMode; }
    // Client pixels; empty unless a band is being drawn.
    const RECT& BandRect() const { return bandRect; }
    const CResizeTracker& AreaTracker() const { return areaTracker; }

private:
    void OnLeftPress(POINT p, bool ctrl);
    void OnLeftRelease();
    void OnRightPress(POINT p);
    void OnRightRelease(POINT p);
    void OnPointerMove(POINT p);
    bool ApplyHandleScale(POINT p, CHandleScale& limiter, std::optional<QCursor>& saved);
    void SetHoverCursor(POINT p);
    void BeginAreaTracking(POINT p);
    void EndAreaTracking();
    // Escape or the right button gives the drag up: the area and the readout stay as they were.
    void CancelAreaTracking();
    bool CanMoveByKeys() const;
    CTesselToolRDoc* Doc() const;

    CEmbEditView& view;
    tagEditScreenState& state;

    std::int32_t dragMode = kDragNone;
    // Something moved since the press, so the release is an edit.
    std::int32_t dragMoved = 0;
    // Client pixels.
    POINT dragLastPoint;
    RECT bandRect;
    POINT dragAnchor;
    std::int32_t dragStartValue = 0;

    CResizeTracker areaTracker;
    bool areaTracking = false;
    // The smallest area the designs allowed when the area drag began, 0.1 mm.
    tagAreaSize areaMinimum;
    // A left-button and a right-button end of a corner-handle drag each keep their own memory
    // of the previous scale and of the refusal shown.
    CHandleScale handleScale;
    CHandleScale rightHandleScale;
    // The cursor that the not-allowed cursor replaced while a handle drag is refused.
    std::optional<QCursor> savedCursor;
    std::optional<QCursor> rightSavedCursor;

    CEmbNode* gestureTarget = nullptr;
    double gestureStartAngle = 0;
    bool gestureTurned = false;
};

}  // namespace tessel
