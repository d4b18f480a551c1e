// Thread and view colours of the model as the painter's colours.
#pragma once

#include "colour/color_data.h"

#include <QColor>

namespace tessel {

inline QColor ToQColor(COLORREF c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace tessel
