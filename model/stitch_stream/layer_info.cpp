/*
 * Answers each colour question about a layer by handing its standard index, chart flag and chart
 * colour to the layer colour functions, with the stored flag byte turned into a bool.
 */
#include "model/stitch_stream/layer_info.h"

#include "colour/layer_colour.h"

namespace tessel {

COLORREF CLayerInfo::GetColor(bool standardOnly) const {
    return LayerColor(standardIndex, chartColorFlag != 0, chartColor, standardOnly);
}

std::string CLayerInfo::GetColorName() const {
    return LayerColorName(standardIndex, chartColorFlag != 0, chartColor);
}

int CLayerInfo::GetThreadNumber() const {
    return LayerThreadNumber(standardIndex, chartColorFlag != 0, chartColor);
}

std::string CLayerInfo::GetBrandName() const {
    return LayerBrandName(standardIndex, chartColorFlag != 0, chartColor);
}

}  // namespace tessel
