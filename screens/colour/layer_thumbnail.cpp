/*
 * Draws a single layer of a block into a square picture. The size comes from the bounds of the
 * whole block, so the layers of one design get pictures of equal scale and position.
 */
#include "screens/colour/layer_thumbnail.h"

#include "model/design_tree/emb_data.h"
#include "render/draw_ctrl.h"
#include "render/qt_conversions.h"
#include "render/tenth_mm_mapping.h"

#include <algorithm>
#include <cstddef>

#include <QPainter>

namespace tessel {

COLORREF LayerBackColor(COLORREF threadColor) {
    // All three components must reach 201; a yellow of 255, 255, 200 keeps the ordinary
    // background.
    const bool light =
        RedOf(threadColor) >= 201 && GreenOf(threadColor) >= 201 && BlueOf(threadColor) >= 201;
    return light ? kLightLayerBackColor : kLayerBackColor;
}

QImage MakeLayerThumbnail(const CDrawCtrl& drawCtrl, const CEmbData& block, int layerIndex,
                          double dpiX, double dpiY) {
    if (layerIndex < 0 || layerIndex >= block.GetLayerCount()) return {};
    const RECT r = block.GetBoundRect(0, false, false, 100);
    const int extent = std::max(r.right - r.left, r.top - r.bottom);
    // In tenths of a millimetre: an extent of 1000 gives a side of 700, while 200 would give 140
    // and is raised to 196.
    const int sideUnits = std::max(int(extent * kLayerThumbnailShare), kLayerThumbnailMinSide);
    const CTenthMmMapping mapping(dpiX, dpiY);
    const QSize pixels = mapping.ToDeviceSize(sideUnits, sideUnits);
    // The resolutions across and down may differ; the larger side keeps the picture square.
    const int side = std::max(pixels.width(), pixels.height());
    QImage picture(side, side, QImage::Format_RGB32);
    if (picture.isNull()) return {};
    const CLayerInfo& layer = block.layers[std::size_t(layerIndex)];
    picture.fill(ToQColor(LayerBackColor(layer.GetColor(drawCtrl.standardColorsOnly != 0))));
    QPainter dc(&picture);
    dc.setWorldTransform(mapping.Transform(QPointF(side / 2, side / 2)));
    drawCtrl.DrawLayer(block, layerIndex, dc, kLayerThumbnailZoom);
    return picture;
}

}  // namespace tessel
