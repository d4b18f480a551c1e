// Writing the pictures the drawing commands make, each reporting why it could not be written.
#pragma once

#include "files/file_system.h"

#include <functional>
#include <optional>

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace tessel::cli {

// The resolution the screens draw at, which the pictures record.
constexpr double kScreenDpi = 96;
// The longest side of a picture, pixels.
constexpr int kLargestSide = 16384;

enum class PictureType { kPng, kSvg };
// The type of the picture written to path: its extension, or for "-" (standard output) the type
// named. Empty after a usage error that says why.
std::optional<PictureType> PictureTypeOf(const QString& path, const QString& named);

// The PNG file of image at path, written onto the drive unless another file system is given.
bool SavePng(const QString& path, const QImage& image, CFileSystem& files = CFileSystem::Disk());
// A picture of size pixels that paint draws into an SVG file.
bool SaveSvg(const QString& path, QSize size, const std::function<void(QPainter&)>& paint);
// The same drawn into a PNG at the screens' resolution.
bool SavePaintedPng(const QString& path, QSize size, const std::function<void(QPainter&)>& paint);

}  // namespace tessel::cli
