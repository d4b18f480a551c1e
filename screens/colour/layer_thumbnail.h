// The picture of one colour section of a design, as the layer list of the "Colors" dialog shows
// it.
#pragma once

#include "colour/color_data.h"

#include <QImage>

namespace tessel {

class CDrawCtrl;
class CEmbData;

// Grey behind the picture, darker behind a light thread so that it stays visible.
constexpr COLORREF kLayerBackColor = MakeColorRef(228, 228, 228);
constexpr COLORREF kLightLayerBackColor = MakeColorRef(180, 180, 180);
// The side is 0.7 times the design's larger extent, and never below 19.6 mm.
constexpr double kLayerThumbnailShare = 0.7;
constexpr int kLayerThumbnailMinSide = 196;
// At this percentage the whole design spans 6/7 of the side.
constexpr int kLayerThumbnailZoom = 60;

COLORREF LayerBackColor(COLORREF threadColor);

// Only the stitches of the layer, the block's origin at the centre; dpi is the resolution of the
// screen the picture is shown on. Null when the picture cannot be made.
QImage MakeLayerThumbnail(const CDrawCtrl& drawCtrl, const CEmbData& block, int layerIndex,
                          double dpiX, double dpiY);

}  // namespace tessel
