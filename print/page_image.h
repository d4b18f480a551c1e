// The page image of one pattern section: the outline of its stitches with the centre lines and
// the centre mark, from which every template page takes its part. It is held as lines rather than
// pixels, so that a part placed on a page keeps its exact size at any printer resolution.
#pragma once

#include <optional>
#include <vector>

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QPainter;

namespace tessel {

// Image coordinates are 0.1 mm with y up: (0, 0) is the image's top-left corner and
// (width, -height) its bottom-right.
class CPageImage {
public:
    CPageImage(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // outline is in image coordinates.
    void SetOutline(std::vector<QPolygonF> outline);
    // The section's two centre lines through origin, hx and hy long each side.
    void AddCenterLines(QPointF origin, int hx, int hy);
    // A cross of arms ax and ay about origin whose upper arm ends in an arrowhead, cut out of
    // whatever lies under it, with a ring at each arm end inside the image.
    void AddCenterMark(QPointF origin, int ax, int ay);

    // The lines of the outline chains that reach into area (image coordinates).
    int OutlineLinesMeeting(const QRectF& area) const;

    // Draws the part source of the image with image point (0, 0) at destination on the page.
    // Only black reaches the page, as a copy that ANDs the image into the page would: what the
    // page already shows (the grid) stays visible wherever the image is white.
    void Paint(QPainter& dc, const QRectF& source, QPointF destination) const;

private:
    // A segment that reaches into the image, with its ends moved into it.
    std::optional<QLineF> Clamped(QLineF line) const;

    int width;
    int height;
    std::vector<QPolygonF> outline;
    std::vector<QRectF> outlineBounds;
    std::vector<QLineF> centerLines;
    std::vector<QLineF> markLines;
    std::vector<QPointF> markRings;
};

}  // namespace tessel
