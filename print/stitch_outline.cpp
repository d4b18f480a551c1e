/*
 * Renders a design's stitches into a bitmap and turns the borders of the dark shapes into
 * polylines in design coordinates. StitchOutline runs the steps in a fixed order: paint,
 * BuildMask, MarkOutline, TraceOutline, TurningPoints. The one mask is changed in place along the
 * way: marking thins it to border cells, and tracing uses those up. Because of the mask's empty
 * ring, a cell's row and column are one more than those of its pixel.
 */
#include "print/stitch_outline.h"

#include "model/design_tree/emb_data.h"
#include "print/tiled_polylines.h"
#include "print/polyline_recorder.h"
#include "render/draw_ctrl.h"
#include "render/tenth_mm_mapping.h"

#include <array>
#include <cmath>

#include <QImage>
#include <QPainter>

namespace tessel {
namespace {

// A picture beyond this many pixels (a design several metres across) is not outlined.
constexpr long long kMostOutlinePixels = 64LL * 1024 * 1024;

// Separate bits, so that a cell can be marked as outline (9 in all) while it still counts as set
// for the cells looked at after it.
constexpr std::uint8_t kSet = 1;
constexpr std::uint8_t kOutline = 8;

// The order in which a chain looks for its next cell: right, then clockwise round the cell.
constexpr std::array<QPoint, 8> kNeighbours{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

// The start must be a set cell inside the ring. The ring is never set, so the walk cannot step
// onto it and every neighbour lookup stays within the cells.
std::vector<QPoint> FollowChain(COutlineMask& mask, int row, int col) {
    std::vector<QPoint> chain{{col - 1, row - 1}};
    for (;;) {
        // Clearing the cell before looking round keeps the walk from turning back, so the loop
        // ends and no cell lands in two chains.
        mask.At(row, col) = 0;
        bool moved = false;
        for (const QPoint& step : kNeighbours) {
            if (mask.At(row + step.y(), col + step.x()) == kSet) {
                row += step.y();
                col += step.x();
                chain.push_back({col - 1, row - 1});
                moved = true;
                break;
            }
        }
        if (!moved) return chain;
    }
}

// Only the turning points of a chain: the pen draws straight through the others.
QPolygonF TurningPoints(const std::vector<QPoint>& chain, double left, double top,
                        double unitsPerPixel) {
    QPolygonF line;
    // Picture rows count downward and design heights upward, hence the minus for y. The half pixel
    // moves from a pixel's corner to its centre.
    const auto place = [&](QPoint p) {
        return QPointF(left + (p.x() + 0.5) * unitsPerPixel, top - (p.y() + 0.5) * unitsPerPixel);
    };
    line.append(place(chain.front()));
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const bool last = i + 1 == chain.size();
        // Testing last first keeps chain[i + 1] in range. Pixels (0,0), (1,0), (2,0), (2,1) give
        // three points: (1,0) is dropped because the step into it equals the step out of it.
        if (last || chain[i] - chain[i - 1] != chain[i + 1] - chain[i])
            line.append(place(chain[i]));
    }
    return line;
}

std::uint8_t IsDarkGrey(uchar grey) { return grey < 128 ? kSet : 0; }

// Whether pixels of a 32-bit picture are dark once the picture is turned grey, remembered for
// the last few colours met.
class CDarkColours {
public:
    explicit CDarkColours(QImage::Format format) : format(format) {}

    bool IsDark(QRgb pixel) {
        // The valid flag keeps unused entries, whose pixel is 0, from answering for a real pixel
        // of value 0.
        for (const tagKnown& colour : known) {
            if (colour.pixel == pixel && colour.valid) return colour.dark;
        }
        // A miss converts a single pixel in the picture's own format, so the threshold sees the
        // same grey as in a whole converted picture. The result then replaces the oldest entry.
        QImage one(1, 1, format);
        *reinterpret_cast<QRgb*>(one.bits()) = pixel;
        const bool dark =
            IsDarkGrey(one.convertToFormat(QImage::Format_Grayscale8).constScanLine(0)[0]) != 0;
        known[next] = {pixel, dark, true};
        next = (next + 1) % known.size();
        return dark;
    }

private:
    struct tagKnown {
        QRgb pixel = 0;
        bool dark = false;
        bool valid = false;
    };
    QImage::Format format;
    std::array<tagKnown, 4> known{};
    std::size_t next = 0;
};

}  // namespace

COutlineMask BuildMask(const QImage& picture) {
    COutlineMask mask{picture.width() + 2, picture.height() + 2, {}};
    mask.cells.assign(std::size_t(mask.width) * std::size_t(mask.height), 0);
    if (picture.depth() == 32) {
        // Converting the whole picture to grey costs far more than reading it. The conversion
        // takes each pixel on its own, so it is asked once for each colour the picture holds:
        // black and white alone, when the stitches were painted without smoothing.
        CDarkColours dark(picture.format());
        for (int y = 0; y < picture.height(); ++y) {
            const QRgb* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                mask.At(y + 1, x + 1) = dark.IsDark(pixels[x]) ? kSet : 0;
        }
        return mask;
    }
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* pixels = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) mask.At(y + 1, x + 1) = IsDarkGrey(pixels[x]);
    }
    return mask;
}

