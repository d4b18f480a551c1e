#include "render/raster_target.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace tessel {
namespace {

// Lines are cut this many pixels outside the picture, which keeps every coordinate small enough
// for fixed point and every walk as short as the picture.
constexpr double kMargin = 64;

// These formats all store four bytes per pixel, and an opaque colour has the same bits in each, so
// one write path serves them all.
bool IsPlainPicture(const QImage& picture) {
    switch (picture.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return picture.devicePixelRatio() == 1.0;
        default:
            return false;
    }
}

// Cuts the segment to the box; false when nothing of it is inside (Liang and Barsky).
bool ClipToBox(double& x1, double& y1, double& x2, double& y2, double left, double top,
               double right, double bottom) {
    const double dx = x2 - x1, dy = y2 - y1;
    double enter = 0, leave = 1;
    auto cut = [&](double p, double q) {
        // A line parallel to this edge never crosses it, so it is kept or dropped as a whole; this
        // also avoids dividing by zero.
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > leave) return false;
            enter = std::max(enter, r);
        } else {
            if (r < enter) return false;
            leave = std::min(leave, r);
        }
        return true;
    };
    if (!cut(-dx, x1 - left) || !cut(dx, right - x1) || !cut(-dy, y1 - top) ||
        !cut(dy, bottom - y1)) {
        return false;
    }
    // Both new ends are measured from the original start, and an end that needs no cut keeps its
    // exact value. From x = -100 to 100 with left = -64, enter is 36 / 200 = 0.18 and x1 becomes
    // -64.
    const double startX = x1, startY = y1;
    if (leave < 1) {
        x2 = startX + leave * dx;
        y2 = startY + leave * dy;
    }
    if (enter > 0) {
        x1 = startX + enter * dx;
        y1 = startY + enter * dy;
    }
    return true;
}

int ToFixed(double v) { return int(v * 64); }

// Rounds to the nearest pixel: 10.25 is 656 and gives 10, while 10.5 is 672 and gives 11.
int PixelOf(int fixed) { return (fixed + 32) >> 6; }

void SwapIf(bool swap, int& a, int& b) {
    const int differ = (a ^ b) & -int(swap);
    a ^= differ;
    b ^= differ;
}

int ClampToInt(double v) { return int(std::clamp(v, double(INT_MIN), double(INT_MAX))); }

// A line is sampled at most half a pixel beyond the rows of its end points (where it falls, at
// the pixel edges), and its end points are taken to fixed point a fraction of a pixel off; a
// whole pixel covers both.
constexpr int kReachRows = 1;

}  // namespace

std::optional<CRasterTarget> CRasterTarget::For(QPainter& dc) {
    QPaintDevice* device = dc.device();
    if (!device || device->devType() != QInternal::Image) return std::nullopt;
    QImage& picture = *static_cast<QImage*>(device);
    const QTransform transform = dc.combinedTransform();
    // Direct writes replace pixels and know nothing of clip regions, opacity or smoothing, so any
    // of these sends the caller back to the painter. A turned or sheared transform is refused
    // because only two scales and two offsets are kept.
    if (!IsPlainPicture(picture) || dc.hasClipping() || dc.opacity() != 1.0 ||
        dc.compositionMode() != QPainter::CompositionMode_SourceOver ||
        dc.testRenderHint(QPainter::Antialiasing) || transform.type() > QTransform::TxScale) {
        return std::nullopt;
    }
    return CRasterTarget(picture, transform);
}

CRasterTarget::CRasterTarget(QImage& picture, const QTransform& transform)
    : bits(picture.bits()),
      bytesPerLine(picture.bytesPerLine()),
      width(picture.width()),
      height(picture.height()),
      scaleX(transform.m11()),
      scaleY(transform.m22()),
      moveX(transform.dx()),
      moveY(transform.dy()) {
    SetBand(0, height);
}

CRasterTarget CRasterTarget::Band(int top, int bottom) const {
    CRasterTarget band = *this;
    band.SetBand(top, bottom);
    return band;
}

void CRasterTarget::SetBand(int top, int bottom) {
    bandTop = top;
    bandBottom = bottom;
    // The columns are the picture's, the rows the band's; a pixel along the walk and one across
    // it are a stride apart, so that one loop walks both axes.
    const qsizetype pixelBytes = qsizetype(sizeof(QRgb));
    axes[0] = {0, width, top, unsigned(bottom - top), pixelBytes, bytesPerLine};
    axes[1] = {top, bottom, 0, unsigned(width), bytesPerLine, pixelBytes};
    if (scaleY == 0) {
        logicalBelow = INT_MIN;
        logicalAbove = INT_MAX;
        return;
    }
    // A logical unit more on each side keeps the rounding of the division off the limits.
    const double atTop = (top - kReachRows - moveY) / scaleY;
    const double atBottom = (bottom + kReachRows - moveY) / scaleY;
    logicalBelow = ClampToInt(std::floor(std::min(atTop, atBottom)) - 1);
    logicalAbove = ClampToInt(std::ceil(std::max(atTop, atBottom)) + 1);
}

