// The pen of a stitch picture: lines of one thread colour at a time, drawn in as few painter
// calls as a repaint of a large design needs.
#pragma once

#include "render/raster_target.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <QColor>
#include <QLine>
#include <QPen>
#include <QPoint>

class QPainter;

namespace tessel {

// Joined stitches are collected into one polyline until the pen moves; jumps shown dotted are
// collected per colour. Both pens have the same colour, so drawing the dotted lines after the
// solid ones of their colour gives the same picture as drawing them in stream order. Solid
// polylines through the painter are drawn when they end, dotted lines at a colour change, and
// everything left when the pen goes, which also puts the painter's previous pen back.
// One-pixel solid lines onto a plain picture skip the painter's line drawing (CRasterTarget):
// onto a picture large enough to be drawn in bands, they are kept, colour by colour, until the
// dotted lines need the painter, until the pen goes or until they fill a batch, and each batch
// is drawn at once, in bands on several threads.
class CStitchLines {
public:
    // penWidth is in device pixels, whatever mapping the painter has.
    CStitchLines(QPainter& dc, int penWidth, QColor colour);
    CStitchLines(const CStitchLines&) = delete;
    CStitchLines& operator=(const CStitchLines&) = delete;
    ~CStitchLines();

    void SetColor(QColor colour);
    void MoveTo(QPoint p);
    // Once for every stitch of a picture.
    void LineTo(QPoint p) {
        if (points.size() == runStart) points.emplace_back();
        points.push_back(p);
    }
    void DottedLineTo(QPoint p);

private:
    // Where the pen is: the last point of the open polyline, or the origin.
    QPoint PenPoint() const { return points.size() > runStart ? points.back() : QPoint(); }
    void EndRun();
    void DrawBatch();
    void Flush();

    QPainter& dc;
    // Set when the solid lines can be written straight into the painter's picture.
    std::optional<CRasterTarget> raster;
    // Set when the solid lines are kept for a batch (CanDrawInBands).
    bool keepRuns;
    QPen previousPen;
    QPen solidPen;
    QPen dottedPen;
    // The open polyline is points[runStart] on; before it, the kept polylines of runs.
    std::vector<QPoint> points;
    std::size_t runStart = 0;
    std::vector<tagRasterRun> runs;
    std::vector<QLine> dottedLines;
};

}  // namespace tessel
