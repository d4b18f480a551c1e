/*
 * Holds the stitch outline, centre lines and centre mark of one large image, and paints any
 * rectangle of it onto a page. The outline and marks are added first, in image coordinates with x
 * from 0 to width and y from -height to 0; Paint and OutlineLinesMeeting then read them without
 * changing them. The image has no background of its own, so Paint makes room for the mark by
 * clipping and whatever is already on the page shows through.
 */
#include "print/page_image.h"

#include "print/print_pens.h"

#include <algorithm>
#include <functional>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace tessel {
namespace {

// The mark is drawn 0.6 mm wide over a 2 mm white stroke that clears the outline under it.
constexpr int kMarkWidth = 6;
constexpr int kMarkClearWidth = 20;
constexpr double kRingRadius = 6;
// The arrowhead at the end of the upper arm.
constexpr int kArrowHalfWidth = 10;
constexpr int kArrowLength = 60;

// Whether any part of the line lies in the rectangle: the line clipped to its sides one after
// the other keeps a part.
bool LineMeets(const QLineF& line, const QRectF& area) {
    double from = 0;
    double to = 1;
    const double dx = line.dx();
    const double dy = line.dy();
    const auto clip = [&](double towards, double room) {
        if (towards == 0) return room >= 0;
        const double t = room / towards;
        if (towards < 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
        return from <= to;
    };
    return clip(-dx, line.x1() - area.left()) && clip(dx, area.right() - line.x1()) &&
           clip(-dy, line.y1() - area.top()) && clip(dy, area.bottom() - line.y1());
}

}  // namespace

CPageImage::CPageImage(int width, int height) : width(width), height(height) {}

void CPageImage::SetOutline(std::vector<QPolygonF> lines) {
    outline = std::move(lines);
    // The bounds share their index with outline, so the two must be replaced together.
    outlineBounds.clear();
    for (const QPolygonF& line : outline) outlineBounds.push_back(line.boundingRect());
}

// A line whose box lies wholly outside gives nothing. Otherwise each coordinate is limited by
// itself, so a horizontal line from x = -100 to 500 becomes 0 to 500.
std::optional<QLineF> CPageImage::Clamped(QLineF line) const {
    const auto clampX = [this](double x) { return std::clamp(x, 0.0, double(width)); };
    const auto clampY = [this](double y) { return std::clamp(y, -double(height), 0.0); };
    const QRectF box = QRectF(line.p1(), line.p2()).normalized();
    if (box.right() < 0 || box.left() > width || box.bottom() < -height || box.top() > 0) {
        return std::nullopt;
    }
    return QLineF(clampX(line.x1()), clampY(line.y1()), clampX(line.x2()), clampY(line.y2()));
}

void CPageImage::AddCenterLines(QPointF origin, int hx, int hy) {
    for (const QLineF& line : {QLineF(origin.x(), origin.y() + hy, origin.x(), origin.y() - hy),
                               QLineF(origin.x() - hx, origin.y(), origin.x() + hx, origin.y())}) {
        if (std::optional<QLineF> inside = Clamped(line)) centerLines.push_back(*inside);
    }
}

// Adds to the stored marks without clearing them. The upward arm carries the arrowhead, whose
// strokes run 60 back from the tip and 10 to either side.
void CPageImage::AddCenterMark(QPointF origin, int ax, int ay) {
    const QPointF top = origin + QPointF(0, ay);
    for (const QLineF& line : {QLineF(top, origin - QPointF(0, ay)),
                               QLineF(origin - QPointF(ax, 0), origin + QPointF(ax, 0)),
                               QLineF(top, top + QPointF(kArrowHalfWidth, -kArrowLength)),
                               QLineF(top, top + QPointF(-kArrowHalfWidth, -kArrowLength))}) {
        if (std::optional<QLineF> inside = Clamped(line)) markLines.push_back(*inside);
    }
    for (const QPointF& end :
         {top, origin - QPointF(0, ay), origin - QPointF(ax, 0), origin + QPointF(ax, 0)}) {
        // An end on or beyond the image's edge gets no ring, since its arm is cut off there.
        if (end.x() > 0 && end.x() < width && end.y() < 0 && end.y() > -height) {
            markRings.push_back(end);
        }
    }
}

int CPageImage::OutlineLinesMeeting(const QRectF& area) const {
    if (area.isEmpty()) return 0;
    int lines = 0;
    // The bounds are widened by half a unit because QRectF::intersects rejects rectangles without
    // width or height, which is what a dot or a straight horizontal chain has. The count is of
    // segments, so one chain crossing the area twice adds two.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // A chain of one point is a dot, which meets the area where it lies.
        if (!outlineBounds[i].normalized().adjusted(-0.5, -0.5, 0.5, 0.5).intersects(area))
            continue;
        const QPolygonF& chain = outline[i];
        if (chain.size() == 1) lines += area.contains(chain.front()) ? 1 : 0;
        for (qsizetype p = 1; p < chain.size(); ++p) {
            lines += LineMeets(QLineF(chain[p - 1], chain[p]), area) ? 1 : 0;
        }
    }
    return lines;
}

void CPageImage::Paint(QPainter& dc, const QRectF& source, QPointF destination) const {
    if (source.isEmpty()) return;
    dc.save();
    // Moves the painter to image coordinates; the clip paths below are built in these, so they
    // must be set after it.
    dc.translate(destination);

    QPainterPath rings;
    for (const QPointF& centre : markRings) rings.addEllipse(centre, kRingRadius, kRingRadius);
    QPainterPath marks;
    for (const QLineF& line : markLines) {
        marks.moveTo(line.p1());
        marks.lineTo(line.p2());
    }
    QPainterPathStroker clearStroke;
    clearStroke.setWidth(kMarkClearWidth);
    clearStroke.setCapStyle(Qt::RoundCap);
    QPainterPath part;
    part.addRect(source);
    // The stroke is 20 wide and the mark 6, which leaves 7 units clear on either side. The ring
    // discs are added so that the outline does not show inside them.
    const QPainterPath underMark = clearStroke.createStroke(marks).united(rings);

    // The white of the image lets the page through, so each layer is cut where a later white
    // layer of the image lies over it, instead of being painted over in white.
    dc.setClipPath(markLines.empty() ? part : part.subtracted(underMark), Qt::IntersectClip);
    dc.setPen(SolidPen(Qt::black, 1));
    dc.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (outlineBounds[i].intersects(source)) dc.drawPolyline(outline[i]);
    }
    for (const QLineF& line : centerLines) dc.drawLine(line);
    // Also drops the clip that excluded the mark's place; if it stayed, the layers below would be
    // cut away.
    dc.restore();

    if (markLines.empty()) return;
    const auto layer = [&](const QPainterPath& clip, const std::function<void()>& draw) {
        dc.save();
        dc.translate(destination);
        dc.setClipPath(clip, Qt::IntersectClip);
        draw();
        dc.restore();
    };
    // The arms stop at the ring's radius of 6, and the ring's pen covers 3 to 9, so they join
    // without a gap while the ring's middle stays open.
    layer(part.subtracted(rings), [&] {
        QPen markPen = SolidPen(Qt::black, kMarkWidth);
        markPen.setCapStyle(Qt::RoundCap);
        dc.setPen(markPen);
        for (const QLineF& line : markLines) dc.drawLine(line);
    });
    layer(part, [&] {
        dc.setPen(SolidPen(Qt::black, kMarkWidth));
        dc.setBrush(Qt::NoBrush);
        for (const QPointF& centre : markRings) dc.drawEllipse(centre, kRingRadius, kRingRadius);
    });
}

}  // namespace tessel
