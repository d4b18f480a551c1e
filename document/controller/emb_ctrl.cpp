/*
 * Keeps the top-level elements of a layout, answers questions about them and pulls them inside the
 * editing area. Selection is a flag on each element, so the queries walk the list. The limit
 * methods share one geometry: y grows upward, and the limit's four distances become edges at
 * -left, right, top and -bottom.
 */
#include "document/controller/emb_ctrl.h"

#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"

#include <algorithm>

namespace tessel {

void CEmbCtrl::AddElement(std::unique_ptr<CEmbNode> element) {
    if (!element) return;
    // Bounds are refreshed before the notification, so a listener that reads them gets current
    // values.
    element->UpdateBounds();
    elements.push_back(std::move(element));
    NotifyElementsChanged();
}

int CEmbCtrl::CountSelected() const {
    return int(std::count_if(elements.begin(), elements.end(),
                             [](const auto& e) { return e->selected != 0; }));
}

bool CEmbCtrl::HasSelection() const {
    return std::any_of(elements.begin(), elements.end(),
                       [](const auto& e) { return e->selected != 0; });
}

// The current element has to be a selected one or null, so it is reset together with the flags.
void CEmbCtrl::ClearSelection() {
    for (auto& e : elements) e->selected = 0;
    currentElement = nullptr;
}

RECT CEmbCtrl::GetUnionRect(bool selectedOnly) const {
    RECT sum;
    for (const auto& e : elements) {
        if (selectedOnly && !e->selected) continue;
        sum = MergeRect(sum, e->GetRect());
    }
    return sum;
}

bool CEmbCtrl::IsInsideLimit(const RECT& r) const {
    if (!IsLimitSet()) return true;
    // Edges lying exactly on the limit count as inside.
    return -r.left <= areaLimit.left && r.right <= areaLimit.right && r.top <= areaLimit.top &&
           -r.bottom <= areaLimit.bottom;
}

// The left and the top edge win when a rectangle is larger than the limit: one that is pulled in
// on the right (or at the bottom) is pulled no further than its left (top) edge allows.
void CEmbCtrl::ClampToLimit(const RECT& r, int* dx, int* dy) const {
    // With an area from -500 to 500 and a rectangle from -100 to 300, a move of 400 would end at
    // 700, so dx becomes 200.
    const int left = -areaLimit.left, right = areaLimit.right;
    if (r.left + *dx <= left) {
        *dx = left - r.left;
    } else if (r.right + *dx >= right) {
        *dx = right - r.right;
        if (r.left + *dx < left) *dx = left - r.left;
    }
    const int top = areaLimit.top, bottom = -areaLimit.bottom;
    if (r.top + *dy >= top) {
        *dy = top - r.top;
    } else if (r.bottom + *dy <= bottom) {
        *dy = bottom - r.bottom;
        if (r.top + *dy > top) *dy = top - r.top;
    }
}

void CEmbCtrl::PushInsideLimit() {
    // An unset limit is all zeros and would otherwise drag the elements to the centre.
    if (!IsLimitSet()) return;
    // Each element is corrected on its own, so distances between elements can change.
    for (auto& e : elements) {
        int dx = 0, dy = 0;
        ClampToLimit(e->GetRect(), &dx, &dy);
        if (dx != 0 || dy != 0) e->Offset(dx, dy);
    }
}

bool CEmbCtrl::AnyAllLightColors() const {
    return std::any_of(elements.begin(), elements.end(), [](const auto& e) {
        if (const CEmbData* data = e->AsData()) return data->IsAllLightColors();
        if (const CEmbGroup* group = e->AsGroup()) return group->IsAllLightColors();
        return false;
    });
}

bool CEmbCtrl::AnyHasLockMarks() const {
    return std::any_of(elements.begin(), elements.end(),
                       [](const auto& e) { return e->HasLockMarks(); });
}

}  // namespace tessel
