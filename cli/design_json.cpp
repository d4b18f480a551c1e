/*
 * Builds the JSON of a design from small parts: a layer holds its colour record and its resolved
 * colour, and the layers and stitch records become arrays in their stored order. The functions
 * only read the model and return new values.
 */
#include "cli/design_json.h"

#include "colour/color_name.h"

#include <QString>

namespace tessel::cli {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Each part is padded to two lowercase hex digits, so red 10, green 200, blue 0 gives "#0ac800".
QString HexColor(COLORREF c) {
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(c), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(c), 2, 16, QLatin1Char('0'));
}

}  // namespace

// The order is left, top, right, bottom, and readers of the JSON depend on it since the numbers
// carry no keys.
QJsonArray RectToJson(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

QJsonObject ColorToJson(const tagColorData& color) {
    return {
        {QStringLiteral("red"), color.red},
        {QStringLiteral("green"), color.green},
        {QStringLiteral("blue"), color.blue},
        {QStringLiteral("brand"), color.brand},
        {QStringLiteral("thread"), color.threadNumber},
        {QStringLiteral("name"), Utf8(ColorNameUtf8(color))},
    };
}

QJsonObject LayerToJson(const CLayerInfo& layer) {
    // These values come from the layer's getters, while the object below gives the stored fields,
    // so the two can be compared.
    const QJsonObject resolved{
        {QStringLiteral("rgb"), HexColor(layer.GetColor(false))},
        {QStringLiteral("name"), Utf8(layer.GetColorName())},
        {QStringLiteral("thread"), layer.GetThreadNumber()},
        {QStringLiteral("brand"), Utf8(layer.GetBrandName())},
    };
    return {
        {QStringLiteral("standard"), layer.standardIndex},
        {QStringLiteral("code"), layer.colorCode},
        {QStringLiteral("chart"), layer.chartColorFlag != 0},
        {QStringLiteral("color"), ColorToJson(layer.chartColor)},
        {QStringLiteral("resolved"), resolved},
        {QStringLiteral("start"), layer.startRecord},
        {QStringLiteral("startX"), layer.startX},
        {QStringLiteral("startY"), layer.startY},
    };
}

QJsonArray LayersToJson(const CEmbData& block) {
    QJsonArray layers;
    for (const CLayerInfo& layer : block.layers) layers.append(LayerToJson(layer));
    return layers;
}

// Every record becomes its own pair, none left out: a dx of 3 and a dy of -4 give [3, -4].
QJsonArray StreamToJson(const CEmbData& block) {
    QJsonArray stream;
    for (tagStatchData r : block.records) stream.append(QJsonArray{r.dx, r.dy});
    return stream;
}

}  // namespace tessel::cli
