#include "document/undo/record.h"

#include "document/tessel_tool_doc.h"

namespace tessel {

bool CRecord::Capture(CTesselToolRDoc* document) {
    if (!document) return false;
    elements.clear();
    for (const auto& pattern : document->Patterns()) {
        // A pattern that cannot be copied (memory) is left out of the snapshot.
        if (auto copy = pattern->Clone()) elements.push_back(std::move(copy));
    }
    area = {};
    // The area as the user sees it: worked out again from the axes, a resized area would lose
    // its odd tenths and its placing around the hoop centre.
    if (document->CurrentX().valid && document->CurrentY().valid) area = document->EditArea();
    return true;
}

bool CRecord::Restore(CTesselToolRDoc* document) const {
    if (!document) return false;
    document->EmbCtrl().DeleteAll();
    for (const auto& element : elements) {
        document->EmbCtrl().AddElement(element->Clone());
    }
    // Only a single pattern takes its editing area from the snapshot; a layout keeps its grid.
    if (document->Mode() == EditDesigns) {
        document->SetSingleEditingSize(area.left, area.top, area.right, area.bottom);
    }
    return true;
}

}  // namespace tessel
