#include "render/stitch_lines.h"

#include "render/raster_bands.h"

#include <algorithm>

#include <QPainter>

namespace tessel {
namespace {

// About 2 MB of points: enough that handing a batch out to the threads costs little beside it,
// few enough that a batch stays in the processor's caches.
constexpr std::size_t kBatchPoints = std::size_t(1) << 18;

QPen MakePen(int width, Qt::PenStyle style) {
    // A one-pixel line ends one pixel short of its end point, so that joined stitches do not
    // paint their shared points twice and a stitch of n pixels covers n pixels; wider pens are
    // rounded at their ends so that a run of stitches looks like one thread.
    const int w = std::max(width, 1);
    QPen pen(QBrush(Qt::black), w, style, w > 1 ? Qt::RoundCap : Qt::FlatCap,
             w > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

CStitchLines::CStitchLines(QPainter& dc, int penWidth, QColor colour)
    : dc(dc),
      raster(penWidth <= 1 ? CRasterTarget::For(dc) : std::nullopt),
      keepRuns(raster && CanDrawInBands(*raster)),
      previousPen(dc.pen()),
      solidPen(MakePen(penWidth, Qt::SolidLine)),
      dottedPen(MakePen(penWidth, Qt::DotLine)) {
    solidPen.setColor(colour);
    dottedPen.setColor(colour);
    points.reserve(keepRuns ? kBatchPoints : 1024);
}

CStitchLines::~CStitchLines() {
    Flush();
    dc.setPen(previousPen);
}

void CStitchLines::SetColor(QColor colour) {
    const QPoint at = PenPoint();
    EndRun();
    if (!dottedLines.empty()) Flush();
    solidPen.setColor(colour);
    dottedPen.setColor(colour);
    points.push_back(at);
}

void CStitchLines::MoveTo(QPoint p) {
    EndRun();
    points.push_back(p);
}

void CStitchLines::DottedLineTo(QPoint p) {
    dottedLines.emplace_back(PenPoint(), p);
    MoveTo(p);
}

void CStitchLines::EndRun() {
    const std::size_t count = points.size() - runStart;
    if (count >= 2 && raster) {
        runs.push_back({runStart, int(count), solidPen.color().rgb()});
        runStart = points.size();
        if (!keepRuns || points.size() >= kBatchPoints) DrawBatch();
        return;
    }
    if (count >= 2) {
        dc.setPen(solidPen);
        dc.drawPolyline(points.data() + runStart, int(count));
    }
    points.resize(runStart);
}

void CStitchLines::DrawBatch() {
    if (!runs.empty()) DrawInBands(*raster, points, runs);
    runs.clear();
    points.clear();
    runStart = 0;
}

void CStitchLines::Flush() {
    EndRun();
    DrawBatch();
    if (!dottedLines.empty()) {
        dc.setPen(dottedPen);
        dc.drawLines(dottedLines.data(), int(dottedLines.size()));
        dottedLines.clear();
    }
}

}  // namespace tessel
