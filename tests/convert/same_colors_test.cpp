/*
 * Checks when two blocks count as having the same thread colours. Standard and Chart build layers
 * of the two kinds, and a table of cases pairs them up, mostly changing one property at a time.
 * Each pair of layer lists goes into two otherwise empty blocks for SameColors to compare. Layers
 * of different kinds can still match if they describe the same thread.
 */
#include "model/convert/emb_unlock_convert.h"
#include "colour/color_name.h"
#include "colour/standard_colors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel {
namespace {

CLayerInfo Standard(int index) {
    CLayerInfo layer;
    layer.standardIndex = index;
    return layer;
}

// The standard index of 1 stays set beside the chart colour, so a comparison that ignored
// chartColorFlag would read the wrong colour. The brand is the same for all chart layers here, so
// no case tells brands apart.
CLayerInfo Chart(std::uint8_t r, std::uint8_t g, std::uint8_t b, int number, const char* name) {
    CLayerInfo layer;
    layer.standardIndex = 1;
    layer.chartColorFlag = 1;
    layer.chartColor.red = r;
    layer.chartColor.green = g;
    layer.chartColor.blue = b;
    layer.chartColor.brand = 9;
    layer.chartColor.threadNumber = number;
    SetColorName(layer.chartColor, name);
    return layer;
}

using Layers = std::vector<CLayerInfo>;

TEST(SameColors, LayersMustMatchPairByPair) {
    // Taking the values from the standard table keeps the mixed cases right if the table changes.
    // The case with another shade needs a yellow whose blue is not 0.
    const tagColorData& yellow = StandardColor(3);
    const CLayerInfo chartYellow =
        Chart(yellow.red, yellow.green, yellow.blue, yellow.threadNumber, "Yellow");
    // Same standard index as its partner, so only the colour code can make the pair differ.
    CLayerInfo otherCode = Standard(3);
    otherCode.colorCode = 5;
    struct Case {
        const char* what;
        Layers first, second;
        bool same;
    };
    // Mixed pairs are tried in both orders because the two sides may take different paths. Index 0
    // has to match a chart black with thread number 2.
    const Case cases[] = {
        {"same standard colours", Layers({Standard(3), Standard(5)}),
         Layers({Standard(3), Standard(5)}), true},
        {"different layer counts", Layers({Standard(3)}), Layers({Standard(3), Standard(3)}),
         false},
        {"different standard colours", Layers({Standard(3)}), Layers({Standard(4)}), false},
        {"different colour codes", Layers({Standard(3)}), Layers({otherCode}), false},
        {"same chart colours", Layers({Chart(1, 2, 3, 500, "Moss")}),
         Layers({Chart(1, 2, 3, 500, "Moss")}), true},
        {"chart colours named apart", Layers({Chart(1, 2, 3, 500, "Moss")}),
         Layers({Chart(1, 2, 3, 500, "Fern")}), false},
        {"chart colours numbered apart", Layers({Chart(1, 2, 3, 500, "Moss")}),
         Layers({Chart(1, 2, 3, 501, "Moss")}), false},
        {"standard and the same thread from the chart", Layers({Standard(3)}),
         Layers({chartYellow}), true},
        {"chart and the same standard thread", Layers({chartYellow}), Layers({Standard(3)}), true},
        {"unset standard colour reads as black", Layers({Standard(0)}),
         Layers({Chart(0, 0, 0, 2, "Black")}), true},
        {"chart colour of another shade", Layers({Standard(3)}),
         Layers({Chart(yellow.red, yellow.green, 0, yellow.threadNumber, "Yellow")}), false},
        {"chart colour of another name", Layers({Standard(3)}),
         Layers({Chart(yellow.red, yellow.green, yellow.blue, yellow.threadNumber, "Lemon")}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The blocks get no records and are not analysed: the comparison works from the layers
        // alone.
        CEmbData first, second;
        first.layers = c.first;
        second.layers = c.second;
        EXPECT_EQ(CEmbUnlockConvert::SameColors(first, second), c.same);
    }
}

}  // namespace
}  // namespace tessel
