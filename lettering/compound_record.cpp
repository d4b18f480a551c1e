/*
 * Converts a lettering element to and from a flat block of bytes, and builds a placed element from
 * such a block. Reading checks the counts and lengths first and then fills the element; writing
 * appends the same fields in the same order, so a change to one side must be matched in the other.
 * Building reads the block, generates the stitches and only then applies the placement.
 */
#include "lettering/compound_record.h"

#include "lettering/emb_comp_data.h"
#include "lettering/little_endian.h"

#include <cstring>

namespace tessel {
namespace {

// Per character: extra advance, size and glyph record length, one 32-bit list each.
constexpr std::size_t kPerCharacterSize = 12;
// Seven 32-bit values, five doubles, two 32-bit values, a double and two more 32-bit values come
// first: 28 + 40 + 8 + 8 + 8 = 92.
constexpr std::size_t kColorOffset = 92;
// A chart colour of this brand with number 0 is the brand's own colour, numbered 9999.
constexpr std::uint8_t kNumberlessBrand = 10;
constexpr std::int32_t kNumberlessThread = 9999;

tagColorData ReadColor(const std::uint8_t* p) {
    tagColorData color;
    color.red = p[0];
    color.green = p[1];
    color.blue = p[2];
    color.brand = p[3];
    color.threadNumber = ReadInt32(p + 4);
    std::memcpy(color.name, p + 8, sizeof color.name);
    if (color.brand == kNumberlessBrand && color.threadNumber == 0) {
        // Writing stores the replaced number, so a block that held 0 here comes back with 9999.
        color.threadNumber = kNumberlessThread;
    }
    return color;
}

void AppendColor(std::vector<std::uint8_t>& out, const tagColorData& color) {
    out.push_back(color.red);
    out.push_back(color.green);
    out.push_back(color.blue);
    out.push_back(color.brand);
    AppendInt32(out, color.threadNumber);
    out.insert(out.end(), color.name, color.name + sizeof color.name);
}

}  // namespace

bool ReadCompoundRecord(const std::uint8_t* data, std::size_t size, CEmbCompData* element) {
    if (data == nullptr || element == nullptr || size < kCompoundFixedSize) return false;
    const std::int32_t glyphOffset = ReadInt32(data);
    const std::int32_t count = ReadInt32(data + 4);
    // Dividing the room left avoids a product that could overflow: a block of 156 bytes has 24
    // after the fixed part, so it can hold at most 2 characters.
    if (count < 0 || std::size_t(count) > (size - kCompoundFixedSize) / kPerCharacterSize) {
        return false;
    }
    const std::size_t n = std::size_t(count);
    const std::size_t listsEnd = kCompoundFixedSize + n * kPerCharacterSize;
    // A gap between the lists and the glyph bytes is accepted; WriteCompoundRecord leaves none.
    if (glyphOffset < 0 || std::size_t(glyphOffset) < listsEnd || std::size_t(glyphOffset) > size) {
        return false;
    }
    const std::uint8_t* lengths = data + kCompoundFixedSize + 8 * n;
    std::size_t glyphBytes = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t length = ReadInt32(lengths + 4 * i);
        // The glyphs counted so far are known to fit, so this subtraction cannot wrap below zero.
        if (length < 0 || std::size_t(length) > size - std::size_t(glyphOffset) - glyphBytes) {
            return false;
        }
        glyphBytes += std::size_t(length);
    }

    // No check can fail from here on, which is what keeps the element unchanged after a refusal.
    element->letteringKind = ReadInt32(data + 8);
    element->splitOption = ReadInt32(data + 12);
    element->straightLayoutType = ReadInt32(data + 16);
    element->arcAmount = ReadInt32(data + 20);
    element->layoutType = std::uint32_t(ReadInt32(data + 24));
    element->lineGap = ReadDouble(data + 28);
    element->arcRadius = ReadDouble(data + 36);
    element->baseAngle = ReadDouble(data + 44);
    element->horizontalScale = ReadDouble(data + 52);
    element->verticalScale = ReadDouble(data + 60);
    element->directionX = ReadInt32(data + 68);
    element->directionY = ReadInt32(data + 72);
    element->satinSpacing = ReadDouble(data + 76);
    element->spacing = ReadInt32(data + 84);
    element->standardColorIndex = ReadInt32(data + 88);
    element->chartColor = ReadColor(data + kColorOffset);

