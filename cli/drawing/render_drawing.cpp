// tessel render and tessel thumbnail: a picture of a design as the screens draw it, on the
// background they use.
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing/picture_files.h"
#include "cli/drawing_options.h"
#include "cli/options.h"
#include "render/design_thumbnail.h"
#include "render/draw_ctrl.h"
#include "render/qt_conversions.h"
#include "render/tenth_mm_mapping.h"

#include <QImage>
#include <QPainter>

namespace tessel::cli {
namespace {

// The blank margin the screens leave round a design.
constexpr int kMarginUnits = 50;
// In percent, so ten times the real size at most.
constexpr int kLargestZoom = 1000;

// The painting of one picture: the design at zoom percent, its rectangle centred.
class CDesignPicture {
public:
    // Scales the design's rectangle, widens it by the margin and derives the pixel size. Vertical
    // coordinates grow upward, so the margin is added to top and taken from bottom. For a design
    // from -500 to 500 across at zoom 50, the margin is 25, left is -275 and right is 275, a width
    // of 550 units or 55 mm.
    CDesignPicture(const CEmbData& design, int zoom)
        : design(design), zoom(zoom), mapping(kScreenDpi, kScreenDpi) {
        const RECT r = design.GetRect();
        const int margin = kMarginUnits * zoom / 100;
        // Multiplying first matters in whole numbers: zoom / 100 alone would be 0 below 100 %.
        left = r.left * zoom / 100 - margin;
        top = r.top * zoom / 100 + margin;
        right = r.right * zoom / 100 + margin;
        bottom = r.bottom * zoom / 100 - margin;
        size = mapping.ToDeviceSize(right - left, top - bottom);
    }

    QSize Size() const { return size; }

    void Paint(QPainter& painter) const {
        // Filled before the transform is set, because this rectangle is in pixels and not in
        // design units.
        painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(DesignBackColor(design)));
        painter.setTransform(mapping.Transform({0, 0}, QPoint(left, top)));
        CDrawCtrl().DrawData(design, painter, zoom);
    }

private:
    // Only referred to, so the design must outlive the picture.
    const CEmbData& design;
    int zoom;
    CTenthMmMapping mapping;
    int left, top, right, bottom;
    QSize size;
};

}  // namespace

int RunRender(const QCommandLineParser& parser) {
    const QString in = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    int zoom = 100;
    if (parser.isSet(kZoom)) {
        const std::optional<int> given = IntOption(parser, kZoom, 1, kLargestZoom);
        if (!given) return kUsageError;
        zoom = *given;
    }
    std::optional<int> side;
    if (parser.isSet(kSize)) {
        side = IntOption(parser, kSize, 1, kLargestSide);
        if (!side) return kUsageError;
    }
    const std::optional<PictureType> type = PictureTypeOf(out, parser.value(kType));
    if (!type) return kUsageError;
    const bool svg = *type == PictureType::kSvg;

    if (!parser.isSet(kQuilt) && (parser.isSet(kLastWidth) || parser.isSet(kLastHeight)))
        return UsageFail(QStringLiteral("--last-width and --last-height go with --quilt"));
    if (parser.isSet(kQuilt)) {
        if (side) return Fail(QStringLiteral("--size does not go with --quilt"));
        return RenderQuilt(parser, in, out, parser.isSet(kZoom) ? zoom : kQuiltZoom, svg);
    }

    // A fitted picture is the browser's thumbnail, which is a bitmap.
    if (side && svg) return UsageFail(QStringLiteral("--size draws a PNG, not an SVG picture"));
    CReadDesign read;
    if (!ReadDesignFile(in, read)) return kFailure;
    if (side) {
        return SavePng(out, MakeFittedThumbnail(CDrawCtrl(), read.design, *side)) ? kSuccess
                                                                                  : kFailure;
    }
    const CDesignPicture picture(read.design, zoom);
    if (picture.Size().width() > kLargestSide || picture.Size().height() > kLargestSide) {
        return Fail(QStringLiteral("%1: too large at %2 %; try a smaller --zoom")
                        .arg(ShownPath(in))
                        .arg(zoom));
    }
    const auto paint = [&picture](QPainter& painter) { picture.Paint(painter); };
    const bool saved =
        svg ? SaveSvg(out, picture.Size(), paint) : SavePaintedPng(out, picture.Size(), paint);
    return saved ? kSuccess : kFailure;
}

int RunThumbnail(const QCommandLineParser& parser) {
    const QString in = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    const std::optional<int> side = IntOption(parser, kSize, 1, kLargestSide);
    if (!side) return kUsageError;
    CReadDesign read;
    if (!ReadDesignFile(in, read)) return kFailure;
    // The file manager asks for a thumbnail as a temporary file that it reads straight back into
    // its own cache, and makes it again from the design whenever it is lost: a wait for the drive
    // would only slow every folder it shows.
    return SavePng(out, MakeFittedThumbnail(CDrawCtrl(), read.design, *side),
                   CFileSystem::SystemCachedDisk())
               ? kSuccess
               : kFailure;
}

}  // namespace tessel::cli
