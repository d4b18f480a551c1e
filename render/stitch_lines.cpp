#include "render/stitch_lines.h"

#include <algorithm>

#include <QPainter>

namespace tessel {
namespace {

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
      previousPen(dc.pen()),
      solidPen(MakePen(penWidth, Qt::SolidLine)),
      dottedPen(MakePen(penWidth, Qt::DotLine)) {
    solidPen.setColor(colour);
    dottedPen.setColor(colour);
    run.reserve(1024);
}

CStitchLines::~CStitchLines() {
    Flush();
    dc.setPen(previousPen);
}

void CStitchLines::SetColor(QColor colour) {
    const QPoint at = run.empty() ? QPoint() : run.back();
    Flush();
    solidPen.setColor(colour);
    dottedPen.setColor(colour);
    run.push_back(at);
}

void CStitchLines::MoveTo(QPoint p) {
    EndRun();
    run.push_back(p);
}

void CStitchLines::DottedLineTo(QPoint p) {
    dottedLines.emplace_back(run.empty() ? QPoint() : run.back(), p);
    MoveTo(p);
}

void CStitchLines::EndRun() {
    if (run.size() >= 2) {
        if (raster) {
            raster->Polyline(run.data(), int(run.size()), solidPen.color().rgb());
        } else {
            dc.setPen(solidPen);
            dc.drawPolyline(run.data(), int(run.size()));
        }
    }
    run.clear();
}

void CStitchLines::Flush() {
    EndRun();
    if (!dottedLines.empty()) {
        dc.setPen(dottedPen);
        dc.drawLines(dottedLines.data(), int(dottedLines.size()));
        dottedLines.clear();
    }
}

}  // namespace tessel
