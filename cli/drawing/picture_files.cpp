#include "cli/drawing/picture_files.h"

#include "cli/command.h"
#include "cli/design_io.h"
#include "render/tenth_mm_mapping.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace tessel::cli {
namespace {

bool CannotMake(const QString& path) {
    Fail(QStringLiteral("%1: cannot be written (the picture cannot be made)").arg(path));
    return false;
}

}  // namespace

bool SavePng(const QString& path, const QImage& image) {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (image.save(&png, "PNG")) return WriteOutputFile(path, png.data());
    return CannotMake(path);
}

bool SaveSvg(const QString& path, QSize size, const std::function<void(QPainter&)>& paint) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(int(kScreenDpi));
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&svg);
    paint(painter);
    painter.end();
    return WriteOutputFile(path, file.data());
}

bool SavePaintedPng(const QString& path, QSize size, const std::function<void(QPainter&)>& paint) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return CannotMake(path);
    const CTenthMmMapping mapping(kScreenDpi, kScreenDpi);
    image.setDotsPerMeterX(mapping.DotsPerMetreX());
    image.setDotsPerMeterY(mapping.DotsPerMetreY());
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return SavePng(path, image);
}

}  // namespace tessel::cli
