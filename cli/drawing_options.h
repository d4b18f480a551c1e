// The options of the commands that draw, named once for their help and for the drawing library.
#pragma once

#include <QString>

namespace tessel::cli {

inline const QString kZoom = QStringLiteral("zoom");
inline const QString kSize = QStringLiteral("size");
inline const QString kPaper = QStringLiteral("paper");
inline const QString kQuilt = QStringLiteral("quilt");
// A quilt is drawn at a fifth of its real size unless --zoom says otherwise.
constexpr int kQuiltZoom = 20;
// The outermost column's width and row's height after Adjust Last Pattern Size, mm.
inline const QString kLastWidth = QStringLiteral("last-width");
inline const QString kLastHeight = QStringLiteral("last-height");
inline const QString kPrinter = QStringLiteral("printer");

}  // namespace tessel::cli
