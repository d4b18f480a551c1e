/*
 * Cuts one section into page-sized tiles and paints each tile with its share of a single stitch
 * image. BuildPageImage has to run first: it sets the page counts, image size and origin that the
 * page methods read, and fills pageImage if there are stitches. PrintTemplatePage then offers the
 * page to PrintSplitPage and otherwise works out the tile itself. Lengths are in 0.1 mm and y
 * grows upward, so the image spans x from 0 to imageWidth and y from 0 down to -imageHeight.
 */
#include "print/emb_print.h"

#include "model/design_tree/emb_data.h"
#include "print/page_text.h"
#include "print/print_pens.h"
#include "print/scale_check.h"
#include "print/stitch_outline.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace tessel {
namespace {

// The arms of the centre mark reach at most 40 mm from the centre.
constexpr int kLongestMarkArm = 400;
constexpr QColor kGridColour{200, 200, 200};

// The grid lines at origin + k step that lie within [low, high) (or (low, high] with upper).
std::vector<double> GridPositions(double origin, int step, double low, double high, bool upper) {
    std::vector<double> positions;
    // With a step of 0 the loop below would never advance, so such an axis gets no lines.
    if (step <= 0) return positions;
    // Rounding up finds the first line at or above low: origin 1030, step 100 and low 0 give 1030
    // - 10 * 100 = 30.
    double first = origin + std::ceil((low - origin) / step) * step;
    if (upper && first == low) first += step;
    for (double p = first; upper ? p <= high : p < high; p += step) positions.push_back(p);
    return positions;
}

}  // namespace

void CEmbPrint::BuildPageImage(const CEmbData* design, const tagPageRect& page,
                               const tagSectionSize& size) {
    section = size;
    const int pw = page.Width();
    const int bh = page.BodyHeight();
    const bool hasBody = pw > 0 && bh > 0;
    pagesAcross = hasBody ? TilesAlong(section.width, pw) : 1;
    pagesDown = hasBody ? TilesAlong(section.height, bh) : 1;
    // The image is at least one page large, so a small section is placed on a full sheet rather
    // than in a corner.
    imageWidth = std::max(pw, section.width);
    imageHeight = std::max(bh, section.height);

    const bool hasStitches = design && design->IsAnalyzed();
    designRect = hasStitches ? design->GetRect() : RECT{};
    // The design's origin sits at the image centre unless the design would not fit around it;
    // then its rectangle is centred along that axis.
    int ox = imageWidth / 2;
    int oy = -(imageHeight / 2);
    // With an image 2000 wide and a design from -200 to 1200, ox starts at 1000; 1200 exceeds it,
    // so ox becomes 500 and the design covers 300 to 1700, leaving 300 on either side.
    if (designRect.left < -ox || designRect.right > ox)
        ox -= (designRect.left + designRect.right) / 2;
    if (designRect.top > imageHeight / 2 || designRect.bottom < oy) {
        oy -= (designRect.top + designRect.bottom) / 2;
    }
    imageOrigin = {ox, oy};

    // Dropped before the early return, so a job without stitches cannot print the image of the job
    // before.
    pageImage.reset();
    if (!hasStitches) return;
    pageImage.emplace(imageWidth, imageHeight);
    // Only the image's part of the design is outlined, and nothing else of the image holds ink.
    constexpr int margin = 2 * kOutlinePenWidth * 254 / kOutlineDpi;
    // The area is in design coordinates, hence the image's edges less the origin. The margin
    // leaves room for the pen at the design's own edges.
    const RECT area{std::max(designRect.left - margin, -ox), std::min(designRect.top + margin, -oy),
                    std::min(designRect.right + margin, imageWidth - ox),
                    std::max(designRect.bottom - margin, -imageHeight - oy)};
    std::vector<QPolygonF> outline = StitchOutline(*design, area);
    for (QPolygonF& line : outline) line.translate(ox, oy);
    pageImage->SetOutline(std::move(outline));
    if (drawMarks && !designRect.IsAllZero()) {
        const QPointF origin(ox, oy);
        // The centre lines end on whole millimetres, while the arms of the mark use the exact half
        // sizes up to their limit.
        pageImage->AddCenterLines(origin, section.halfWidthWholeMm, section.halfHeightWholeMm);
        pageImage->AddCenterMark(origin, std::min(section.halfWidth, kLongestMarkArm),
                                 std::min(section.halfHeight, kLongestMarkArm));
    }
}

