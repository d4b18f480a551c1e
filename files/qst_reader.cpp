// The QST and QST+ readers: the 116-byte header, and what each adds around the stitches.
#include "files/byte_io.h"
#include "files/colour_blocks.h"
#include "files/edit_record_block.h"
#include "files/emb_file.h"
#include "files/extension_blocks.h"
#include "files/stitch_header.h"

#include <new>

namespace tessel {
namespace {

// Header version from which ReadQst looks for blocks after the stitches.
constexpr std::int32_t kFirstEnhancedVersion = 20;
// Only designs for this hoop carry their halves as embedded designs.
constexpr std::int32_t kSplitDesignHoop = 5;
constexpr std::int32_t kEmbeddedDesignOffset = 400;

bool ReadEmbeddedDesign(CByteReader& in, const tagEnhanceEntry& entry,
                        std::vector<CEmbEditData>* records) {
    // Checked before the blob is allocated, so a false length costs no memory. A negative length
    // turns into a huge unsigned value and fails here too.
    if (std::uint64_t(entry.length) > in.Remaining()) return false;
    CEmbEditData r;
    r.kind = CEmbEditData::kStitchBlock;
    r.dataLength = entry.length;
    // Kind 1 is placed at y = 400 and kind 2 at y = -400.
    r.y = entry.kind == 1 ? kEmbeddedDesignOffset : -kEmbeddedDesignOffset;
    r.scale = 100;
    try {
        r.blob.resize(std::size_t(entry.length));
        if (!in.Bytes(r.blob.data(), r.blob.size())) return false;
        records->push_back(std::move(r));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

void CEmbFile::ReadQst(CByteReader& in, CEmbData* out) {
    const tagStitchHeader header = ReadCheckedHeader(in, kQstHeader);
    ReadColorTables(in, header, out);
    ReadStitches(in, header, out);
    hoopCode = header.hoopCode;
    const std::int32_t version = header.Int32At(4);
    if (version >= kFirstEnhancedVersion && in.Position() < in.Length()) {
        // The block starts at the next multiple of four: position 147 moves to 148, while 148
        // stays.
        in.Seek((in.Position() + 3) / 4 * 4);
        ReadQstEnhance(in, out);
    }
}

// Relies on hoopCode, which ReadQst sets before the call. Embedded designs gather in a local list,
// so editRecords is replaced only when the whole block was read, and then even by an empty list.
void CEmbFile::ReadQstEnhance(CByteReader& in, CEmbData* out) {
    std::vector<CEmbEditData> embedded;
    const bool read = ReadEnhanceBlock(in, [&](const tagEnhanceEntry& entry) {
        if (entry.kind == 0) {
            // The result is ignored: a bad chart block costs no more than the chart colours.
            ReadChartBlock(in, out);
            return true;
        }
        if ((entry.kind == 1 || entry.kind == 2) && hoopCode == kSplitDesignHoop) {
            return ReadEmbeddedDesign(in, entry, &embedded);
        }
        return true;
    });
    if (read) editRecords.swap(embedded);
}

void CEmbFile::ReadQstPlus(CByteReader& in, CEmbData* out) {
    const tagStitchHeader header = ReadCheckedHeader(in, kQstPlusHeader);
    ReadColorTables(in, header, out);
    std::int32_t reserved;
    tagCorvelExtension corvel;
    // The chart block, the reserved word and the extension follow each other without offsets, so a
    // failure in one loses the place of the next. Unlike in ReadQsi, a bad chart block ends the
    // read.
    if (!ReadChartBlock(in, out) || !in.Int32(&reserved) || !ReadCorvelExtension(in, &corvel)) {
        RaiseReadError(kBadExtension);
    }
    // An "ENHANCE" block after a newer extension holds nothing this reader takes; the stitches
    // are found by their offset anyway.
    ReadStitches(in, header, out);
    hoopCode = header.hoopCode;
    // Later extension versions are accepted here as well, whereas ReadQsi takes version 1 alone.
    if (corvel.version >= 1 && corvel.editRecordOffset >= 1 &&
        in.Seek(std::uint64_t(corvel.editRecordOffset))) {
        ReadEditRecordBlock(in, &editRecords, &editFlags);
    }
}

}  // namespace tessel
