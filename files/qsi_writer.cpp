// The QSI and TLY writer: the 60-byte header, and the design information and picture blocks whose
// offsets are filled in once they are written.
#include "files/colour_blocks.h"
#include "files/emb_tessel_file.h"
#include "files/extension_blocks.h"
#include "files/header_writer.h"

namespace tessel {
namespace {

// Byte positions, from the start of the file, of the third and fourth header words.
constexpr std::int32_t kInfoOffsetAt = 8;
constexpr std::int32_t kPictureOffsetAt = 12;
constexpr std::uint8_t kClassPresent = 0x40;
// The offset field of the "CORVEL" extension, after its tag and version.
constexpr std::int32_t kEditOffsetInCorvel = 12;

}  // namespace

void CEmbTesselFile::WriteQsi(CByteWriter& out, const CEmbData& design,
                              const MultipleDesignInfo* info, const std::string& stamp) const {
    // The 80 bytes are the 60-byte header, the 4-byte chart colour count and the 16-byte
    // extension. Three layers without chart colours give 80 + 24 = 104.
    const std::int32_t stitchOffset =
        80 + 8 * design.GetLayerCount() + kChartEntrySize * ChartColorCount(design);
    const RECT extents = ExtentsFromOrigin(design);
    out.Int32(stitchOffset);
    out.Int32(1);
    // Both offsets stay zero unless their block is written below; the reader takes zero as absent.
    out.Int32(0);
    out.Int32(0);
    // The stamp must supply 14 bytes. It fills bytes 16 to 29, which puts the class bytes at 30
    // and 31, where ReadQsi looks for them.
    out.Bytes(stamp.data(), 14);
    const std::uint8_t classBytes[2] = {kClassPresent, std::uint8_t(CEmbData::kTesselDesign)};
    out.Bytes(classBytes, 2);
    out.Int32(design.GetLayerCount());
    out.Int32(design.GetRecordCount());
    out.Int32(hoopCode);
    for (std::int32_t v : {extents.left, extents.top, extents.right, extents.bottom}) {
        out.Int32(v);
    }
    WriteColorTables(out, design);
    WriteChartBlock(out, design);

    // Taken before the extension is written, while the position is still at its start.
    const std::uint64_t editOffsetField = out.Position() + kEditOffsetInCorvel;
    // The edit record offset starts at the padded end of the stitches and moves on past each
    // optional block written.
    std::int64_t editOffset = PaddedStitchEnd(stitchOffset, design.records.size());
    WriteCorvelExtension(out, std::int32_t(editOffset));
    WriteStitches(out, design.records);

    if (info && info->savedX.valid && info->savedY.valid) {
        const std::uint64_t infoAt = out.Position();
        WriteEnhanceEntries(out, {{0, tagDesignInfo::kStoredSize}});
        WriteDesignInfoRecord(out, StoredDesignInfo(*info));
        editOffset = std::int64_t(out.Position());
        out.PatchInt32(kInfoOffsetAt, std::int32_t(infoAt));
        out.PatchInt32(editOffsetField, std::int32_t(editOffset));
    }
    if (!picture.empty()) {
        const std::uint64_t pictureAt = out.Position();
        editOffset += WritePictureBlock(out, pictureValues, picture);
        out.PatchInt32(kPictureOffsetAt, std::int32_t(pictureAt));
        // Replaces the value patched in after the design information, if there was any.
        out.PatchInt32(editOffsetField, std::int32_t(editOffset));
    }
}

}  // namespace tessel
