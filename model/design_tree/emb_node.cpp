/*
 * Edits and reads the placement of a design element: its position, angle, mirror flags and scale.
 * Changes to the angle, mirror flags or scale set boundsDirty, because the extents depend on them;
 * moves leave it alone, since the extents are measured from the position. Nothing here recomputes
 * the extents, so GetRect works from whatever was last stored.
 */
#include "model/design_tree/emb_node.h"

namespace tessel {

void CEmbNode::Offset(int dx, int dy) {
    positionX += dx;
    positionY += dy;
}

void CEmbNode::Offset(double dx, double dy) {
    positionX += dx;
    positionY += dy;
}

void CEmbNode::Rotate(int delta) {
    if (delta == 0) return;
    angle = NormalizeAngle(angle + delta);
    boundsDirty = 1;
}

void CEmbNode::MirrorHorizontal() {
    mirrorH = !mirrorH;
    // A mirror reverses the sense of the turn, so 30 becomes 330; normalising brings 360 back to
    // 0.
    angle = NormalizeAngle(360 - angle);
    boundsDirty = 1;
}

void CEmbNode::MirrorVertical() {
    mirrorV = !mirrorV;
    angle = NormalizeAngle(360 - angle);
    boundsDirty = 1;
}

void CEmbNode::ScaleBy(int deltaPercent) {
    if (deltaPercent == 0) return;
    scale += deltaPercent;
    boundsDirty = 1;
}

bool CEmbNode::GetLayoutParams(int* p1, int* p2) const {
    if (p1) *p1 = 0;
    if (p2) *p2 = 0;
    return false;
}

void CEmbNode::SetPosition(int x, int y) {
    positionX = x;
    positionY = y;
}

void CEmbNode::SetPosition(double x, double y) {
    positionX = x;
    positionY = y;
}

void CEmbNode::SetAngle(int newAngle) {
    const int a = NormalizeAngle(newAngle);
    if (a == angle) return;
    angle = a;
    boundsDirty = 1;
}

// Goes through the mirror methods, so each flag that flips also negates the angle: turning both on
// at 30 gives 330, then 30 again.
void CEmbNode::SetMirror(bool horizontal, bool vertical) {
    if (bool(mirrorH) != horizontal) MirrorHorizontal();
    if (bool(mirrorV) != vertical) MirrorVertical();
}

void CEmbNode::SetScale(int percent) {
    if (percent == scale) return;
    scale = percent;
    boundsDirty = 1;
}

RECT CEmbNode::GetBoundRect(int, bool, bool, int) const { return {}; }

RECT CEmbNode::GetExtents(int, bool, bool, int) const { return {}; }

POINT CEmbNode::GetPositionPoint() const {
    return {RoundHalfAway(positionX), RoundHalfAway(positionY)};
}

RECT CEmbNode::GetRect() const { return ExtentsToRect(extents); }

RECT CEmbNode::ExtentsToRect(const RECT& e) const {
    const POINT p = GetPositionPoint();
    // Extents are distances outward, with y upward: {10, 20, 30, 5} about (100, 50) gives {90, 70,
    // 130, 45}.
    return {p.x - e.left, p.y + e.top, p.x + e.right, p.y - e.bottom};
}

void CEmbNode::ResetPlacement() {
    positionX = positionY = 0;
    angle = 0;
    mirrorH = mirrorV = 0;
    scale = 100;
    extents = {};
    boundsDirty = 1;
}

void CEmbNode::CopyPlacement(const CEmbNode& src) {
    positionX = src.positionX;
    positionY = src.positionY;
    angle = src.angle;
    mirrorH = src.mirrorH;
    mirrorV = src.mirrorV;
    scale = src.scale;
    // The extents are not copied, so this element's own count as stale.
    boundsDirty = 1;
}

}  // namespace tessel
