// JSON forms of the design model that the tool prints (lengths in 0.1 mm).
#pragma once

#include "model/design_tree/emb_data.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tessel::cli {

QJsonArray RectToJson(const RECT& r);
QJsonObject ColorToJson(const tagColorData& color);
// A layer's own fields, its colour record and the colour the layer colour rules resolve it to.
QJsonObject LayerToJson(const CLayerInfo& layer);
QJsonArray LayersToJson(const CEmbData& block);
QJsonArray StreamToJson(const CEmbData& block);

}  // namespace tessel::cli
