// Copying and deleting the selection, and the corner copies that frame it symmetrically.
#include "document/controller/emb_ctrl.h"

#include "model/design_tree/emb_group.h"

#include <algorithm>

namespace tessel {
namespace {

// Deep copies of the selected elements in list order; Clone keeps each element's own class, so
// generated elements stay generated.
std::vector<std::unique_ptr<CEmbNode>> CopySelected(
    const std::vector<std::unique_ptr<CEmbNode>>& elements) {
    std::vector<std::unique_ptr<CEmbNode>> copies;
    for (const auto& e : elements) {
        if (!e->selected) continue;
        if (auto copy = e->Clone()) copies.push_back(std::move(copy));
    }
    return copies;
}

}  // namespace

// The copies lie exactly on their sources and are sewn after everything else.
bool CEmbCtrl::CopyPasteSelection() {
    const int n = CountSelected();
    if (n == 0) return false;
    std::vector<std::unique_ptr<CEmbNode>> copies = CopySelected(elements);
    ClearSelection();
    if (int(copies.size()) != n) return false;
    for (auto& copy : copies) {
        copy->selected = 1;
        AddElement(std::move(copy));
    }
    return true;
}

void CEmbCtrl::DeleteSelection() {
    if (currentElement && currentElement->selected) currentElement = nullptr;
    if (std::erase_if(elements, [](const auto& e) { return e->selected != 0; }) > 0)
        NotifyElementsChanged();
}

void CEmbCtrl::DeleteAll() {
    currentElement = nullptr;
    elements.clear();
    NotifyElementsChanged();
}

// Three copies go into the other quadrants, in clockwise sewing order from the selection's own:
// step 0 mirrors across the vertical axis, 1 turns a half turn about the hoop centre, 2 mirrors
// across the horizontal axis (4 is 0 again). No limit check is needed: an area centred on the
// hoop holds the mirror images of anything it holds.
bool CEmbCtrl::CornerSelection() {
    const int n = CountSelected();
    if (n == 0) return false;
    CEmbGroup source;
    for (auto& copy : CopySelected(elements)) source.AddChild(std::move(copy));
    if (int(source.Children().size()) != n) return false;
    source.UpdateBounds();
    const POINT centre = source.GetPositionPoint();
    const int cx = centre.x, cy = centre.y;

    int step = (cx > 0 && cy > 0) || (cx < 0 && cy < 0) ? 2 : 0;
    bool anyPass = false;
    for (int pass = 0; pass < 3; ++pass, ++step) {
        auto copy = source.Clone();
        if (!copy) break;
        CEmbGroup& corner = *copy->AsGroup();
        switch (step % 4) {
            case 0:
                corner.SetPosition(-cx, cy);
                corner.MirrorVertical();
                break;
            case 1:
            case 3:
                corner.SetPosition(-cx, -cy);
                corner.Rotate(180);
                break;
            case 2:
                corner.SetPosition(cx, -cy);
                corner.MirrorHorizontal();
                break;
        }
        corner.UpdateBounds();
        for (auto& child : corner.TakeAll()) {
            child->selected = 0;
            AddElement(std::move(child));
        }
        anyPass = true;
    }
    return anyPass;
}

}  // namespace tessel
