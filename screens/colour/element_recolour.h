// Giving a design element the thread colours of a recoloured copy of itself.
#pragma once

namespace tessel {

class CEmbData;

// Layer by layer, as far as both have layers, the element takes the copy's colours: its standard
// colour index, chart colour flag and chart colour. A brand 8 or 9 chart colour also sets the
// standard colour with the same thread number. Where each layer's stitches start stays the
// element's own, since the copy is a flattened stream. A lettering element has one colour of
// its own, which follows layer 0.
void UpdateElementColors(CEmbData& element, const CEmbData& recoloured);

}  // namespace tessel
