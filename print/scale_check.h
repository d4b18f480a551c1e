// The scale-check square of the template pages: 50 mm along each side between the middles of its
// lines, so that a ruler tells whether the printer scaled the page.
#pragma once

#include "print/page_tiling.h"

#include <functional>
#include <optional>

#include <QRectF>

class QPainter;

namespace tessel {

constexpr int kScaleCheckSide = 500;
inline constexpr char kScaleCheckLabel[] = "50 x 50 mm";

// How much of the stitch outline lies in a rectangle of the page.
using OutlineInside = std::function<int(const QRectF&)>;

// Where the square goes on a page whose section frame is frame: the first corner of the page
// body (bottom-left, bottom-right, top-left, top-right) where it keeps off the frame, else the
// corner where it covers least of the outline, so that it hides as little of the template as
// the page allows. Empty when the body is too small to hold it.
std::optional<QRectF> ScaleCheckPlace(const tagPageRect& rect, const QRectF& frame,
                                      const OutlineInside& outlineInside);
void DrawScaleCheck(QPainter& dc, const tagPageRect& rect, const QRectF& frame,
                    const OutlineInside& outlineInside);

}  // namespace tessel
