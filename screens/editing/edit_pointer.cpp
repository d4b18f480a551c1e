// The pointer, the keys and touch on the editing screen: picking, the band, dragging, the
// right-button turn, the corner-handle scale, the editing-area tracker and the two-finger turn.
#include "screens/editing/emb_edit_view.h"

#include "document/tessel_tool_doc.h"
#include "render/qt_conversions.h"
#include "screens/editing/element_picking.h"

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

POINT PointOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// The cursor of a right-button turn: an arrow bent round a circle.
QCursor RotateCursor() {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter dc(&picture);
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setPen(QPen(Qt::white, 4));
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

RECT NormalizedRect(POINT a, POINT b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool IsEmptyBand(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

bool CEmbEditView::AnySelected() const { return document && document->EmbCtrl().HasSelection(); }

POINT CEmbEditView::ClientPositionOf(const CEmbNode& element) const {
    const POINT p = element.GetPositionPoint();
    const RECT r = LogicalToDeviceRect({p.x, p.y, p.x, p.y});
    return {r.left, r.top};
}

RECT CEmbEditView::FrameOf(const CEmbNode& element) const {
    RECT r = element.GetRect();
    const int m = document->EmbCtrl().selectionMargin;
    r = {r.left - m, r.top + m, r.right + m, r.bottom - m};
    return LogicalToDeviceRect(r);
}

void CEmbEditView::mousePressEvent(QMouseEvent* event) {
    const POINT p = PointOf(event);
    if (event->button() == Qt::LeftButton)
        OnLeftPress(p, event->modifiers() & Qt::ControlModifier);
    else if (event->button() == Qt::RightButton)
        OnRightPress(p);
}

void CEmbEditView::mouseReleaseEvent(QMouseEvent* event) {
    const POINT p = PointOf(event);
    if (event->button() == Qt::LeftButton)
        OnLeftRelease();
    else if (event->button() == Qt::RightButton)
        OnRightRelease(p);
}

void CEmbEditView::mouseMoveEvent(QMouseEvent* event) { OnPointerMove(PointOf(event)); }

void CEmbEditView::OnLeftPress(POINT p, bool ctrl) {
    if (!document) return;
    CEmbCtrl& embCtrl = document->EmbCtrl();
    if (sewingOrderMode) {
        const POINT q = DeviceToLogical(p);
        if (embCtrl.SendToEnd(q.x, q.y)) Changed(kRecordSewingOrder, true);
        return;
    }
    if (dragMode != kDragNone || areaTracking) return;
    const int areaHandle = areaTracker.HitTest(QPoint(p.x, p.y));
    if (!AnySelected() && areaHandle >= CRectTracker::kTopLeft &&
        areaHandle <= CRectTracker::kLeft) {
        BeginAreaTracking(p);
        return;
    }
    const int h = embCtrl.currentElement
                      ? HitHandle(embCtrl, FrameOf(*embCtrl.currentElement), false, p.x, p.y)
                      : CRectTracker::kNoHit;
    if (h == CRectTracker::kNoHit) {
        const POINT q = DeviceToLogical(p);
        if (ctrl)
            ToggleSelectAt(embCtrl, q.x, q.y);
        else
            SelectAt(embCtrl, q.x, q.y);
        dragMode = embCtrl.HasSelection() ? kDragMove : kDragBand;
    } else {
        dragAnchor = ClientPositionOf(*embCtrl.currentElement);
        dragStartValue = embCtrl.currentElement->scale;
        dragMode = kDragScale;
    }
    viewport()->update();
    RefreshRibbonBoxes();
    dragLastPoint = p;
}

void CEmbEditView::OnPointerMove(POINT p) {
    if (!document) return;
    if (areaTracking) {
        TrackAreaTo(p);
        return;
    }
    CEmbCtrl& embCtrl = document->EmbCtrl();
    switch (dragMode) {
        case kDragNone:
            SetHoverCursor(p);
            return;
        case kDragMove: {
            const POINT a = DeviceToLogical(dragLastPoint), b = DeviceToLogical(p);
            if (!embCtrl.MoveSelection(b.x - a.x, b.y - a.y)) break;
            // While the pointer is beyond the area's edge on an axis the designs wait at the
            // edge, and the pointer's last point inside stays the reference. Without an area
            // there is no edge to wait at.
            const POINT c = DeviceToLogical(p);
            const bool noArea = areaRect.IsAllZero();
            if (noArea || (-areaRect.left < c.x && c.x < areaRect.right)) dragLastPoint.x = p.x;
            if (noArea || (-areaRect.bottom < c.y && c.y < areaRect.top)) dragLastPoint.y = p.y;
            dragMoved = 1;
            viewport()->update();
            break;
        }
        case kDragRotate:
            if (embCtrl.RotateSelectionTo(
                    TurnAngle(dragAnchor, dragLastPoint, p, dragStartValue))) {
                viewport()->update();
                RefreshRibbonBoxes();
            }
            break;
        case kDragScale:
            ApplyHandleScale(p, handleScale, savedCursor);
            break;
        case kDragBand: {
            const RECT before = bandRect;
            bandRect = NormalizedRect(dragLastPoint, p);
            viewport()->update(ToQRect(before).united(ToQRect(bandRect)).adjusted(-1, -1, 1, 1));
            break;
        }
        default:
            break;
    }
    if (!(p == dragLastPoint)) dragMoved = 1;
}

bool CEmbEditView::ApplyHandleScale(POINT p, CHandleScale& limiter, std::optional<QCursor>& saved) {
    const int s = limiter.At(dragAnchor, dragLastPoint, p, dragStartValue);
    if (!CHandleScale::Allowed(s)) {
        if (!saved) {
            saved = viewport()->cursor();
            viewport()->setCursor(Qt::ForbiddenCursor);
        }
        return false;
    }
    if (saved) {
        if (dragMoved) viewport()->setCursor(*saved);
        saved.reset();
    }
    if (document->EmbCtrl().ScaleSelectionTo(s)) {
        viewport()->update();
        RefreshRibbonBoxes();
    }
    return true;
}

void CEmbEditView::OnLeftRelease() {
    if (!document || sewingOrderMode) return;
    if (areaTracking) {
        EndAreaTracking();
        return;
    }
    switch (dragMode) {
        case kDragMove:
            if (dragMoved) {
                document->SetModifiedFlag();
                document->UndoHistory().Add(kRecordMoved);
            }
            break;
        case kDragRotate:
            return;
        case kDragScale:
            if (dragMoved) {
                document->SetModifiedFlag();
                document->UndoHistory().Add(kRecordScaled);
            }
            viewport()->setCursor(Qt::ArrowCursor);
            savedCursor.reset();
            break;
        case kDragBand:
            if (!IsEmptyBand(bandRect))
                SelectInRect(document->EmbCtrl(), DeviceToLogicalRect(bandRect));
            viewport()->update();
            bandRect = {};
            RefreshRibbonBoxes();
            break;
        default:
            break;
    }
    dragMoved = 0;
    dragMode = kDragNone;
}

void CEmbEditView::OnRightPress(POINT p) {
    if (areaTracking) {
        CancelAreaTracking();
        return;
    }
    if (!document || sewingOrderMode || dragMode != kDragNone) return;
    CEmbCtrl& embCtrl = document->EmbCtrl();
    const POINT q = DeviceToLogical(p);
    if (!HitCurrentElement(embCtrl, q.x, q.y)) return;
    dragAnchor = ClientPositionOf(*embCtrl.currentElement);
    dragStartValue = embCtrl.currentElement->angle;
    dragMode = kDragRotate;
    viewport()->setCursor(RotateCursor());
    viewport()->update();
    RefreshRibbonBoxes();
    dragLastPoint = p;
}

void CEmbEditView::OnRightRelease(POINT p) {
    if (!document || sewingOrderMode || dragMode == kDragMove || dragMode == kDragBand) return;
    // A turn or a scale that the gesture leaves behind is an edit like any other: it counts as
    // a change to save and is one undo step.
    const CEmbNode* current = document->EmbCtrl().currentElement;
    if (dragMode == kDragRotate) {
        if (document->EmbCtrl().RotateSelectionTo(
                TurnAngle(dragAnchor, dragLastPoint, p, dragStartValue)))
            viewport()->update();
        RefreshRibbonBoxes();
        viewport()->setCursor(Qt::ArrowCursor);
        if (current && current->angle != dragStartValue) Changed(kRecordRotated);
    } else if (dragMode == kDragScale) {
        ApplyHandleScale(p, rightHandleScale, rightSavedCursor);
        if (current && current->scale != dragStartValue) Changed(kRecordScaled);
    }
    dragMoved = 0;
    dragMode = kDragNone;
}

void CEmbEditView::SetHoverCursor(POINT p) {
    int h = CRectTracker::kNoHit;
    if (AnySelected()) {
        CEmbCtrl& embCtrl = document->EmbCtrl();
        if (embCtrl.currentElement)
            h = HitHandle(embCtrl, FrameOf(*embCtrl.currentElement), true, p.x, p.y);
    } else {
        h = areaTracker.HitTest(QPoint(p.x, p.y));
    }
    viewport()->setCursor(CursorOfHandle(h));
}

void CEmbEditView::BeginAreaTracking(POINT p) {
    areaMinimum = MinimumAreaSize(document->EmbCtrl().GetUnionRect(false));
    const RECT minimum = LogicalToDeviceRect({0, areaMinimum.height, areaMinimum.width, 0});
    const RECT hoop = LogicalToDeviceRect({0, hoopHeight, hoopWidth, 0});
    const int minW = std::abs(minimum.right - minimum.left);
    const int minH = std::abs(minimum.bottom - minimum.top);
    const int hoopW = std::abs(hoop.right - hoop.left);
    const int hoopH = std::abs(hoop.bottom - hoop.top);
    const RECT origin = LogicalToDeviceRect({0, 0, 0, 0});
    const POINT c{origin.left, origin.top};
    areaTracker.innerRect = {c.x - minW / 2, c.y - minH / 2, c.x - minW / 2 + minW,
                             c.y - minH / 2 + minH};
    areaTracker.outerRect = {c.x - hoopW / 2 - 1, c.y - hoopH / 2 - 1, c.x - hoopW / 2 + hoopW + 1,
                             c.y - hoopH / 2 + hoopH + 1};
    areaTracker.center = c;
    const QPoint press(p.x, p.y);
    areaTracker.StartTracking(areaTracker.HitTest(press), press);
    areaTracking = true;
}

void CEmbEditView::TrackAreaTo(POINT p) { areaTracker.TrackTo(QPoint(p.x, p.y)); }

void CEmbEditView::EndAreaTracking() {
    areaTracking = false;
    if (areaTracker.EndTrack()) {
        areaRect = SnappedArea(DeviceToLogicalRect(areaTracker.rect), {hoopWidth, hoopHeight},
                               areaMinimum);
        RedrawBackground();
        viewport()->update();
    }
    // Taken whether or not the drag changed the area.
    document->SetSingleEditingSize(areaRect.left, areaRect.top, areaRect.right, areaRect.bottom);
    if (!document->Patterns().empty()) document->SetModifiedFlag();
    document->UndoHistory().Add(kRecordEditingSize);
}

void CEmbEditView::CancelAreaTracking() {
    areaTracking = false;
    areaTracker.CancelTrack();
    document->UpdateStatusReadout();
}

void CEmbEditView::keyPressEvent(QKeyEvent* event) {
    if (areaTracking && event->key() == Qt::Key_Escape) {
        CancelAreaTracking();
        return;
    }
    if (sewingOrderMode) return;
    const bool canMove = document && !dragMoved && AnySelected();
    const int key = event->key();
    if (canMove && IsArrowKey(key)) {
        const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        const int dy = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0;
        if (document->EmbCtrl().MoveSelection(dx, dy)) viewport()->update();
        return;
    }
    if (canMove && key == Qt::Key_Delete) {
        OnDelete();
        return;
    }
    CEmbView::keyPressEvent(event);
}

void CEmbEditView::keyReleaseEvent(QKeyEvent* event) {
    if (sewingOrderMode) return;
    // A held key repeats its presses; only the real release ends the move, so it undoes in one
    // step.
    if (document && !dragMoved && AnySelected() && IsArrowKey(event->key()) &&
        !event->isAutoRepeat()) {
        document->SetModifiedFlag();
        document->UndoHistory().Add(kRecordMoved);
        return;
    }
    CEmbView::keyReleaseEvent(event);
}

void CEmbEditView::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) && (dragMode != kDragNone || areaTracking)) {
        event->accept();
        return;
    }
    CEmbView::wheelEvent(event);
}

