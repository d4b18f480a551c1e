#include "print/scale_check.h"

#include "print/page_text.h"
#include "print/print_pens.h"

#include <array>

#include <QPainter>

namespace tessel {
namespace {

// Kept from the edges of the page body.
constexpr int kInset = 30;
constexpr int kLineWidth = 2;

bool Overlap(const QRectF& a, const QRectF& b) {
    return !a.normalized().intersected(b.normalized()).isEmpty();
}

}  // namespace

std::optional<QRectF> ScaleCheckPlace(const tagPageRect& rect, const QRectF& frame,
                                      const OutlineInside& outlineInside) {
    const double room = kScaleCheckSide + 2 * kInset;
    if (rect.Width() < room || rect.BodyHeight() < room) return std::nullopt;
    const double left = rect.left + kInset;
    const double right = rect.right - kInset - kScaleCheckSide;
    const double bottom = rect.BodyBottom() + kInset;
    const double top = rect.BodyTop() - kInset - kScaleCheckSide;
    const std::array<QRectF, 4> corners{{{left, bottom, kScaleCheckSide, kScaleCheckSide},
                                         {right, bottom, kScaleCheckSide, kScaleCheckSide},
                                         {left, top, kScaleCheckSide, kScaleCheckSide},
                                         {right, top, kScaleCheckSide, kScaleCheckSide}}};
    for (const QRectF& corner : corners) {
        if (!Overlap(corner, frame)) return corner;
    }
    const QRectF* best = &corners[0];
    int bestCovered = outlineInside(*best);
    for (const QRectF& corner : corners) {
        const int covered = outlineInside(corner);
        if (covered < bestCovered) {
            best = &corner;
            bestCovered = covered;
        }
    }
    return *best;
}

void DrawScaleCheck(QPainter& dc, const tagPageRect& rect, const QRectF& frame,
                    const OutlineInside& outlineInside) {
    const std::optional<QRectF> square = ScaleCheckPlace(rect, frame, outlineInside);
    if (!square) return;
    dc.save();
    dc.setPen(SolidPen(Qt::black, kLineWidth));
    dc.setBrush(Qt::NoBrush);
    dc.drawPolygon(QPolygonF(
        {square->topLeft(), square->topRight(), square->bottomRight(), square->bottomLeft()}));
    dc.restore();
    const QFont font = PrintFont(kPageTextHeight);
    const QString label = QString::fromLatin1(kScaleCheckLabel);
    const QSizeF size = TextSize(font, label);
    DrawTextAt(dc, font, square->center().x() - size.width() / 2,
               square->center().y() + size.height() / 2, label);
}

}  // namespace tessel
