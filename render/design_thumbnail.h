// Square pictures of designs for the design lists and the design browser, and the background
// that every picture of a design uses.
#pragma once

#include "colour/color_data.h"

#include <QImage>

namespace tessel {

class CDrawCtrl;
class CEmbNode;

// A design that reaches its half extents spans 90 % of a thumbnail drawn at this percentage.
constexpr int kThumbnailZoom = 45;
// Half extents of a fitted thumbnail are never below 14 mm, so that tiny designs stay small.
constexpr int kThumbnailMinHalfExtent = 140;
constexpr COLORREF kLightDesignBackColor = MakeColorRef(180, 180, 180);
constexpr COLORREF kDesignBackColor = MakeColorRef(255, 255, 255);

// A stitch block or group whose every thread colour is light.
bool IsAllLightDesign(const CEmbNode& element);
// Light threads are shown on grey so that they stay visible; everything else on white.
COLORREF DesignBackColor(const CEmbNode& element);

// The element at 45 % in a side x side picture centred on its origin, where the larger of the
// half extents (0.1 mm at 100 %) spans half the side. A stitch block is drawn without its angle,
// mirror flags and scale, its stream origin at the centre; a group is drawn as it lies, its
// position at the centre. Every other setting is the caller's.
QImage MakeDesignThumbnail(const CDrawCtrl& drawCtrl, const CEmbNode& element, int halfWidth,
                           int halfHeight, int side);
// The same with the half extents of the element's rectangle without its own transform.
QImage MakeFittedThumbnail(const CDrawCtrl& drawCtrl, const CEmbNode& element, int side);

}  // namespace tessel
