/*
 * Turns a stitch block into the bytes of an edit record and back. Encoding writes a header, the
 * colour tables, the chart block and the records into a memory file, then takes its bytes.
 * Decoding checks the header's counts against the blob's size before it allocates, and analyses
 * the stream last. The stripped form shares the short header, so it is decoded as short.
 */
#include "files/stitch_blob.h"

#include "files/byte_io.h"
#include "files/colour_blocks.h"
#include "files/header_writer.h"
#include "files/memory_file.h"
#include "files/stitch_header.h"

namespace tessel {
namespace {

constexpr std::int32_t kLongHeaderSize = 116;
constexpr std::int32_t kShortHeaderSize = 32;
// One above the version that WriteQst gives a whole file.
constexpr std::int32_t kLongBlobVersion = 21;

std::int32_t StitchOffset(const CEmbData& block, std::int32_t headerSize) {
    // The 4 is the chart colour count, written even when zero. Two layers without chart colours
    // give 136 in the long form and 52 in the short.
    return headerSize + 8 * block.GetLayerCount() + 4 + kChartEntrySize * ChartColorCount(block);
}

}  // namespace

std::vector<tagStatchData> WithoutLockMarks(const std::vector<tagStatchData>& records) {
    std::vector<tagStatchData> kept;
    kept.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const tagStatchData r = records[i];
        if (IsCommand(r, kLockInEnd) || IsCommand(r, kLockOutStart)) {
            // The displacement belongs to the mark; a command after a mark is kept, so that a
            // mark right before the end cannot take the end command with it.
            if (i + 1 < records.size() && !IsCommand(records[i + 1])) ++i;
            continue;
        }
        kept.push_back(r);
    }
    return kept;
}

std::vector<std::uint8_t> EncodeStitchBlob(const CEmbData& block, StitchBlobForm form,
                                           std::int32_t hoopCode, const std::string& dateStamp) {
    const std::vector<tagStatchData> stripped = form == StitchBlobForm::kStripped
                                                    ? WithoutLockMarks(block.records)
                                                    : std::vector<tagStatchData>{};
    // A reference, so the unstripped forms write the block's own records without copying them.
    const std::vector<tagStatchData>& stream =
        form == StitchBlobForm::kStripped ? stripped : block.records;
    CMemoryFile blob;
    CByteWriter out(blob);
    const RECT extents = PlainExtents(block);
    if (form == StitchBlobForm::kLong) {
        tagLongHeader h;
        h.stitchOffset = StitchOffset(block, kLongHeaderSize);
        h.version = kLongBlobVersion;
        h.dateStamp = dateStamp;
        h.colors = block.GetLayerCount();
        h.records = std::int32_t(stream.size());
        h.hoopCode = hoopCode;
        h.extents = extents;
        WriteLongHeader(out, h);
    } else {
        out.Int32(StitchOffset(block, kShortHeaderSize));
        out.Int32(0);
        out.Int32(block.GetLayerCount());
        // Counted from the stream written, since stripping may have made it shorter than the
        // block.
        out.Int32(std::int32_t(stream.size()));
        for (std::int32_t v : {extents.left, extents.top, extents.right, extents.bottom}) {
            out.Int32(v);
        }
    }
    WriteColorTables(out, block);
    WriteChartBlock(out, block);
    WriteStitches(out, stream);
    return blob.TakeBytes();
}

std::unique_ptr<CEmbData> DecodeStitchBlob(const std::vector<std::uint8_t>& blob, bool longForm) {
    const std::int32_t headerSize = longForm ? kLongHeaderSize : kShortHeaderSize;
    // Makes sure the header fields can be read and that the subtraction below cannot wrap.
    if (blob.size() < std::size_t(headerSize)) return nullptr;
    CMemoryFile file(blob.data(), blob.size());
    CByteReader in(file);
    std::int32_t stitchOffset, colors, records;
    in.Int32(&stitchOffset);
    // The colour count is at byte 24 of the long header and byte 8 of the short, with the record
    // count right after it.
    in.Seek(longForm ? 24 : 8);
    in.Int32(&colors);
    in.Int32(&records);
    // Negative values must go before the casts below, which would make them huge.
    if (colors < 0 || records < 1 || records > kMaxReadableRecords || stitchOffset < 0) {
        return nullptr;
    }
    if (8 * std::uint64_t(colors) > blob.size() - std::size_t(headerSize)) return nullptr;
    // A record takes 2 bytes: offset 52 with 10 records needs a blob of at least 72. The 64-bit
    // sum cannot overflow.
    if (std::uint64_t(stitchOffset) + 2 * std::uint64_t(records) > blob.size()) return nullptr;

    auto block = std::make_unique<CEmbData>();
    if (!block->AllocLayers(colors)) return nullptr;
    in.Seek(std::uint64_t(headerSize));
    for (CLayerInfo& layer : block->layers) in.Int32(&layer.standardIndex);
    for (CLayerInfo& layer : block->layers) in.Int32(&layer.colorCode);
    if (!ReadChartBlock(in, block.get())) return nullptr;

    if (!block->AllocRecords(records)) return nullptr;
    // The header's offset decides where the stream starts, not the end of the chart block.
    in.Seek(std::uint64_t(stitchOffset));
    in.Bytes(block->records.data(), 2 * std::size_t(records));
    if (!block->Analyze()) return nullptr;
    return block;
}

}  // namespace tessel