    // An element that is read into again must not keep its old characters. Its stitch records stay
    // as they were until Generate runs.
    element->characters.clear();
    const std::uint8_t* glyph = data + glyphOffset;
    for (std::size_t i = 0; i < n; ++i) {
        CEmbCompChar character;
        character.extraAdvance = ReadInt32(data + kCompoundFixedSize + 4 * i);
        character.size = ReadInt32(data + kCompoundFixedSize + 4 * (n + i));
        const auto length = std::size_t(ReadInt32(lengths + 4 * i));
        character.glyph.assign(glyph, glyph + length);
        glyph += length;
        element->InsertChar(int(i), character);
    }
    return true;
}

std::vector<std::uint8_t> WriteCompoundRecord(const CEmbCompData& element) {
    const std::size_t n = element.characters.size();
    std::vector<std::uint8_t> out;
    out.reserve(kCompoundFixedSize + n * kPerCharacterSize);
    // The glyph bytes follow the lists directly: for 2 characters the offset is 132 + 24 = 156.
    AppendInt32(out, std::int32_t(kCompoundFixedSize + n * kPerCharacterSize));
    AppendInt32(out, std::int32_t(n));
    AppendInt32(out, element.letteringKind);
    AppendInt32(out, element.splitOption);
    AppendInt32(out, element.straightLayoutType);
    AppendInt32(out, element.arcAmount);
    AppendInt32(out, std::int32_t(element.layoutType));
    AppendDouble(out, element.lineGap);
    AppendDouble(out, element.arcRadius);
    AppendDouble(out, element.baseAngle);
    AppendDouble(out, element.horizontalScale);
    AppendDouble(out, element.verticalScale);
    AppendInt32(out, element.directionX);
    AppendInt32(out, element.directionY);
    AppendDouble(out, element.satinSpacing);
    AppendInt32(out, element.spacing);
    AppendInt32(out, element.standardColorIndex);
    AppendColor(out, element.chartColor);
    // The block holds one list after another, not one entry per character, hence a separate pass
    // for each list.
    for (const CEmbCompChar& c : element.characters) AppendInt32(out, c.extraAdvance);
    for (const CEmbCompChar& c : element.characters) AppendInt32(out, c.size);
    for (const CEmbCompChar& c : element.characters) AppendInt32(out, std::int32_t(c.glyph.size()));
    for (const CEmbCompChar& c : element.characters) {
        out.insert(out.end(), c.glyph.begin(), c.glyph.end());
    }
    return out;
}

bool BuildFromCompoundRecord(const std::uint8_t* data, std::size_t size,
                             const tagCompPlacement& placement, CEmbCompData* element) {
    if (!ReadCompoundRecord(data, size, element)) return false;
    // The placement's scale overrides both scales read from the block.
    element->horizontalScale = element->verticalScale = placement.scale / 100.0;
    // On failure here the element already holds the block's parameters and characters, unlike
    // after a failed read.
    if (!element->Generate()) return false;
    element->FinishGenerated();
    // FinishGenerated re-centres the stream, so the position is set after it.
    element->SetPosition(placement.x, placement.y);
    // The scales were set directly above; SetScale also records the percentage in the element. If
    // that differs from its current one, the text is generated again with a newly measured arc
    // radius, where the first pass used the block's.
    if (placement.scale != 100) element->SetScale(placement.scale);
    if (placement.mirrorH) element->MirrorHorizontal();
    if (placement.mirrorV) element->MirrorVertical();
    if (placement.angle != 0) element->SetAngle(placement.angle);
    element->UpdateBounds();
    return true;
}

}  // namespace tessel
