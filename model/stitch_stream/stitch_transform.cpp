/*
 * Fixes the turn's cosine and sine at construction, then on request tabulates every record byte's
 * image, which ApplyRecord needs filled first.
 */
#include "model/stitch_stream/stitch_transform.h"

#include "model/geometry.h"

#include <cmath>

namespace tessel {

CStitchTransform::CStitchTransform(double scaleX, double scaleY, int angle)
    : scaleX(scaleX), scaleY(scaleY) {
    const double theta = -angle * kPi / 180;
    cosTheta = std::cos(theta);
    sinTheta = std::sin(theta);
    // Exact comparison: an angle of 360 fails it, as its computed sine is tiny but not 0.
    wholeUnit = cosTheta == 1 && sinTheta == 0 && (scaleX == 100 || scaleX == -100) &&
                (scaleY == 100 || scaleY == -100);
}

void CStitchTransform::PrepareRecords(std::size_t recordCount) {
    if (wholeUnit || recordCount < kTableRecords) return;
    prepared = true;
    for (int d = -128; d < 128; ++d) {
        // Multiplied before dividing, as in Apply; another order could round differently.
        const double vx = scaleX * d / 100;
        const double vy = scaleY * d / 100;
        ofDx[std::size_t(std::uint8_t(d))] = {cosTheta * vx, sinTheta * vx};
        ofDy[std::size_t(std::uint8_t(d))] = {cosTheta * vy, sinTheta * vy};
    }
}

}  // namespace tessel
