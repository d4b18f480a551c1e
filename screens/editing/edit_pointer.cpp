/*
 * Turns mouse, key and touch input into selections and edits of the document. A left or right
 * press chooses dragMode and stores the anchor, the start value and the press point; moves then
 * change the designs at once, and the release records the edit and returns to kDragNone. The
 * editing-area drag runs beside this under its own flag, areaTracking, which is tested before
 * dragMode. The two-finger turn keeps separate state and goes through begin, update and end.
 */
#include "screens/editing/edit_pointer.h"

#include "gui_interfaces/command_ids.h"
#include "document/tessel_tool_doc.h"
#include "render/qt_conversions.h"
#include "screens/editing/edit_record_kinds.h"
#include "screens/editing/edit_screen_state.h"
#include "screens/editing/element_picking.h"
#include "screens/editing/emb_edit_view.h"

#include <cmath>

#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QPixmap>
#include <QWheelEvent>

namespace tessel {
namespace {

POINT PointOf(const QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

// The cursor of a right-button turn: an arrow bent round a circle.
QCursor RotateCursor() {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter dc(&picture);
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setPen(QPen(Qt::white, 4));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc thus starts at the top, runs round the left and the bottom and ends at the right; the
    // wider white stroke below the black one keeps it visible on dark designs.
    dc.drawArc(4, 4, 16, 16, 90 * 16, 270 * 16);
    dc.setPen(QPen(Qt::black, 2));
    dc.drawArc(4, 4, 16, 16, 90 * 16, 270 * 16);
    dc.setBrush(Qt::black);
    const QPoint head[] = {{12, 0}, {17, 4}, {12, 8}};
    dc.drawPolygon(head, 3);
    return QCursor(picture, 12, 12);
}

bool IsArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Sorts the corners so that a band drawn up or to the left still has left <= right and top <=
// bottom.
RECT NormalizedRect(POINT a, POINT b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A band without width or height is empty, so a plain click or a perfectly straight drag selects
// nothing by band.
bool IsEmptyBand(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

CEditPointer::CEditPointer(CEmbEditView& view, tagEditScreenState& state)
    : view(view), state(state) {
    areaTracker.window = view.viewport();
    // Shows the size during the drag without touching state.areaRect, which changes only in
    // EndAreaTracking. The callback holds this, so a copy of the pointer object would still report
    // through the first one.
    areaTracker.onTracking = [this](const RECT& r) {
        CTesselToolRDoc* document = this->view.Document();
        if (!document) return;
        const tagAreaSize size = TrackingReadout(this->view.DeviceToLogicalRect(r),
                                                 {this->state.hoopWidth, this->state.hoopHeight});
        document->UpdateStatusReadout(size.width, size.height);
    };
}

CTesselToolRDoc* CEditPointer::Doc() const { return view.Document(); }

void CEditPointer::Press(const QMouseEvent& event) {
    const POINT p = PointOf(event);
    if (event.button() == Qt::LeftButton)
        OnLeftPress(p, event.modifiers() & Qt::ControlModifier);
    else if (event.button() == Qt::RightButton)
        OnRightPress(p);
}

void CEditPointer::Release(const QMouseEvent& event) {
    const POINT p = PointOf(event);
    if (event.button() == Qt::LeftButton)
        OnLeftRelease();
    else if (event.button() == Qt::RightButton)
        OnRightRelease(p);
}

void CEditPointer::Move(const QMouseEvent& event) { OnPointerMove(PointOf(event)); }

void CEditPointer::OnLeftPress(POINT p, bool ctrl) {
    if (!Doc()) return;
    CEmbCtrl& embCtrl = Doc()->EmbCtrl();
    if (state.sewingOrderMode) {
        const POINT q = view.DeviceToLogical(p);
        // In this mode a click only moves the design it hits to the end of the order; no drag
        // begins, and the release handlers return early to match.
        if (embCtrl.SendToEnd(q.x, q.y)) view.Changed(kRecordSewingOrder, true);
        return;
    }
    // A second button pressed in mid-drag must not overwrite the anchor and the start value of the
    // drag in progress.
    if (dragMode != kDragNone || areaTracking) return;
    const int areaHandle = areaTracker.HitTest(QPoint(p.x, p.y));
    // The area's handles react only while nothing is selected, the same condition under which the
    // painter draws them.
    if (!view.AnySelected() && areaHandle >= CRectTracker::kTopLeft &&
        areaHandle <= CRectTracker::kLeft) {
        BeginAreaTracking(p);
        return;
    }
    // The current element's handles are tried before picking, so a handle wins over a design that
    // lies under it.
    const int h = embCtrl.currentElement
                      ? HitHandle(embCtrl, view.FrameOf(*embCtrl.currentElement), false, p.x, p.y)
                      : CRectTracker::kNoHit;
    if (h == CRectTracker::kNoHit) {
        const POINT q = view.DeviceToLogical(p);
        if (ctrl)
            ToggleSelectAt(embCtrl, q.x, q.y);
        else
            SelectAt(embCtrl, q.x, q.y);
        // What is selected after the click decides the drag. A Ctrl-click that deselects the last
        // design therefore starts a band, not a move.
        dragMode = embCtrl.HasSelection() ? kDragMove : kDragBand;
    } else {
        dragAnchor = view.ClientPositionOf(*embCtrl.currentElement);
        dragStartValue = embCtrl.currentElement->scale;
        dragMode = kDragScale;
    }
    view.viewport()->update();
    view.RefreshRibbonBoxes();
    // For a turn, a scale and a band this stays the press point until the release; only a move
    // carries it along.
    dragLastPoint = p;
}

void CEditPointer::OnPointerMove(POINT p) {
    if (!Doc()) return;
    if (areaTracking) {
        areaTracker.TrackTo(QPoint(p.x, p.y));
        return;
    }
    CEmbCtrl& embCtrl = Doc()->EmbCtrl();
    switch (dragMode) {
        case kDragNone:
            SetHoverCursor(p);
            return;
        case kDragMove: {
            // Both points are converted and then subtracted, which gives the step in logical units
            // since the last reference point.
            const POINT a = view.DeviceToLogical(dragLastPoint), b = view.DeviceToLogical(p);
            if (!embCtrl.MoveSelection(b.x - a.x, b.y - a.y)) break;
            // While the pointer is beyond the area's edge on an axis the designs wait at the
            // edge, and the pointer's last point inside stays the reference. Without an area
            // there is no edge to wait at.
            const POINT c = view.DeviceToLogical(p);
            const bool noArea = state.areaRect.IsAllZero();
            // The area holds distances from the centre, so left and bottom change sign for the
            // comparison. With left and right both 500, x follows from -499 to 499. Each axis is
            // tested alone, so y can still follow when x does not.
            if (noArea || (-state.areaRect.left < c.x && c.x < state.areaRect.right))
                dragLastPoint.x = p.x;
            if (noArea || (-state.areaRect.bottom < c.y && c.y < state.areaRect.top))
                dragLastPoint.y = p.y;
            dragMoved = 1;
            view.viewport()->update();
            break;
        }
        case kDragRotate:
            // The angle is worked out from the press point and the angle at the press, not from
            // the last move, so rounding does not add up over many moves.
            if (embCtrl.RotateSelectionTo(
                    TurnAngle(dragAnchor, dragLastPoint, p, dragStartValue))) {
                view.viewport()->update();
                view.RefreshRibbonBoxes();
            }
            break;
        case kDragScale:
            ApplyHandleScale(p, handleScale, savedCursor);
            break;
        case kDragBand: {
            const RECT before = bandRect;
            bandRect = NormalizedRect(dragLastPoint, p);
            // The repaint covers the old band and the new one, with a pixel to spare for the
            // outline drawn on the far edges.
            view.viewport()->update(
                ToQRect(before).united(ToQRect(bandRect)).adjusted(-1, -1, 1, 1));
            break;
        }
        default:
            break;
    }
    // Marks the first real movement after the press. Once set, the mark stays even when the
    // pointer comes back to where it started.
    if (!(p == dragLastPoint)) dragMoved = 1;
}

bool CEditPointer::ApplyHandleScale(POINT p, CHandleScale& limiter, std::optional<QCursor>& saved) {
    const int s = limiter.At(dragAnchor, dragLastPoint, p, dragStartValue);
    if (!CHandleScale::Allowed(s)) {
        // The cursor is saved only at the first refusal in a row; saving again would store the
        // forbidden cursor as the one to restore. The designs keep their last permitted scale
        // meanwhile.
        if (!saved) {
            saved = view.viewport()->cursor();
            view.viewport()->setCursor(Qt::ForbiddenCursor);
        }
        return false;
    }
    if (saved) {
        if (dragMoved) view.viewport()->setCursor(*saved);
        saved.reset();
    }
    if (Doc()->EmbCtrl().ScaleSelectionTo(s)) {
        view.viewport()->update();
        view.RefreshRibbonBoxes();
    }
    return true;
}

void CEditPointer::OnLeftRelease() {
    if (!Doc() || state.sewingOrderMode) return;
    if (areaTracking) {
        EndAreaTracking();
        return;
    }
    switch (dragMode) {
        case kDragMove:
            // The designs already moved during the drag, so the release only records it. A click
            // without movement leaves no undo step.
            if (dragMoved) {
                Doc()->SetModifiedFlag();
                Doc()->UndoHistory().Add(kRecordMoved);
            }
            break;
        case kDragRotate:
            // The turn belongs to the right button, so a left release leaves its mode and start
            // values in place.
            return;
        case kDragScale:
            if (dragMoved) {
                Doc()->SetModifiedFlag();
                Doc()->UndoHistory().Add(kRecordScaled);
            }
            view.viewport()->setCursor(Qt::ArrowCursor);
            savedCursor.reset();
            break;
        case kDragBand:
            if (!IsEmptyBand(bandRect))
                SelectInRect(Doc()->EmbCtrl(), view.DeviceToLogicalRect(bandRect));
            // update() only queues the repaint, so the band is already cleared when painting
            // happens and disappears from the screen.
            view.viewport()->update();
            bandRect = {};
            view.RefreshRibbonBoxes();
            break;
        default:
            break;
    }
    dragMoved = 0;
    dragMode = kDragNone;
}

void CEditPointer::OnRightPress(POINT p) {
    // Comes before the other tests, since the right button gives up an area drag and must not
    // start a turn with the same press.
    if (areaTracking) {
        CancelAreaTracking();
        return;
    }
    if (!Doc() || state.sewingOrderMode || dragMode != kDragNone) return;
    CEmbCtrl& embCtrl = Doc()->EmbCtrl();
    const POINT q = view.DeviceToLogical(p);
    // A turn starts only on the current element; elsewhere the right button does nothing.
    if (!HitCurrentElement(embCtrl, q.x, q.y)) return;
    dragAnchor = view.ClientPositionOf(*embCtrl.currentElement);
    dragStartValue = embCtrl.currentElement->angle;
    dragMode = kDragRotate;
    view.viewport()->setCursor(RotateCursor());
    view.viewport()->update();
    view.RefreshRibbonBoxes();
    dragLastPoint = p;
}

void CEditPointer::OnRightRelease(POINT p) {
    // Moves and bands belong to the left button and go on. A corner-handle scale does not: a right
    // release during it applies the scale at this point and ends the drag.
    if (!Doc() || state.sewingOrderMode || dragMode == kDragMove || dragMode == kDragBand) return;
    // A turn or a scale that the gesture leaves behind is an edit like any other: it counts as
    // a change to save and is one undo step.
    const CEmbNode* current = Doc()->EmbCtrl().currentElement;
    if (dragMode == kDragRotate) {
        if (Doc()->EmbCtrl().RotateSelectionTo(
                TurnAngle(dragAnchor, dragLastPoint, p, dragStartValue)))
            view.viewport()->update();
        view.RefreshRibbonBoxes();
        view.viewport()->setCursor(Qt::ArrowCursor);
        // The final value is compared with the one at the press, so a design turned away from 30
        // and back to 30 leaves no undo step.
        if (current && current->angle != dragStartValue) view.Changed(kRecordRotated);
    } else if (dragMode == kDragScale) {
        ApplyHandleScale(p, rightHandleScale, rightSavedCursor);
        if (current && current->scale != dragStartValue) view.Changed(kRecordScaled);
    }
    dragMoved = 0;
    dragMode = kDragNone;
}

void CEditPointer::SetHoverCursor(POINT p) {
    int h = CRectTracker::kNoHit;
    if (view.AnySelected()) {
        CEmbCtrl& embCtrl = Doc()->EmbCtrl();
        if (embCtrl.currentElement)
            h = HitHandle(embCtrl, view.FrameOf(*embCtrl.currentElement), true, p.x, p.y);
    } else {
        h = areaTracker.HitTest(QPoint(p.x, p.y));
    }
    view.viewport()->setCursor(CursorOfHandle(h));
}

void CEditPointer::BeginAreaTracking(POINT p) {
    // Kept for EndAreaTracking, so the final snapping uses the same minimum as the drag itself.
    areaMinimum = MinimumAreaSize(Doc()->EmbCtrl().GetUnionRect(false));
    const RECT minimum = view.LogicalToDeviceRect({0, areaMinimum.height, areaMinimum.width, 0});
    const RECT hoop = view.LogicalToDeviceRect({0, state.hoopHeight, state.hoopWidth, 0});
    const int minW = std::abs(minimum.right - minimum.left);
    const int minH = std::abs(minimum.bottom - minimum.top);
    const int hoopW = std::abs(hoop.right - hoop.left);
    const int hoopH = std::abs(hoop.bottom - hoop.top);
    const RECT origin = view.LogicalToDeviceRect({0, 0, 0, 0});
    // The logical origin is the centre of the area, and both limits are laid out round its client
    // position.
    const POINT c{origin.left, origin.top};
    // The right edge is the left edge plus the full width, so halving loses no pixel: a width of
    // 101 round 300 runs from 250 to 351.
    areaTracker.innerRect = {c.x - minW / 2, c.y - minH / 2, c.x - minW / 2 + minW,
                             c.y - minH / 2 + minH};
    // The outer limit is one pixel wider than the hoop on each side: a width of 400 round 300 runs
    // from 99 to 501.
    areaTracker.outerRect = {c.x - hoopW / 2 - 1, c.y - hoopH / 2 - 1, c.x - hoopW / 2 + hoopW + 1,
                             c.y - hoopH / 2 + hoopH + 1};
    areaTracker.center = c;
    const QPoint press(p.x, p.y);
    areaTracker.StartTracking(areaTracker.HitTest(press), press);
    areaTracking = true;
}

void CEditPointer::PlaceAreaTracker() {
    areaTracker.style = state.areaResizable ? CRectTracker::kResizeOutside : 0;
    // During a drag the rectangle belongs to the tracker; replacing it here would throw away the
    // user's progress.
    if (areaTracking) return;
    const RECT& area = state.areaRect;
    areaTracker.rect = view.LogicalToDeviceRect({-area.left, area.top, area.right, -area.bottom});
}

void CEditPointer::EndAreaTracking() {
    areaTracking = false;
    if (areaTracker.EndTrack()) {
        state.areaRect = SnappedArea(view.DeviceToLogicalRect(areaTracker.rect),
                                     {state.hoopWidth, state.hoopHeight}, areaMinimum);
        view.RedrawBackground();
        view.viewport()->update();
    }
    // Taken whether or not the drag changed the area.
    Doc()->SetSingleEditingSize(state.areaRect.left, state.areaRect.top, state.areaRect.right,
                                state.areaRect.bottom);
    // With no designs the new area alone does not count as a change to save, but it is still an
    // undo step.
    if (!Doc()->Patterns().empty()) Doc()->SetModifiedFlag();
    Doc()->UndoHistory().Add(kRecordEditingSize);
}

void CEditPointer::CancelAreaTracking() {
    areaTracking = false;
    areaTracker.CancelTrack();
    Doc()->UpdateStatusReadout();
}

// Once a mouse drag has moved something, arrows and Delete wait until it ends, so the two edits do
// not mix.
bool CEditPointer::CanMoveByKeys() const { return !dragMoved && view.AnySelected(); }

bool CEditPointer::KeyPress(const QKeyEvent& event) {
    if (areaTracking && event.key() == Qt::Key_Escape) {
        CancelAreaTracking();
        return true;
    }
    // Keys are reported as taken in this mode, so they neither move designs nor reach the view.
    if (state.sewingOrderMode) return true;
    const int key = event.key();
    if (!CanMoveByKeys()) return false;
    if (IsArrowKey(key)) {
        // One press is one logical unit, 0.1 mm, with y upward. No undo step is added here;
        // KeyRelease adds it when the key is let go.
        const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        const int dy = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0;
        if (Doc()->EmbCtrl().MoveSelection(dx, dy)) view.viewport()->update();
        return true;
    }
    if (key == Qt::Key_Delete) {
        view.OnCommand(ID_DELETE_ONE);
        return true;
    }
    return false;
}

bool CEditPointer::KeyRelease(const QKeyEvent& event) {
    if (state.sewingOrderMode) return true;
    // A held key repeats its presses; only the real release ends the move, so it undoes in one
    // step.
    if (!CanMoveByKeys() || !IsArrowKey(event.key()) || event.isAutoRepeat()) return false;
    Doc()->SetModifiedFlag();
    Doc()->UndoHistory().Add(kRecordMoved);
    return true;
}

bool CEditPointer::HoldsWheel(const QWheelEvent& event) const {
    return (event.modifiers() & Qt::ControlModifier) && (dragMode != kDragNone || areaTracking);
}

void CEditPointer::Gesture(QGestureEvent& event) {
    auto* pinch = static_cast<QPinchGesture*>(event.gesture(Qt::PinchGesture));
    if (!pinch) return;
    event.accept(pinch);
    // Qt gives the pinch centre in screen coordinates, whereas picking needs client pixels.
    const QPoint centre = view.viewport()->mapFromGlobal(pinch->centerPoint().toPoint());
    switch (pinch->state()) {
        case Qt::GestureStarted:
            OnRotateGestureBegin({centre.x(), centre.y()});
            break;
        case Qt::GestureUpdated:
            // Qt turns clockwise on the screen with a positive angle in degrees.
            OnRotateGestureUpdate(-pinch->totalRotationAngle() * kPi / 180);
            break;
        case Qt::GestureFinished:
        // A cancelled gesture ends like a finished one: the turn made so far stays.
        case Qt::GestureCanceled:
            OnRotateGestureEnd();
            break;
        default:
            break;
    }
}

void CEditPointer::OnRotateGestureBegin(POINT centre) {
    if (!Doc() || state.sewingOrderMode) return;
    const POINT q = view.DeviceToLogical(centre);
    CEmbCtrl& embCtrl = Doc()->EmbCtrl();
    // The turn needs its centre on the current element; otherwise the target is null and the
    // updates that follow do nothing.
    gestureTarget = HitCurrentElement(embCtrl, q.x, q.y) ? embCtrl.currentElement : nullptr;
    gestureStartAngle = gestureTarget ? gestureTarget->angle * kPi / 180 : 0;
}

void CEditPointer::OnRotateGestureUpdate(double angle) {
    if (!Doc() || state.sewingOrderMode || !gestureTarget || angle == 0) return;
    // The angle is the whole turn since the gesture began, so it is applied to the start angle
    // each time. Starting at 30, a clockwise turn of 45.5 degrees arrives negative and gives 75.5,
    // cut to 75.
    if (Doc()->EmbCtrl().RotateSelectionTo(int((gestureStartAngle - angle) * 180 / kPi))) {
        gestureTurned = true;
        view.viewport()->update();
    }
    view.RefreshRibbonBoxes();
}

void CEditPointer::OnRotateGestureEnd() {
    if (!Doc() || state.sewingOrderMode) return;
    gestureTarget = nullptr;
    gestureStartAngle = 0;
    // The flag decides here rather than the target, because ForgetElements may have cleared the
    // target after a turn had already changed designs.
    if (gestureTurned) Doc()->SetModifiedFlag();
    gestureTurned = false;
    Doc()->UndoHistory().Add(kRecordRotated);
}

}  // namespace tessel
