/*
 * Keeps the snapshots in one line, with current as the index of the one in use. Adding cuts the
 * line behind current and appends, stepping restores a neighbour, and changeCount moves along with
 * both.
 */
#include "document/undo/record_list.h"

#include "document/tessel_tool_doc.h"

namespace tessel {

void CRecordList::Clear() {
    records.clear();
    // Both start at -1 so that the first AddRecord brings them to 0: index 0 and not modified.
    current = -1;
    changeCount = -1;
}

void CRecordList::DropAfterCurrent() { records.resize(std::size_t(current + 1)); }

void CRecordList::AddRecord(std::int32_t kind) {
    auto record = std::make_unique<CRecord>();
    // Captured before anything is dropped, so a failure leaves the redo branch in place.
    if (!record->Capture(document)) return;
    record->kind = kind;
    DropAfterCurrent();
    records.push_back(std::move(record));
    ++current;
    ++changeCount;
    if (limit != 0 && std::int32_t(records.size()) > limit) {
        // With limit 101 and 102 records, one is erased and current falls from 101 to 100, still
        // the newest.
        const std::size_t excess = records.size() - std::size_t(limit);
        records.erase(records.begin(), records.begin() + std::ptrdiff_t(excess));
        current -= std::int32_t(excess);
    }
}

void CRecordList::ReplaceOrAddRecord(std::int32_t kind) {
    if (current >= 0 && records[std::size_t(current)]->kind == kind) {
        records[std::size_t(current)]->Capture(document);
        DropAfterCurrent();
        return;
    }
    AddRecord(kind);
}

bool CRecordList::StepTo(std::int32_t target) {
    if (target < 0 || target >= std::int32_t(records.size())) return false;
    records[std::size_t(target)]->Restore(document);
    // Needs the old current, so it comes before the assignment.
    changeCount += target - current;
    current = target;
    if (document) document->SetModifiedFlag(changeCount != 0);
    return true;
}

bool CRecordList::Undo() { return StepTo(current - 1); }

bool CRecordList::Redo() { return StepTo(current + 1); }

}  // namespace tessel
