// A rectangle with resize handles that the mouse can drag: hit testing, drawing and tracking,
// driven by the view's mouse events.
#pragma once

#include "model/geometry.h"

#include <QCursor>
#include <QPoint>

class QPainter;
class QWidget;

namespace tessel {

class CRectTracker {
public:
    // Handle codes: the corners clockwise from the top left, then the sides from the top, then
    // the inside; kNoHit outside.
    enum Hit : int {
        kNoHit = -1,
        kTopLeft = 0,
        kTopRight = 1,
        kBottomRight = 2,
        kBottomLeft = 3,
        kTop = 4,
        kRight = 5,
        kBottom = 6,
        kLeft = 7,
        kInside = 8,
    };
    enum StyleBit : int { kSolidLine = 1, kResizeOutside = 16 };

    virtual ~CRectTracker() = default;

    // Side handles sit only on sides longer than this, in pixels: on a shorter side they would
    // crowd the corner handles.
    static constexpr int kLongestSideWithoutHandle = 28;

    // The handle under a client point; the handles exist only with kResizeOutside.
    int HitTest(QPoint point) const;
    // The outline (kSolidLine), the handles, and while tracking the tracked rectangle.
    void Draw(QPainter& dc) const;

    // Dragging a handle: each move adjusts the rectangle; the end says whether it changed; a
    // cancel puts it back.
    void BeginTrack(int handle, QPoint start);
    void TrackTo(QPoint point);
    bool EndTrack();
    void CancelTrack();
    bool IsTracking() const { return trackedHandle != kNoHit; }

    // Client pixels, y down.
    RECT rect;
    int style = 0;
    int handleSize = 4;
    // Repainted while the rectangle is tracked.
    QWidget* window = nullptr;

protected:
    // At every change of the tracked rectangle.
    virtual void DrawTrackerRect(const RECT& tracked);

private:
    RECT HandleRect(int handle) const;
    bool HasHandle(int handle) const;

    int trackedHandle = kNoHit;
    QPoint trackStart;
    RECT startRect;
};

// Left not right of right, top not below bottom.
RECT NormalizeRect(const RECT& r);

// The cursor shape that shows what dragging the handle does.
Qt::CursorShape CursorOfHandle(int handle);

}  // namespace tessel
