/*
 * Prints a quilt layout: first the 1:1 template pages, then one summary page with the layout's
 * sizes, a scaled grid of its cells and a sketch of a single pattern. BeginPrinting has to run
 * before PrintPage, because it keeps the design and layout pointers and has the template pages
 * laid out, and the summary's page number follows from their count. PrintPage then picks one
 * percent for the whole grid and hands it to the drawing methods. Lengths come in as millimetres
 * and are drawn in units of 0.1 mm, with y falling towards the foot of the page, so moving down
 * subtracts.
 */
#include "print/emb_tessel_print.h"

#include "document/string_table.h"
#include "document/text_format.h"
#include "document/units.h"
#include "print/dimension_lines.h"
#include "print/page_text.h"
#include "print/print_pens.h"
#include "model/design_tree/emb_data.h"
#include "render/quilt_picture.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace tessel {
namespace {

// The summary's stitches are a picture of this many pixels for each millimetre of paper: fine
// enough for a printed line, and the hooping numbers come out about 2 mm high.
constexpr double kSummaryPixelsPerMm = 6;

// Section sizes beyond this (100 km) are cut to it, so that no page sum overflows.
constexpr std::int32_t kLargestSection = 1000000000;

// The limit also leaves room for the 1 that SectionOf adds: 1000000001 still fits an int32.
std::int32_t TenthMm(double mm) {
    return std::clamp(TruncToInt32(mm * 10), -kLargestSection, kLargestSection);
}

}  // namespace

// The values follow the field order of tagSectionSize. A unit of 101.5 mm gives a size of 1016, a
// half size of 507 and a whole-millimetre half of 500. That last one is clamped to a tenth of the
// limit before the multiplication by 10, so the product stays within the limit too.
tagSectionSize SectionOf(const MultipleDesignInfo& info) {
    const double across = info.savedX.unitSize;
    const double down = info.savedY.unitSize;
    return {
        1 + TenthMm(across),
        1 + TenthMm(down),
        TenthMm(across * 0.5),
        TenthMm(down * 0.5),
        10 * std::clamp(TruncToInt32(across * 0.5), -kLargestSection / 10, kLargestSection / 10),
        10 * std::clamp(TruncToInt32(down * 0.5), -kLargestSection / 10, kLargestSection / 10)};
}

