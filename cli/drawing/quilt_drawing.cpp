// tessel render --quilt: the whole quilt of a layout file, every pattern with its hooping
// number, as the multiple-layout screen shows it with its stitches.
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing/layout_record.h"
#include "cli/drawing/picture_files.h"
#include "model/design_tree/emb_data.h"
#include "render/design_thumbnail.h"
#include "render/qt_conversions.h"
#include "render/quilt_picture.h"

#include <QPainter>

namespace tessel::cli {
namespace {

constexpr int kMarginPixels = 20;
constexpr double kMmPerInch = 25.4;

}  // namespace

int RenderQuilt(const QString& in, const QString& out, int zoom, bool svg) {
    CReadDesign read;
    const std::optional<MultipleDesignInfo> layout = ReadLayoutRecord(in, read);
    const CEmbData& design = read.design;
    if (!layout) return kFailure;
    const tagQuiltAxis across = QuiltAxisOf(layout->savedX);
    const tagQuiltAxis down = QuiltAxisOf(layout->savedY);
    const double pixelsPerMm = kScreenDpi / kMmPerInch * zoom / 100;
    const QSize quiltSize(across.EdgeAt(across.count, pixelsPerMm) + 1,
                          down.EdgeAt(down.count, pixelsPerMm) + 1);
    const QSize size =
        quiltSize.grownBy({kMarginPixels, kMarginPixels, kMarginPixels, kMarginPixels});
    if (size.width() > kLargestSide || size.height() > kLargestSide) {
        return Fail(
            QStringLiteral("%1: too large at %2 %; try a smaller --zoom").arg(in).arg(zoom));
    }

    CQuiltPicture quilt;
    quilt.SetDesign(&design);
    const auto paint = [&](QPainter& dc) {
        dc.fillRect(QRect(QPoint(0, 0), size), ToQColor(DesignBackColor(design)));
        const QPoint origin(kMarginPixels, kMarginPixels);
        dc.setPen(QColor(200, 200, 200));
        dc.drawRect(QRect(origin, quiltSize - QSize(1, 1)));
        quilt.Draw(dc, across, down, origin, pixelsPerMm, QRect(QPoint(0, 0), size), true);
    };
    const bool saved = svg ? SaveSvg(out, size, paint) : SavePaintedPng(out, size, paint);
    return saved ? kSuccess : kFailure;
}

}  // namespace tessel::cli