// The row pass leaves inner cells set, so the column pass still sees whole runs. A cell survives
// if it ends a run in either direction: of a 3 x 3 block only the middle cell goes.
void MarkOutline(COutlineMask& mask) {
    for (int row = 0; row < mask.height; ++row) {
        int run = 0;
        for (int col = 0; col < mask.width; ++col) {
            if (mask.At(row, col) == 0) {
                run = 0;
                continue;
            }
            ++run;
            const bool runEnds = col + 1 == mask.width || mask.At(row, col + 1) == 0;
            if (run == 1 || runEnds) mask.At(row, col) = kSet | kOutline;
        }
    }
    for (int col = 0; col < mask.width; ++col) {
        int run = 0;
        for (int row = 0; row < mask.height; ++row) {
            if ((mask.At(row, col) & kSet) == 0) {
                run = 0;
                continue;
            }
            ++run;
            const bool runEnds = row + 1 == mask.height || mask.At(row + 1, col) == 0;
            if (run == 1 || runEnds) mask.At(row, col) |= kOutline;
        }
    }
    // FollowChain compares with kSet exactly, so marked cells must become 1 again, and inner cells
    // 0.
    for (std::uint8_t& cell : mask.cells) cell = (cell & kOutline) ? kSet : 0;
}

// The eight cells left of a 3 x 3 block become one chain: along the top, down the right side, back
// along the bottom and up to the middle of the left side. It ends there, because its first cell is
// already cleared.
std::vector<std::vector<QPoint>> TraceOutline(COutlineMask& mask) {
    std::vector<std::vector<QPoint>> chains;
    for (int row = 1; row + 1 < mask.height; ++row) {
        for (int col = 1; col + 1 < mask.width; ++col) {
            if (mask.At(row, col) == kSet) chains.push_back(FollowChain(mask, row, col));
        }
    }
    return chains;
}

// Takes any paint device, so that StitchOutline can send the same drawing to the recorder or
// straight to the picture.
void DrawThickStitches(const CEmbData& design, QPaintDevice& device, const RECT& area) {
    QPainter dc(&device);
    dc.setWorldTransform(
        CTenthMmMapping(kOutlineDpi, kOutlineDpi).Transform({}, QPoint(area.left, area.top)));
    CDrawCtrl drawCtrl;
    drawCtrl.blendColor = MakeColorRef(0, 0, 0);
    drawCtrl.blendPercent = 100;
    drawCtrl.penWidth = kOutlinePenWidth;
    drawCtrl.applyTransform = 0;
    drawCtrl.DrawData(design, dc, 100);
}

std::vector<QPolygonF> StitchOutline(const CEmbData& design, const RECT& area) {
    if (!design.IsAnalyzed() || area.right <= area.left || area.top <= area.bottom) return {};
    const CTenthMmMapping screen(kOutlineDpi, kOutlineDpi);
    const long long width =
        std::llround(std::ceil((area.right - area.left) * screen.PixelsPerUnitX()));
    const long long height =
        std::llround(std::ceil((area.top - area.bottom) * screen.PixelsPerUnitY()));
    // Compared as long long before the casts to int. A picture of 8192 x 8192 pixels is exactly
    // the limit and still passes.
    if (width * height > kMostOutlinePixels) return {};

    QImage picture(int(width), int(height), QImage::Format_RGB32);
    if (picture.isNull()) return {};
    // A new QImage has undefined contents; without the white, pixels that no stitch covers could
    // read as dark.
    picture.fill(Qt::white);
    CPolylineRecorder stitches(picture.size(), kOutlineDpi);
    DrawThickStitches(design, stitches, area);
    // Recording has not touched the picture, so after an incomplete recording the whole design can
    // be drawn onto it afresh.
    if (stitches.Incomplete()) {
        DrawThickStitches(design, picture, area);
    } else {
        PaintPolylinesInTiles(picture, stitches.Polylines());
    }

    COutlineMask mask = BuildMask(picture);
    MarkOutline(mask);
    std::vector<QPolygonF> outline;
    for (const std::vector<QPoint>& chain : TraceOutline(mask)) {
        // A single pixel gives no line to draw, so its chain is dropped.
        if (chain.size() > 1) {
            outline.push_back(
                TurningPoints(chain, area.left, area.top, 1 / screen.PixelsPerUnitX()));
        }
    }
    return outline;
}

}  // namespace tessel
