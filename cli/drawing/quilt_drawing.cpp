// tessel render --quilt: the whole quilt of a layout file, every pattern with its hooping
// number, as the multiple-layout screen shows it with its stitches.
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing/layout_record.h"
#include "cli/drawing/picture_files.h"
#include "cli/drawing_options.h"
#include "cli/options.h"
#include "document/grid_rule.h"
#include "model/design_tree/emb_data.h"
#include "render/design_thumbnail.h"
#include "render/qt_conversions.h"
#include "render/quilt_picture.h"

#include <QPainter>

namespace tessel::cli {
namespace {

constexpr int kMarginPixels = 20;
constexpr double kMmPerInch = 25.4;

// The outermost pattern's axis when the option resizes it, as Adjust Last Pattern Size does;
// false after a usage error when the size lies outside 90 to 110 % of the design's size.
bool AdjustedLast(const QCommandLineParser& parser, const QString& name, const LayoutAxis& axis,
                  std::optional<LayoutAxis>* last) {
    if (!parser.isSet(name)) return true;
    const int lowest = ScaledSize(90, axis.baseSize);
    const int highest = ScaledSize(110, axis.baseSize);
    const std::optional<int> size = IntOption(parser, name, lowest, highest);
    if (!size) return false;
    *last = LastPatternAxis(*size, axis.baseSize);
    return true;
}

}  // namespace

int RenderQuilt(const QCommandLineParser& parser, const QString& in, const QString& out, int zoom,
                bool svg) {
    CReadDesign read;
    const std::optional<MultipleDesignInfo> layout = ReadLayoutRecord(in, read);
    const CEmbData& design = read.design;
    if (!layout) return kFailure;
    std::optional<LayoutAxis> lastX, lastY;
    if (!AdjustedLast(parser, kLastWidth, layout->savedX, &lastX) ||
        !AdjustedLast(parser, kLastHeight, layout->savedY, &lastY))
        return kUsageError;
    // The file's design is the one its build stretched by the layout's percents.
    const tagQuiltAxis across = QuiltAxisOf(layout->savedX, lastX, layout->savedX.percent);
    const tagQuiltAxis down = QuiltAxisOf(layout->savedY, lastY, layout->savedY.percent);
    const double pixelsPerMm = kScreenDpi / kMmPerInch * zoom / 100;
    const QSize quiltSize(across.EdgeAt(across.count, pixelsPerMm) + 1,
                          down.EdgeAt(down.count, pixelsPerMm) + 1);
    const QSize size =
        quiltSize.grownBy({kMarginPixels, kMarginPixels, kMarginPixels, kMarginPixels});
    if (size.width() > kLargestSide || size.height() > kLargestSide) {
        return Fail(
            QStringLiteral("%1: too large at %2 %; try a smaller --zoom").arg(in).arg(zoom));
    }

    const QColor back = ToQColor(DesignBackColor(design));
    CQuiltPicture quilt;
    quilt.SetDesign(&design);
    quilt.SetCellColor(back);
    const auto paint = [&](QPainter& dc) {
        dc.fillRect(QRect(QPoint(0, 0), size), back);
        const QPoint origin(kMarginPixels, kMarginPixels);
        dc.setPen(QColor(200, 200, 200));
        dc.drawRect(QRect(origin, quiltSize - QSize(1, 1)));
        quilt.Draw(dc, across, down, origin, pixelsPerMm, QRect(QPoint(0, 0), size), true);
    };
    const bool saved = svg ? SaveSvg(out, size, paint) : SavePaintedPng(out, size, paint);
    return saved ? kSuccess : kFailure;
}

}  // namespace tessel::cli
