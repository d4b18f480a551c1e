// The outline of a design's stitches as a template shows it: the stitches drawn thick at screen
// resolution and read one bit per pixel, and the pixels that begin or end a run across or down
// traced into chains. A quilter follows the outline of the sewn line, not a full-colour picture.
#pragma once

#include "model/geometry.h"

#include <cstdint>
#include <vector>

#include <QPoint>
#include <QPolygonF>

class QImage;
class QPaintDevice;

namespace tessel {

class CEmbData;

// The picture the stitches are outlined in has the resolution of a screen, and every stitch is
// this many of its pixels wide.
constexpr int kOutlineDpi = 96;
constexpr int kOutlinePenWidth = 7;

// One cell per pixel of the picture, with a ring of empty cells around it, so that every
// neighbour of a pixel's cell exists.
struct COutlineMask {
    int width = 0;  // cells: the picture's width + 2
    int height = 0;
    std::vector<std::uint8_t> cells;

    std::uint8_t& At(int row, int col) { return cells[std::size_t(row) * width + col]; }
};

// 1 for each dark pixel of the picture, 0 elsewhere.
COutlineMask BuildMask(const QImage& picture);
// Keeps (as 1) only the cells that begin or end a run of set cells along a row or down a column.
void MarkOutline(COutlineMask& mask);
// Follows the set cells from neighbour to neighbour (right first, then clockwise), clearing them;
// each chain holds the picture pixels it passed, in order. A cell with no set neighbour ends the
// chain, and the scan goes on after the cell the chain began at.
std::vector<std::vector<QPoint>> TraceOutline(COutlineMask& mask);

// The picture the outline is read from: every stitch in black, kOutlinePenWidth pixels wide, with
// area's top-left corner (0.1 mm about the design's origin) at the device's.
void DrawThickStitches(const CEmbData& design, QPaintDevice& device, const RECT& area);

// The outline chains of the design's stitches inside area (0.1 mm about the design's origin,
// stream untransformed), each as a polyline in the same coordinates through pixel centres, with
// points that merely continue a straight step left out. Empty when the design has no checked
// stream or the area is too large to picture.
std::vector<QPolygonF> StitchOutline(const CEmbData& design, const RECT& area);

}  // namespace tessel
