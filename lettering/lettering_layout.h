// Where each glyph of one or two lines of lettering goes: the layout families and alignments of
// the 48 layout types, line stacking, arcs and the turn to the text's direction.
#pragma once

#include "lettering/plane_point.h"

#include <array>
#include <cstdint>

namespace tessel {

constexpr int kMaxLineGlyphs = 40;
constexpr int kMaxLines = 2;

// A glyph's cell, already scaled.
struct tagGlyphCell {
    double advance = 0;
    double left = 0;
    double right = 0;
    double height = 0;
    double depth = 0;
    bool blank = false;

    double Middle() const { return (advance - left + right) / 2; }
    double HalfWidth() const { return (advance + left + right) / 2; }
    double Width() const { return advance + left + right; }
};

struct tagLayoutLine {
    int count = 0;
    std::array<tagGlyphCell, kMaxLineGlyphs> glyphs{};
    // Extra distance after each glyph, on top of the spacing of the whole text.
    std::array<double, kMaxLineGlyphs> extra{};
};

struct tagLayoutSettings {
    std::uint32_t layoutType = 1;
    double lineGap = 0;
    double arcRadius = 0;
    double baseAngle = 0;
    double spacing = 0;
    std::int32_t directionX = 1;
    std::int32_t directionY = 0;
};

class CLetteringLayout {
public:
    enum status_code : int {
        kNoPrintingGlyph = -6,
        kArcTooTight = -7,
        kArcOverFullCircle = -8,
        kUnknownLayoutType = -13,
    };

    // Measures the lines and fixes their origins; 0 or a status_code.
    int SetUp(const tagLayoutSettings& settings, const tagLayoutLine* lines, int lineCount);

    void StartLine(int line);
    // A scaled glyph-local point of the current glyph, with its reference point, in design
    // coordinates.
    tagPointD Place(int line, int glyph, tagPointD point, tagPointD reference) const;
    void Advance(int line, int glyph);

    bool IsVertical() const { return family == kVertical; }

private:
    enum Family { kHorizontal, kVertical, kArcOutward, kArcInward };
    enum Alignment { kAlignStart, kAlignCentre, kAlignEnd };

    struct tagBox {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        bool empty = true;
        void Add(double x, double y);
    };
    struct tagLineMeasure {
        double maxHeight = 0;
        double maxWidth = 0;
        double maxDepth = 0;
        bool printing = false;
        tagBox box;
        double minAngle = 0, maxAngle = 0;
    };

    bool ClassifyType(std::uint32_t type);
    bool IsArc() const { return family == kArcOutward || family == kArcInward; }
    double Gap(int glyph, int line) const;
    double ArcStep(double advance, double gap, double radius) const;
    double CentringLift(int line, int glyph) const;
    double OffsetsBetween(int from, int to) const;
    // The radius of the first printing line of an arc, from which the later lines step inward.
    double FirstLineRadius(int first, int last) const;
    bool PassesClearance(int first, int last) const;
    int MeasureBounds();
    void SetOrigins();
    tagPointD Orient(tagPointD p) const;

    tagLayoutSettings settings;
    const tagLayoutLine* lines = nullptr;
    int lineCount = 0;
    Family family = kHorizontal;
    Alignment across = kAlignStart;
    bool centredVertically = false;
    bool centredColumns = false;  // vertical families: columns centred on x = 0
    bool middleOfColumn = false;  // vertical families: characters centred on y = 0
    bool circleThroughOrigin = false;
    int orientation = 0;
    double cosDirection = 1, sinDirection = 0;
    std::array<tagLineMeasure, kMaxLines> measure{};
    std::array<double, kMaxLines> lineOffset{};
    std::array<double, kMaxLines> originX{};
    std::array<double, kMaxLines> originY{};
    double firstRadius = 0;

    struct tagCursor {
        double x = 0, y = 0, angle = 0;
    } cursor;
    double radius = 0;  // of the current arc line
    double turn = 0;    // of the current glyph on an arc
};

}  // namespace tessel
