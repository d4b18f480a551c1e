// Arbitrary glyph records and layout values through the stitch expansion, and arbitrary compound
// records through the lettering element that reads them.
#include "lettering/compound_record.h"
#include "lettering/emb_comp_data.h"
#include "lettering/expand.h"
#include "lettering/little_endian.h"

#include <cstdint>
#include <cstring>

namespace {

using namespace tessel;

constexpr std::size_t kSettingsSize = 24;

// A scale from one byte: 0.05 to 12.8, with 0 and 255 standing for the extremes a file may hold.
double ScaleFrom(std::uint8_t b) {
    if (b == 0) return 0;
    if (b == 255) return 1e12;
    return b / 20.0;
}

// Settings, then glyph records each given as a 16-bit length and its bytes.
void FuzzExpansion(const std::uint8_t* data, std::size_t size) {
    if (size < kSettingsSize) return;
    tagExpandParam param;
    param.layoutType = data[0] % 52;
    param.lineGap = std::int8_t(data[1]);
    param.arcRadius = data[2] * 8.0;
    param.baseAngle = data[3] & 1 ? 3.141592653589 : 0;
    param.spacing = data[4] % 64;
    param.horizontalScale = ScaleFrom(data[5]);
    param.verticalScale = ScaleFrom(data[6]);
    param.directionX = std::int8_t(data[7]);
    param.directionY = std::int8_t(data[8]);
    param.satinSpacing = data[9] / 8.0;
    param.hasSecondLine = data[10] & 1;
    const int firstCount = data[11] % 42;
    for (std::size_t i = 0; i < param.extraAdvance.size(); ++i) {
        param.extraAdvance[i] = data[12 + i % 12];
        param.firstLine.sizes[i] = 20 + data[12 + (i + 3) % 12];
        param.secondLine.sizes[i] = 20 + data[12 + (i + 7) % 12];
    }

    std::size_t at = kSettingsSize;
    int glyphs = 0;
    while (glyphs < 2 * kMaxLineGlyphs && at + 2 <= size) {
        const std::size_t length = std::min<std::size_t>(ReadUInt16(data + at), size - at - 2);
        tagExpandLine& line = glyphs < firstCount ? param.firstLine : param.secondLine;
        if (line.count < kMaxLineGlyphs)
            line.glyphs[std::size_t(line.count++)] = {data + at + 2, length};
        at += 2 + length;
        ++glyphs;
    }

    CExpand expand;
    const int status = expand.Expand(&param);
    const std::size_t length = expand.GetOutputLength();
    if (length > CStitchOutput::kCapacity) __builtin_trap();
    if (status == CExpand::kSuccess) {
        // A successful stream is whole pairs and ends with the end escape.
        const std::uint8_t* out = expand.GetOutput();
        if (length % 2 != 0 || length < 2) __builtin_trap();
        if (out[length - 2] != 0x80 || out[length - 1] != kEnd) __builtin_trap();
    }
}

// Regenerating a lettering that fills most of the output buffer costs a hundred times an ordinary
// one under the sanitizers, and says nothing new about the stepping: such letterings are built and
// written back, but only ordinary ones are stepped.
constexpr int kLargestSteppedRecords = 20000;

void FuzzCompoundRecord(const std::uint8_t* data, std::size_t size) {
    CEmbCompData element;
    tagCompPlacement placement;
    placement.scale = 50 + (size % 200);
    if (!BuildFromCompoundRecord(data, size, placement, &element)) return;
    // Whatever was read writes back to a block that reads the same.
    const std::vector<std::uint8_t> block = WriteCompoundRecord(element);
    CEmbCompData again;
    if (!ReadCompoundRecord(block.data(), block.size(), &again)) __builtin_trap();
    if (WriteCompoundRecord(again) != block) __builtin_trap();
    if (element.GetRecordCount() > kLargestSteppedRecords) return;
    // The length chooses the step, so that each input regenerates once more.
    if (size & 1) {
        element.StepLayoutParam1(size & 2 ? 1 : -1);
    } else {
        element.StepLayoutParam2(size & 2 ? 5 : -5);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    if (data[0] & 1) {
        FuzzCompoundRecord(data + 1, size - 1);
    } else {
        FuzzExpansion(data + 1, size - 1);
    }
    return 0;
}
