// A rectangle with optional resize handles on the window, in client pixels (y down): where its
// handles are, which one lies under a point, and the rectangle while a handle is dragged.
#pragma once

#include "model/geometry.h"
#include "screens/editing/element_picking.h"

class QPainter;

namespace tessel {

class CRectTracker {
public:
    enum StyleBits : int { kSolidLine = 1, kResizeOutside = 16 };

    CRectTracker() = default;
    CRectTracker(const CRectTracker&) = default;
    CRectTracker& operator=(const CRectTracker&) = default;
    virtual ~CRectTracker() = default;

    // The handles that exist, one bit per handle code 0..7.
    virtual int GetHandleMask() const;
    // A TrackerHandle code; -1 outside the rectangle and its handles, or on a handle that the
    // style does not show.
    int HitTest(POINT p) const;
    // The black squares of the handles.
    void DrawHandles(QPainter& dc) const;

    // Dragging handle from press: TrackTo gives the rectangle with the pointer at p, EndTrack
    // whether the rectangle changed.
    void BeginTrack(int handle, POINT press);
    bool IsTracking() const { return trackHandle != kHandleNone; }
    RECT TrackTo(POINT p);
    bool EndTrack();

    // Left < right and top < bottom.
    RECT rect;
    int style = 0;
    int handleSize = 4;
    // The rectangle never gets smaller than this while dragged.
    int minWidth = 0;
    int minHeight = 0;

protected:
    // Called at every pointer position with the rectangle the pointer asks for.
    virtual void AdjustRect(int handle, RECT* r);
    // Called with every rectangle the drag shows.
    virtual void OnTrackRect(const RECT&) {}

private:
    // The square of handle code h, top-left corner.
    POINT HandleCorner(int h) const;
    bool ShowsHandle(int h) const;

    int trackHandle = kHandleNone;
    POINT trackPress;
    RECT trackStart;
};

}  // namespace tessel
