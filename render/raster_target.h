// One-pixel solid polylines written straight into a 32-bit picture. The painter's own cosmetic
// lines cost tens of nanoseconds per pixel, too slow for a smooth repaint of a large design;
// this path costs a few.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include <QPoint>
#include <QRgb>
#include <QTransform>

class QImage;
class QPainter;

namespace tessel {

// A polyline of a batch: count points from points[first] on, in one colour.
struct tagRasterRun {
    std::size_t first;
    int count;
    QRgb colour;
};

// The pixels are those of the painter's own one-pixel lines: along the longer axis every pixel
// from the lower to the higher end, the higher one left out, and across it the pixel under the
// line, in the painter's 26.6 fixed-point arithmetic. Where two segments of a polyline meet, the
// pixel of their shared point is set as well, so that a line turning back has no gap at the turn.
// A target may be limited to a band of rows; it then sets exactly the pixels of that band that
// the whole picture's target sets, so bands drawn apart, even at once, make the same picture.
class CRasterTarget {
public:
    // The painter's picture when the painter draws onto a 32-bit picture at one device pixel per
    // pixel, with neither clipping, blending nor smoothing, and a transform that only scales and
    // moves; otherwise nothing, and the caller draws through the painter.
    static std::optional<CRasterTarget> For(QPainter& dc);

    // The same picture limited to rows top to bottom - 1, which must lie inside it.
    CRasterTarget Band(int top, int bottom) const;
    int Height() const { return height; }
    // The rows the polylines can reach, as [top, bottom).
    std::pair<int, int> RowsReached(const QPoint* points, std::size_t count) const;

    void Polyline(const QPoint* points, int count, QRgb colour) const;
    // In order, so that later runs cover earlier ones.
    void Polylines(const QPoint* points, const tagRasterRun* runs, std::size_t count) const;

private:
    // A point of a polyline on the device; its 26.6 fixed-point coordinates are only taken when
    // it lies within the margin about the picture, where they cannot overflow.
    struct tagDevicePoint {
        double x;
        double y;
        bool nearPicture;
        int fixedX;
        int fixedY;
    };

    // How a walk along x (axes[0]) or along y (axes[1]) steps through the band: the pixels
    // along it from alongFirst to alongEnd - 1, those across it from acrossFirst on.
    struct tagAxis {
        int alongFirst;
        int alongEnd;
        int acrossFirst;
        unsigned acrossCount;
        qsizetype alongStride;
        qsizetype acrossStride;
    };

    CRasterTarget(QImage& picture, const QTransform& transform);
    void SetBand(int top, int bottom);
    // Polyline, drawn by a copy of the target.
    [[gnu::always_inline]] inline void Trace(const QPoint* points, int count, QRgb colour) const;
    // The steps of one segment are kept inside the polyline's loop: a call for each stitch costs
    // about as much as drawing its pixels.
    [[gnu::always_inline]] inline tagDevicePoint ToDevice(QPoint logical) const;
    [[gnu::always_inline]] inline void Segment(const tagDevicePoint& from, const tagDevicePoint& to,
                                               QRgb colour) const;
    // Steps along the longer axis, a and b in 26.6 fixed point, a1 < a2.
    [[gnu::always_inline]] inline void Walk(int a1, int b1, int a2, int b2, const tagAxis& axis,
                                            QRgb colour) const;
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits + y * bytesPerLine); }
    // Whether the segment between two logical points stays off the band; it tells from the
    // logical points alone, so that a band passes over the many segments elsewhere at the cost
    // of two comparisons each.
    bool MissesBand(QPoint from, QPoint to) const {
        return (from.y() < logicalBelow && to.y() < logicalBelow) ||
               (from.y() > logicalAbove && to.y() > logicalAbove);
    }

    uchar* bits;
    qsizetype bytesPerLine;
    int width;
    int height;
    // The transform only scales and moves.
    double scaleX;
    double scaleY;
    double moveX;
    double moveY;
    // The rows written.
    int bandTop;
    int bandBottom;
    // Logical y values beyond which a segment cannot reach the band; wider than the band so that
    // no segment with a pixel in it is passed over.
    int logicalBelow;
    int logicalAbove;
    tagAxis axes[2];
};

}  // namespace tessel