void CEmbEditView::OnGesture(QGestureEvent* event) {
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!pinch) return;
    event->accept(pinch);
    const QPoint centre = viewport()->mapFromGlobal(pinch->centerPoint().toPoint());
    switch (pinch->state()) {
        case Qt::GestureStarted:
            OnRotateGestureBegin({centre.x(), centre.y()});
            break;
        case Qt::GestureUpdated:
            // Qt turns clockwise on the screen with a positive angle in degrees.
            OnRotateGestureUpdate(-pinch->totalRotationAngle() * kPi / 180);
            break;
        case Qt::GestureFinished:
        case Qt::GestureCanceled:
            OnRotateGestureEnd();
            break;
        default:
            break;
    }
}

void CEmbEditView::OnRotateGestureBegin(POINT centre) {
    if (!document || sewingOrderMode) return;
    const POINT q = DeviceToLogical(centre);
    CEmbCtrl& embCtrl = document->EmbCtrl();
    gestureTarget = HitCurrentElement(embCtrl, q.x, q.y) ? embCtrl.currentElement : nullptr;
    gestureStartAngle = gestureTarget ? gestureTarget->angle * kPi / 180 : 0;
}

void CEmbEditView::OnRotateGestureUpdate(double angle) {
    if (!document || sewingOrderMode || !gestureTarget || angle == 0) return;
    if (document->EmbCtrl().RotateSelectionTo(int((gestureStartAngle - angle) * 180 / kPi))) {
        gestureTurned = true;
        viewport()->update();
    }
    RefreshRibbonBoxes();
}

void CEmbEditView::OnRotateGestureEnd() {
    if (!document || sewingOrderMode) return;
    gestureTarget = nullptr;
    gestureStartAngle = 0;
    if (gestureTurned) document->SetModifiedFlag();
    gestureTurned = false;
    document->UndoHistory().Add(kRecordRotated);
}

}  // namespace tessel
