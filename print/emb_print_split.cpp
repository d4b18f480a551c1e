// The two-page cases of the templates: a section a little wider (or taller) than one page.
#include "print/emb_print.h"

#include "print/print_pens.h"

#include <QPainter>

namespace tessel {
namespace {

// The cut lies 70 mm right of the section centre across, 30 mm below it down.
constexpr int kAcrossCut = 700;
constexpr int kDownCut = 300;
// The second page's frame starts this far before the cut.
constexpr int kOverlap = 200;
// Where the second page puts the section centre: across, left of the centre's place on the
// first page; down, below the top of the page body.
constexpr int kAcrossSecondShift = 1398;
constexpr int kDownSecondShift = 848;

QRectF FrameBetween(double left, double right, double top, double bottom) {
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

}  // namespace

bool CEmbPrint::PrintSplitPage(QPainter& dc, int page, const tagPageRect& rect) const {
    const bool across = pagesAcross == 2 && pagesDown == 1;
    const bool down = pagesAcross == 1 && pagesDown == 2;
    if (!across && !down) return false;
    const int pw = rect.Width();
    const int bh = rect.BodyHeight();
    const int bodyTop = rect.BodyTop();
    const int ox = imageOrigin.x;
    const int oy = imageOrigin.y;
    const int hx = section.halfWidth;
    const int hy = section.halfHeight;
    const QPointF firstOrigin(rect.left + ox, bodyTop + oy);

    if (across) {
        const int secondOx = ox - kAcrossSecondShift;
        const bool fits = ox + kAcrossCut <= pw && secondOx + kAcrossCut - kOverlap >= 0 &&
                          imageWidth - kAcrossSecondShift <= pw;
        if (!fits) return false;
        const double cut = ox + kAcrossCut;
        const double top = firstOrigin.y() + hy;
        const double bottom = firstOrigin.y() - hy;
        if (page == 1) {
            PrintPagePart(dc, rect, QRectF(0, -bh, cut, bh), QPointF(rect.left, bodyTop),
                          firstOrigin,
                          FrameBetween(rect.left + ox - hx, rect.left + cut, top, bottom));
            return true;
        }
        const QPointF origin(rect.left + secondOx, firstOrigin.y());
        const double frameLeft = origin.x() + kAcrossCut - kOverlap;
        if (drawGrid) DrawPageGrid(dc, rect, origin);
        // The overlap before the cut stays clear of the grid.
        dc.save();
        dc.setPen(SolidPen(Qt::white, 1));
        dc.setBrush(Qt::white);
        dc.drawRect(
            QRectF(QPointF(frameLeft - 2, bottom), QPointF(origin.x() + kAcrossCut - 2, top)));
        dc.restore();
        const QRectF source(cut, -bh, imageWidth - cut, bh);
        if (pageImage) pageImage->Paint(dc, source, QPointF(origin.x() - ox, bodyTop));
        DrawSectionFrame(dc, FrameBetween(frameLeft, origin.x() + hx, top, bottom));
        DrawScaleCheckOver(dc, rect, FrameBetween(frameLeft, origin.x() + hx, top, bottom), source,
                           QPointF(origin.x() - ox, bodyTop));
        return true;
    }

    const int secondOy = bodyTop + oy + kDownSecondShift;
    const bool fits = kDownCut - oy <= bh && secondOy - kDownCut + kOverlap <= bodyTop &&
                      imageHeight <= bh + kDownSecondShift;
    if (!fits) return false;
    const double cut = oy - kDownCut;
    const double left = firstOrigin.x() - hx;
    const double right = firstOrigin.x() + hx;
    if (page == 1) {
        PrintPagePart(dc, rect, QRectF(0, cut, pw, -cut), QPointF(rect.left, bodyTop), firstOrigin,
                      FrameBetween(left, right, firstOrigin.y() + hy, firstOrigin.y() - kDownCut));
        return true;
    }
    const QPointF origin(firstOrigin.x(), secondOy);
    PrintPagePart(dc, rect, QRectF(0, -imageHeight, pw, imageHeight + cut),
                  QPointF(rect.left, secondOy - oy), origin,
                  FrameBetween(left, right, origin.y() - kDownCut + kOverlap, origin.y() - hy));
    return true;
}

}  // namespace tessel
