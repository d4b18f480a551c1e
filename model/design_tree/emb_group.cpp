/*
 * Carries a group's changes down to its children, which hold absolute positions. Turning,
 * mirroring and scaling change each child in itself and then move it about the group's position;
 * the group's own placement is updated last, because the children's moves are worked out from the
 * old one. UpdateBounds works the other way, building the group's box and position from the
 * children's boxes when the dirty flag is set.
 */
#include "model/design_tree/emb_group.h"

#include "model/design_tree/emb_data.h"

#include <algorithm>
#include <cmath>

namespace tessel {
namespace {

// Extents (left, up, right, down) of a rectangle about its centre, and that centre.
RECT ExtentsAboutCentre(const RECT& r, POINT* centre) {
    // Top is the larger y. Left 0 and right 21 give centre 10 and distances 10 and 11; top 21 and
    // bottom 0 give centre 11, 10 up and 11 down.
    const int cx = r.left + (r.right - r.left) / 2;
    const int cy = r.top + (r.bottom - r.top) / 2;
    if (centre) *centre = {cx, cy};
    return {cx - r.left, r.top - cy, r.right - cx, cy - r.bottom};
}

}  // namespace

CEmbGroup::~CEmbGroup() { RemoveAll(); }

void CEmbGroup::Offset(int dx, int dy) {
    for (auto& child : children) child->Offset(dx, dy);
    CEmbNode::Offset(dx, dy);
}

void CEmbGroup::Offset(double dx, double dy) {
    for (auto& child : children) child->Offset(dx, dy);
    CEmbNode::Offset(dx, dy);
}

void CEmbGroup::TurnChildren(int delta) {
    // With y up, the minus sign makes a positive delta clockwise: at 90 a child 10 to the right of
    // the centre ends 10 below it, an offset of -10, -10.
    const double theta = -delta * kPi / 180;
    const double c = std::cos(theta), s = std::sin(theta);
    for (auto& child : children) {
        const double vx = child->positionX - positionX;
        const double vy = child->positionY - positionY;
        // A nested group turns its own children about its own position here; the Offset that
        // follows carries them along.
        child->Rotate(delta);
        child->Offset(c * vx - s * vy - vx, s * vx + c * vy - vy);
    }
}

void CEmbGroup::Rotate(int delta) {
    // The remainder keeps its sign, so -450 turns the children by -90.
    const int d = delta % 360;
    TurnChildren(d);
    if (d != 0) {
        angle = NormalizeAngle(angle + d);
        boundsDirty = 1;
    }
}

void CEmbGroup::SetAngle(int newAngle) {
    const int a = newAngle % 360;
    // Children turn by the difference and keep their angle relative to the group: going from 30 to
    // 90 takes a child at 45 to 105.
    TurnChildren(a - angle);
    const int stored = NormalizeAngle(a);
    if (stored != angle) {
        angle = stored;
        boundsDirty = 1;
    }
}

void CEmbGroup::MirrorHorizontal() {
    for (auto& child : children) {
        child->MirrorHorizontal();
        // Reflects the child's position in the group's: with the group at y 100, a child at 130
        // moves by -60 to 70.
        child->Offset(0.0, 2 * (positionY - child->positionY));
    }
    CEmbNode::MirrorHorizontal();
}

void CEmbGroup::MirrorVertical() {
    for (auto& child : children) {
        child->MirrorVertical();
        child->Offset(2 * (positionX - child->positionX), 0.0);
    }
    CEmbNode::MirrorVertical();
}

// Scaling is additive in percentage points: every descendant's scale changes by the same amount,
// and each child's offset from the group grows by its own factor.
void CEmbGroup::ScaleChildren(int deltaPercent) {
    for (auto& child : children) {
        // Taken before ScaleBy changes the child's scale. Adding 10 points moves a child at scale
        // 50 out by 1.2 and one at 100 by 1.1.
        const double factor = double(child->scale + deltaPercent) / child->scale;
        child->SetPosition(positionX + (child->positionX - positionX) * factor,
                           positionY + (child->positionY - positionY) * factor);
        child->ScaleBy(deltaPercent);
    }
}

void CEmbGroup::ScaleBy(int deltaPercent) {
    ScaleChildren(deltaPercent);
    CEmbNode::ScaleBy(deltaPercent);
}

void CEmbGroup::SetScale(int percent) {
    // Only the difference is passed down: setting a group from 100 to 120 takes a child at 80 to
    // 100.
    ScaleChildren(percent - scale);
    CEmbNode::SetScale(percent);
}

int CEmbGroup::GetRecordCount() const {
    int sum = 0;
    for (const auto& child : children) sum += child->GetRecordCount();
    return sum;
}

int CEmbGroup::GetLayerCount() const {
    int sum = 0;
    for (const auto& child : children) sum += child->GetLayerCount();
    return sum;
}

void CEmbGroup::SetPosition(int x, int y) {
    const POINT p = GetPositionPoint();
    for (auto& child : children) child->Offset(x - p.x, y - p.y);
    CEmbNode::SetPosition(x, y);
}

void CEmbGroup::SetPosition(double x, double y) {
    for (auto& child : children) child->Offset(x - positionX, y - positionY);
    CEmbNode::SetPosition(x, y);
}

RECT CEmbGroup::GetBoundRect(int angleArg, bool mirrorHArg, bool mirrorVArg, int scaleArg) const {
    RECT sum;
    for (const auto& child : children) {
        sum = MergeRect(sum, child->GetBoundRect(angleArg, mirrorHArg, mirrorVArg, scaleArg));
    }
    return sum;
}

RECT CEmbGroup::GetExtents(int angleArg, bool mirrorHArg, bool mirrorVArg, int scaleArg) const {
    // Measured from the centre of the box these arguments produce, which need not be the group's
    // position.
    return ExtentsAboutCentre(GetBoundRect(angleArg, mirrorHArg, mirrorVArg, scaleArg), nullptr);
}

void CEmbGroup::UpdateBounds() {
    // The flag guards the children as well, so a child's change reaches this box only when the
    // group's own flag is set.
    if (!boundsDirty) return;
    boundsDirty = 0;
    RECT sum;
    for (auto& child : children) {
        child->UpdateBounds();
        sum = MergeRect(sum, child->GetRect());
    }
    POINT centre;
    extents = ExtentsAboutCentre(sum, &centre);
    // Written directly, since SetPosition would shift the children along with the group.
    positionX = centre.x;
    positionY = centre.y;
}

std::unique_ptr<CEmbNode> CEmbGroup::Clone() const {
    auto copy = std::make_unique<CEmbGroup>();
    if (!copy->Copy(*this)) return nullptr;
    return copy;
}

void CEmbGroup::AddChild(std::unique_ptr<CEmbNode> child) {
    if (!child) return;
    child->parent = this;
    children.push_back(std::move(child));
    boundsDirty = 1;
}

std::unique_ptr<CEmbNode> CEmbGroup::RemoveChild(CEmbNode* child) {
    auto it = std::find_if(children.begin(), children.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children.end()) return nullptr;
    std::unique_ptr<CEmbNode> removed = std::move(*it);
    children.erase(it);
    removed->parent = nullptr;
    boundsDirty = 1;
    return removed;
}

// The returned list is discarded at once, which destroys the children.
void CEmbGroup::RemoveAll() { TakeAll(); }

std::vector<std::unique_ptr<CEmbNode>> CEmbGroup::TakeAll() {
    for (auto& child : children) child->parent = nullptr;
    std::vector<std::unique_ptr<CEmbNode>> taken;
    taken.swap(children);
    boundsDirty = 1;
    return taken;
}

bool CEmbGroup::Copy(const CEmbGroup& src) {
    if (&src == this) return true;
    ResetPlacement();
    RemoveAll();
    CopyPlacement(src);
    for (const auto& child : src.children) AddChild(child->Clone());
    // AddChild ignores null, so a shorter list means that a child could not be cloned. The clones
    // made so far stay in the group.
    if (children.size() != src.children.size()) return false;
    UpdateBounds();
    return true;
}

bool CEmbGroup::IsAllLightColors() const {
    // An empty group is not light, so one nested empty group makes the whole answer false.
    if (children.empty()) return false;
    return std::all_of(children.begin(), children.end(), [](const auto& child) {
        if (const CEmbData* data = child->AsData()) return data->IsAllLightColors();
        if (const CEmbGroup* group = child->AsGroup()) return group->IsAllLightColors();
        return false;
    });
}

}  // namespace tessel
