// Reading thread chart files.
#include "colour/chart_reader.h"

#include "colour/color_name.h"
#include "tests/colour/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel {
namespace {

// Parses chart text into entries, one per line, in file order. A line is split at commas into
// eight fields: thread number, an ignored one, name, another ignored one, red, green, blue and
// brand. Each entry holds the colour record and the printed form of its number, which depends on
// the brand. The tests feed text directly to ReadChartText; the last two go through ReadChartFile
// and a real file.
TEST(ChartReader, ReadsTheFieldsOfALine) {
    const auto entries = ReadChartText("1800,x,Black,y,1,2,3,15\n");
    ASSERT_EQ(entries.size(), 1u);
    const tagColorData& c = entries[0].color;
    EXPECT_EQ(c.threadNumber, 1800);
    EXPECT_EQ(ColorNameBytes(c), "Black");
    EXPECT_EQ(c.Color(), MakeColorRef(1, 2, 3));
    EXPECT_EQ(c.brand, 15);
    EXPECT_EQ(entries[0].numberText, "1800");
}

TEST(ChartReader, SbIsThread9999OnlyInBrand10) {
    struct SbCase {
        const char* line;
        int threadNumber;
        const char* numberText;
    };
    // Brand 10 prints both 0 and 9999 as SB, so for SBX only the thread number 0 shows that the
    // rule did not apply. The brand field is read as a number, which lets " 10 extra" count as 10.
    // 266 does not, although 266 - 256 = 10 is what its byte stores.
    const SbCase cases[] = {
        {"SB,,Black,,0,0,0,10", 9999, "SB"},        {"sB,,Black,,0,0,0,10", 9999, "SB"},
        {"SB,,Black,,0,0,0, 10 extra", 9999, "SB"}, {"SB,,Black,,0,0,0,9", 0, "000"},
        {"SB,,Black,,0,0,0,266", 0, "0"},  // brand byte 10, but the rule reads the whole field
        {"SBX,,Black,,0,0,0,10", 0, "SB"},          {"58,,Brown,,0,0,0,10", 58, "0058"},
    };
    for (const SbCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto entries = ReadChartText(c.line);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].color.threadNumber, c.threadNumber);
        EXPECT_EQ(entries[0].numberText, c.numberText);
    }
}

TEST(ChartReader, NumbersReadAsLeadingDecimalDigits) {
    // Leading blanks and a sign are accepted, reading stops at the first other character, and a
    // field without digits such as x gives 0. Numbers too large for an int stop at its limits.
    const auto entries = ReadChartText(
        " +12abc,,n,, 256,-1,x,  3\n"
        "99999999999,,n,,0,0,0,0\n"
        "-99999999999,,n,,0,0,0,0\n"
        "-7,,n,,0,0,0,3\n");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].color.threadNumber, 12);
    EXPECT_EQ(entries[0].color.red, 0);  // low 8 bits
    // -1 keeps its low 8 bits, which are 255.
    EXPECT_EQ(entries[0].color.green, 255);
    EXPECT_EQ(entries[0].color.blue, 0);
    EXPECT_EQ(entries[0].color.brand, 3);
    // Brand 3 puts a B before the number.
    EXPECT_EQ(entries[0].numberText, "B12");
    EXPECT_EQ(entries[1].color.threadNumber, 2147483647);
    // Written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(entries[2].color.threadNumber, -2147483647 - 1);
    EXPECT_EQ(entries[3].numberText, "");  // a negative number has no text
}

TEST(ChartReader, LongNameIsCutTo30Bytes) {
    const std::string name(40, 'N');
    const auto entries = ReadChartText("1,," + name + ",,0,0,0,9");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(ColorNameBytes(entries[0].color), std::string(30, 'N'));
    // The name field has 32 bytes. With at most 30 used, the last two stay zero and end the text.
    EXPECT_EQ(entries[0].color.name[30], 0);
    EXPECT_EQ(entries[0].color.name[31], 0);
}

// The byte 0xE8 is stored as read, with no conversion to UTF-8 at this stage.
TEST(ChartReader, NameKeepsItsSingleBytes) {
    const auto entries = ReadChartText("1,,Cr\xe8me,,0,0,0,9");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(ColorNameBytes(entries[0].color), "Cr\xe8me");
}

TEST(ChartReader, LinesWithFewerThanEightFieldsAreSkipped) {
    const auto entries = ReadChartText(
        "\n"
        "1,,One,,0,0,0\n"
        "2,,Two,,0,0,0,9\r\n"
        "garbage\n"
        "3,,Three,,0,0,0,9,more,fields\n"
        // A comma in the name moves every later field one on; the last one takes the rest.
        "5,,Red, dark,,1,2,3,9\n"
        "4,,Four,,0,0,0,");
    // Seven lines, four entries: the blank line, the one with seven fields and the one without
    // commas drop out. The final line needs no line break, and its empty eighth field still
    // counts, as brand 0.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].color.threadNumber, 2);
    EXPECT_EQ(entries[0].color.brand, 9);  // the carriage return is not part of the field
    EXPECT_EQ(entries[1].color.threadNumber, 3);
    EXPECT_EQ(ColorNameBytes(entries[1].color), "Three");
    EXPECT_EQ(entries[1].color.brand, 9);  // the eighth field runs on over its commas
    EXPECT_EQ(entries[2].color.threadNumber, 5);
    EXPECT_EQ(ColorNameBytes(entries[2].color), "Red");
    // The fields are 5, empty, Red, " dark", empty, 1, 2 and "3,9". Red therefore reads the empty
    // field as 0, green is 1, blue is 2, and the brand is 3 from the start of "3,9".
    EXPECT_EQ(entries[2].color.Color(), MakeColorRef(0, 1, 2));
    EXPECT_EQ(entries[2].color.brand, 3);
    EXPECT_EQ(entries[3].color.threadNumber, 4);
    EXPECT_EQ(entries[3].color.brand, 0);
}

TEST(ChartReader, FileIsReadInItsOrder) {
    const testing::TempFolder folder;
    // Thread 5 stands before 4, so sorting by number would show.
    const auto path = folder.Write("Kingstar.tch", "5,,Five,,5,5,5,11\r\n4,,Four,,4,4,4,11\r\n");
    std::vector<ChartEntry> entries;
    ASSERT_TRUE(ReadChartFile(path, entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(ColorNameBytes(entries[0].color), "Five");
    EXPECT_EQ(ColorNameBytes(entries[1].color), "Four");
    EXPECT_EQ(entries[1].numberText, "4");
}

TEST(ChartReader, MissingFileLeavesTheListAsItWas) {
    const testing::TempFolder folder;
    // The list starts with two entries to show that a failed read neither clears nor extends it.
    std::vector<ChartEntry> entries(2);
    EXPECT_FALSE(ReadChartFile(folder.path() / "missing.tch", entries));
    EXPECT_EQ(entries.size(), 2u);

    std::vector<ChartEntry> empty;
    EXPECT_FALSE(ReadChartFile(folder.path() / "missing.tch", empty));
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace tessel
