// Canvases at a known resolution and the measurements the picture tests make on them.
#pragma once

#include "render/tenth_mm_mapping.h"

#include <functional>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace tessel::test {

// At this resolution one logical unit is one pixel.
constexpr int kUnitDpi = 254;

inline QImage MakeCanvas(QSize size, int dpi = kUnitDpi, QColor back = Qt::white) {
    QImage canvas(size, QImage::Format_RGB32);
    const CTenthMmMapping resolution(dpi, dpi);
    canvas.setDotsPerMeterX(resolution.DotsPerMetreX());
    canvas.setDotsPerMeterY(resolution.DotsPerMetreY());
    canvas.fill(back);
    return canvas;
}

// A picture drawn in the 0.1 mm mapping with the logical origin at pixel origin.
inline QImage Picture(const std::function<void(QPainter&)>& draw, QSize size = {400, 400},
                      QPoint origin = {200, 200}, int dpi = kUnitDpi) {
    QImage canvas = MakeCanvas(size, dpi);
    QPainter dc(&canvas);
    dc.setWorldTransform(CTenthMmMapping(canvas).Transform(origin));
    draw(dc);
    dc.end();
    return canvas;
}

// Pixels for which the test holds, and the box around them.
inline int CountPixels(const QImage& picture, const std::function<bool(QRgb)>& test) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) n += test(picture.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

inline QRect BoundsOf(const QImage& picture, const std::function<bool(QRgb)>& test) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (test(picture.pixel(x, y))) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

inline std::function<bool(QRgb)> Not(QColor back) {
    return [rgb = back.rgb()](QRgb p) { return (p | 0xff000000) != rgb; };
}
inline std::function<bool(QRgb)> Is(QColor colour) {
    return [rgb = colour.rgb()](QRgb p) { return (p | 0xff000000) == rgb; };
}

inline int InkCount(const QImage& picture, QColor back = Qt::white) {
    return CountPixels(picture, Not(back));
}
inline QRect InkBounds(const QImage& picture, QColor back = Qt::white) {
    return BoundsOf(picture, Not(back));
}

// Whether two boxes agree to within a pixel on every side, which is all that the rounding of
// end points allows.
inline bool NearlySame(const QRect& a, const QRect& b, int slack = 1) {
    return qAbs(a.left() - b.left()) <= slack && qAbs(a.right() - b.right()) <= slack &&
           qAbs(a.top() - b.top()) <= slack && qAbs(a.bottom() - b.bottom()) <= slack;
}

}  // namespace tessel::test
