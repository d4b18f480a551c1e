#include "render/quilt_picture.h"

#include "document/units.h"
#include "model/design_tree/emb_data.h"
#include "model/design_tree/strand_spacing.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QPainter>

namespace tessel {
namespace {

// Pictures kept at once: the cell sizes of one zoom are few (two widths and heights from the
// rounding of the edges, and the adjusted last ones), so more means the zoom or layout changed.
constexpr std::size_t kMostPictures = 16;
// Cells smaller than this carry no number; the number's height is a fifth of the cell's.
constexpr int kSmallestNumberedCell = 24;
constexpr int kLargestNumberPixels = 12;
constexpr int kNumberInset = 3;
const QColor kNumberColor(90, 90, 90);
// The plate leaves this many pixels clear round the digits' ink, inside an outline of one pixel.
constexpr int kPlateMargin = 2;
const QColor kPlateOutline(160, 160, 160);
// Strands closer than this many pixels are drawn at up to kMostOversampling times the cell's size
// and smoothed down.
constexpr double kClearStrandPixels = 4;
constexpr int kMostOversampling = 4;

}  // namespace

int tagQuiltAxis::EdgeAt(int i, double pixelsPerMm) const {
    if (i <= 0 || count <= 0) return 0;
    const double mm = i < count ? i * unitSize : (count - 1) * unitSize + lastSize;
    return TruncToInt32(mm * pixelsPerMm);
}

tagQuiltAxis QuiltAxisOf(const LayoutAxis& layout, const std::optional<LayoutAxis>& adjustedLast,
                         int designPercent) {
    const LayoutAxis& last = adjustedLast ? *adjustedLast : layout;
    const double given = designPercent > 0 ? designPercent : 100;
    return {layout.count, layout.unitSize, last.unitSize, layout.percent / given,
            last.percent / given};
}

CQuiltPicture::CQuiltPicture(const CDrawCtrl& drawCtrl) : drawCtrl(drawCtrl) {
    this->drawCtrl.applyTransform = 0;
}

void CQuiltPicture::SetDesign(const CEmbData* newDesign) {
    design = newDesign;
    strandSpacing = design ? StrandSpacing(*design) : 0;
    pictures.clear();
}

CQuiltPicture::tagCellSpan CQuiltPicture::SpanOf(const tagQuiltAxis& axis, int i, int pixels) {
    const bool last = i + 1 == axis.count;
    return {pixels, last ? axis.lastSize : axis.unitSize, last ? axis.lastStretch : axis.stretch};
}

const QImage& CQuiltPicture::CellPicture(const tagCellSpan& across, const tagCellSpan& down) {
    const std::pair key(across, down);
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    if (pictures.size() >= kMostPictures) pictures.clear();

    // 0.1 mm of the design, stretched, then the cell's millimetres onto its pixels.
    const double sx = across.mm > 0 ? across.stretch / 10 * across.pixels / across.mm : 0;
    const double sy = down.mm > 0 ? down.stretch / 10 * down.pixels / down.mm : 0;
    const double strandPixels = strandSpacing * std::min(sx, sy);
    const int factor =
        strandPixels > 0 && strandPixels < kClearStrandPixels
            ? std::min(kMostOversampling, int(std::ceil(kClearStrandPixels / strandPixels)))
            : 1;
    QImage picture(factor * across.pixels + 1, factor * down.pixels + 1,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (!picture.isNull() && sx > 0 && sy > 0) {
        // y upward, with the hoop's centre at the cell's centre.
        QPainter dc(&picture);
        dc.setWorldTransform(QTransform(factor * sx, 0, 0, -factor * sy,
                                        factor * across.pixels / 2.0,
                                        factor * down.pixels / 2.0));
        drawCtrl.DrawData(*design, dc, 100);
    }
    if (factor > 1) {
        picture = picture.scaled(across.pixels + 1, down.pixels + 1, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    }
    return pictures.emplace(key, std::move(picture)).first->second;
}

void CQuiltPicture::DrawNumber(QPainter& dc, QPoint corner, int number) const {
    const QString text = QString::number(number);
    const QPoint baseline =
        corner + QPoint(kNumberInset, kNumberInset + dc.fontMetrics().ascent());
    const QRect ink = dc.fontMetrics().tightBoundingRect(text).translated(baseline);
    const QRect clear = ink.adjusted(-kPlateMargin, -kPlateMargin, kPlateMargin, kPlateMargin);
    dc.fillRect(clear.adjusted(-1, -1, 1, 1), kPlateOutline);
    dc.fillRect(clear, cellColor);
    dc.setPen(kNumberColor);
    dc.drawText(baseline, text);
}

void CQuiltPicture::Draw(QPainter& dc, const tagQuiltAxis& across, const tagQuiltAxis& down,
                         QPoint origin, double pixelsPerMm, const QRect& clip, bool numbers) {
    if (!design || across.count <= 0 || down.count <= 0 || pixelsPerMm <= 0) return;
    const QPen previousPen = dc.pen();
    const QFont previousFont = dc.font();
    for (int j = 0; j < down.count; ++j) {
        const int top = origin.y() + down.EdgeAt(j, pixelsPerMm);
        const int bottom = origin.y() + down.EdgeAt(j + 1, pixelsPerMm);
        if (top > clip.bottom()) break;
        if (bottom < clip.top()) continue;
        for (int i = 0; i < across.count; ++i) {
            const int left = origin.x() + across.EdgeAt(i, pixelsPerMm);
            const int right = origin.x() + across.EdgeAt(i + 1, pixelsPerMm);
            if (left > clip.right()) break;
            if (right < clip.left() || right <= left || bottom <= top) continue;
            dc.drawImage(QPoint(left, top), CellPicture(SpanOf(across, i, right - left),
                                                        SpanOf(down, j, bottom - top)));
            if (!numbers || std::min(right - left, bottom - top) < kSmallestNumberedCell)
                continue;
            QFont font = previousFont;
            font.setPixelSize(std::min(kLargestNumberPixels, (bottom - top) / 5));
            dc.setFont(font);
            DrawNumber(dc, QPoint(left, top), HoopingNumber(across, i, j));
        }
    }
    dc.setFont(previousFont);
    dc.setPen(previousPen);
}

}  // namespace tessel
