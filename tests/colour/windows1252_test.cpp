// Single-byte names and their conversion to and from UTF-8.
#include "colour/windows1252.h"

#include "colour/color_name.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace tessel {
namespace {

// Converts text between single-byte Windows-1252 and UTF-8, and stores such text in the fixed name
// field of a colour record. Decoding accepts every byte, while encoding puts question marks where
// no single byte fits.
TEST(Windows1252, DecodesEveryByte) {
    EXPECT_EQ(Windows1252ToUtf8("Gold"), "Gold");
    EXPECT_EQ(Windows1252ToUtf8("\x80\x8a\x9f"), "\u20ac\u0160\u0178");
    // From 0xA0 up, the byte value is also the code point.
    EXPECT_EQ(Windows1252ToUtf8("\xa0\xe9\xff"), "\u00a0\u00e9\u00ff");
    EXPECT_EQ(Windows1252ToUtf8("\x81\x9d"), "\u0081\u009d");  // no character in the code page
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    // Starts at 1, leaving out the zero byte, which ends a name.
    for (int b = 1; b < 256; ++b) bytes += char(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(bytes)), bytes);
}

TEST(Windows1252, UnrepresentableAndMalformedTextBecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("\u4e2d!"), "?!");
    // A well-formed character gives one question mark however many bytes it takes; malformed input
    // below gives one per rejected byte.
    EXPECT_EQ(Utf8ToWindows1252("\U0001F9F5"), "?");
    EXPECT_EQ(Utf8ToWindows1252("a\xc3"), "a?");          // cut sequence
    EXPECT_EQ(Utf8ToWindows1252("\xc0\xafx"), "??x");     // overlong form
    EXPECT_EQ(Utf8ToWindows1252("\xed\xa0\x80"), "???");  // surrogate
    EXPECT_EQ(Utf8ToWindows1252("\xff"), "?");
}

TEST(ColorName, IsCutTo30BytesAndZeroFilled) {
    tagColorData color;
    // Filled with x so that bytes left unzeroed would show.
    std::memset(color.name, 'x', sizeof color.name);
    SetColorName(color, std::string(40, 'A'));
    EXPECT_EQ(ColorNameBytes(color), std::string(30, 'A'));
    EXPECT_EQ(color.name[30], 0);
    EXPECT_EQ(color.name[31], 0);

    // The explicit length carries the zero and the bytes after it into the string. Copying must
    // stop at the zero: name[3] would otherwise hold c.
    SetColorName(color, std::string("ab\0cd", 5));
    EXPECT_EQ(ColorNameBytes(color), "ab");
    EXPECT_EQ(color.name[3], 0);

    SetColorNameUtf8(color, "Caf\u00e9");
    EXPECT_EQ(ColorNameBytes(color), "Caf\xe9");
    EXPECT_EQ(ColorNameUtf8(color), "Caf\u00e9");
}

TEST(ColorName, UnterminatedFieldIsReadNoFurtherThan32Bytes) {
    std::array<tagColorData, 2> records{};
    // Overwrites the closing zeros too, so only the field's size can end the read.
    std::memset(records[0].name, 'z', sizeof records[0].name);
    records[1].red = 'q';
    EXPECT_EQ(ColorNameBytes(records[0]), std::string(32, 'z'));
}

}  // namespace
}  // namespace tessel
