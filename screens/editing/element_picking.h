// Picking designs with the pointer: which design lies under a point, the selection that a click,
// a Ctrl-click or a band makes of it, and the corner handles of the current design.
#pragma once

#include "document/controller/emb_ctrl.h"
#include "model/geometry.h"

namespace tessel {

// Points are in design coordinates unless said otherwise.
// The topmost design under the point, except that a selected one wins wherever it lies.
CEmbNode* ElementAt(const CEmbCtrl& ctrl, int x, int y);
// A plain click; false when it hit nothing (and cleared the selection).
bool SelectAt(CEmbCtrl& ctrl, int x, int y);
// A click with Ctrl held; true when the design under the point became selected.
bool ToggleSelectAt(CEmbCtrl& ctrl, int x, int y);
// Inverts the selection of every design that overlaps r.
void SelectInRect(CEmbCtrl& ctrl, const RECT& r);
// True when the point lies on the current design; every other design is then deselected.
bool HitCurrentElement(CEmbCtrl& ctrl, int x, int y);

// The corner handle (a CRectTracker code) of the current design's frame (client pixels, y down)
// under (x, y); kInside inside the frame and kNoHit elsewhere. Unless testOnly, a corner hit
// deselects every other design and any other code becomes kNoHit.
int HitHandle(CEmbCtrl& ctrl, const RECT& frame, bool testOnly, int x, int y);

}  // namespace tessel
