#include "render/quilt_picture.h"

#include "document/units.h"
#include "model/design_tree/emb_data.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QPainter>

namespace tessel {
namespace {

// Pictures kept at once: the cell sizes of one zoom are few (two widths and heights from the
// rounding of the edges, and the adjusted last ones), so more means the zoom changed.
constexpr std::size_t kMostPictures = 16;
// Cells smaller than this carry no number; the number's height is a fifth of the cell's.
constexpr int kSmallestNumberedCell = 24;
constexpr int kLargestNumberPixels = 12;
constexpr int kNumberInset = 3;
const QColor kNumberColor(90, 90, 90);

}  // namespace

int tagQuiltAxis::EdgeAt(int i, double pixelsPerMm) const {
    if (i <= 0 || count <= 0) return 0;
    const double mm = i < count ? i * unitSize : (count - 1) * unitSize + lastSize;
    return TruncToInt32(mm * pixelsPerMm);
}

tagQuiltAxis QuiltAxisOf(const LayoutAxis& layout, const std::optional<LayoutAxis>& adjustedLast) {
    return {layout.count, layout.unitSize, adjustedLast ? adjustedLast->unitSize : layout.unitSize};
}

CQuiltPicture::CQuiltPicture(const CDrawCtrl& drawCtrl) : drawCtrl(drawCtrl) {
    this->drawCtrl.applyTransform = 0;
}

void CQuiltPicture::SetDesign(const CEmbData* newDesign) {
    design = newDesign;
    pictures.clear();
}

const QImage& CQuiltPicture::CellPicture(int width, int height) {
    const std::pair key(width, height);
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    if (pictures.size() >= kMostPictures) pictures.clear();

    QImage picture(width + 1, height + 1, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // The extents are distances from the stream's start, where the picture puts the origin.
    const RECT e = design->GetExtents(0, false, false, 100);
    const RECT r{-e.left, e.top, e.right, -e.bottom};
    const int designWidth = r.right - r.left;
    const int designHeight = r.top - r.bottom;
    if (!picture.isNull() && designWidth > 0 && designHeight > 0) {
        const double sx = double(width) / designWidth;
        const double sy = double(height) / designHeight;
        // extents.left lands in column 0 and extents.right in column width, y upward.
        QPainter dc(&picture);
        dc.setWorldTransform(QTransform(sx, 0, 0, -sy, -r.left * sx, r.top * sy));
        drawCtrl.DrawData(*design, dc, 100);
    }
    return pictures.emplace(key, std::move(picture)).first->second;
}

void CQuiltPicture::Draw(QPainter& dc, const tagQuiltAxis& across, const tagQuiltAxis& down,
                         QPoint origin, double pixelsPerMm, const QRect& clip, bool numbers) {
    if (!design || across.count <= 0 || down.count <= 0 || pixelsPerMm <= 0) return;
    const QPen previousPen = dc.pen();
    const QFont previousFont = dc.font();
    dc.setPen(kNumberColor);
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
            dc.drawImage(QPoint(left, top), CellPicture(right - left, bottom - top));
            if (!numbers || std::min(right - left, bottom - top) < kSmallestNumberedCell)
                continue;
            QFont font = previousFont;
            font.setPixelSize(std::min(kLargestNumberPixels, (bottom - top) / 5));
            dc.setFont(font);
            dc.drawText(QRect(left + kNumberInset, top + kNumberInset, right - left, bottom - top),
                        Qt::AlignLeft | Qt::AlignTop,
                        QString::number(HoopingNumber(across, i, j)));
        }
    }
    dc.setFont(previousFont);
    dc.setPen(previousPen);
}

}  // namespace tessel
