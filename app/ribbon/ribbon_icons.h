// The pictures of the ribbon's commands: the style's standard icons, and two drawn here, each
// with a picture of its own for a command that is not available.
#pragma once

#include <QIcon>
#include <QStyle>

namespace tessel {

// Pictures the style has none for, drawn by the ribbon itself.
constexpr QStyle::StandardPixmap kThreadColorsIcon = QStyle::StandardPixmap(QStyle::SP_CustomBase + 1);
constexpr QStyle::StandardPixmap kHelpIcon = QStyle::StandardPixmap(QStyle::SP_CustomBase + 2);

// The icon at the ribbon's two sizes. Its disabled picture is grey and faint: the style's own
// leaves dark icons as dark as when they can be used.
QIcon RibbonIcon(const QStyle& style, QStyle::StandardPixmap picture);

}  // namespace tessel
