#include "print/print_pens.h"

namespace tessel {
namespace {

constexpr int kHairline = 1;

}  // namespace

QPen SolidPen(QColor colour, int width) {
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QPen DashDotDotPen() {
    QPen pen = SolidPen(Qt::black, kHairline);
    // In pen widths: a 2 mm dash, then 1 mm gaps around two 0.5 mm dots.
    pen.setDashPattern({20, 10, 5, 10, 5, 10});
    return pen;
}

QPen DottedPen(QColor colour) {
    QPen pen = SolidPen(colour, kHairline);
    // 0.4 mm dots 0.8 mm apart: finer dots run together into a plain line on paper.
    pen.setDashPattern({4, 8});
    return pen;
}

}  // namespace tessel
