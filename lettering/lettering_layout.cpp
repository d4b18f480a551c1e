/*
 * Turns a layout type and measured glyph cells into design coordinates. SetUp classifies the type,
 * finds each line's extents, stacks the lines and fixes their origins; it must return 0 before
 * anything is placed. The caller then calls StartLine for a line and, glyph by glyph, Place for
 * its points and Advance to move on. The cursor, radius and turn are shared by these calls, so
 * Place gives right results only for the glyph the cursor has reached. The lines are held by
 * pointer and must stay alive and unchanged until the last Advance.
 */
#include "lettering/lettering_layout.h"

#include <algorithm>
#include <cmath>

namespace tessel {
namespace {

// A line on an arc may span at most one full turn.
constexpr double kFullCircle = 6.28318;
// The innermost line of an arc must keep this distance from the centre.
constexpr double kLeastClearance = 10.0;

}  // namespace

// The first point replaces the zero defaults instead of being compared with them; otherwise a box
// far from the origin would stretch to include it.
void CLetteringLayout::tagBox::Add(double x, double y) {
    if (empty) {
        minX = maxX = x;
        minY = maxY = y;
        empty = false;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

// Clears the flags first because one object can be set up again with another type, and not every
// branch sets them all.
bool CLetteringLayout::ClassifyType(std::uint32_t type) {
    const bool even = type % 2 == 0;
    centredVertically = false;
    centredColumns = middleOfColumn = circleThroughOrigin = false;
    orientation = 0;
    across = kAlignStart;
    // Four types share each quarter turn: type 7 gives (7 - 1) / 4 = 1 turn, remainder 2 for
    // centred across, and, being odd, no vertical centring.
    if (type >= 1 && type <= 16) {
        family = kHorizontal;
        orientation = int(type - 1) / 4;
        across = (type - 1) % 4 >= 2 ? kAlignCentre : kAlignStart;
        centredVertically = even;
    } else if (type >= 41 && type <= 48) {
        family = kHorizontal;
        orientation = int(type - 41) / 2;
        across = kAlignEnd;
        centredVertically = even;
    } else if (type >= 17 && type <= 32) {
        family = kVertical;
        orientation = int(type - 17) / 4;
        centredColumns = (type - 17) % 2 == 1;
        middleOfColumn = (type - 17) % 4 >= 2;
    } else if (type >= 33 && type <= 40) {
        family = type <= 36 ? kArcOutward : kArcInward;
        centredVertically = even;
        circleThroughOrigin = type <= 34 || (type >= 37 && type <= 38);
    } else {
        return false;
    }
    return true;
}

// A blank drops its own extra distance as well as the common spacing, so it moves the cursor by
// its bare advance.
double CLetteringLayout::Gap(int glyph, int line) const {
    if (lines[line].glyphs[std::size_t(glyph)].blank) return 0;
    return lines[line].extra[std::size_t(glyph)] + settings.spacing;
}

// The angle seen from the centre, taking advance and gap each as a straight piece touching the
// circle at its middle. An advance of 20 at radius 100 without gap gives 2 * atan(0.1), about
// 0.199 radians.
double CLetteringLayout::ArcStep(double advance, double gap, double rho) const {
    return 2 * std::atan2(advance / 2, rho) + 2 * std::atan2(gap / 2, rho);
}

// Half of what the glyph lacks to the tallest printing one of its line: 60 in a line of 100 is
// lifted by 20.
double CLetteringLayout::CentringLift(int line, int glyph) const {
    if (!centredVertically) return 0;
    return (measure[std::size_t(line)].maxHeight - lines[line].glyphs[std::size_t(glyph)].height) /
           2;
}

double CLetteringLayout::OffsetsBetween(int from, int to) const {
    double sum = 0;
    for (int l = from; l < to; ++l) sum += lineOffset[std::size_t(l)];
    return sum;
}

double CLetteringLayout::FirstLineRadius(int first, int last) const {
    const double maxHeight = measure[std::size_t(first)].maxHeight;
    const double between = OffsetsBetween(first, last);
    if (!centredVertically) {
        return lineOffset[0] <= 0 ? settings.arcRadius : settings.arcRadius + between;
    }
    if (first == last) return settings.arcRadius - maxHeight / 2;
    return settings.arcRadius - maxHeight + (maxHeight + between) / 2;
}

// On an outward arc descenders point to the centre, so the depth is taken off the radius. The
// negated comparison also rejects a NaN radius.
bool CLetteringLayout::PassesClearance(int first, int last) const {
    for (int l = first; l <= last; ++l) {
        const tagLineMeasure& m = measure[std::size_t(l)];
        if (!m.printing) continue;
        const double lineRadius = firstRadius - OffsetsBetween(first, l);
        const double clearance = family == kArcOutward ? lineRadius - m.maxDepth : lineRadius;
        if (!(clearance >= kLeastClearance)) return false;
    }
    return true;
}

// Walks the lines with the same steps as Advance but before any origin is known, so all extents
// are relative to a line start at zero. Both arc families are measured as if outward; StartLine
// mirrors the inward one.
int CLetteringLayout::MeasureBounds() {
    cursor = {};
    for (int l = 0; l < lineCount; ++l) {
        const tagLayoutLine& line = lines[l];
        tagLineMeasure& m = measure[std::size_t(l)];
        const double off = OffsetsBetween(0, l);
        const double rho = firstRadius - off;
        bool angleSeen = false;
        if (family == kVertical) {
            if (line.count > 0) cursor.y = -line.glyphs[0].height;
        } else {
            cursor.x = 0;
            if (IsArc()) cursor.angle = 0;
        }
        for (int i = 0; i < line.count; ++i) {
            const tagGlyphCell& g = line.glyphs[std::size_t(i)];
            // Blanks add nothing to the box or angles but still move the cursor, so trailing
            // spaces do not shift a centred or end-aligned line.
            if (!g.blank) {
                const tagPointD corners[4] = {{-g.left, 0},
                                              {-g.left, g.height},
                                              {g.advance + g.right, g.height},
                                              {g.advance + g.right, 0}};
                for (const tagPointD& c : corners) {
                    if (family == kVertical) {
                        m.box.Add(c.x - g.Middle() - off, cursor.y + c.y);
                    } else {
                        m.box.Add(cursor.x + c.x, c.y - off + CentringLift(l, i));
                    }
                }
                if (IsArc()) {
                    const double phi = cursor.angle - std::atan2(g.Middle(), rho);
                    const double half = std::atan2(g.HalfWidth(), rho);
                    // The first printing glyph seeds both ends, since the initial zero need not
                    // lie within the line.
                    m.minAngle = angleSeen ? std::min(m.minAngle, phi - half) : phi - half;
                    m.maxAngle = angleSeen ? std::max(m.maxAngle, phi + half) : phi + half;
                    angleSeen = true;
                    if (m.maxAngle - m.minAngle > kFullCircle) return kArcOverFullCircle;
                }
            }
            const double gap = Gap(i, l);
            if (family == kVertical) {
                // The cursor stands on a baseline, so the step down is this depth, the next height
                // and the gap: 5 + 40 + 3 = 48.
                const double nextHeight =
                    i + 1 < line.count ? line.glyphs[std::size_t(i) + 1].height : 0;
                cursor.y -= g.depth + nextHeight + gap;
            } else {
                cursor.x += g.advance + gap;
                if (IsArc()) cursor.angle -= ArcStep(g.advance, gap, rho);
            }
        }
    }
    return 0;
}

void CLetteringLayout::SetOrigins() {
    tagBox all;
    for (int l = 0; l < lineCount; ++l) {
        const tagBox& b = measure[std::size_t(l)].box;
        // A line of blanks has only default zeros in its box, which would distort the common
        // extent.
        if (b.empty) continue;
        all.Add(b.minX, b.minY);
        all.Add(b.maxX, b.maxY);
    }
    for (int l = 0; l < lineCount; ++l) {
        const tagLineMeasure& m = measure[std::size_t(l)];
        const tagBox& b = m.box;
        const std::size_t at = std::size_t(l);
        // Later lines step down, or columns to the left, by the offset from the line before, and
        // ignore their own box in that direction.
        const double previousX = l > 0 ? originX[at - 1] - lineOffset[at - 1] : 0;
        const double previousY = l > 0 ? originY[at - 1] - lineOffset[at - 1] : 0;
        switch (family) {
            case kHorizontal:
                if (b.empty) {
                    originX[at] = 0;
                } else if (across == kAlignStart) {
                    originX[at] = -b.minX;
                } else if (across == kAlignCentre) {
                    originX[at] = -(b.minX + b.maxX) / 2;
                } else {
                    originX[at] = -b.maxX;
                }
                // Only the first line is centred, using the extent of all lines. With extents 0 to
                // 40 and -50 to -10, it starts at 5 and the second at -45, so the block runs from
                // -45 to 45.
                originY[at] = l > 0               ? previousY
                              : centredVertically ? -(all.minY + all.maxY) / 2
                                                  : 0;
                break;
            case kVertical:
                originX[at] = l > 0 ? previousX : centredColumns ? -(all.minX + all.maxX) / 2 : 0;
                if (b.empty) {
                    originY[at] = 0;
                } else {
                    originY[at] = middleOfColumn ? -(b.minY + b.maxY) / 2 : -b.maxY;
                }
                break;
            case kArcOutward:
            case kArcInward:
                // On arcs originX is an angle that puts the middle of the line's angular range at
                // zero: -0.6 to 0.2 gives 0.2. originY is a change of radius that StartLine adds
                // to arcRadius.
                originX[at] = -(m.minAngle + m.maxAngle) / 2;
                originY[at] = l > 0               ? previousY
                              : centredVertically ? -(all.minY + all.maxY) / 2
                                                  : -all.minY;
                break;
        }
    }
}

int CLetteringLayout::SetUp(const tagLayoutSettings& newSettings, const tagLayoutLine* newLines,
                            int newLineCount) {
    settings = newSettings;
    lines = newLines;
    // The per-line arrays hold kMaxLines entries, so further lines are ignored; a negative count
    // becomes zero and ends as kNoPrintingGlyph if the type is known.
    lineCount = std::clamp(newLineCount, 0, kMaxLines);
    measure = {};
    lineOffset = {};
    originX = {};
    originY = {};
    firstRadius = 0;
    if (!ClassifyType(settings.layoutType)) return kUnknownLayoutType;

    // A direction without length leaves the text unturned.
    const double length = std::hypot(double(settings.directionX), double(settings.directionY));
    cosDirection = length > 0 ? settings.directionX / length : 1;
    sinDirection = length > 0 ? settings.directionY / length : 0;

    int firstPrinting = -1, lastPrinting = -1;
    for (int l = 0; l < lineCount; ++l) {
        tagLineMeasure& m = measure[std::size_t(l)];
        for (int i = 0; i < lines[l].count; ++i) {
            const tagGlyphCell& g = lines[l].glyphs[std::size_t(i)];
            if (g.blank) continue;
            // The first printing glyph is assigned rather than compared with zero, so a line whose
            // depths are all negative keeps its true maximum.
            m.maxHeight = m.printing ? std::max(m.maxHeight, g.height) : g.height;
            m.maxWidth = m.printing ? std::max(m.maxWidth, g.Width()) : g.Width();
            m.maxDepth = m.printing ? std::max(m.maxDepth, g.depth) : g.depth;
            m.printing = true;
        }
        if (m.printing) {
            if (firstPrinting < 0) firstPrinting = l;
            lastPrinting = l;
        }
    }
    if (firstPrinting < 0) return kNoPrintingGlyph;

    for (int l = 0; l + 1 < lineCount; ++l) {
        const tagLineMeasure& line = measure[std::size_t(l)];
        const tagLineMeasure& next = measure[std::size_t(l) + 1];
        double& offset = lineOffset[std::size_t(l)];
        if (family == kVertical) {
            offset = line.maxWidth / 2 + settings.lineGap + next.maxWidth / 2;
        } else if (family == kArcInward) {
            offset = settings.lineGap;
        } else {
            offset = next.maxHeight + settings.lineGap;
        }
    }

    // The radius must be set before MeasureBounds, which divides widths by it to get angles.
    if (IsArc()) {
        firstRadius = FirstLineRadius(firstPrinting, lastPrinting);
        if (!PassesClearance(firstPrinting, lastPrinting)) return kArcTooTight;
    }
    if (const int status = MeasureBounds(); status != 0) return status;
    SetOrigins();
    return 0;
}

// Resets just the cursor part its family uses. On arcs the cursor angle marks the glyph's starting
// edge, while turn points to its middle, which is why the first glyph's half-way angle is added or
// taken off.
void CLetteringLayout::StartLine(int line) {
    const tagLayoutLine& l = lines[line];
    switch (family) {
        case kHorizontal:
            cursor.x = 0;
            break;
        case kVertical:
            if (l.count > 0) cursor.y = -l.glyphs[0].height;
            break;
        case kArcOutward:
        case kArcInward: {
            radius = originY[std::size_t(line)] + settings.arcRadius;
            const double middle = l.count > 0 ? std::atan2(l.glyphs[0].Middle(), radius) : 0;
            if (family == kArcOutward) {
                cursor.angle = originX[std::size_t(line)] - settings.baseAngle;
                turn = cursor.angle - middle;
            } else {
                // Inward text runs the other way round the circle, so the measured angle changes
                // sign here and Advance adds its steps instead of subtracting them.
                cursor.angle = -originX[std::size_t(line)] - settings.baseAngle;
                turn = cursor.angle + middle;
            }
            break;
        }
    }
}

// Quarter turns clockwise with y upwards, done by swapping components and so without rounding: one
// turn takes (10, 0) to (0, -10).
tagPointD CLetteringLayout::Orient(tagPointD p) const {
    switch (orientation) {
        case 1:
            return {p.y, -p.x};
        case 2:
            return {-p.x, -p.y};
        case 3:
            return {-p.y, p.x};
        default:
            return p;
    }
}

// Order matters: the point is taken relative to its reference, moved by cursor and origin, then
// turned by orientation, and last by the text direction about the design origin, so alignment
// turns with the text.
tagPointD CLetteringLayout::Place(int line, int glyph, tagPointD point, tagPointD reference) const {
    const tagGlyphCell& g = lines[line].glyphs[std::size_t(glyph)];
    const std::size_t at = std::size_t(line);
    const double localX = point.x - reference.x, localY = point.y - reference.y;
    tagPointD p;
    switch (family) {
        case kHorizontal:
            p = Orient({cursor.x + localX + originX[at],
                        localY + originY[at] + CentringLift(line, glyph)});
            break;
        case kVertical:
            p = Orient({localX - g.Middle() + originX[at], cursor.y + localY + originY[at]});
            break;
        case kArcOutward:
        case kArcInward: {
            const bool outward = family == kArcOutward;
            // The glyph is set up at the top of the circle with its middle on x = 0, then rotated
            // about the centre. Inward glyphs are mirrored in both axes, a half turn, so their
            // tops face the centre.
            const tagPointD upright{
                outward ? localX - g.Middle() : -(localX - g.Middle()),
                (outward ? radius + localY : radius - localY) + CentringLift(line, glyph)};
            const double c = std::cos(turn), s = std::sin(turn);
            p = {upright.x * c - upright.y * s, upright.x * s + upright.y * c};
            // Moves the centre so that the circle's point at baseAngle falls on the origin; with
            // angle 0 and radius 200 the centre goes to (0, -200).
            if (circleThroughOrigin) {
                p.x -= settings.arcRadius * std::sin(settings.baseAngle);
                p.y -= settings.arcRadius * std::cos(settings.baseAngle);
            }
            break;
        }
    }
    return {p.x * cosDirection - p.y * sinDirection, p.y * cosDirection + p.x * sinDirection};
}

// Call it once the glyph's last point is placed. The steps must match those in MeasureBounds, or
// the text drifts from the extents its origins were computed from.
void CLetteringLayout::Advance(int line, int glyph) {
    const tagLayoutLine& l = lines[line];
    const tagGlyphCell& g = l.glyphs[std::size_t(glyph)];
    const bool hasNext = glyph + 1 < l.count;
    const double gap = Gap(glyph, line);
    switch (family) {
        case kHorizontal:
            cursor.x += g.advance + gap;
            break;
        case kVertical:
            cursor.y -= g.depth + (hasNext ? l.glyphs[std::size_t(glyph) + 1].height : 0) + gap;
            break;
        case kArcOutward:
        case kArcInward: {
            // Without a next glyph nothing is looked up, as the index could pass the end of the
            // array; turn then equals the bare cursor angle.
            const double nextMiddle =
                hasNext ? std::atan2(l.glyphs[std::size_t(glyph) + 1].Middle(), radius) : 0;
            if (family == kArcOutward) {
                cursor.angle -= ArcStep(g.advance, gap, radius);
                turn = cursor.angle - nextMiddle;
            } else {
                cursor.angle += ArcStep(g.advance, gap, radius);
                turn = cursor.angle + nextMiddle;
            }
            break;
        }
    }
}

}  // namespace tessel
