// How a layer's standard colour index and optional chart colour resolve into what is shown.
#include "colour/layer_colour.h"

#include "colour/color_name.h"
#include "colour/emb_thread.h"
#include "colour/standard_colors.h"
#include "colour/thread_brands.h"

namespace tessel {

COLORREF LayerColor(int standardIndex, bool chartFlag, const tagColorData& chart,
                    bool standardOnly) {
    // Only the shown colour can be forced to the standard one; name, thread number and brand
    // follow the chart flag alone.
    if (chartFlag && !standardOnly) return chart.Color();
    return StandardColor(standardIndex).Color();
}

std::string LayerColorName(int standardIndex, bool chartFlag, const tagColorData& chart) {
    return ColorNameUtf8(chartFlag ? chart : StandardColor(standardIndex));
}

int LayerThreadNumber(int standardIndex, bool chartFlag, const tagColorData& chart) {
    return chartFlag ? chart.threadNumber : StandardColor(standardIndex).threadNumber;
}

std::string LayerBrandName(int /*standardIndex*/, bool chartFlag, const tagColorData& chart) {
    // A chart colour of brand 0 ends up with the same empty name as a standard colour.
    const int brandRow = chartFlag ? chart.brand : 0;
    if (brandRow == 0) return {};
    return std::string(BrandDisplayName(brandRow));
}

int StandardIndexForChartColor(const tagColorData& chart, int currentIndex) {
    int index = 0;
    // The returned flag has to decide, because a failed search sets index to 0 and that would
    // replace the layer's own index. Brand 8 with number 225 gives 10; brand 10 with the same
    // number keeps currentIndex.
    return CEmbThread::FindStandardIndex(chart.brand, chart.threadNumber, index) ? index
                                                                                 : currentIndex;
}

}  // namespace tessel
