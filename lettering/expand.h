// The stitch expansion: turns the glyph programs of a piece of lettering into a stitch stream.
#pragma once

#include "lettering/circle_arc.h"
#include "lettering/expand_param.h"
#include "lettering/glyph_reader.h"
#include "lettering/lettering_layout.h"
#include "lettering/needle_rules.h"
#include "lettering/stitch_output.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tessel {

// Used once per run: Expand, then read the output before the object goes.
class CExpand {
public:
    enum status_code : int {
        kSuccess = 0,
        kNoOutputBuffer = -4,
        kNoPrintingGlyph = CLetteringLayout::kNoPrintingGlyph,
        kArcTooTight = CLetteringLayout::kArcTooTight,
        kArcOverFullCircle = CLetteringLayout::kArcOverFullCircle,
        kOutputOverflow = -9,
        kNoParameters = -11,
        kMalformedGlyph = -12,
        kGlyphTooLarge = -14,
        kUnknownLayoutType = CLetteringLayout::kUnknownLayoutType,
    };

    CExpand() = default;
    CExpand(const CExpand&) = delete;
    CExpand& operator=(const CExpand&) = delete;
    virtual ~CExpand() = default;

    // 0, with the stream ended by the end escape in the output, or a status_code.
    int Expand(const tagExpandParam* param);

    const std::uint8_t* GetOutput() const { return output.Data(); }
    std::size_t GetOutputLength() const { return output.Length(); }

private:
    // Twice the longest side of any hoop (0.1 mm). A glyph point farther than this from the
    // glyph's origin can never be sewn, and stitching towards it would only fill the output.
    static constexpr double kLargestGlyphOffset = 5600.0;
    // The circumference of the circle that holds every point within that offset: no arc of a
    // glyph that keeps to it is longer, but an arc through three nearly aligned points may go
    // the long way round a circle of any size.
    static constexpr double kLongestGlyphArc = 2 * kPi * 1.4142135623731 *
                                               kLargestGlyphOffset;
    struct CGlyphTooLarge {};

    // How an element meets its neighbours: moves, colour changes and the end sew nothing.
    enum ElementClass { kClassNothingSewn = 0, kClassSingle = 1, kClassRun = 2, kClassSatin = 3 };

    struct tagGlyphInfo {
        tagGlyphHeader header;
        double xScale = 1;  // horizontal scale times the glyph's size
        double yScale = 1;
    };
    struct tagPathElement {
        std::uint16_t command = 0;
        // As placed on the design, and as scaled glyph-local values.
        std::array<tagPointD, 6> placed{};
        std::array<tagPointD, 6> local{};
    };
    struct tagFollowing {
        ElementClass elementClass = kClassNothingSewn;
        std::optional<tagPointD> satinStart;  // scaled glyph-local
    };
    // What holds while one glyph is stitched.
    struct tagGlyphState {
        int line = 0;
        int index = 0;
        const tagGlyphInfo* info = nullptr;
        bool heightSplit = false;
        bool splitSwitch = false;
        tagPointD reference;
        std::uint16_t lastElement = 0;
    };

    bool PrepareLines();
    int LineCount() const { return param.hasSecondLine ? 2 : 1; }
    const tagExpandLine& Line(int l) const { return l == 0 ? param.firstLine : param.secondLine; }
    void StitchAllGlyphs();
    void StitchGlyph(int line, int index);

    // Reading (expand_reading.cpp).
    tagPathElement ReadElement();
    tagPathElement ReadPoints(std::uint16_t command, int count);
    // A glyph-local point scaled by the glyph's size; too far from the origin, the glyph is refused.
    tagPointD ScaledLocalPoint(int x, int y) const;
    tagPointD ReadLocalPoint();
    // The arc from start through middle to end; too long, the glyph is refused.
    static tagArc GlyphArc(tagPointD start, tagPointD middle, tagPointD end);
    tagPathElement SkipLeadBlock(std::uint16_t closing);
    void ReadNewReference();
    bool LeadInApplies() const;
    bool LeadOutApplies() const;
    bool ContinuesSatin() const;
    tagFollowing LookAhead(ElementClass current) const;
    static ElementClass ClassOf(std::uint16_t command);

    // Stitching.
    void StitchElement(const tagPathElement& element);
    void StitchRun(const tagPathElement& element);
    void StitchArcRun(const tagPathElement& element);
    void StitchSatin(const tagPathElement& element);
    void StitchArcSatin(const tagPathElement& element);
    int RunStartSkip() const;
    int RunEndSkip(const tagPathElement& element) const;
    int SatinEndSkip() const;
    bool SplitLongSatins() const { return glyph.heightSplit || glyph.splitSwitch; }

    tagExpandParam param;
    std::array<std::array<tagGlyphInfo, kMaxLineGlyphs>, kMaxLines> glyphInfo{};
    std::array<tagLayoutLine, kMaxLines> layoutLines{};
    CLetteringLayout layout;
    CStitchOutput output;
    CNeedleRules needle{output};
    std::optional<CGlyphReader> reader;
    tagGlyphState glyph;
    // The last point of the previous path element, and the last pair of the last satin.
    tagPointD endPoint;
    std::array<tagPointD, 2> endPair{};
};

}  // namespace tessel
