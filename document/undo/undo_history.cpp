/*
 * Forwards the document's undo steps to one record list, which the constructor ties to that
 * document and caps at the editing screen's limit.
 */
#include "document/undo/undo_history.h"

namespace tessel {
namespace {

// What the document was when its history began.
constexpr std::int32_t kStartingState = 0;

}  // namespace

CUndoHistory::CUndoHistory(CTesselToolRDoc& document) {
    records.document = &document;
    records.limit = CRecordList::kEditingScreenLimit;
}

void CUndoHistory::Restart() {
    records.Clear();
    records.AddRecord(kStartingState);
}

void CUndoHistory::Clear() { records.Clear(); }

void CUndoHistory::Add(std::int32_t kind) { records.AddRecord(kind); }

void CUndoHistory::AddOrExtend(std::int32_t kind) { records.ReplaceOrAddRecord(kind); }

bool CUndoHistory::Undo() { return records.Undo(); }

bool CUndoHistory::Redo() { return records.Redo(); }

bool CUndoHistory::CanUndo() const { return records.current > 0; }

bool CUndoHistory::CanRedo() const {
    // A fresh list has current -1 and no records, so 0 < 0 is false; with 3 records, redo ends at
    // current 2.
    return records.current + 1 < std::int32_t(records.records.size());
}

}  // namespace tessel
