/*
 * Multiplies by pixels per logical unit to reach the device and divides by the same factor to come
 * back, negating y both ways because device y grows downward.
 */
#include "render/tenth_mm_mapping.h"

#include <cstdlib>

#include <QPaintDevice>

namespace tessel {
namespace {

constexpr double kTenthMmPerMetre = 10000;

}  // namespace

CTenthMmMapping::CTenthMmMapping(double dpiX, double dpiY)
    : pixelsPerUnitX(dpiX / kTenthMmPerInch), pixelsPerUnitY(dpiY / kTenthMmPerInch) {}

CTenthMmMapping::CTenthMmMapping(const QPaintDevice& device)
    : CTenthMmMapping(device.logicalDpiX(), device.logicalDpiY()) {}

int CTenthMmMapping::DotsPerMetreX() const {
    // At 96 dpi a unit is 96 / 254 = 0.378 pixels, and 96 / 254 * 10000 = 3779.5 is recorded as
    // 3780.
    return RoundHalfAway(pixelsPerUnitX * kTenthMmPerMetre);
}

int CTenthMmMapping::DotsPerMetreY() const {
    return RoundHalfAway(pixelsPerUnitY * kTenthMmPerMetre);
}

QTransform CTenthMmMapping::Transform(QPointF viewportOrigin, QPoint windowOrigin) const {
    QTransform t;
    // QTransform applies the last call first: a point loses windowOrigin, is scaled and flipped,
    // and only then moves to viewportOrigin.
    t.translate(viewportOrigin.x(), viewportOrigin.y());
    t.scale(pixelsPerUnitX, -pixelsPerUnitY);
    t.translate(-windowOrigin.x(), -windowOrigin.y());
    return t;
}

POINT CTenthMmMapping::ToLogical(QPoint device) const {
    return {RoundHalfAway(device.x() / pixelsPerUnitX),
            RoundHalfAway(-device.y() / pixelsPerUnitY)};
}

QPoint CTenthMmMapping::ToDevice(POINT logical) const {
    return {RoundHalfAway(logical.x * pixelsPerUnitX), RoundHalfAway(-logical.y * pixelsPerUnitY)};
}

QSize CTenthMmMapping::ToDeviceSize(int width, int height) const {
    return {std::abs(RoundHalfAway(width * pixelsPerUnitX)),
            std::abs(RoundHalfAway(height * pixelsPerUnitY))};
}

}  // namespace tessel
