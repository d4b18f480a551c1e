#include "print/tiled_polylines.h"

#include "render/worker_threads.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstddef>
#include <utility>

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace tessel {
namespace {

// Segments per piece of a long polyline: long enough that each painter call has some work, short
// enough that few edges cross a row of the picture in one fill.
constexpr std::size_t kPieceSegments = 48;
// A piece is cut short where the line passes into another tile, but not before this many
// segments: a stroke of a few segments costs more than filling them twice.
constexpr std::size_t kLeastPieceSegments = 8;
// The side of the square tiles the picture is painted in, one fill each. A fill costs the
// painter far more than its share of a larger one: what it builds for a fill grows with the
// fill, and with it the memory it has to fetch and clear.
constexpr int kTileSide = 96;
// A prime step through the parts of a tile (see OutlineMeeting).
constexpr std::size_t kScatterStride = 7919;
// The factor the painter places the inner control points of a quarter circle with.
constexpr double kQuarterCircleKappa = 0.5522847498;
// Beyond half the pen width, what a piece may paint outside the box of its points (the curves of
// its joints bulge out a little).
constexpr double kBoundsSlack = 2;

// The pen's side of the segment from a to b, half a pen width out, as the stroker offsets it.
QLineF OffsetSide(QPointF a, QPointF b, double halfWidth) {
    QLineF side(a, b);
    QLineF normal = side.normalVector();
    normal.setLength(halfWidth);
    side.translate(normal.dx(), normal.dy());
    return side;
}

// The half disc that rounds a polyline's end at focal, between the side that arrives there and
// the side that leaves it back, as two cubic curves placed exactly where the stroker places them,
// closed by the straight line that a flat end draws instead.
QPainterPath RoundEnd(QPointF focal, const QLineF& arriving, const QLineF& leaving,
                      double halfWidth) {
    const double handle = kQuarterCircleKappa * halfWidth;
    QLineF along = arriving;
    along.translate(along.dx(), along.dy());
    along.setLength(handle);
    QLineF across(focal, arriving.p2());
    across.translate(-across.dy(), across.dx());
    across.setLength(handle);

    QPainterPath end;
    end.moveTo(arriving.p2());
    end.cubicTo(along.p2(), across.p2(), across.p1());
    across = QLineF(across.x1(), across.y1(), across.x1() - across.dx(), across.y1() - across.dy());
    along.translate(leaving.x1() - along.x1(), leaving.y1() - along.y1());
    end.cubicTo(across.p2(), along.p2(), along.p1());
    end.lineTo(leaving.p1());
    end.closeSubpath();
    return end;
}

// The band of the segment from a to b between its flat ends, turned against the way the stroker
// goes round it, so that it takes that band away once from a fill that holds it twice.
QPainterPath CounterBand(QPointF a, QPointF b, double halfWidth) {
    const QLineF there = OffsetSide(a, b, halfWidth);
    const QLineF back = OffsetSide(b, a, halfWidth);
    QPainterPath band;
    band.moveTo(there.p1());
    band.lineTo(back.p2());
    band.lineTo(back.p1());
    band.lineTo(there.p2());
    band.closeSubpath();
    return band;
}

// Whether the polyline can be painted in pieces: a wide cosmetic solid pen with round joints and
// round or flat ends, painted without smoothing under a transform without perspective.
bool CanPaintInPieces(const tagRecordedPolyline& line) {
    const QPen& pen = line.pen;
    return pen.isCosmetic() && pen.style() == Qt::SolidLine && pen.widthF() > 1 &&
           pen.joinStyle() == Qt::RoundJoin &&
           (pen.capStyle() == Qt::RoundCap || pen.capStyle() == Qt::FlatCap) &&
           !line.hints.testFlag(QPainter::Antialiasing) &&
           line.transform.type() < QTransform::TxProject;
}

QRectF BoundsOf(const QPointF* points, std::size_t count, double halfWidth) {
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (std::size_t i = 1; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    const double reach = halfWidth + kBoundsSlack;
    return QRectF(QPointF(left, top), QPointF(right, bottom))
        .adjusted(-reach, -reach, reach, reach);
}

// A part of the outline of a long polyline on the device, and where it lies.
struct tagOutlinePart {
    QPainterPath outline;
    QRectF bounds;
};

// The tile a point on the device lies in.
QPoint TileOf(QPointF p) {
    constexpr double perPixel = 1.0 / kTileSide;
    return QPoint(int(std::floor(p.x() * perPixel)), int(std::floor(p.y() * perPixel)));
}

// A long polyline as parts of its outline: the outlines of its pieces and the counter bands of the
// segments they share (both made later, on the threads), and its rounded ends. Points that
// repeat their predecessor are left out (the stroker skips them too), so that every piece starts
// and ends on a segment of its own.
struct tagPiecedPolyline {
    tagPiecedPolyline(const tagRecordedPolyline& line, std::vector<QPointF> device)
        : source(&line), device(std::move(device)) {
        halfWidth = line.pen.widthF() / 2;
        const std::size_t n = this->device.size();
        for (std::size_t first = 0;;) {
            const std::size_t last = PieceEnd(first);
            spans.push_back({first, last});
            pieces.push_back({{}, BoundsOf(&this->device[first], last - first + 1, halfWidth)});
            if (last + 1 == n) break;
            bands.push_back({{}, BoundsOf(&this->device[last - 1], 2, halfWidth)});
            first = last - 1;
        }
        if (line.pen.capStyle() == Qt::RoundCap) {
            AddRoundEnd(this->device[0], this->device[1]);
            AddRoundEnd(this->device[n - 1], this->device[n - 2]);
        }
    }

    // stroker is set up for this polyline's pen; line is scratch space for the piece.
    void StrokePiece(std::size_t index, const QPainterPathStroker& stroker, QPainterPath& line) {
        const auto [first, last] = spans[index];
        line.clear();
        line.moveTo(device[first]);
        for (std::size_t i = first + 1; i <= last; ++i) line.lineTo(device[i]);
        pieces[index].outline = stroker.createStroke(line);
        if (index < bands.size())
            bands[index].outline = CounterBand(device[last - 1], device[last], halfWidth);
    }

    // Lets go of what StrokePiece made.
    void ReleasePiece(std::size_t index) {
        pieces[index].outline = QPainterPath();
        if (index < bands.size()) bands[index].outline = QPainterPath();
    }

    // The whole outline as far as it reaches into the tile. The parts are added in an order
    // that scatters them over the tile: the painter keeps the crossings of each row in a search
    // tree, which parts added in their order along the line would turn into a long chain.
    QPainterPath OutlineMeeting(const QRectF& tile) const {
        std::vector<const tagOutlinePart*> meeting;
        int elements = 0;
        for (const std::vector<tagOutlinePart>* parts : {&pieces, &bands, &cells}) {
            for (const tagOutlinePart& part : *parts) {
                if (!part.bounds.intersects(tile)) continue;
                meeting.push_back(&part);
                elements += part.outline.elementCount();
            }
        }
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        outline.reserve(elements);
        const std::size_t n = meeting.size();
        const std::size_t stride = n % kScatterStride == 0 ? 1 : kScatterStride;
        for (std::size_t k = 0; k < n; ++k) outline.addPath(meeting[k * stride % n]->outline);
        return outline;
    }

    const tagRecordedPolyline* source;
    std::vector<QPointF> device;
    double halfWidth;
    // The first and the last point of each piece; the last segment is the next piece's first.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::vector<tagOutlinePart> pieces;
    // The counter band of the segment that each piece but the last shares with the next.
    std::vector<tagOutlinePart> bands;
    std::vector<tagOutlinePart> cells;

private:
    // The last point of the piece that starts at first: the end of the line, the end of
    // kPieceSegments segments, or, once the piece holds kLeastPieceSegments, the first point in
    // another tile than the piece's first segment. A piece then mostly lies in one tile, and few
    // tiles fill it again.
    std::size_t PieceEnd(std::size_t first) const {
        const QPoint home = TileOf(device[first + 1]);
        std::size_t last = first + 1;
        while (last + 1 < device.size() && last - first <= kPieceSegments) {
            ++last;
            if (last - first > kLeastPieceSegments && TileOf(device[last]) != home) break;
        }
        return last;
    }
    void Add(QPainterPath cell) {
        const QRectF bounds = cell.controlPointRect().adjusted(-kBoundsSlack, -kBoundsSlack,
                                                               kBoundsSlack, kBoundsSlack);
        cells.push_back({std::move(cell), bounds});
    }
    void AddRoundEnd(QPointF end, QPointF next) {
        Add(RoundEnd(end, OffsetSide(next, end, halfWidth), OffsetSide(end, next, halfWidth),
                     halfWidth));
    }
};

// What the tiles paint: polylines painted as they were, and long ones filled from their parts.
class CTileWork {
public:
    explicit CTileWork(const std::vector<tagRecordedPolyline>& polylines) {
        for (const tagRecordedPolyline& line : polylines) Add(line);
        for (std::size_t i = 0; i < pieced.size(); ++i) {
            for (std::size_t p = 0; p < pieced[i].pieces.size(); ++p) strokes.push_back({i, p});
        }
    }

    // Strokes every count-th piece from first on. The stroker is made once for all of them: a
    // stroker made for each piece costs more than the piece.
    void StrokeEach(int first, int count) {
        QPainterPathStroker stroker;
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::FlatCap);
        QPainterPath line;
        for (std::size_t i = std::size_t(first); i < strokes.size(); i += std::size_t(count)) {
            tagPiecedPolyline& polyline = pieced[strokes[i].first];
            stroker.setWidth(polyline.source->pen.widthF());
            polyline.StrokePiece(strokes[i].second, stroker, line);
        }
    }

    // Frees what StrokeEach(first, count) made: the threads together free it faster than one.
    void ReleaseEach(int first, int count) {
        for (std::size_t i = std::size_t(first); i < strokes.size(); i += std::size_t(count))
            pieced[strokes[i].first].ReleasePiece(strokes[i].second);
    }

    // Paints what reaches into the tile, with the painter clipped to it.
    void PaintTile(QPainter& dc, const QRect& tile) const {
        const QRectF area(tile);
        dc.resetTransform();
        dc.setClipRect(tile);
        for (const tagPlainPolyline& line : plain) {
            if (!line.bounds.intersects(area)) continue;
            dc.setRenderHints(dc.renderHints(), false);
            dc.setRenderHints(line.source->hints);
            dc.setWorldTransform(line.source->transform);
            dc.setPen(line.source->pen);
            dc.drawPolyline(line.source->points.data(), int(line.source->points.size()));
        }
        // The outline is on the device, where the stroker of a cosmetic pen works.
        dc.resetTransform();
        dc.setRenderHints(dc.renderHints(), false);
        for (const tagPiecedPolyline& line : pieced) {
            dc.fillPath(line.OutlineMeeting(area), line.source->pen.brush());
        }
    }

private:
    struct tagPlainPolyline {
        const tagRecordedPolyline* source;
        QRectF bounds;
    };

    void Add(const tagRecordedPolyline& line) {
        if (line.points.empty()) return;
        const double halfWidth = std::max(line.pen.widthF(), 1.0) / 2;
        std::vector<QPointF> device;
        device.reserve(line.points.size());
        for (const QPoint& p : line.points) {
            const QPointF onDevice = QPointF(p) * line.transform;
            if (device.empty() || onDevice != device.back()) device.push_back(onDevice);
        }
        if (CanPaintInPieces(line) && device.size() > kPieceSegments + 1) {
            pieced.emplace_back(line, std::move(device));
        } else {
            plain.push_back({&line, BoundsOf(device.data(), device.size(), halfWidth)});
        }
    }

    std::vector<tagPlainPolyline> plain;
    std::vector<tagPiecedPolyline> pieced;
    // Each piece to stroke, as (polyline, piece).
    std::vector<std::pair<std::size_t, std::size_t>> strokes;
};

}  // namespace

void PaintPolylinesInTiles(QImage& picture, const std::vector<tagRecordedPolyline>& polylines) {
    if (picture.isNull()) return;
    CTileWork work(polylines);
    const int threads = WorkerThreadCount();
    RunOnWorkers(threads, [&](int thread) { work.StrokeEach(thread, threads); });

    const int across = (picture.width() + kTileSide - 1) / kTileSide;
    const int tiles = across * ((picture.height() + kTileSide - 1) / kTileSide);
    std::atomic<int> nextTile{0};
    // Every thread paints into the same pixels through a picture of its own, and stays inside
    // its tiles, so that no two threads write the same pixel.
    uchar* bits = picture.bits();
    RunOnWorkers(std::min(threads, tiles), [&](int) {
        QImage share(bits, picture.width(), picture.height(), picture.bytesPerLine(),
                     picture.format());
        QPainter dc(&share);
        for (int tile = nextTile++; tile < tiles; tile = nextTile++) {
            const QRect rect(tile % across * kTileSide, tile / across * kTileSide, kTileSide,
                             kTileSide);
            work.PaintTile(dc, rect & share.rect());
        }
    });
    RunOnWorkers(threads, [&](int thread) { work.ReleaseEach(thread, threads); });
}

}  // namespace tessel
