/*
 * Reads the parts shared by the stitch formats, in the order header, colour tables, stitches. The
 * layout passed in says where a format keeps its fields, and the checked header then carries the
 * counts and the offset to the later steps. A failed check throws a CReadError, so a caller that
 * gets control back can rely on the values.
 */
#include "files/stitch_header.h"

#include "files/emb_file.h"

#include <algorithm>

namespace tessel {

namespace {

// Why the stream check refused the stitches, naming the record (from 1) where it stopped.
std::string StreamFault(const CEmbData& design) {
    // A negative position counts as the first record.
    const std::size_t at = std::size_t(std::max(design.checkFailedAt, 0));
    const std::string record = "record " + std::to_string(at + 1) + ": ";
    const std::size_t count = design.layers.size();
    const std::string colours = std::to_string(count) + (count == 1 ? " colour" : " colours");
    switch (design.status) {
        case CEmbData::kLayerCountMismatch:
            // One status covers two cases; the record where the check stopped tells them apart.
            if (at < design.records.size() && IsCommand(design.records[at], kColorChange)) {
                return record + "a colour change beyond the design's " + colours;
            }
            return record + "the end comes before all of the design's " + colours + " are sewn";
        case CEmbData::kEndNotLast:
            return record + "the end mark is not the last record";
        case CEmbData::kMissingEnd:
            return "the stitches run out without an end mark";
        case CEmbData::kCommandAfterMove:
            return record + "a command where a colour change or jump needs its move";
        default:
            return "the stitches do not form a stream";
    }
}

}  // namespace

void RaiseReadError(std::int32_t code) { throw CReadError{code}; }

std::int32_t tagStitchHeader::Int32At(std::size_t offset) const {
    // Lowest byte first: 78 00 00 00 in hexadecimal is 120. The bytes are widened to unsigned
    // before shifting, so the top one cannot overflow a signed int. The offset must leave four
    // bytes.
    return std::int32_t(std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
                        std::uint32_t(bytes[offset + 2]) << 16 |
                        std::uint32_t(bytes[offset + 3]) << 24);
}

tagStitchHeader ReadCheckedHeader(CByteReader& in, const tagHeaderLayout& layout) {
    tagStitchHeader h;
    h.bytes.resize(std::size_t(layout.headerSize));
    if (!in.Bytes(h.bytes.data(), h.bytes.size())) RaiseReadError(CEmbFile::kShortHeader);
    h.stitchOffset = h.Int32At(0);
    h.colors = h.Int32At(std::size_t(layout.colorsAt));
    h.records = h.Int32At(std::size_t(layout.recordsAt));
    h.hoopCode = h.Int32At(std::size_t(layout.hoopAt));
    // An offset equal to the file length passes here; ReadStitches then finds no room for the
    // records.
    if (h.stitchOffset < layout.headerSize || std::uint64_t(h.stitchOffset) > in.Length()) {
        RaiseReadError(CEmbFile::kBadStitchOffset);
    }
    if (h.colors < 1) RaiseReadError(CEmbFile::kNoColors);
    if (h.records < 1) RaiseReadError(CEmbFile::kNoRecords);
    // Since the offset lies inside the file, this also bounds the layer count by the file size.
    if (h.stitchOffset < std::int64_t(layout.bytesBeforeTables) + 8 * std::int64_t(h.colors)) {
        RaiseReadError(CEmbFile::kTablesReachStitches);
    }
    // At least two records are required per colour, so 3 colours need 6.
    if (h.records < 2 * std::int64_t(h.colors)) RaiseReadError(CEmbFile::kTooFewRecords);
    return h;
}

void ReadColorTables(CByteReader& in, const tagStitchHeader& header, CEmbData* out) {
    if (!out->AllocLayers(header.colors)) RaiseReadError(CEmbFile::kLayersNotAllocated);
    for (CLayerInfo& layer : out->layers) {
        std::int32_t index;
        if (!in.Int32(&index)) RaiseReadError(CEmbFile::kShortStandardTable);
        // An index outside 0 to 78 becomes 0 and the read goes on.
        layer.standardIndex = index >= 0 && index <= 78 ? index : 0;
    }
    // All the indexes come before the first code, so the two loops cannot be merged.
    for (CLayerInfo& layer : out->layers) {
        if (!in.Int32(&layer.colorCode)) RaiseReadError(CEmbFile::kShortCodeTable);
    }
}

void ReadStitches(CByteReader& in, const tagStitchHeader& header, CEmbData* out) {
    const std::uint64_t bytes = 2 * std::uint64_t(header.records);
    // Checked before allocating, so that a short file claiming a huge count fails at once.
    if (!in.Seek(std::uint64_t(header.stitchOffset)) || in.Remaining() < bytes) {
        RaiseReadError(CEmbFile::kShortStream);
    }
    // The count is tested first, so AllocRecords never sees one beyond the limit.
    if (header.records > kMaxReadableRecords || !out->AllocRecords(header.records)) {
        RaiseReadError(CEmbFile::kRecordsNotAllocated);
    }
    if (!in.Bytes(out->records.data(), bytes)) RaiseReadError(CEmbFile::kShortStream);
    // StreamFault reads the status and position that the failed check left in the design, so it
    // must run before they change.
    if (!out->Analyze()) throw CReadError{CEmbFile::kStreamRejected, StreamFault(*out)};
}

}  // namespace tessel
