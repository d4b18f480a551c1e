/*
 * Runs glyph programs and writes the stitches to an output buffer through the needle rules. Expand
 * copies the parameters, reads the glyph headers, sets up the layout from the scaled sizes, then
 * stitches glyph by glyph and element by element. Elements share state: endPoint says where the
 * next run starts, endPair where a continued satin starts, and lastElement what was sewn before.
 * Neighbouring elements use these and a look ahead to agree which of them sews the common point.
 */
#include "lettering/expand.h"

#include "lettering/circle_arc.h"

#include <algorithm>

namespace tessel {
namespace {

// Running lines are sewn in steps of about 2 mm.
constexpr double kRunningStep = 20.0;
// A running line leaves its end to a following satin that starts closer than this.
constexpr double kSatinJoinDistance = 10.0;

// k = 0 gives the start and k = n the end, so n must not be zero. From x 0 to x 50, k 1 of 2 gives
// 25.
tagPointD Lerp(tagPointD from, tagPointD to, long long k, long long n) {
    return {from.x + double(k) * (to.x - from.x) / double(n),
            from.y + double(k) * (to.y - from.y) / double(n)};
}

}  // namespace

// Works on its own copy of the parameters because PrepareLines clamps the glyph counts in place.
// The layout needs the cells that PrepareLines fills, so it is set up after it, and its error
// codes are passed on unchanged.
int CExpand::Expand(const tagExpandParam* newParam) {
    if (newParam == nullptr) return kNoParameters;
    if (!output.Allocate()) return kNoOutputBuffer;
    param = *newParam;
    needle.Reset();
    endPoint = {};
    endPair = {};
    if (!PrepareLines()) return kMalformedGlyph;

    tagLayoutSettings settings;
    settings.layoutType = param.layoutType;
    settings.lineGap = param.lineGap;
    settings.arcRadius = param.arcRadius;
    settings.baseAngle = param.baseAngle;
    settings.spacing = param.spacing;
    settings.directionX = param.directionX;
    settings.directionY = param.directionY;
    if (const int status = layout.SetUp(settings, layoutLines.data(), LineCount()); status != 0) {
        return status;
    }
    // Reading and stitching refuse a glyph by throwing from deep inside the element loops; here
    // the exceptions become status codes. The output may then hold part of a stream.
    try {
        StitchAllGlyphs();
    } catch (const CMalformedGlyph&) {
        return kMalformedGlyph;
    } catch (const CGlyphTooLarge&) {
        return kGlyphTooLarge;
    }
    // The stitching loops merely stop when the output is full, so overflow is reported once, here.
    return output.Overflowed() ? kOutputOverflow : kSuccess;
}

// Cells of an unused second line are cleared as well, so nothing of an earlier state reaches the
// layout. Widths take the horizontal scale and heights the vertical one, each multiplied by the
// character's own size.
bool CExpand::PrepareLines() {
    for (int l = 0; l < kMaxLines; ++l) {
        tagLayoutLine& cells = layoutLines[std::size_t(l)];
        cells = {};
        if (l >= LineCount()) continue;
        tagExpandLine& line = l == 0 ? param.firstLine : param.secondLine;
        line.count = std::clamp(line.count, 0, kMaxLineGlyphs);
        cells.count = line.count;
        for (int i = 0; i < line.count; ++i) {
            const std::size_t at = std::size_t(i);
            tagGlyphInfo& info = glyphInfo[std::size_t(l)][at];
            if (!ReadGlyphHeader(line.glyphs[at], &info.header)) return false;
            const double size = line.sizes[at] / 100;
            info.xScale = param.horizontalScale * size;
            info.yScale = param.verticalScale * size;
            tagGlyphCell& cell = cells.glyphs[at];
            cell.advance = info.header.advance * info.xScale;
            cell.left = info.header.leftExtent * info.xScale;
            cell.right = info.header.rightExtent * info.xScale;
            cell.height = info.header.height * info.yScale;
            cell.depth = info.header.depth * info.yScale;
            cell.blank = info.header.IsBlank();
            // Extra advances belong to the first line; the second line's glyphs get none.
            cells.extra[at] = l == 0 ? param.extraAdvance[at] : 0;
        }
    }
    return true;
}

void CExpand::StitchAllGlyphs() {
    // The last line that has glyphs is found first, so that only the very last glyph goes without
    // a boundary. Lines of one and four glyphs give four boundaries.
    int lastLine = -1;
    for (int l = 0; l < LineCount(); ++l) {
        if (Line(l).count > 0) lastLine = l;
    }
    for (int l = 0; l < LineCount(); ++l) {
        const int count = Line(l).count;
        if (count == 0) continue;
        layout.StartLine(l);
        for (int i = 0; i < count; ++i) {
            StitchGlyph(l, i);
            if (l == lastLine && i + 1 == count) {
                // Vertical text ends on the row it started on.
                if (layout.IsVertical()) needle.MoveTo({needle.Position().x, 0});
            } else {
                output.Escape(kGlyphBoundary, 0, 0);
            }
            layout.Advance(l, i);
        }
    }
    output.End();
}

// The glyph state is reset here, but endPoint and endPair carry over from the glyph before. The
// info and the reader must be in place before the reference point is read, since local points are
// scaled by the glyph's size, and that point precedes the path elements.
void CExpand::StitchGlyph(int line, int index) {
    const tagGlyphInfo& info = glyphInfo[std::size_t(line)][std::size_t(index)];
    glyph = {};
    glyph.line = line;
    glyph.index = index;
    glyph.info = &info;
    // Compares the height as scaled: a glyph 300 high at a vertical scale of 1.5 counts as 450, so
    // with a split height of 400 its long satins are split.
    glyph.heightSplit = info.header.height * info.yScale > info.header.splitHeight;
    reader.emplace(Line(line).glyphs[std::size_t(index)], info.header.HasWordCoordinates());
    glyph.reference = ReadLocalPoint();
    for (;;) {
        const tagPathElement element = ReadElement();
        if (element.command == kGlyphEnd) return;
        StitchElement(element);
    }
}

// The needle gets whole coordinates, while endPoint keeps the unrounded ones, so that rounding
// errors do not add up from element to element.
void CExpand::StitchElement(const tagPathElement& element) {
    switch (element.command) {
        case kGlyphMove:
            needle.MoveTo(TruncatePoint(element.placed[0]));
            endPoint = element.placed[0];
            break;
        case kGlyphSingleStitch:
            needle.SingleStitchTo(TruncatePoint(element.placed[0]));
            endPoint = element.placed[0];
            break;
        case kGlyphColorChange:
            output.Escape(kColorChange, 0, 0);
            // Returns without touching lastElement, so the next element still joins on to what was
            // sewn before the colour change.
            return;
        case kGlyphRun:
            StitchRun(element);
            break;
        case kGlyphArcRun:
            StitchArcRun(element);
            break;
        case kGlyphSatin:
            StitchSatin(element);
            break;
        case kGlyphArcSatin:
            StitchArcSatin(element);
            break;
        default:
            return;
    }
    glyph.lastElement = element.command;
}

// A single stitch or a satin has already put the needle at the run's start, so the run leaves that
// point out. After another run it is sewn, because RunEndSkip made that run stop one point short.
int CExpand::RunStartSkip() const {
    const ElementClass previous = ClassOf(glyph.lastElement);
    return previous == kClassSingle || previous == kClassSatin ? 1 : 0;
}

int CExpand::RunEndSkip(const tagPathElement& element) const {
    const tagFollowing following = LookAhead(kClassRun);
    if (following.elementClass == kClassRun) return 1;
    if (following.elementClass == kClassSatin && following.satinStart) {
        // The look ahead gives glyph-local points, so the run's end is taken in the same
        // coordinates; an arc's end is its second point, after the middle one.
        const tagPointD end = element.command == kGlyphArcRun ? element.local[1] : element.local[0];
        if (Distance(end, *following.satinStart) < kSatinJoinDistance) return 1;
    }
    return 0;
}

// The next satin begins with a pair at its own start, so this one leaves out its final pair to
// avoid sewing the joint twice.
int CExpand::SatinEndSkip() const {
    return LookAhead(kClassSatin).elementClass == kClassSatin ? 1 : 0;
}

// With five steps, nothing sewn before and another run following, points 0 to 4 are sewn and the
// next run sews the joint. A single step skipped at both ends sews nothing, but endPoint still
// moves on.
void CExpand::StitchRun(const tagPathElement& element) {
    const tagPointD start = endPoint, end = element.placed[0];
    const long long steps = StepCount(Distance(start, end) / kRunningStep);
    const long long first = RunStartSkip(), last = steps - RunEndSkip(element);
    output.Reserve(last - first + 1);
    for (long long k = first; k <= last && !output.Overflowed(); ++k) {
        needle.RunTo(TruncatePoint(Lerp(start, end, k, steps)));
    }
    endPoint = end;
}

void CExpand::StitchArcRun(const tagPathElement& element) {
    const tagPointD start = endPoint;
    const tagArc arc = GlyphArc(start, element.placed[0], element.placed[1]);
    const long long steps = StepCount(arc.Length() / kRunningStep);
    const double stepAngle = arc.sweep / double(steps);
    const long long first = RunStartSkip(), last = steps - RunEndSkip(element);
    output.Reserve(last - first + 1);
    tagPointD radius{start.x - arc.centre.x, start.y - arc.centre.y};
    // Counts from 0 even when the first point is skipped, because the radius has to be turned once
    // for every step.
    for (long long k = 0; k <= last && !output.Overflowed(); ++k) {
        if (k >= first) {
            needle.RunTo(TruncatePoint({arc.centre.x + radius.x, arc.centre.y + radius.y}));
        }
        radius = Turn(radius, stepAngle);
    }
    endPoint = element.placed[1];
}

tagArc CExpand::GlyphArc(tagPointD start, tagPointD middle, tagPointD end) {
    const tagArc arc = ArcThroughPoints(start, middle, end);
    // Written as a negated comparison so that a length that is not a number is refused too.
    if (!(arc.Length() <= kLongestGlyphArc)) throw CGlyphTooLarge{};
    return arc;
}

// A continuing satin starts from endPair and its element holds only the two end points; otherwise
// the element holds the start pair followed by the end pair. Both edges get the same number of
// steps, so the longer edge is sewn with wider gaps.
void CExpand::StitchSatin(const tagPathElement& element) {
    const bool continues = ContinuesSatin();
    const std::array<tagPointD, 2> from =
        continues ? endPair : std::array<tagPointD, 2>{element.placed[0], element.placed[1]};
    const std::array<tagPointD, 2> to{element.placed[continues ? 0 : 2],
                                      element.placed[continues ? 1 : 3]};
    // Edges of 38 and 42 have a mean of 40, which at a satin spacing of 4 makes a ratio of 10 for
    // the step count.
    const double meanLength = (Distance(from[0], to[0]) + Distance(from[1], to[1])) / 2;
    const long long steps = StepCount(meanLength / param.satinSpacing);
    const long long last = steps - SatinEndSkip();
    // Each penetration is at least one pair on each edge.
    output.Reserve(2 * (last + 1));
    for (long long k = 0; k <= last && !output.Overflowed(); ++k) {
        for (int edge = 0; edge < 2; ++edge) {
            needle.SatinTo(
                RoundPoint(Lerp(from[std::size_t(edge)], to[std::size_t(edge)], k, steps)),
                SplitLongSatins());
        }
    }
    endPair = to;
    // A run that follows starts from the second edge, the one sewn last in each pair.
    endPoint = to[1];
}

void CExpand::StitchArcSatin(const tagPathElement& element) {
    const bool continues = ContinuesSatin();
    // A continuing element has its middle pair at 0 and its end pair at 2; one with its own start
    // pair has them at 2 and 4.
    const std::size_t middleAt = continues ? 0 : 2, endAt = middleAt + 2;
    const std::array<tagPointD, 2> from =
        continues ? endPair : std::array<tagPointD, 2>{element.placed[0], element.placed[1]};
    std::array<tagArc, 2> arcs;
    std::array<tagPointD, 2> radius;
    for (std::size_t edge = 0; edge < 2; ++edge) {
        arcs[edge] = GlyphArc(from[edge], element.placed[middleAt + edge],
                                      element.placed[endAt + edge]);
        radius[edge] = {from[edge].x - arcs[edge].centre.x, from[edge].y - arcs[edge].centre.y};
    }
    const double meanLength = (arcs[0].Length() + arcs[1].Length()) / 2;
    const long long steps = StepCount(meanLength / param.satinSpacing);
    const long long last = steps - SatinEndSkip();
    // Each penetration is at least one pair on each edge.
    output.Reserve(2 * (last + 1));
    for (long long k = 0; k <= last && !output.Overflowed(); ++k) {
        for (std::size_t edge = 0; edge < 2; ++edge) {
            const tagArc& arc = arcs[edge];
            needle.SatinTo(
                RoundPoint({arc.centre.x + radius[edge].x, arc.centre.y + radius[edge].y}),
                SplitLongSatins());
            // Each edge turns about its own centre by its own share of the sweep, so both arrive
            // at their ends on the same step.
            radius[edge] = Turn(radius[edge], arc.sweep / double(steps));
        }
    }
    // Taken from the element, not from the turned radii, so the error of repeated turning is not
    // handed to the next element.
    endPair = {element.placed[endAt], element.placed[endAt + 1]};
    endPoint = endPair[1];
}

}  // namespace tessel
