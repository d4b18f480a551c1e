// The scale-check square of the template pages: 50 mm along each side between the middles of its
// lines, so that a ruler tells whether the printer scaled the page.
#pragma once

#include "print/page_tiling.h"

#include <optional>

#include <QRectF>

class QPainter;

namespace tessel {

constexpr int kScaleCheckSide = 500;
inline constexpr char kScaleCheckLabel[] = "50 x 50 mm";

// Where the square goes on a page whose section frame is frame: the first corner of the page
// body (bottom-left, bottom-right, top-left, top-right) where it keeps off the frame, else the
// corner where it covers least of it. Empty when the body is too small to hold it.
std::optional<QRectF> ScaleCheckPlace(const tagPageRect& rect, const QRectF& frame);
void DrawScaleCheck(QPainter& dc, const tagPageRect& rect, const QRectF& frame);

}  // namespace tessel
