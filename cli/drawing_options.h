// The options of the commands that draw, named once for their help and for the drawing library.
#pragma once

#include <QString>

namespace tessel::cli {

inline const QString kZoom = QStringLiteral("zoom");
inline const QString kSize = QStringLiteral("size");
inline const QString kPaper = QStringLiteral("paper");

}  // namespace tessel::cli
