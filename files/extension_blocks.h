// The blocks that follow or surround the stitches: the "CORVEL" extension, "ENHANCE" blocks, the
// design information record and the picture block.
#pragma once

#include "files/byte_io.h"
#include "files/design_info.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tessel {

struct tagCorvelExtension {
    std::int32_t version = 0;
    std::int32_t editRecordOffset = 0;
};
// Bytes of the tag with its two zero bytes, the version and the offset.
constexpr std::int32_t kCorvelSize = 16;

// False when short. A damaged tag reads as version and offset 0, with nothing more read.
bool ReadCorvelExtension(CByteReader& in, tagCorvelExtension* out);
// Version 1; the offset field lies 12 bytes after where this starts.
void WriteCorvelExtension(CByteWriter& out, std::int32_t editRecordOffset);

struct tagEnhanceEntry {
    std::int32_t kind = 0;
    std::int32_t length = 0;
};
// Calls handle at the start of each payload in entry order, then moves to the next payload; the
// walk ends early at a payload that reaches beyond the end. False when the tag is wrong, the
// entries are short or handle returns false.
bool ReadEnhanceBlock(CByteReader& in, const std::function<bool(const tagEnhanceEntry&)>& handle);
// The tag, the count and the entries; the payloads follow from the caller.
void WriteEnhanceEntries(CByteWriter& out, const std::vector<tagEnhanceEntry>& entries);

bool ReadDesignInfoRecord(CByteReader& in, tagDesignInfo* out);
void WriteDesignInfoRecord(CByteWriter& out, const tagDesignInfo& info);

// Any failure leaves values and data untouched.
bool ReadPictureBlock(CByteReader& in, std::int32_t values[2], std::vector<std::uint8_t>* data);
// Returns the bytes written: the tag, size, values, data and padding to a multiple of 4.
std::int64_t WritePictureBlock(CByteWriter& out, const std::int32_t values[2],
                               const std::vector<std::uint8_t>& data);

}  // namespace tessel
