/*
 * Turns one layout axis into a JSON object, copying its numbers unchanged and converting the valid
 * flag to bool so that it prints as true or false.
 */
#include "cli/axis_json.h"

namespace tessel::cli {

QJsonObject AxisToJson(const LayoutAxis& axis) {
    return {
        {QStringLiteral("valid"), bool(axis.valid)},
        {QStringLiteral("percent"), axis.percent},
        {QStringLiteral("count"), axis.count},
        {QStringLiteral("baseSize"), axis.baseSize},
        {QStringLiteral("unitSize"), axis.unitSize},
        {QStringLiteral("totalSize"), axis.totalSize},
        {QStringLiteral("remainder"), axis.remainder},
    };
}

}  // namespace tessel::cli
