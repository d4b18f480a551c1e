// The 0.1 mm, y-up mapping: one logical unit is a tenth of a millimetre on the device, at the
// resolution the device reports, and y grows upward.
#pragma once

#include "model/geometry.h"

#include <QPoint>
#include <QSize>
#include <QTransform>

class QPaintDevice;

namespace tessel {

constexpr double kTenthMmPerInch = 254;

class CTenthMmMapping {
public:
    CTenthMmMapping(double dpiX, double dpiY);
    explicit CTenthMmMapping(const QPaintDevice& device);

    // The world transform that puts logical point windowOrigin on device point viewportOrigin.
    QTransform Transform(QPointF viewportOrigin = {}, QPoint windowOrigin = {}) const;

    // Single conversions about the origins (0, 0), rounded half away from zero as the device
    // rounds them; y changes sign.
    POINT ToLogical(QPoint device) const;
    QPoint ToDevice(POINT logical) const;
    // A size keeps both components positive.
    QSize ToDeviceSize(int width, int height) const;

    double PixelsPerUnitX() const { return pixelsPerUnitX; }
    double PixelsPerUnitY() const { return pixelsPerUnitY; }
    // The resolution as a picture records it, so that a picture made for this mapping reports it.
    int DotsPerMetreX() const;
    int DotsPerMetreY() const;

private:
    double pixelsPerUnitX;
    double pixelsPerUnitY;
};

}  // namespace tessel
