// The scale-check square of the template pages: 50 mm along each side between the middles of its
// lines, so that a ruler tells whether the printer scaled the page.
#pragma once

#include "print/page_tiling.h"

#include <functional>
#include <optional>

#include <QColor>
#include <QRectF>

class QPainter;

namespace tessel {

constexpr int kScaleCheckSide = 500;
inline constexpr char kScaleCheckLabel[] = "50 x 50 mm";
// Blue dashes, so that nobody takes the square for a line of the outline to be quilted.
inline const QColor kScaleCheckColour{0x1f, 0x4f, 0xb0};
// Each side is this many dashes, with one at each corner, so that a ruler finds the corners.
constexpr int kScaleCheckDashes = 11;
constexpr int kScaleCheckDash = 30;

// How many lines of the stitch outline reach into a rectangle of the page.
using OutlineMeeting = std::function<int(const QRectF&)>;

// Where the square goes on a page whose section frame is frame. It never hides a line of the
// outline where the page allows: the first corner of the page body (bottom-left, bottom-right,
// top-left, top-right) free of the outline and of the frame, else a corner free of the outline,
// else any free place of the body; where none is, the place whose sides and label cross the
// fewest outline lines. Empty when the body is too small to hold it.
std::optional<QRectF> ScaleCheckPlace(const tagPageRect& rect, const QRectF& frame,
                                      const OutlineMeeting& outlineMeeting);
void DrawScaleCheck(QPainter& dc, const tagPageRect& rect, const QRectF& frame,
                    const OutlineMeeting& outlineMeeting);

}  // namespace tessel
