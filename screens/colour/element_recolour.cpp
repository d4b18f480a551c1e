/*
 * Copies thread colours from a recoloured copy back to the element layer by layer, then gives a
 * lettering element's own colour the same value.
 */
#include "screens/colour/element_recolour.h"

#include "colour/layer_colour.h"
#include "lettering/emb_comp_data.h"
#include "model/design_tree/emb_data.h"

#include <algorithm>

namespace tessel {

void UpdateElementColors(CEmbData& element, const CEmbData& recoloured) {
    CEmbCompData* lettering = element.AsCompData();
    std::size_t count = std::min(element.layers.size(), recoloured.layers.size());
    // A lettering element takes over layer 0 alone, however many layers both sides have.
    if (lettering) count = std::min<std::size_t>(count, 1);
    for (std::size_t i = 0; i < count; ++i) {
        const CLayerInfo& source = recoloured.layers[i];
        CLayerInfo& target = element.layers[i];
        target.standardIndex = source.chartColorFlag ? StandardIndexForChartColor(
                                                           source.chartColor, source.standardIndex)
                                                     : source.standardIndex;
        target.chartColorFlag = source.chartColorFlag;
        target.chartColor = source.chartColor;
    }
    if (!lettering || count == 0) return;
    const CLayerInfo& layer = element.layers[0];
    if (layer.chartColorFlag) {
        // kChartColor in the index marks that chartColor holds the colour; with a standard colour
        // only the index is set and chartColor stays as it was.
        lettering->standardColorIndex = CEmbCompData::kChartColor;
        lettering->chartColor = layer.chartColor;
    } else {
        lettering->standardColorIndex = layer.standardIndex;
    }
}

}  // namespace tessel
