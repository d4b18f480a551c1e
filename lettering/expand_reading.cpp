// Reading the path elements of a glyph program, and looking ahead at the next one.
#include "lettering/expand.h"

#include <cmath>

namespace tessel {

CExpand::ElementClass CExpand::ClassOf(std::uint16_t command) {
    switch (command) {
        case kGlyphSingleStitch:
            return kClassSingle;
        case kGlyphRun:
        case kGlyphArcRun:
            return kClassRun;
        case kGlyphSatin:
        case kGlyphArcSatin:
            return kClassSatin;
        default:
            return kClassNothingSewn;
    }
}

tagPointD CExpand::ScaledLocalPoint(int x, int y) const {
    const tagPointD point{x * glyph.info->xScale, y * glyph.info->yScale};
    if (!(std::fabs(point.x) <= kLargestGlyphOffset && std::fabs(point.y) <= kLargestGlyphOffset)) {
        throw CGlyphTooLarge{};
    }
    return point;
}

tagPointD CExpand::ReadLocalPoint() {
    const int x = reader->ReadCoordinate();
    const int y = reader->ReadCoordinate();
    return ScaledLocalPoint(x, y);
}

CExpand::tagPathElement CExpand::ReadPoints(std::uint16_t command, int count) {
    tagPathElement element;
    element.command = command;
    for (std::size_t k = 0; k < std::size_t(count); ++k) {
        element.local[k] = ReadLocalPoint();
        element.placed[k] =
            layout.Place(glyph.line, glyph.index, element.local[k], glyph.reference);
    }
    return element;
}

void CExpand::ReadNewReference() {
    const int x0 = reader->ReadInt16Value();
    const int y0 = reader->ReadInt16Value();
    const int x1 = reader->ReadCoordinate();
    const int y1 = reader->ReadCoordinate();
    glyph.reference = ScaledLocalPoint(x1 - x0, y1 - y0);
}

bool CExpand::LeadInApplies() const { return glyph.index > 0 && !layout.IsVertical(); }

bool CExpand::LeadOutApplies() const {
    return glyph.index + 1 < Line(glyph.line).count && !layout.IsVertical();
}

bool CExpand::ContinuesSatin() const { return ClassOf(glyph.lastElement) == kClassSatin; }

// A lead block that does not apply is passed over; only its final point is kept, as a move, and
// reading goes on at its final command, which then runs from that point to itself.
CExpand::tagPathElement CExpand::SkipLeadBlock(std::uint16_t closing) {
    reader->SkipPast(closing);
    const std::size_t finalCommand = reader->Position();
    reader->ReadWord();
    const tagPathElement move = ReadPoints(kGlyphMove, 1);
    reader->Seek(finalCommand);
    return move;
}

CExpand::tagPathElement CExpand::ReadElement() {
    for (;;) {
        std::uint16_t command = reader->PeekWord();
        if (CGlyphReader::IsCommandWord(command)) {
            reader->ReadWord();
        } else {
            // Data repeats the last stitched element, so a polyline needs its command once.
            if (glyph.lastElement == 0) throw CMalformedGlyph{};
            command = glyph.lastElement;
        }
        switch (command) {
            case kGlyphSplitOn:
                glyph.splitSwitch = true;
                break;
            case kGlyphSplitOff:
                glyph.splitSwitch = false;
                break;
            case kGlyphNotVertical:
                if (layout.IsVertical()) reader->SkipPast(kGlyphNotVerticalEnd);
                break;
            case kGlyphVerticalOnly:
                if (!layout.IsVertical()) reader->SkipPast(kGlyphVerticalOnlyEnd);
                break;
            case kGlyphNewReference:
                ReadNewReference();
                break;
            case kGlyphLeadIn:
                if (!LeadInApplies()) return SkipLeadBlock(kGlyphLeadInEnd);
                break;
            case kGlyphLeadOut:
                if (!LeadOutApplies()) return SkipLeadBlock(kGlyphLeadOutEnd);
                break;
            case kGlyphMove:
            case kGlyphSingleStitch:
            case kGlyphRun:
                return ReadPoints(command, 1);
            case kGlyphArcRun:
                return ReadPoints(command, 2);
            case kGlyphSatin:
                return ReadPoints(command, ContinuesSatin() ? 2 : 4);
            case kGlyphArcSatin:
                return ReadPoints(command, ContinuesSatin() ? 4 : 6);
            case kGlyphColorChange:
            case kGlyphEnd: {
                tagPathElement element;
                element.command = command;
                return element;
            }
            default:
                // Closing words met outside their blocks, and unknown commands, mean nothing.
                break;
        }
    }
}

// Which class of element comes next, without reading anything. Words that only switch or close
// something are passed over; anything not recognised counts as a repeat of the current element.
CExpand::tagFollowing CExpand::LookAhead(ElementClass current) const {
    std::size_t at = reader->Position();
    for (;;) {
        const auto word = reader->WordAt(at);
        if (!word) return {};
        if (!CGlyphReader::IsCommandWord(*word)) return {current, std::nullopt};
        switch (*word) {
            case kGlyphLeadInEnd:
            case kGlyphLeadOutEnd:
            case kGlyphSplitOn:
            case kGlyphSplitOff:
            case kGlyphNotVerticalEnd:
            case kGlyphVerticalOnlyEnd:
                at += 2;
                break;
            case kGlyphLeadOut:
                // A lead-out that does not apply is read as a move to its final point.
                if (!LeadOutApplies()) return {};
                return {current, std::nullopt};
            case kGlyphVerticalOnly: {
                if (layout.IsVertical()) return {current, std::nullopt};
                const auto past = reader->PositionPast(at + 2, kGlyphVerticalOnlyEnd);
                if (!past) return {};
                at = *past;
                break;
            }
            case kGlyphMove:
            case kGlyphColorChange:
            case kGlyphEnd:
                return {};
            case kGlyphSingleStitch:
            case kGlyphRun:
            case kGlyphArcRun:
                return {ClassOf(*word), std::nullopt};
            case kGlyphSatin:
            case kGlyphArcSatin: {
                const auto x = reader->CoordinateAt(at + 2);
                const auto y = reader->CoordinateAt(at + 2 + reader->CoordinateWidth());
                if (!x || !y) return {kClassSatin, std::nullopt};
                return {kClassSatin, tagPointD{*x * glyph.info->xScale, *y * glyph.info->yScale}};
            }
            default:
                return {current, std::nullopt};
        }
    }
}

}  // namespace tessel
