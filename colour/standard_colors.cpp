// The standard thread colours built into the program, addressed by a 1-based index.
#include "colour/standard_colors.h"

#include <algorithm>
#include <array>

namespace tessel {
namespace {

// Red, green, blue, brand 0, thread number, name; the entry for index i is at position i - 1.
constexpr std::array<tagColorData, kStandardColorCount> kStandardColors = {{
    {0, 0, 0, 0, 2, "Black"},                 // 1
    {255, 255, 255, 0, 1, "White"},           // 2
    {255, 255, 23, 0, 204, "Yellow"},         // 3
    {255, 102, 0, 0, 203, "Orange"},          // 4
    {47, 89, 51, 0, 219, "Olive Green"},      // 5
    {35, 115, 54, 0, 226, "Green"},           // 6
    {101, 194, 200, 0, 217, "Sky"},           // 7
    {171, 90, 150, 0, 208, "Purple"},         // 8
    {246, 105, 160, 0, 201, "Pink"},          // 9
    {255, 0, 0, 0, 225, "Red"},               // 10
    {177, 112, 78, 0, 214, "Brown"},          // 11
    {11, 47, 132, 0, 207, "Blue"},            // 12
    {228, 195, 93, 0, 3, "Gold"},             // 13
    {72, 26, 5, 0, 205, "Dark Brown"},        // 14
    {172, 156, 199, 0, 209, "Pale Violet"},   // 15
    {252, 242, 148, 0, 210, "Pale Yellow"},   // 16
    {249, 153, 183, 0, 211, "Pale Pink"},     // 17
    {250, 179, 129, 0, 212, "Peach"},         // 18
    {201, 164, 128, 0, 213, "Beige"},         // 19
    {151, 5, 51, 0, 215, "Wine Red"},         // 20
    {160, 184, 204, 0, 216, "Pale Sky"},      // 21
    {127, 194, 28, 0, 218, "Yellow Green"},   // 22
    {229, 229, 229, 0, 220, "Silver Gray"},   // 23
    {136, 155, 155, 0, 221, "Gray"},          // 24
    {152, 214, 189, 0, 227, "Pale Aqua"},     // 25
    {178, 225, 227, 0, 228, "Baby Blue"},     // 26
    {54, 139, 160, 0, 229, "Powder Blue"},    // 27
    {79, 131, 171, 0, 230, "Bright Blue"},    // 28
    {56, 106, 145, 0, 231, "Slate Blue"},     // 29
    {7, 22, 80, 0, 232, "Navy Blue"},         // 30
    {249, 153, 162, 0, 233, "Salmon Pink"},   // 31
    {249, 103, 107, 0, 234, "Coral"},         // 32
    {227, 49, 31, 0, 235, "Burnt Orange"},    // 33
    {226, 161, 136, 0, 236, "Cinnamon"},      // 34
    {181, 148, 116, 0, 237, "Umber"},         // 35
    {228, 207, 153, 0, 238, "Blond"},         // 36
    {255, 203, 0, 0, 239, "Sunflower"},       // 37
    {225, 173, 212, 0, 240, "Orchid Pink"},   // 38
    {195, 0, 126, 0, 241, "Peony Purple"},    // 39
    {128, 0, 75, 0, 242, "Burgundy"},         // 40
    {84, 5, 113, 0, 243, "Royal Purple"},     // 41
    {177, 5, 37, 0, 244, "Cardinal Red"},     // 42
    {202, 224, 192, 0, 245, "Opal Green"},    // 43
    {137, 152, 86, 0, 246, "Moss Green"},     // 44
    {92, 148, 26, 0, 247, "Meadow Green"},    // 45
    {0, 49, 20, 0, 248, "Dark Green"},        // 46
    {93, 174, 148, 0, 249, "Aquamarine"},     // 47
    {76, 181, 143, 0, 250, "Emerald Green"},  // 48
    {0, 119, 114, 0, 251, "Peacock Green"},   // 49
    {89, 91, 97, 0, 252, "Dark Gray"},        // 50
    {255, 255, 242, 0, 253, "Ivory White"},   // 51
    {177, 88, 24, 0, 254, "Hazel"},           // 52
    {203, 138, 7, 0, 255, "Toast"},           // 53
    {152, 108, 128, 0, 256, "Salmon"},        // 54
    {152, 105, 45, 0, 257, "Cocoa Brown"},    // 55
    {77, 52, 25, 0, 258, "Sienna"},           // 56
    {76, 51, 11, 0, 259, "Sepia"},            // 57
    {51, 53, 10, 0, 260, "Dark Sepia"},       // 58
    {82, 58, 151, 0, 261, "Violet Blue"},     // 59
    {13, 33, 126, 0, 262, "Blue Ink"},        // 60
    {30, 119, 172, 0, 263, "Sola Blue"},      // 61
    {178, 221, 83, 0, 264, "Green Dust"},     // 62
    {243, 54, 137, 0, 265, "Crimson"},        // 63
    {222, 100, 158, 0, 266, "Floral Pink"},   // 64
    {152, 65, 97, 0, 267, "Wine"},            // 65
    {76, 86, 18, 0, 268, "Olive Drab"},       // 66
    {76, 136, 31, 0, 269, "Meadow"},          // 67
    {228, 222, 121, 0, 270, "Mustard"},       // 68
    {203, 138, 26, 0, 271, "Yellow Ocher"},   // 69
    {203, 162, 28, 0, 272, "Old Gold"},       // 70
    {255, 152, 5, 0, 273, "Honey Dew"},       // 71
    {252, 178, 87, 0, 274, "Tangerine"},      // 72
    {255, 229, 5, 0, 275, "Canary Yellow"},   // 73
    {240, 51, 31, 0, 202, "Vermilion"},       // 74
    {26, 132, 45, 0, 206, "Bright Green"},    // 75
    {56, 108, 174, 0, 222, "Ocean Blue"},     // 76
    {227, 196, 180, 0, 223, "Beige Gray"},    // 77
    {227, 172, 129, 0, 224, "Bamboo"},        // 78
}};

// A short initialiser list would leave zeroed records at the end.
static_assert(std::ranges::all_of(kStandardColors,
                                  [](const tagColorData& c) { return c.name[0] != 0; }));

}  // namespace

// Returns a reference into the constant table, so the result stays valid for the whole run and
// nothing is copied. A position in the table is the identity of a colour: the brand columns in
// standard_to_chart.cpp list their numbers in the same order, so inserting or moving an entry here
// means changing every column there too, and it would also change which colour an index already
// held by a layer stands for.
const tagColorData& StandardColor(int index) {
    // Both ends are tested because the array's operator[] does not check its bounds. Indexes -1, 0
    // and 79 all give the first entry, black with thread number 2, and the caller gets no sign
    // that the index was replaced. Code that must tell a bad index from a real black has to test
    // it beforehand, as CEmbThread::GetChartThreadNumber does for indexes above 78.
    if (index < 1 || index > kStandardColorCount) return kStandardColors[0];
    // Index 10 reads position 9, the red with thread number 225, and index 78 reads position 77,
    // the last one.
    return kStandardColors[index - 1];
}

}  // namespace tessel
