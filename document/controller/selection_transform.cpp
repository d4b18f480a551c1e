// Moving, turning, scaling, mirroring and centring the selection, each kept inside the limit or
// taken back.
#include "document/controller/emb_ctrl.h"

namespace tessel {

bool CEmbCtrl::MoveSelection(int dx, int dy) {
    if (IsLimitSet()) {
        ClampToLimit(GetUnionRect(true), &dx, &dy);
        if (dx == 0 && dy == 0) return false;
    }
    for (auto& e : elements) {
        if (e->selected) e->Offset(dx, dy);
    }
    return true;
}

const CEmbNode* CEmbCtrl::ReferenceElement() const {
    if (currentElement) return currentElement;
    for (const auto& e : elements) {
        if (e->selected) return e.get();
    }
    return nullptr;
}

// Every selected element gets the same delta, so differences between them are kept and only the
// reference element ends at the requested value.
bool CEmbCtrl::ApplyToSelection(int delta, void (CEmbNode::*change)(int)) {
    if (delta == 0) return false;
    for (auto& e : elements) {
        if (!e->selected) continue;
        (e.get()->*change)(delta);
        e->UpdateBounds();
    }
    if (IsLimitSet() && !IsInsideLimit(GetUnionRect(true))) {
        for (auto& e : elements) {
            if (!e->selected) continue;
            (e.get()->*change)(-delta);
            e->UpdateBounds();
        }
        return false;
    }
    return true;
}

bool CEmbCtrl::RotateSelectionTo(int angle) {
    const CEmbNode* reference = ReferenceElement();
    if (!reference) return false;
    return ApplyToSelection(angle - reference->angle, &CEmbNode::Rotate);
}

bool CEmbCtrl::ScaleSelectionTo(int percent) {
    if (percent < kSmallestElementScale || percent > kLargestElementScale) return false;
    const CEmbNode* reference = ReferenceElement();
    if (!reference) return false;
    return ApplyToSelection(percent - reference->scale, &CEmbNode::ScaleBy);
}

// Element by element: one that would leave the limit is flipped back and the rest go on. A double
// flip is the same picture as a half turn, and is stored as one so that no element keeps both
// mirror flags.
void CEmbCtrl::FlipSelection(void (CEmbNode::*flip)()) {
    for (auto& e : elements) {
        if (!e->selected) continue;
        (e.get()->*flip)();
        e->UpdateBounds();
        if (IsLimitSet() && !IsInsideLimit(GetUnionRect(true))) {
            (e.get()->*flip)();
            e->UpdateBounds();
            continue;
        }
        if (e->mirrorH && e->mirrorV) {
            e->SetMirror(false, false);
            e->Rotate(180);
            e->UpdateBounds();
        }
    }
}

bool CEmbCtrl::MirrorSelectionHorizontal() {
    FlipSelection(&CEmbNode::MirrorHorizontal);
    return true;
}

bool CEmbCtrl::MirrorSelectionVertical() {
    FlipSelection(&CEmbNode::MirrorVertical);
    return true;
}

bool CEmbCtrl::CenterSelectionAt(int x, int y) {
    if (!HasSelection()) return false;
    const RECT u = GetUnionRect(true);
    return MoveSelection(x - (u.right + u.left) / 2, y - (u.bottom + u.top) / 2);
}

}  // namespace tessel
