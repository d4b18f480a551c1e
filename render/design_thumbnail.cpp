/*
 * Draws a stitch block or group onto a square bitmap at a fixed zoom, choosing the resolution so
 * that the wanted extents fit. MakeFittedThumbnail measures the element and hands its half extents
 * to MakeDesignThumbnail, which picks the background and draws. A side below 1 gives a null image.
 */
#include "render/design_thumbnail.h"

#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"
#include "render/draw_ctrl.h"
#include "render/qt_conversions.h"
#include "render/tenth_mm_mapping.h"

#include <algorithm>

#include <QPainter>

namespace tessel {

// A node that is neither a block nor a group counts as not light, and so gets the white
// background.
bool IsAllLightDesign(const CEmbNode& element) {
    if (const CEmbData* data = element.AsData()) return data->IsAllLightColors();
    if (const CEmbGroup* group = element.AsGroup()) return group->IsAllLightColors();
    return false;
}

COLORREF DesignBackColor(const CEmbNode& element) {
    return IsAllLightDesign(element) ? kLightDesignBackColor : kDesignBackColor;
}

QImage MakeDesignThumbnail(const CDrawCtrl& drawCtrl, const CEmbNode& element, int halfWidth,
                           int halfHeight, int side) {
    if (side < 1) return {};
    QImage picture(side, side, QImage::Format_RGB32);
    if (picture.isNull()) return {};
    picture.fill(ToQColor(DesignBackColor(element)));

    // The resolution at which the larger half extent is exactly the side.
    const double dpi = side * kTenthMmPerInch / std::max({halfWidth, halfHeight, 1});
    const CTenthMmMapping mapping(dpi, dpi);
    const QPointF centre(side / 2, side / 2);
    QPainter dc(&picture);
    // A copy, because applyTransform is set differently for blocks and groups and the caller's
    // settings stay as they are.
    CDrawCtrl settings = drawCtrl;
    if (const CEmbData* data = element.AsData()) {
        settings.applyTransform = 0;
        dc.setWorldTransform(mapping.Transform(centre));
        settings.DrawData(*data, dc, kThumbnailZoom);
    } else if (const CEmbGroup* group = element.AsGroup()) {
        settings.applyTransform = 1;
        // The group is drawn at the zoom, so its position is scaled too before it becomes the
        // window origin: 200 turns into 90.
        const POINT position = group->GetPositionPoint();
        const QPoint windowOrigin(position.x * kThumbnailZoom / 100,
                                  position.y * kThumbnailZoom / 100);
        dc.setWorldTransform(mapping.Transform(centre, windowOrigin));
        settings.DrawGroup(*group, dc, kThumbnailZoom);
    }
    return picture;
}

QImage MakeFittedThumbnail(const CDrawCtrl& drawCtrl, const CEmbNode& element, int side) {
    const RECT r = element.GetBoundRect(0, false, false, 100);
    // A width of 400 gives 200; one of 100 gives 50 and is raised to 140.
    const int halfWidth = std::max((r.right - r.left) / 2, kThumbnailMinHalfExtent);
    const int halfHeight = std::max((r.top - r.bottom) / 2, kThumbnailMinHalfExtent);
    return MakeDesignThumbnail(drawCtrl, element, halfWidth, halfHeight, side);
}

}  // namespace tessel
