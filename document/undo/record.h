// One undo snapshot of the layout: deep copies of every pattern in sewing order, and the editing
// area that belonged to them.
#pragma once

#include "document/layout_types.h"
#include "model/design_tree/emb_node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessel {

class CTesselToolRDoc;

class CRecord {
public:
    CRecord() = default;
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = delete;
    virtual ~CRecord() = default;

    // Replaces the snapshot by the document's patterns; false without a document.
    virtual bool Capture(CTesselToolRDoc* document);
    // Replaces the document's patterns by copies of the snapshot, so the record can be restored
    // again; the editing area comes back too when the document edits a single pattern.
    virtual bool Restore(CTesselToolRDoc* document) const;
    virtual std::string Label() const { return {}; }

    // What the user did before the snapshot; chosen by the editing screen, 0 for the state on
    // entering it.
    std::int32_t kind = -1;
    std::vector<std::unique_ptr<CEmbNode>> elements;
    // All zero when the document's axes were not both valid.
    EditingArea area;
};

}  // namespace tessel
