/*
 * Settles a picture's type and writes it as PNG or SVG, with the drawing left to the caller's
 * paint function. Pictures are encoded into a memory buffer first, and only the finished bytes go
 * to WriteOutputFile, which reports its own failures. SavePaintedPng paints an image and hands it
 * to SavePng.
 */
#include "cli/drawing/picture_files.h"

#include "cli/command.h"
#include "cli/design_io.h"
#include "render/tenth_mm_mapping.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

namespace tessel::cli {
namespace {

bool CannotMake(const QString& path) {
    Fail(QStringLiteral("%1: cannot be written (the picture cannot be made)")
             .arg(ShownOutput(path)));
    return false;
}

}  // namespace

std::optional<PictureType> PictureTypeOf(const QString& path, const QString& named) {
    const bool standardOutput = path == QLatin1String("-");
    // The suffix is what follows the last dot, in any case: "quilt.v2.PNG" gives "png".
    const QString type = standardOutput ? named.toLower() : QFileInfo(path).suffix().toLower();
    if (type == QLatin1String("png")) return PictureType::kPng;
    if (type == QLatin1String("svg")) return PictureType::kSvg;
    if (standardOutput) {
        UsageFail(
            QStringLiteral("OUT -: standard output needs --type png or svg, not '%1'").arg(named));
    } else {
        UsageFail(QStringLiteral("%1: a picture is written as .png or .svg").arg(path));
    }
    return std::nullopt;
}

bool SavePng(const QString& path, const QImage& image, CFileSystem& files) {
    // PNG is written by QtGui itself. Without library paths the image format plugins, which
    // would each be opened to learn the formats it writes, are never looked for.
    QCoreApplication::setLibraryPaths({});
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (image.save(&png, "PNG")) return WriteOutputFile(path, png.data(), files);
    return CannotMake(path);
}

bool SaveSvg(const QString& path, QSize size, const std::function<void(QPainter&)>& paint) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(int(kScreenDpi));
    svg.setSize(size);
    // With the view box equal to the size, one painter unit is one unit of the picture.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&svg);
    paint(painter);
    // The generator completes the document when painting ends, so the buffer must not be read
    // before this.
    painter.end();
    return WriteOutputFile(path, file.data());
}

bool SavePaintedPng(const QString& path, QSize size, const std::function<void(QPainter&)>& paint) {
    QImage image(size, QImage::Format_RGB32);
    // QImage is null for an empty size or when its memory cannot be had, and nothing could be
    // painted on it.
    if (image.isNull()) return CannotMake(path);
    const CTenthMmMapping mapping(kScreenDpi, kScreenDpi);
    // The resolution is set before the painter starts, because fonts given in points are scaled by
    // it.
    image.setDotsPerMeterX(mapping.DotsPerMetreX());
    image.setDotsPerMeterY(mapping.DotsPerMetreY());
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return SavePng(path, image);
}

}  // namespace tessel::cli
