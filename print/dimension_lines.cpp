/*
 * Turns a length into plain strokes and leaves the arrowheads open. Both drawing functions just
 * compute end points; DrawLines strokes them with one black pen and puts the painter's own pen
 * back. The code counts y upward, so y - e lies below y on the paper.
 */
#include "print/dimension_lines.h"

#include "print/print_pens.h"

#include <QLineF>
#include <QPainter>

namespace tessel {
namespace {

constexpr int kDimensionPenWidth = 3;

void DrawLines(QPainter& dc, std::initializer_list<QLineF> lines) {
    dc.save();
    dc.setPen(SolidPen(Qt::black, kDimensionPenWidth));
    for (const QLineF& line : lines) dc.drawLine(line);
    dc.restore();
}

}  // namespace

// With n = 200, a = 15 and e = 60 at (0, 0), the dimension line runs at y = -30 and the head
// strokes end at x = 15 and x = 185. Nothing here checks n, so the caller must keep it above 2a or
// the heads cross.
void DrawWidthDimension(QPainter& dc, int n, int a, int e, int x, int y) {
    const int d = e / 2;
    const int yd = y - d;
    DrawLines(dc, {{double(x), double(y), double(x), double(y - e)},
                   {double(x + n), double(y), double(x + n), double(y - e)},
                   {double(x), double(yd), double(x + n), double(yd)},
                   {double(x), double(yd), double(x + a), double(yd + a)},
                   {double(x), double(yd), double(x + a), double(yd - a)},
                   {double(x + n), double(yd), double(x + n - a), double(yd + a)},
                   {double(x + n), double(yd), double(x + n - a), double(yd - a)}});
}

void DrawHeightDimension(QPainter& dc, int n, int a, int e, int x, int y) {
    const int d = e / 2;
    const int xd = x + d;
    DrawLines(dc, {{double(x), double(y), double(x + e), double(y)},
                   {double(x), double(y - n), double(x + e), double(y - n)},
                   {double(xd), double(y), double(xd), double(y - n)},
                   {double(xd), double(y), double(xd + a), double(y - a)},
                   {double(xd), double(y), double(xd - a), double(y - a)},
                   {double(xd), double(y - n), double(xd + a), double(y - n + a)},
                   {double(xd), double(y - n), double(xd - a), double(y - n + a)}});
}

}  // namespace tessel