namespace {

// The percent at which length fits room; no limit for an axis without extent.
int AxisScale(int room, double length) {
    // Room 1500 for a length of 2000 gives 75. The division rounds down so that the scaled length
    // stays within the room, the upper bound of 100 keeps a small layout from being enlarged, and
    // negative room gives 0. The product is taken in 64 bits, as room * 100 could overflow an int.
    const long long extent = std::llround(std::trunc(length));
    if (extent <= 0) return 100;
    return int(std::clamp<long long>(room * 100LL / extent, 0, 100));
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A design with stitches across and down, which can be stretched over a cell.
bool FillsAnArea(const CEmbData& design) {
    if (!design.IsAnalyzed()) return false;
    // Opposite sides are added, not subtracted: they count as distances outward, so a sum of zero
    // means no width or no height.
    const RECT e = design.GetExtents(0, false, false, 100);
    return e.left + e.right > 0 && e.top + e.bottom > 0;
}

}  // namespace

// Both pointers are kept, not copied, so the design and the layout must outlive the printing of
// the pages. A design without area still goes to the template pages; it is only left out of the
// summary's grid. Without info the section is the default one and the summary page stays empty.
void CEmbTesselPrint::BeginPrinting(const CEmbData* design, const tagPageRect& page,
                                    const MultipleDesignInfo* info) {
    layoutInfo = info;
    quiltDesign = design && FillsAnArea(*design) ? design : nullptr;
    BuildPageImage(design, page, info ? SectionOf(*info) : tagSectionSize{});
}

void CEmbTesselPrint::PrintPage(QPainter& dc, int page, const tagPageRect& rect) const {
    if (page <= TemplatePageCount()) {
        PrintTemplatePage(dc, page, rect);
        return;
    }
    // With templates tiled 2 by 3, pages 1 to 6 are templates and page 7 is the summary; later
    // numbers draw nothing.
    if (page != TemplatePageCount() + 1) return;
    const int pw = rect.Width();
    const int bh = rect.BodyHeight();
    const bool portrait = pw <= bh;
    const int scale = FitScale(rect.left, rect.BodyTop(), rect.right, rect.BodyBottom(), portrait);
    DrawSummary(dc, scale, rect.left + 140, rect.top - 140);
    // The sketch goes where FitScale left room: the lower part of a portrait page, the right-hand
    // part of a landscape one.
    if (portrait) {
        DrawPatternSketch(dc, rect.left + 140, rect.top - 3 * bh / 4);
    } else {
        DrawPatternSketch(dc, rect.left + 3 * pw / 4, rect.top - 140);
    }
}

// The grid gets half the page along its longer side, and the other side less 50 mm for margins,
// dimensions and labels. On a portrait body of 1900 by 2700, 5 by 6 units of 100 mm have room for
// 1400 by 1350, which gives 28 and 22 percent. The smaller serves both axes, so the cells keep
// their shape.
int CEmbTesselPrint::FitScale(int left, int top, int right, int bottom, bool portrait) const {
    if (!layoutInfo) return 0;
    const int across = portrait ? (right - left) - 500 : (right - left) / 2;
    const int down = portrait ? (top - bottom) / 2 : (top - bottom) - 500;
    const LayoutAxis& x = layoutInfo->savedX;
    const LayoutAxis& y = layoutInfo->savedY;
    return std::min(AxisScale(across, x.count * x.unitSize * 10),
                    AxisScale(down, y.count * y.unitSize * 10));
}

std::string CEmbTesselPrint::LengthLabel(double mm) const {
    return unitMode == 1 ? FormatText("%2.0f mm", mm) : FormatText("%1.2f inch", MmToInch(mm));
}

void CEmbTesselPrint::DrawSummary(QPainter& dc, int s, int x, int y) const {
    if (!layoutInfo) return;
    const MultipleDesignInfo& info = *layoutInfo;
    const LayoutAxis& ax = info.savedX;
    const LayoutAxis& ay = info.savedY;
    const QFont font = PrintFont(kSummaryTextHeight);
    const std::string editingSize(kEditingSizeText);
    DrawTextAt(
        dc, font, x, y,
        Text(unitMode == 1 ? FormatText("%s : %3.0f x %3.0f mm", editingSize.c_str(),
                                        info.savedWidth, info.savedHeight)
                           : FormatText("%s : %3.2f x %3.2f inch", editingSize.c_str(),
                                        MmToInch(info.savedWidth), MmToInch(info.savedHeight))));
    DrawTextAt(dc, font, x, y - 50,
               Text(FormatText("%s (w, h) : %d x %d", std::string(kNumberOfPatternsText).c_str(),
                               ax.count, ay.count)));
    DrawTextAt(dc, font, x, y - 150, Text(std::string(kOverallDimensionText)));

    // The cells touch, left to right and downward. A grid whose cells have no size shows one,
    // and cells past the page's edge are not drawn, however many the record counts.
    const double cellWidth = ax.unitSize * 10 * s / 100;
    const double cellHeight = ay.unitSize * 10 * s / 100;
    // The viewport is in device pixels and is mapped back to the units of the cells. The mapped
    // rectangle is normalised, so its top() is the smallest y, which is the lower edge of the
    // paper.
    const QRectF page = dc.worldTransform().inverted().mapRect(QRectF(dc.viewport()));
    // Cells under one unit would hardly advance, so the breaks at the page's edge could not cut
    // short a loop over a huge count.
    const int columns = cellWidth >= 1 ? ax.count : std::min(ax.count, 1);
    const int rows = cellHeight >= 1 ? ay.count : std::min(ay.count, 1);
    for (int i = 0; i < columns; ++i) {
        // Each position is cut from the full product, so fractions do not add up: with cells 76.5
        // wide the third starts at 153, not at 152.
        const int cellX = x + TruncToInt32(cellWidth * i);
        if (cellX > page.right()) break;
        for (int j = 0; j < rows; ++j) {
            const int cellY = y - TruncToInt32(cellHeight * j) - 200;
            if (cellY < page.top()) break;
            DrawGridCell(dc, s, cellX, cellY);
        }
    }
    DrawQuiltStitches(dc, s, x, y - 200);

    const int arrow = (ay.count == 1 && ax.count != 0) ? 10 : 15;
    const int wt = TruncToInt32(ax.totalSize * 10 * s / 100);
    const int ht = TruncToInt32(ay.totalSize * 10 * s / 100);
    int gap = 0;
    // A dimension needs room for two arrowheads and a little line between them, more than 35 units
    // with arrowheads of 15. The label is written even when the dimension is left out.
    if (wt > 2 * arrow + 5) {
        DrawWidthDimension(dc, wt, arrow, 60, x, y - ht - 230);
        gap = 60;
    }
    if (ht > 2 * arrow + 5) {
        DrawHeightDimension(dc, ht, arrow, 60, x + wt + 30, y - 200);
        gap = 60;
    }
    const QString width = Text(LengthLabel(ax.totalSize));
    const QString height = Text(LengthLabel(ay.totalSize));
    DrawTextAt(dc, font, x + (wt - TextSize(font, width).width()) / 2, y - ht - gap - 260, width);
    DrawTextAt(dc, font, x + wt + 100, y - (ht - TextSize(font, height).height()) / 2 - 200,
               height);
}

void CEmbTesselPrint::DrawGridCell(QPainter& dc, int s, int x, int y) const {
    if (!layoutInfo) return;
    const int cw = TruncToInt32(layoutInfo->savedX.unitSize * 10 * s / 100);
    const int ch = TruncToInt32(layoutInfo->savedY.unitSize * 10 * s / 100);
    dc.save();
    dc.setBrush(Qt::NoBrush);
    dc.setPen(SolidPen(Qt::black, 1));
    dc.drawPolygon(QPolygonF(
        {QPointF(x, y), QPointF(x + cw, y), QPointF(x + cw, y - ch), QPointF(x, y - ch)}));
    // The centre cross marks an empty cell; a cell with its stitches needs none.
    if (!quiltDesign) {
        dc.setPen(DottedPen(Qt::black));
        dc.drawLine(QPointF(x + cw / 2, y), QPointF(x + cw / 2, y - ch));
        dc.drawLine(QPointF(x, y - ch / 2), QPointF(x + cw, y - ch / 2));
    }
    dc.restore();
}

void CEmbTesselPrint::DrawQuiltStitches(QPainter& dc, int s, int x, int y) const {
    if (!layoutInfo || !quiltDesign || s <= 0) return;
    // The design is the one the last build stretched by the layout's percents.
    const LayoutAxis& savedX = layoutInfo->savedX;
    const LayoutAxis& savedY = layoutInfo->savedY;
    const tagQuiltAxis across = QuiltAxisOf(savedX, std::nullopt, savedX.percent);
    const tagQuiltAxis down = QuiltAxisOf(savedY, std::nullopt, savedY.percent);
    // At s % a millimetre of the quilt is s / 100 mm of paper.
    const double pixelsPerMm = kSummaryPixelsPerMm * s / 100;
    // EdgeAt gives the position of the far edge, and one pixel more keeps that edge inside the
    // picture.
    const QSize size(across.EdgeAt(across.count, pixelsPerMm) + 1,
                     down.EdgeAt(down.count, pixelsPerMm) + 1);
    // The grid fits the page, so its picture is never larger than the page's.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return;
    // A new QImage holds undefined pixels; a transparent ground also lets the grid already drawn
    // show through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    CQuiltPicture quilt;
    quilt.SetDesign(quiltDesign);
    quilt.Draw(painter, across, down, QPoint(0, 0), pixelsPerMm, picture.rect(), true);
    painter.end();

    // The picture is upright on the device, whatever way up the page's mapping runs.
    const double unitsPerPixel = 10 / kSummaryPixelsPerMm;
    // Six pixels make 10 units, so 600 pixels cover 1000 units, or 100 mm of paper. The height is
    // negative because the picture extends downward from y; normalized() turns that into a proper
    // rectangle before it is mapped.
    const QRectF logical(x, y, size.width() * unitsPerPixel, -size.height() * unitsPerPixel);
    const QRectF device = dc.worldTransform().mapRect(logical.normalized());
    dc.save();
    // The rectangle is already in device pixels, and with the page's mapping still set it would be
    // transformed twice.
    dc.resetTransform();
    dc.drawImage(device, picture);
    dc.restore();
}

void CEmbTesselPrint::DrawPatternSketch(QPainter& dc, int x, int y) const {
    if (!layoutInfo) return;
    const double unitX = layoutInfo->savedX.unitSize;
    const double unitY = layoutInfo->savedY.unitSize;
    // The sketch has a fixed scale of one fifth, whatever percent the grid uses: a unit of 100 mm
    // is drawn 200 units, or 20 mm, wide. The labels give the true size.
    const int uw = TruncToInt32(unitX * 2);
    const int uh = TruncToInt32(unitY * 2);
    dc.save();
    dc.setBrush(Qt::NoBrush);
    dc.setPen(DashDotDotPen());
    dc.drawPolygon(QPolygonF(
        {QPointF(x, y), QPointF(x + uw, y), QPointF(x + uw, y - uh), QPointF(x, y - uh)}));
    dc.restore();
    int besideHeight = 0;
    int belowWidth = 0;
    // Two arrowheads of 20 need 40 units, so a side of 50 or less gets its label alone, moved
    // closer to the outline.
    if (uh > 50) {
        DrawHeightDimension(dc, uh, 20, 50, x + 20 + uw, y);
        besideHeight = 50;
    }
    if (uw > 50) {
        DrawWidthDimension(dc, uw, 20, 50, x, y - uh - 20);
        belowWidth = 50;
    }
    const QFont font = PrintFont(kSummaryTextHeight);
    const QString height = Text(LengthLabel(unitY));
    const QString width = Text(LengthLabel(unitX));
    DrawTextAt(dc, font, x + uw + 20 + besideHeight,
               y + TextSize(font, height).height() / 2 - uh / 2, height);
    DrawTextAt(dc, font, x + uw / 2 - TextSize(font, width).width() / 2, y - belowWidth - uh - 20,
               width);
}

}  // namespace tessel
