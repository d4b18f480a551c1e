/*
 * Answers pointer questions about the designs and changes their selected flags and the current
 * element to match. The selecting functions find their design through ElementAt, while
 * HitCurrentElement and HitHandle look only at the element that an earlier selection made current.
 * Design rectangles have y growing upwards, but the handle frame is in client pixels with y
 * growing downwards, so the two kinds of point must not be mixed.
 */
#include "screens/editing/element_picking.h"

#include "screens/rect_tracker.h"

namespace tessel {
namespace {

// All four edges count as inside, and top is the larger y.
bool Contains(const RECT& r, int x, int y) {
    return x >= r.left && x <= r.right && y <= r.top && y >= r.bottom;
}

// Left and top edges belong to a handle square, right and bottom edges do not.
bool InSquare(int x, int y, int left, int top, int size) {
    return x >= left && x < left + size && y >= top && y < top + size;
}

void DeselectAllBut(CEmbCtrl& ctrl, const CEmbNode* keep) {
    for (auto& e : ctrl.elements) {
        if (e.get() != keep) e->selected = 0;
    }
}

}  // namespace

CEmbNode* ElementAt(const CEmbCtrl& ctrl, int x, int y) {
    CEmbNode* topmost = nullptr;
    // The last element is painted on top, so the first hit going backwards is the topmost. The
    // walk goes on after it in case a selected design lies underneath.
    for (auto it = ctrl.elements.rbegin(); it != ctrl.elements.rend(); ++it) {
        CEmbNode* e = it->get();
        if (!Contains(e->GetRect(), x, y)) continue;
        if (e->selected) return e;
        if (!topmost) topmost = e;
    }
    return topmost;
}

bool SelectAt(CEmbCtrl& ctrl, int x, int y) {
    CEmbNode* e = ElementAt(ctrl, x, y);
    if (!e) {
        ctrl.ClearSelection();
        return false;
    }
    // Clicking a design that is already selected keeps the whole multiple selection and only makes
    // that design current.
    if (!e->selected) {
        ctrl.ClearSelection();
        e->selected = 1;
    }
    ctrl.currentElement = e;
    return true;
}

bool ToggleSelectAt(CEmbCtrl& ctrl, int x, int y) {
    CEmbNode* e = ElementAt(ctrl, x, y);
    if (!e) {
        ctrl.ClearSelection();
        return false;
    }
    if (e->selected) {
        e->selected = 0;
        // Other designs stay selected, but none of them takes over as current.
        if (ctrl.currentElement == e) ctrl.currentElement = nullptr;
        return false;
    }
    e->selected = 1;
    ctrl.currentElement = e;
    return true;
}

void SelectInRect(CEmbCtrl& ctrl, const RECT& r) {
    for (auto& e : ctrl.elements) {
        const RECT er = e->GetRect();
        // Rectangles that merely touch count as overlapping.
        if (er.left > r.right || er.right < r.left || er.top < r.bottom || er.bottom > r.top)
            continue;
        e->selected = e->selected ? 0 : 1;
    }
}

bool HitCurrentElement(CEmbCtrl& ctrl, int x, int y) {
    // A miss leaves the selection as it was.
    if (!ctrl.currentElement || !Contains(ctrl.currentElement->GetRect(), x, y)) return false;
    DeselectAllBut(ctrl, ctrl.currentElement);
    return true;
}

int HitHandle(CEmbCtrl& ctrl, const RECT& frame, bool testOnly, int x, int y) {
    if (!ctrl.currentElement) return CRectTracker::kNoHit;
    // 24-pixel squares reaching 8 pixels outside each corner and 16 inside it.
    constexpr int kSize = 24, kOut = 8, kIn = 16;
    const int L = frame.left, T = frame.top, R = frame.right, B = frame.bottom;
    int code = CRectTracker::kNoHit;
    // Corners are tested before the inside, and top left wins where squares overlap. With L = 100
    // and R = 120 the upper squares span x 92 to 115 and 104 to 127, so x = 110 near the top gives
    // kTopLeft.
    if (InSquare(x, y, L - kOut, T - kOut, kSize))
        code = CRectTracker::kTopLeft;
    else if (InSquare(x, y, R - kIn, T - kOut, kSize))
        code = CRectTracker::kTopRight;
    else if (InSquare(x, y, R - kIn, B - kIn, kSize))
        code = CRectTracker::kBottomRight;
    else if (InSquare(x, y, L - kOut, B - kIn, kSize))
        code = CRectTracker::kBottomLeft;
    else if (x >= L + 7 && x < R - 7 && y >= T + 7 && y < B - 7)
        code = CRectTracker::kInside;
    if (testOnly) return code;
    if (code < CRectTracker::kTop) {
        if (code != CRectTracker::kNoHit) DeselectAllBut(ctrl, ctrl.currentElement);
        return code;
    }
    return CRectTracker::kNoHit;
}

}  // namespace tessel
