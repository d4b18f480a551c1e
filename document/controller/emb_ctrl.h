// The element controller: the top-level designs of a layout in sewing order, their selection and
// the editing-area limit they must stay inside, with the edit operations on the selection.
#pragma once

#include "document/layout_types.h"
#include "model/design_tree/emb_node.h"
#include "model/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tessel {

class CEmbCtrl {
public:
    CEmbCtrl() = default;
    CEmbCtrl(const CEmbCtrl&) = delete;
    CEmbCtrl& operator=(const CEmbCtrl&) = delete;
    virtual ~CEmbCtrl() = default;

    // Appends at the tail (sewn last) and makes the element's cached extents current.
    void AddElement(std::unique_ptr<CEmbNode> element);

    int CountSelected() const;
    bool HasSelection() const;
    void ClearSelection();
    RECT GetUnionRect(bool selectedOnly) const;
    bool IsLimitSet() const { return areaLimit != EditingArea{}; }
    bool IsInsideLimit(const RECT& r) const;
    void PushInsideLimit();
    bool AnyAllLightColors() const;
    bool AnyHasLockMarks() const;

    bool MoveSelection(int dx, int dy);
    bool RotateSelectionTo(int angle);
    bool ScaleSelectionTo(int percent);
    bool MirrorSelectionHorizontal();
    bool MirrorSelectionVertical();
    bool CopyPasteSelection();
    void DeleteSelection();
    void DeleteAll();
    bool CenterSelectionAt(int x, int y);
    bool CornerSelection();
    bool MoveSelectionBefore(int index);
    bool SendToEnd(int x, int y);

    // Head first: the head is sewn and drawn first. The controller owns every element.
    std::vector<std::unique_ptr<CEmbNode>> elements;
    // One of the selected elements, or null; never owned.
    CEmbNode* currentElement = nullptr;
    // How far selection frames lie outside an element's rectangle.
    std::int32_t selectionMargin = 10;
    // The editing area: non-negative distances of its edges from the hoop centre; all zero means
    // no limit.
    EditingArea areaLimit;
    // Called whenever elements were added, removed or reordered: whoever shows them must let go
    // of every element it points to, which may be gone.
    std::function<void()> elementsChanged;

private:
    void NotifyElementsChanged() const {
        if (elementsChanged) elementsChanged();
    }
    // Corrects the move (dx, dy) of r so that r ends inside the limit, as far as it can.
    void ClampToLimit(const RECT& r, int* dx, int* dy) const;
    // The angle or scale the rotate and resize operations start from.
    const CEmbNode* ReferenceElement() const;
    // Applies a change to every selected element and takes it back when the selection would leave
    // the limit.
    bool ApplyToSelection(int delta, void (CEmbNode::*change)(int));
    void FlipSelection(void (CEmbNode::*flip)());
};

}  // namespace tessel
