// A displacement of an element's own stream under its transform: mirror, scale, then turn by
// minus the angle, in doubles.
#pragma once

#include "model/stitch_stream/stitch_record.h"

#include <array>
#include <cstddef>

namespace tessel {

// The images of the 255 displacements one record can hold may be computed once, so that a long
// stream costs table reads and two additions a record instead of two divisions and four
// products. They are the very products Apply forms, so both give the same doubles to the bit.
class CStitchTransform {
public:
    // Streams at least this long are worth the table.
    static constexpr std::size_t kTableRecords = 512;

    // scaleX and scaleY are percents with the mirror's sign: the vertical mirror flips x and
    // the horizontal one flips y.
    CStitchTransform(double scaleX, double scaleY, int angle);

    void Apply(int dx, int dy, double* x, double* y) const {
        const double vx = scaleX * dx / 100;
        const double vy = scaleY * dy / 100;
        *x = cosTheta * vx - sinTheta * vy;
        *y = sinTheta * vx + cosTheta * vy;
    }

    // Fills the table that ApplyRecord reads when a stream of recordCount records is worth it and
    // the transform is not a whole unit, whose images need no table.
    void PrepareRecords(std::size_t recordCount);
    bool Prepared() const { return prepared; }
    // Apply for a plain stitch record, once Prepared.
    void ApplyRecord(tagStatchData r, double* x, double* y) const {
        const tagImage& a = ofDx[std::size_t(std::uint8_t(r.dx))];
        const tagImage& b = ofDy[std::size_t(std::uint8_t(r.dy))];
        *x = a.cos - b.sin;
        *y = a.sin + b.cos;
    }

    // No turn and whole percents of 100: every image is the displacement itself, exactly.
    bool IsWholeUnit() const { return wholeUnit; }
    int SignX() const { return scaleX < 0 ? -1 : 1; }
    int SignY() const { return scaleY < 0 ? -1 : 1; }

private:
    // The scaled component times the cosine and times the sine of the angle.
    struct tagImage {
        double cos;
        double sin;
    };

    double scaleX;
    double scaleY;
    double cosTheta;
    double sinTheta;
    bool wholeUnit;
    bool prepared = false;
    // Indexed by the record byte, so that negative displacements need no offset.
    std::array<tagImage, 256> ofDx;
    std::array<tagImage, 256> ofDy;
};

}  // namespace tessel
