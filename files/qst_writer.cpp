// The QST and QST+ writers.
#include "files/colour_blocks.h"
#include "files/emb_tessel_file.h"
#include "files/extension_blocks.h"
#include "files/header_writer.h"

namespace tessel {
namespace {

// ReadQst looks for the chart colours after the stitches only from this version on.
constexpr std::int32_t kQstVersion = 20;
constexpr std::int32_t kQstPlusVersion = 1;

// Fills the long header shared by both formats; they differ in the stitch offset and version
// passed in.
tagLongHeader HeaderOf(const CEmbData& design, std::int32_t stitchOffset, std::int32_t version,
                       const std::string& stamp, std::int32_t hoopCode) {
    tagLongHeader h;
    h.stitchOffset = stitchOffset;
    h.version = version;
    h.dateStamp = stamp;
    h.colors = design.GetLayerCount();
    h.records = design.GetRecordCount();
    h.hoopCode = hoopCode;
    h.extents = ExtentsFromOrigin(design);
    return h;
}

}  // namespace

void CEmbTesselFile::WriteQst(CByteWriter& out, const CEmbData& design,
                              const std::string& stamp) const {
    // Only the header and the two colour tables, 4 bytes a layer each, precede the stitches: two
    // layers give 132.
    const std::int32_t stitchOffset = 116 + 8 * design.GetLayerCount();
    WriteLongHeader(out, HeaderOf(design, stitchOffset, kQstVersion, stamp, hoopCode));
    WriteColorTables(out, design);
    WriteStitches(out, design.records);
    const std::int32_t charts = ChartColorCount(design);
    if (charts > 0) {
        // One entry of kind 0, whose length covers the 4-byte count and the chart entries. Without
        // chart colours the file ends after the stitches.
        WriteEnhanceEntries(out, {{0, 4 + kChartEntrySize * charts}});
        WriteChartBlock(out, design);
    }
}

void CEmbTesselFile::WriteQstPlus(CByteWriter& out, const CEmbData& design,
                                  const std::string& stamp) const {
    // The 140 bytes are the 116-byte header, the chart colour count, the reserved word and the
    // 16-byte extension. The writes below must keep to this sum, or the reader seeks to the wrong
    // place.
    const std::int32_t stitchOffset =
        140 + 8 * design.GetLayerCount() + kChartEntrySize * ChartColorCount(design);
    WriteLongHeader(out, HeaderOf(design, stitchOffset, kQstPlusVersion, stamp, hoopCode));
    WriteColorTables(out, design);
    WriteChartBlock(out, design);
    out.Int32(0);
    WriteCorvelExtension(out, std::int32_t(PaddedStitchEnd(stitchOffset, design.records.size())));
    WriteStitches(out, design.records);
}

}  // namespace tessel
