// The document's undo history: the editing screen's snapshots of the patterns, bound to the
// document they restore into, so that whatever resets the document forgets them with it.
#pragma once

#include "document/undo/record_list.h"

#include <cstdint>

namespace tessel {

class CTesselToolRDoc;

class CUndoHistory {
public:
    explicit CUndoHistory(CTesselToolRDoc& document);
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;

    // Forgets every step and takes the document as it stands as the state Undo never goes back
    // beyond.
    void Restart();
    void Clear();
    // A step after an edit of the given kind; the redo branch is dropped.
    void Add(std::int32_t kind);
    // A run of edits of one kind in small steps (a rotation typed again and again) makes one step.
    void AddOrExtend(std::int32_t kind);

    // Each restores the neighbouring step into the document; false when there is none.
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const;

    const CRecordList& Records() const { return records; }

private:
    CRecordList records;
};

}  // namespace tessel
