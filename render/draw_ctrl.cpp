/*
 * Turns a block's stitch records into painter lines or circles. The public draw methods check the
 * block, build a small painter object for the job and pass it to Paint, which alone walks the
 * stream and calls back for stitches, moves, colour changes and commands. The painter object keeps
 * the current position, so it has to receive the displacements in stream order from the record
 * that its start point belongs to. DrawGroup descends to the blocks and draws them through
 * DrawData, and thread colours pass through LayerDrawColor.
 */
#include "render/draw_ctrl.h"

#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"
#include "model/stitch_stream/stream_walk.h"
#include "render/qt_conversions.h"
#include "render/running_point.h"
#include "render/stitch_lines.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <QPainter>

namespace tessel {
namespace {

constexpr double kLockMarkRadius = 25;
constexpr COLORREF kSoftWhite = MakeColorRef(255, 251, 240);

// The painters rely on this test: CDataPainter reads layers[0] while it is constructed and later
// takes layers.size() - 1, which would wrap round for an empty list.
bool IsDrawable(const CEmbData& block) { return block.IsAnalyzed() && !block.layers.empty(); }

// Hands the painter the stream from record from on, step by step:
//   Stitch(dx, dy)            a plain displacement, sewn from the current point;
//   Move(dx, dy, stitched)    the summed displacement of a move; stitched when it is a long
//                             stitch, which a picture shows as a line unless a colour change or
//                             the end cut it short;
//   bool ColorChange()        before the move of a colour change; false ends the walk there;
//   Command(code)             any other command but the end.
template <class Painter>
void Paint(const std::vector<tagStatchData>& records, std::size_t from, Painter& painter) {
    CStreamWalk walk(records, CStreamWalk::kPassOverLockMarks, from);
    tagStreamMove move;
    for (;;) {
        // Runs of plain stitches are drained first, then one move or command is taken; the loop
        // ends when Next has nothing more to give.
        walk.Stitches([&](tagStatchData stitch) { painter.Stitch(stitch.dx, stitch.dy); });
        if (!walk.Next(&move)) return;
        if (move.kind == tagStreamMove::kCommand) {
            painter.Command(move.code);
            continue;
        }
        // Asked before Move, so that the move into a new section already has the new colour, or is
        // not made at all when the painter stops here.
        if (move.kind == tagStreamMove::kColorChange && !painter.ColorChange()) return;
        painter.Move(move.dx, move.dy, move.marked && !move.CutShort());
    }
}

// A whole block under its placement, each section in its layer's colour.
class CDataPainter {
public:
    CDataPainter(const CDrawCtrl& settings, const CEmbData& block, QPainter& dc, int zoom)
        : settings(settings),
          block(block),
          point(block, settings.applyTransform != 0),
          zoom(zoom),
          lines(dc, settings.penWidth, ToQColor(settings.LayerDrawColor(block.layers[0]))) {
        lines.MoveTo(point.At(zoom));
    }

    void Stitch(int dx, int dy) {
        point.MoveBy(dx, dy);
        lines.LineTo(point.At(zoom));
    }

    void Move(int dx, int dy, bool stitched) {
        point.MoveBy(dx, dy);
        const QPoint to = point.At(zoom);
        if (stitched) {
            lines.LineTo(to);
        } else if (settings.showJumps) {
            lines.DottedLineTo(to);
        } else {
            // The pen still has to follow the hidden move, or the next stitch would be drawn from
            // the place before it.
            lines.MoveTo(to);
        }
    }

    bool ColorChange() {
        // A stream that was changed after its check may have more colour changes than layers;
        // such sections keep the last colour.
        const std::size_t k = std::min(nextLayer++, block.layers.size() - 1);
        lines.SetColor(ToQColor(settings.LayerDrawColor(block.layers[k])));
        return true;
    }

    void Command(std::uint8_t) {}

private:
    const CDrawCtrl& settings;
    const CEmbData& block;
    CRunningPoint point;
    int zoom;
    CStitchLines lines;
    // Starts at 1 because the constructor has already set the colour of layer 0. With two layers,
    // the first change takes index 1 and a further one is held at 1.
    std::size_t nextLayer = 1;
};

// One section in the block's own frame: displacements are taken as they are.
class CLayerPainter {
public:
    CLayerPainter(QPainter& dc, int penWidth, QColor colour, int x, int y, int zoom)
        : x(x), y(y), zoom(zoom), lines(dc, penWidth, colour) {
        lines.MoveTo(Plot(x, y, zoom));
    }

    void Stitch(int dx, int dy) {
        x += dx;
        y += dy;
        lines.LineTo(Plot(x, y, zoom));
    }

    void Move(int dx, int dy, bool stitched) {
        x += dx;
        y += dy;
        if (stitched) {
            lines.LineTo(Plot(x, y, zoom));
        } else {
            lines.MoveTo(Plot(x, y, zoom));
        }
    }

    // Ends the walk at the next section, before its move is added.
    bool ColorChange() { return false; }
    void Command(std::uint8_t) {}

private:
    // The sum of the displacements before zooming. Each point is plotted from this sum, so
    // rounding does not add up: ten steps of 1 at 30 percent end at 3, while rounding each step of
    // 0.3 would stay at 0.
    double x;
    double y;
    int zoom;
    CStitchLines lines;
};

// A cosmetic pen keeps its width in device pixels whatever the painter's transform; a width below
// 1 is raised to 1.
QPen LockPen(QColor colour, int width) {
    QPen pen(colour, std::max(width, 1));
    pen.setCosmetic(true);
    return pen;
}

// Draws no stitches but adds up every stitch and move, jumps included, so that the point is right
// when a lock command arrives. Colour changes let the walk go on, since the marks may lie in any
// section.
class CLockMarkPainter {
public:
    CLockMarkPainter(const CEmbData& block, bool applyPlacement, QPainter& dc, int zoom,
                     int penWidth, bool lockIn, bool lockOut)
        : point(block, applyPlacement),
          dc(dc),
          zoom(zoom),
          lockInPen(LockPen(QColor(0, 0, 255), penWidth)),
          lockOutPen(LockPen(QColor(255, 0, 0), penWidth)),
          lockIn(lockIn),
          lockOut(lockOut) {}

