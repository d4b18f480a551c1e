// The JSON form of the layout along one axis (lengths in millimetres).
#pragma once

#include "document/layout_types.h"

#include <QJsonObject>

namespace tessel::cli {

QJsonObject AxisToJson(const LayoutAxis& axis);

}  // namespace tessel::cli