std::pair<int, int> CRasterTarget::RowsReached(const QPoint* points, std::size_t count) const {
    if (count == 0) return {0, 0};
    int lowest = points[0].y(), highest = lowest;
    for (std::size_t i = 1; i < count; ++i) {
        lowest = std::min(lowest, points[i].y());
        highest = std::max(highest, points[i].y());
    }
    const double y1 = scaleY * lowest + moveY, y2 = scaleY * highest + moveY;
    const double top = std::floor(std::min(y1, y2)) - kReachRows - 1;
    const double bottom = std::ceil(std::max(y1, y2)) + kReachRows + 1;
    return {int(std::clamp(top, 0.0, double(height))),
            int(std::clamp(bottom, 0.0, double(height)))};
}

CRasterTarget::tagDevicePoint CRasterTarget::ToDevice(QPoint logical) const {
    tagDevicePoint p;
    p.x = scaleX * logical.x() + moveX;
    p.y = scaleY * logical.y() + moveY;
    p.nearPicture =
        p.x >= -kMargin && p.x <= width + kMargin && p.y >= -kMargin && p.y <= height + kMargin;
    p.fixedX = p.nearPicture ? ToFixed(p.x) : 0;
    p.fixedY = p.nearPicture ? ToFixed(p.y) : 0;
    return p;
}

void CRasterTarget::Polyline(const QPoint* points, int count, QRgb colour) const {
    // The pixel stores might alias this target's fields, which would then be read again after
    // every pixel; a copy on the stack is known to be apart from the picture.
    const CRasterTarget local = *this;
    local.Trace(points, count, colour);
}

void CRasterTarget::Trace(const QPoint* points, int count, QRgb colour) const {
    const QRgb opaque = colour | 0xff000000u;
    tagDevicePoint from;
    // Whether from holds the device point of points[i - 1]: it is only taken for segments that
    // may reach the band.
    bool haveFrom = false;
    for (int i = 1; i < count; ++i) {
        if (MissesBand(points[i - 1], points[i])) {
            haveFrom = false;
            continue;
        }
        if (!haveFrom) from = ToDevice(points[i - 1]);
        const tagDevicePoint to = ToDevice(points[i]);
        if (i > 1 && from.x >= 0 && from.x < width - 0.5 && from.y >= 0 && from.y < height - 0.5) {
            const int row = PixelOf(from.fixedY);
            if (row >= bandTop && row < bandBottom) Row(row)[PixelOf(from.fixedX)] = opaque;
        }
        Segment(from, to, opaque);
        from = to;
        haveFrom = true;
    }
}

void CRasterTarget::Polylines(const QPoint* points, const tagRasterRun* runs,
                              std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
        Polyline(points + runs[i].first, runs[i].count, runs[i].colour);
    }
}

void CRasterTarget::Segment(const tagDevicePoint& from, const tagDevicePoint& to,
                            QRgb colour) const {
    int fx1 = from.fixedX, fy1 = from.fixedY, fx2 = to.fixedX, fy2 = to.fixedY;
    if (!from.nearPicture || !to.nearPicture) {
        double x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
        if (!ClipToBox(x1, y1, x2, y2, -kMargin, -kMargin, width + kMargin, height + kMargin)) {
            return;
        }
        fx1 = ToFixed(x1);
        fy1 = ToFixed(y1);
        fx2 = ToFixed(x2);
        fy2 = ToFixed(y2);
    }
    // Stitches turn every way, so the axis and the direction are chosen without branches, which
    // the processor would guess wrong half of the time.
    const bool alongY = std::abs(fx2 - fx1) < std::abs(fy2 - fy1);
    SwapIf(alongY, fx1, fy1);
    SwapIf(alongY, fx2, fy2);
    const bool backward = fx1 > fx2;
    SwapIf(backward, fx1, fx2);
    SwapIf(backward, fy1, fy2);
    Walk(fx1, fy1, fx2, fy2, axes[alongY], colour);
}

void CRasterTarget::Walk(int a1, int b1, int a2, int b2, const tagAxis& axis, QRgb colour) const {
    int i = PixelOf(a1);
    int end = PixelOf(a2);
    if (i >= end) return;
    // Across the walk in 16.16 fixed point, sampled at the pixel centres when the line climbs
    // and at the pixel edges when it falls, as the painter samples. The quotient is taken in
    // doubles, where it costs a fraction of an integer division, and is the same: the numerator
    // stays far below 2^53, so the rounded quotient never reaches an integer the true one lies
    // short of, and truncation gives the integer quotient.
    const std::int64_t step = std::int64_t(double(std::int64_t(b2 - b1) * 65536) / double(a2 - a1));
    const int round = step > 0 ? 32 : 0;
    std::int64_t b = (std::int64_t(b1) << 10) + ((std::int64_t(i) * 64 + round - a1) * step >> 6);
    if (i < axis.alongFirst) {
        b += (axis.alongFirst - i) * step;
        i = axis.alongFirst;
    }
    end = std::min(end, axis.alongEnd);
    uchar* along = bits + i * axis.alongStride;
    for (; i < end; ++i, b += step, along += axis.alongStride) {
        const int across = int(b >> 16);
        if (unsigned(across - axis.acrossFirst) < axis.acrossCount) {
            *reinterpret_cast<QRgb*>(along + across * axis.acrossStride) = colour;
        }
    }
}

}  // namespace tessel
