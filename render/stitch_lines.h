// The pen of a stitch picture: lines of one thread colour at a time, drawn in as few painter
// calls as a repaint of a large design needs.
#pragma once

#include "render/raster_target.h"

#include <optional>
#include <vector>

#include <QColor>
#include <QLine>
#include <QPen>
#include <QPoint>

class QPainter;

namespace tessel {

// Joined stitches are collected into one polyline until the pen moves; jumps shown dotted are
// collected per colour. One-pixel solid lines onto a plain picture skip the painter's line
// drawing (CRasterTarget). Both pens have the same colour, so drawing the dotted lines after the
// solid ones of their colour gives the same picture as drawing them in stream order. Everything
// collected is drawn at a colour change and when the pen goes, which also puts the painter's
// previous pen back.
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
        if (run.empty()) run.emplace_back();
        run.push_back(p);
    }
    void DottedLineTo(QPoint p);

private:
    void EndRun();
    void Flush();

    QPainter& dc;
    // Set when the solid lines can be written straight into the painter's picture.
    std::optional<CRasterTarget> raster;
    QPen previousPen;
    QPen solidPen;
    QPen dottedPen;
    std::vector<QPoint> run;
    std::vector<QLine> dottedLines;
};

}  // namespace tessel
