// The undo history of the editing screen: a line of snapshots with the one that matches the
// document, which also decides whether the document counts as modified.
#pragma once

#include "document/undo/record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tessel {

class CTesselToolRDoc;

class CRecordList {
public:
    // The editing screen keeps this many records.
    static constexpr std::int32_t kEditingScreenLimit = 101;

    CRecordList() = default;
    CRecordList(const CRecordList&) = delete;
    CRecordList& operator=(const CRecordList&) = delete;
    virtual ~CRecordList() = default;

    // Both restore the neighbouring record; the document is modified unless it is back where
    // the history began. False when there is no record that way.
    virtual bool Undo();
    virtual bool Redo();
    // Snapshots the document after the current record; the redo branch is dropped, and beyond
    // the limit the oldest records.
    virtual void AddRecord(std::int32_t kind);
    // A run of the same kind of edit (small steps of one rotation) makes one undo step.
    virtual void ReplaceOrAddRecord(std::int32_t kind);
    void Clear();

    // 0 keeps every record.
    std::int32_t limit = 0;
    std::vector<std::unique_ptr<CRecord>> records;
    std::int32_t current = -1;
    // Steps the document is away from the first record ever added since Clear; dropping old
    // records beyond the limit does not change it, so undoing to the oldest kept record of a
    // longer history still counts as modified.
    std::int32_t changeCount = -1;
    CTesselToolRDoc* document = nullptr;

private:
    bool StepTo(std::int32_t target);
    void DropAfterCurrent();
};

}  // namespace tessel
