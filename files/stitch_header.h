// The checked part of every format reader: the header, the colour tables and the stitch stream,
// each check raising its read_error code.
#pragma once

#include "files/byte_io.h"
#include "model/design_tree/emb_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

// Thrown inside a read only; the read catches it and returns false.
struct CReadError {
    std::int32_t code;
    // Where the code alone is too coarse: what the reader found, in words.
    std::string detail = {};
};
[[noreturn]] void RaiseReadError(std::int32_t code);

// Where a format keeps its header fields, and how many bytes must at least come before its
// stitches besides the two colour tables.
struct tagHeaderLayout {
    std::int32_t headerSize;
    std::int32_t bytesBeforeTables;
    std::int32_t colorsAt;
    std::int32_t recordsAt;
    std::int32_t hoopAt;
};
constexpr tagHeaderLayout kQstHeader{116, 116, 24, 28, 32};
// A chart colour count, a reserved word and the "CORVEL" extension come before the stitches.
constexpr tagHeaderLayout kQstPlusHeader{116, 140, 24, 28, 32};
constexpr tagHeaderLayout kQsiHeader{60, 80, 32, 36, 40};

// More records than this could overflow the running sums of a stream's displacements.
constexpr std::int32_t kMaxReadableRecords = (1 << 24) - 1;

struct tagStitchHeader {
    std::vector<std::uint8_t> bytes;
    std::int32_t stitchOffset = 0;
    std::int32_t colors = 0;
    std::int32_t records = 0;
    std::int32_t hoopCode = 0;

    std::int32_t Int32At(std::size_t offset) const;
};

// Codes 1 to 6; leaves the position right after the header.
tagStitchHeader ReadCheckedHeader(CByteReader& in, const tagHeaderLayout& layout);
// Codes 7 to 9: the layers and the two colour tables that follow the header.
void ReadColorTables(CByteReader& in, const tagStitchHeader& header, CEmbData* out);
// Codes 10 to 12: the stream at the stitch data offset, then its check. A count beyond
// kMaxReadableRecords cannot be held (code 10).
void ReadStitches(CByteReader& in, const tagStitchHeader& header, CEmbData* out);

}  // namespace tessel
