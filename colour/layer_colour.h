// How a layer's standard colour index and optional chart colour resolve into what is shown.
#pragma once

#include "colour/color_data.h"

#include <string>

namespace tessel {

// The chart colour when the chart flag is set and the standard colour is not forced, otherwise
// the standard colour (index 0, or any index outside 1 to 78, reads as black).
COLORREF LayerColor(int standardIndex, bool chartFlag, const tagColorData& chart,
                    bool standardOnly);

// UTF-8.
std::string LayerColorName(int standardIndex, bool chartFlag, const tagColorData& chart);

int LayerThreadNumber(int standardIndex, bool chartFlag, const tagColorData& chart);

// The display name of the chart colour's brand, rows 1 to 36; empty for the standard colours,
// brand 0 and any brand above 36. UTF-8.
std::string LayerBrandName(int standardIndex, bool chartFlag, const tagColorData& chart);

// The standard colour index a layer takes when it is given a chart colour: the standard colour
// with the same thread number for brands 8 and 9, otherwise the index it has.
int StandardIndexForChartColor(const tagColorData& chart, int currentIndex);

}  // namespace tessel