// Frees just the image; the page counts and section stay, and the page methods cope with an absent
// image.
void CEmbPrint::EndPrinting() { pageImage.reset(); }

QRectF CEmbPrint::SectionAt(QPointF origin) const {
    return QRectF(origin.x() - section.halfWidth, origin.y() - section.halfHeight,
                  2.0 * section.halfWidth, 2.0 * section.halfHeight);
}

// Page 5 with three pages across is row 1, column 1. The rectangle must have the size given to
// BuildPageImage, since the page counts were derived from it.
void CEmbPrint::PrintTemplatePage(QPainter& dc, int page, const tagPageRect& rect) const {
    if (page < 1 || page > TemplatePageCount()) return;
    if (PrintSplitPage(dc, page, rect)) return;
    const int row = (page - 1) / pagesAcross;
    const int col = (page - 1) % pagesAcross;
    const int pw = rect.Width();
    const int bh = rect.BodyHeight();
    const double x0 = double(col) * pw;
    const double y0 = -double(row) * bh;
    // The last column and row may be partial: an image 4501 wide on pages of 2000 leaves 501 for
    // column 2.
    const double w = std::min<double>(pw, imageWidth - x0);
    const double h = std::min<double>(bh, imageHeight + y0);
    const QPointF origin(rect.left + imageOrigin.x - x0, imageOrigin.y - y0 + rect.BodyTop());
    PrintPagePart(dc, rect, QRectF(x0, y0 - h, w, h), QPointF(rect.left - x0, rect.BodyTop() - y0),
                  origin, SectionAt(origin));
}

void CEmbPrint::PrintPagePart(QPainter& dc, const tagPageRect& rect, const QRectF& source,
                              QPointF destination, QPointF origin, const QRectF& frame) const {
    // The grid comes first, because the white line under the frame has to cover it.
    if (drawGrid) DrawPageGrid(dc, rect, origin);
    if (pageImage) pageImage->Paint(dc, source, destination);
    DrawSectionFrame(dc, frame);
    DrawScaleCheckOver(dc, rect, frame, source, destination);
}

void CEmbPrint::DrawScaleCheckOver(QPainter& dc, const tagPageRect& rect, const QRectF& frame,
                                   const QRectF& source, QPointF destination) const {
    // The callback gets a rectangle in page coordinates. Taking destination away converts it to
    // image coordinates, and the cut with source ignores lines that this page does not show.
    DrawScaleCheck(dc, rect, frame, [&](const QRectF& onPage) {
        if (!pageImage) return 0;
        return pageImage->OutlineLinesMeeting(onPage.translated(-destination).intersected(source));
    });
}

void CEmbPrint::DrawPageGrid(QPainter& dc, const tagPageRect& rect, QPointF origin) const {
    // If just one spacing is 0, GridPositions returns nothing for that axis and the other is still
    // drawn.
    if (pageGridX == 0 && pageGridY == 0) return;
    dc.save();
    dc.setPen(DottedPen(kGridColour));
    const double top = rect.BodyTop();
    const double bottom = rect.BodyBottom();
    for (double y : GridPositions(origin.y(), pageGridY, bottom, top, true)) {
        dc.drawLine(QPointF(rect.left, y), QPointF(rect.right, y));
    }
    for (double x : GridPositions(origin.x(), pageGridX, rect.left, rect.right, false)) {
        dc.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    dc.restore();
}

void CEmbPrint::DrawSectionFrame(QPainter& dc, const QRectF& frame) const {
    if (designRect.IsAllZero()) return;
    dc.save();
    dc.setBrush(Qt::NoBrush);
    // The white line under the dashes keeps the grid out of their gaps.
    for (const QPen& pen : {SolidPen(Qt::white, 1), DashDotDotPen()}) {
        dc.setPen(pen);
        dc.drawPolygon(QPolygonF(
            {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()}));
    }
    dc.restore();
}

void CEmbPrint::DrawHeader(QPainter& dc, int x, int y) const {
    if (designRect.IsAllZero() || title.empty()) return;
    DrawTextAt(dc, PrintFont(kPageTextHeight), x, y, QString::fromStdString(title));
}

void CEmbPrint::DrawFooter(QPainter& dc, int page, const tagPageRect& rect) const {
    const QFont font = PrintFont(kPageTextHeight);
    const QString text = QStringLiteral("- %1 -").arg(page);
    const double width = TextSize(font, text).width();
    DrawTextAt(dc, font, (rect.right - width - rect.left) / 2, rect.bottom + kFooterBand - 60,
               text);
}

}  // namespace tessel
