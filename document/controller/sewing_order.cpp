// Changing the sewing order: moving the selection before a list position, and a clicked design to
// the end.
#include "document/controller/emb_ctrl.h"

#include <algorithm>
#include <iterator>

namespace tessel {

bool CEmbCtrl::MoveSelectionBefore(int index) {
    const int n = CountSelected();
    const int count = int(elements.size());
    if (n == 0 || n == count) return false;

    const CEmbNode* anchor = nullptr;
    if (index >= 0 && index < count) {
        auto it = std::find_if(elements.begin() + index, elements.end(),
                               [](const auto& e) { return e->selected == 0; });
        if (it != elements.end()) anchor = it->get();
    }

    // stable_partition keeps the relative order on both sides.
    auto firstMoved = std::stable_partition(elements.begin(), elements.end(),
                                            [](const auto& e) { return e->selected == 0; });
    std::vector<std::unique_ptr<CEmbNode>> moved(std::make_move_iterator(firstMoved),
                                                 std::make_move_iterator(elements.end()));
    elements.erase(firstMoved, elements.end());

    auto at = std::find_if(elements.begin(), elements.end(),
                           [anchor](const auto& e) { return e.get() == anchor; });
    elements.insert(at, std::make_move_iterator(moved.begin()),
                    std::make_move_iterator(moved.end()));
    NotifyElementsChanged();
    return true;
}

// The head-first walk lets the earliest-sewn of overlapping designs win, so clicking a common
// point again and again cycles through them.
bool CEmbCtrl::SendToEnd(int x, int y) {
    auto target = std::find_if(elements.begin(), elements.end(), [x, y](const auto& e) {
        const RECT r = e->GetRect();
        return r.left <= x && x <= r.right && r.bottom <= y && y <= r.top;
    });
    if (target == elements.end()) return false;
    ClearSelection();
    (*target)->selected = 1;
    std::rotate(target, target + 1, elements.end());
    NotifyElementsChanged();
    return true;
}

}  // namespace tessel
