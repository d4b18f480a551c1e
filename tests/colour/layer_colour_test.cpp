// How a layer's standard colour index and chart colour resolve into colour, name, number, brand.
#include "colour/layer_colour.h"

#include "colour/color_name.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tessel {
namespace {

// Resolves a layer's colour, name, thread number and brand from two sources: a standard index and
// a chart colour with a flag. When the flag is set the chart record supplies all four; otherwise
// the standard colour does, with an empty brand name. ChartColor gives its records the fixed
// colour 10, 20, 30, which differs from the black and red of the standard cases, so the source of
// a result is visible.
tagColorData ChartColor(int brandRow, int threadNumber, const char* name) {
    tagColorData color;
    color.red = 10;
    color.green = 20;
    color.blue = 30;
    color.brand = std::uint8_t(brandRow);
    color.threadNumber = threadNumber;
    SetColorName(color, name);
    return color;
}

struct LayerCase {
    const char* what;
    int standardIndex;
    bool chartFlag;
    tagColorData chart;
    COLORREF color;
    // Expected when LayerColor's last argument is true, which makes it ignore the chart colour
    // even with the flag set.
    COLORREF standardOnlyColor;
    const char* name;
    int threadNumber;
    const char* brand;
};

TEST(LayerColour, ResolvesStandardIndexAndChartColour) {
    const COLORREF black = MakeColorRef(0, 0, 0);
    const COLORREF red = MakeColorRef(255, 0, 0);
    const COLORREF chart = MakeColorRef(10, 20, 30);
    // The name holds the single byte 0xC4; the expected names below have it as UTF-8.
    const tagColorData sulky = ChartColor(28, 1037, "Red \xc4");
    // "standard red" passes a filled chart record with the flag off, to show that the record is
    // then ignored. An index outside the table resolves to Black, number 2. A chart colour of
    // brand 0 or of row 37 keeps its own name and number but has no brand name.
    const std::array<LayerCase, 9> cases = {{
        {"unset index", 0, false, {}, black, black, "Black", 2, ""},
        {"standard red", 10, false, sulky, red, red, "Red", 225, ""},
        {"index beyond the table", 79, false, {}, black, black, "Black", 2, ""},
        {"negative index", -3, false, {}, black, black, "Black", 2, ""},
        {"chart colour", 10, true, sulky, chart, red, "Red \u00c4", 1037,
         "G\u00fctermann SULKY Rayon"},
        {"chart colour, unset index", 0, true, sulky, chart, black, "Red \u00c4", 1037,
         "G\u00fctermann SULKY Rayon"},
        {"custom colour", 1, true, ChartColor(0, -1, "Mine"), chart, black, "Mine", -1, ""},
        {"brand beyond the table", 1, true, ChartColor(37, 5, "Odd"), chart, black, "Odd", 5, ""},
        {"last brand", 1, true, ChartColor(36, 5, "Iris"), chart, black, "Iris", 5,
         "Iris UltraBrite Polyester"},
    }};
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LayerColor(c.standardIndex, c.chartFlag, c.chart, false), c.color);
        EXPECT_EQ(LayerColor(c.standardIndex, c.chartFlag, c.chart, true), c.standardOnlyColor);
        EXPECT_EQ(LayerColorName(c.standardIndex, c.chartFlag, c.chart), c.name);
        EXPECT_EQ(LayerThreadNumber(c.standardIndex, c.chartFlag, c.chart), c.threadNumber);
        EXPECT_EQ(LayerBrandName(c.standardIndex, c.chartFlag, c.chart), c.brand);
    }
}

TEST(LayerColour, ColourMasksTheBrandByteOff) {
    const tagColorData chart = ChartColor(36, 5, "Iris");
    // The record's brand is 36, yet the top byte of the result must be 0 for it to compare equal
    // to a plain colour.
    EXPECT_EQ(LayerColor(1, true, chart, false) >> 24, 0u);
}

TEST(LayerColour, CorvelChartColourNamesTheSameStandardColour) {
    // The second argument is the index to keep when nothing matches. Brands 8 and 9 are looked up
    // by number, so 225 gives 10, while the unknown 999 leaves 4. Brand 25 also leaves 4, although
    // its number 225 is a standard one.
    EXPECT_EQ(StandardIndexForChartColor(ChartColor(9, 225, "Red"), 4), 10);
    EXPECT_EQ(StandardIndexForChartColor(ChartColor(8, 224, "Bamboo"), 4), 78);
    EXPECT_EQ(StandardIndexForChartColor(ChartColor(9, 999, "Unknown"), 4), 4);
    EXPECT_EQ(StandardIndexForChartColor(ChartColor(25, 225, "Other brand"), 4), 4);
}

}  // namespace
}  // namespace tessel
