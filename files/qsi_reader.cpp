// The QSI and TLY reader: the 60-byte header, the design information and the picture.
#include "files/byte_io.h"
#include "files/colour_blocks.h"
#include "files/edit_record_block.h"
#include "files/emb_file.h"
#include "files/extension_blocks.h"
#include "files/stitch_header.h"

namespace tessel {
namespace {

// Value of header byte 30 when byte 31 holds the design class.
constexpr std::uint8_t kClassPresent = 0x40;

}  // namespace

void CEmbFile::ReadQsi(CByteReader& in, CEmbData* out, MultipleDesignInfo* layout,
                       bool layoutReader) {
    const tagStitchHeader header = ReadCheckedHeader(in, kQsiHeader);
    // The tables, the chart block and the extension are read in sequence from the end of the
    // header, so their order is fixed. The stitches and the later blocks are found by offset.
    ReadColorTables(in, header, out);
    // A damaged chart colour block costs the colours only; the extension after it must be there.
    ReadChartBlock(in, out);
    tagCorvelExtension corvel;
    if (!ReadCorvelExtension(in, &corvel)) RaiseReadError(kBadExtension);
    ReadStitches(in, header, out);
    hoopCode = header.hoopCode;
    // Must precede the design information below, which is kept only for one class.
    if (header.bytes[30] == kClassPresent) out->designClass = header.bytes[31];

    const std::int32_t infoOffset = header.Int32At(8);
    // The sign is tested before the cast, since a negative offset would become a huge position.
    // Zero means no block, as the writer leaves it.
    if (infoOffset > 0 && in.Seek(std::uint64_t(infoOffset))) {
        ReadEnhanceBlock(in, [&](const tagEnhanceEntry& entry) {
            if (entry.kind != 0) return true;
            tagDesignInfo stored;
            // A record that cannot be read is passed over, and the design still loads.
            if (!ReadDesignInfoRecord(in, &stored)) return true;
            if (layoutReader) {
                // A layout reader gets the information through layout, which may be null;
                // designInfo then stays as it was.
                if (layout) TakeDesignInfo(stored, layout);
            } else if (out->designClass == CEmbData::kTesselDesign) {
                designInfo = stored;
            }
            return true;
        });
    }
    const std::int32_t pictureOffset = header.Int32At(12);
    if (pictureOffset > 0 && in.Seek(std::uint64_t(pictureOffset))) {
        ReadPictureBlock(in, pictureValues, &picture);
    }
    if (corvel.version == 1 && corvel.editRecordOffset >= 1 &&
        in.Seek(std::uint64_t(corvel.editRecordOffset))) {
        ReadEditRecordBlock(in, &editRecords, &editFlags);
    }
}

}  // namespace tessel
