// The kinds of the undo steps the editing screen takes, one for each sort of edit; a run of
// steps of one kind can make a single step.
#pragma once

#include <cstdint>

namespace tessel {

enum EditRecordKind : std::int32_t {
    kRecordInserted = 101,
    kRecordMoved = 102,
    kRecordRotated = 103,
    kRecordMirrored = 104,
    kRecordScaled = 105,
    kRecordCopied = 106,
    kRecordDeleted = 107,
    kRecordColors = 109,
    kRecordSewingOrder = 112,
    kRecordEditingSize = 114,
    kRecordCentered = 115,
    kRecordCornered = 116,
};

}  // namespace tessel