    void Stitch(int dx, int dy) { point.MoveBy(dx, dy); }
    void Move(int dx, int dy, bool) { point.MoveBy(dx, dy); }
    bool ColorChange() { return true; }

    void Command(std::uint8_t code) {
        if (code == kLockInEnd && lockIn) {
            Circle(lockInPen);
        } else if (code == kLockOutStart && lockOut) {
            Circle(lockOutPen);
        }
    }

private:
    void Circle(const QPen& pen) {
        const QPoint corner1 = Plot(point.x - kLockMarkRadius, point.y - kLockMarkRadius, zoom);
        // Both corners are plotted with the zoom, so the circle grows with the design: the radius
        // of 25 becomes 50 logical units at 200 percent.
        const QPoint corner2 = Plot(point.x + kLockMarkRadius, point.y + kLockMarkRadius, zoom);
        dc.setPen(pen);
        dc.drawEllipse(QRectF(corner1, corner2).normalized());
    }

    CRunningPoint point;
    QPainter& dc;
    int zoom;
    QPen lockInPen;
    QPen lockOutPen;
    bool lockIn;
    bool lockOut;
};

}  // namespace

void CDrawCtrl::DrawData(const CEmbData& block, QPainter& dc, int zoomPercent) const {
    if (!IsDrawable(block)) return;
    CDataPainter painter(*this, block, dc, zoomPercent);
    Paint(block.records, 0, painter);
}

// Recurses into inner groups in child order, so later children are painted over earlier ones; a
// child that is neither data nor group is passed over.
void CDrawCtrl::DrawGroup(const CEmbGroup& group, QPainter& dc, int zoomPercent) const {
    for (const auto& child : group.Children()) {
        if (const CEmbData* data = child->AsData()) {
            DrawData(*data, dc, zoomPercent);
        } else if (const CEmbGroup* inner = child->AsGroup()) {
            DrawGroup(*inner, dc, zoomPercent);
        }
    }
}

void CDrawCtrl::DrawLayer(const CEmbData& block, int layerIndex, QPainter& dc,
                          int zoomPercent) const {
    if (!IsDrawable(block) || layerIndex < 0 || layerIndex >= block.GetLayerCount()) return;
    const CLayerInfo& layer = block.layers[std::size_t(layerIndex)];
    int x = layer.startX, y = layer.startY;
    // Only the position is added here; the block's angle, mirroring and scale play no part in a
    // single section.
    if (applyTransform) {
        const POINT position = block.GetPositionPoint();
        x += position.x;
        y += position.y;
    }
    std::size_t from = std::size_t(std::max(layer.startRecord, 0));
    if (from >= block.records.size()) return;
    // A section may start at its own colour change. Walking from there would make CLayerPainter
    // stop at once, so the command and the record after it are stepped over and that record's
    // displacement goes into the start: (100, 50) with (5, -3) starts at (105, 47).
    if (IsCommand(block.records[from], kColorChange)) {
        if (from + 1 < block.records.size() && !IsCommand(block.records[from + 1])) {
            x += block.records[from + 1].dx;
            y += block.records[from + 1].dy;
        }
        from += 2;
    }
    CLayerPainter painter(dc, penWidth, ToQColor(LayerDrawColor(layer)), x, y, zoomPercent);
    Paint(block.records, from, painter);
}

void CDrawCtrl::DrawLockMarks(const CEmbData& block, QPainter& dc, int zoomPercent,
                              bool lockInMarks, bool lockOutMarks) const {
    if (!IsDrawable(block)) return;
    // Circle changes the pen and the line below the brush; the saved state gives the caller both
    // back. Without a brush the circles leave the stitches inside them visible.
    dc.save();
    dc.setBrush(Qt::NoBrush);
    CLockMarkPainter painter(block, applyTransform != 0, dc, zoomPercent, penWidth, lockInMarks,
                             lockOutMarks);
    Paint(block.records, 0, painter);
    dc.restore();
}

COLORREF CDrawCtrl::BlendColor(int r1, int g1, int b1, int r2, int g2, int b2, int percent) {
    const int p = std::clamp(percent, 0, 100);
    auto mix = [p](int c1, int c2) {
        // Each product is cut to a whole number separately, so mixing 255 with 255 at 50 percent
        // gives 127 + 127 = 254.
        return std::uint8_t(((c1 * (100 - p)) / 100 + (c2 * p) / 100) & 0xff);
    };
    return MakeColorRef(mix(r1, r2), mix(g1, g2), mix(b1, b2));
}

COLORREF CDrawCtrl::LayerDrawColor(const CLayerInfo& layer) const {
    COLORREF c = layer.GetColor(standardColorsOnly != 0);
    // Softening comes before blending, so the test sees the thread's own colour. 255, 252, 241 is
    // replaced, while 255, 251, 255 stays because green must exceed 251.
    if (softenWhite && RedOf(c) == 255 && GreenOf(c) > 251 && BlueOf(c) > 240) c = kSoftWhite;
    if (blendPercent != 0) {
        c = BlendColor(RedOf(c), GreenOf(c), BlueOf(c), RedOf(blendColor), GreenOf(blendColor),
                       BlueOf(blendColor), blendPercent);
    }
    return c;
}

}  // namespace tessel
