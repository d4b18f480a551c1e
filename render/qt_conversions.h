// The model's window rectangles, points and colours as the painter's, and back.
#pragma once

#include "colour/color_data.h"
#include "model/geometry.h"

#include <QColor>
#include <QPoint>
#include <QRect>

namespace tessel {

// A rectangle in window pixels (top above bottom) whose right and bottom edges lie outside it:
// its width is right - left, as QRect counts it.
inline QRect ToQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

inline QPoint ToQPoint(POINT p) { return QPoint(p.x, p.y); }
inline POINT ToPoint(QPoint p) { return {p.x(), p.y()}; }

inline QColor ToQColor(COLORREF c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline COLORREF ToColorRef(const QColor& c) {
    return MakeColorRef(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

}  // namespace tessel
