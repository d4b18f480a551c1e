/*
 * Holds the binary record of a lettering element to its layout and checks that an element built
 * from it matches the one written. Blocks come from WriteCompoundRecord and go back through
 * ReadCompoundRecord, or through BuildFromCompoundRecord, which also places the element and
 * generates its stitches. Damaged blocks are made by cutting or patching a good one, and must be
 * refused without touching the element.
 */
#include "lettering/compound_record.h"
#include "lettering/emb_comp_data.h"
#include "lettering/little_endian.h"
#include "tests/lettering/lettering_element.h"
#include "tests/lettering/test_font.h"
#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tessel {
namespace {

using namespace test;
using Bytes = std::vector<std::uint8_t>;

// Overwrites four bytes in place, lowest first, so at + 4 must not pass the end of b. The shift
// works on the unsigned value, so a negative one is stored in two's complement: -5 becomes FB FF
// FF FF.
void PutInt32(Bytes& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

// An element with every parameter away from its default.
std::unique_ptr<CEmbCompData> Sample() {
    // Only the second and third of the four characters are changed, so values that land on the
    // wrong character show up.
    auto element = MakeLettering({font::L(), font::I(), font::Space(), font::O()});
    element->layoutType = 3;
    element->straightLayoutType = 3;
    element->lineGap = 2.5;
    element->arcRadius = 123.25;
    element->satinSpacing = 3.5;
    element->spacing = 12;
    element->standardColorIndex = CEmbCompData::kChartColor;
    element->chartColor = {10, 20, 30, 4, 1800, "Sky"};
    element->characters[1].extraAdvance = 25;
    element->characters[2].size = 80;
    return element;
}

// A fixed part of 132 bytes is followed by three lists with a 32-bit word per character, the last
// holding the glyph lengths, and then by the glyphs. One character therefore puts the first glyph
// at 132 + 3 * 4 = 144.
TEST(CompoundRecord, LaysOutTheFieldsAndGlyphsOffsetByOffset) {
    auto element = MakeLettering({font::L()});
    element->layoutType = 41;
    element->satinSpacing = 3.25;
    element->standardColorIndex = 9;
    element->chartColor.threadNumber = 505;
    const Bytes block = WriteCompoundRecord(*element);
    const Bytes& glyph = element->characters[0].glyph;
    // Asserted first, since the reads below index the block directly.
    ASSERT_EQ(block.size(), 144 + glyph.size());
    EXPECT_EQ(ReadInt32(&block[0]), 144) << "the first glyph record of one character";
    EXPECT_EQ(ReadInt32(&block[4]), 1);
    EXPECT_EQ(ReadInt32(&block[24]), 41);
    EXPECT_DOUBLE_EQ(ReadDouble(&block[28]), 1.0);
    EXPECT_DOUBLE_EQ(ReadDouble(&block[76]), 3.25);
    EXPECT_EQ(ReadInt32(&block[88]), 9);
    EXPECT_EQ(ReadInt32(&block[96]), 505);
    EXPECT_EQ(ReadInt32(&block[132]), 10);
    EXPECT_EQ(ReadInt32(&block[136]), 100);
    EXPECT_EQ(ReadInt32(&block[140]), int(glyph.size()));
    EXPECT_EQ(Bytes(block.begin() + 144, block.end()), glyph);
}

TEST(CompoundRecord, RoundTripGivesTheSameParametersAndStream) {
    auto original = Sample();
    ASSERT_TRUE(original->Generate());
    original->FinishGenerated();
    const Bytes block = WriteCompoundRecord(*original);

    CEmbCompData read;
    ASSERT_TRUE(BuildFromCompoundRecord(block.data(), block.size(), {}, &read));
    // Writing the read element again compares everything the record holds at once. A value that
    // the record left out would not show here, so the stream is compared as well.
    EXPECT_EQ(WriteCompoundRecord(read), block);
    EXPECT_EQ(read.chartColor, original->chartColor);
    EXPECT_EQ(Pairs(read.records), Pairs(original->records));
    EXPECT_EQ(read.records.size(), original->records.size());
}

TEST(CompoundRecord, BuildingPlacesTheElementAsItsRecordSays) {
    auto sample = Sample();
    const Bytes block = WriteCompoundRecord(*sample);
    CEmbCompData placed;
    const tagCompPlacement placement{300, -120, 150, 30, true, false};
    ASSERT_TRUE(BuildFromCompoundRecord(block.data(), block.size(), placement, &placed));
    EXPECT_EQ(placed.scale, 150);
    EXPECT_DOUBLE_EQ(placed.horizontalScale, 1.5);
    EXPECT_EQ(placed.angle, 30);
    EXPECT_EQ(placed.mirrorH, 1);
    EXPECT_EQ(placed.mirrorV, 0);
    EXPECT_DOUBLE_EQ(placed.positionX, 300.0);
    EXPECT_DOUBLE_EQ(placed.positionY, -120.0);

    // The same stream as the element generated at that size.
    sample->SetScale(150);
    // The sample is given only the scale, not the angle, mirroring or position, yet the streams
    // match: those three do not change the records.
    EXPECT_EQ(Pairs(placed.records), Pairs(sample->records));
}

TEST(CompoundRecord, NumberlessBrandColourReadsAs9999) {
    auto element = MakeLettering({font::L()});
    element->chartColor.brand = 10;
    element->chartColor.threadNumber = 0;
    const Bytes block = WriteCompoundRecord(*element);
    CEmbCompData read;
    // Reading alone is enough here, as the number is replaced when the record is read, not when
    // stitches are generated.
    ASSERT_TRUE(ReadCompoundRecord(block.data(), block.size(), &read));
    EXPECT_EQ(read.chartColor.threadNumber, 9999);
}

TEST(CompoundRecord, BlockThatDoesNotHoldWhatItCountsIsRefused) {
    const Bytes good = WriteCompoundRecord(*Sample());
    // The start of the glyph lengths: behind the fixed part and two lists of four 32-bit words, at
    // 164. With the lengths themselves the lists end at 180, so a glyph position of 140 falls
    // inside them.
    const std::size_t lengths = 132 + 8 * 4;
    struct Case {
        const char* name;
        std::size_t size;
        std::size_t at;
        std::int32_t value;
    };
    // The large values also try the arithmetic: 1 << 28 characters at 12 bytes each come to more
    // than a signed 32-bit number can hold.
    const Case cases[] = {
        {"shorter than the fixed part", 131, 0, 0},
        {"cut inside the last glyph", good.size() - 1, 0, 0},
        {"negative count", good.size(), 4, -1},
        {"count beyond the block", good.size(), 4, 1 << 28},
        {"negative glyph length", good.size(), lengths, -5},
        {"glyph length beyond the block", good.size(), lengths, 1 << 30},
        {"glyph records inside the lists", good.size(), 0, 140},
        {"glyph records beyond the block", good.size(), 0, 1 << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes block(good.begin(), good.begin() + std::ptrdiff_t(c.size));
        // A case with both at and value zero is only cut. The last two cases patch offset 0, so
        // the offset alone cannot tell whether there is something to patch.
        if (c.at != 0 || c.value != 0) PutInt32(block, c.at, c.value);
        auto element = MakeLettering({font::I()});
        // These values differ from the sample's, which has layout type 3 and four characters, so a
        // reader that stored anything before it had checked the whole block would be caught.
        element->layoutType = 7;
        EXPECT_FALSE(ReadCompoundRecord(block.data(), block.size(), element.get()));
        EXPECT_FALSE(BuildFromCompoundRecord(block.data(), block.size(), {}, element.get()));
        EXPECT_EQ(element->layoutType, 7u);
        EXPECT_EQ(element->characters.size(), 1u);
    }
    EXPECT_FALSE(ReadCompoundRecord(nullptr, 0, nullptr));
}

// The block comes straight from the writer, so it is the text that stops the build: two spaces
// leave nothing to stitch.
TEST(CompoundRecord, TextThatCannotBeGeneratedIsNotBuilt) {
    auto element = MakeLettering({font::Space(), font::Space()});
    const Bytes block = WriteCompoundRecord(*element);
    CEmbCompData read;
    EXPECT_FALSE(BuildFromCompoundRecord(block.data(), block.size(), {}, &read));
}

}  // namespace
}  // namespace tessel
