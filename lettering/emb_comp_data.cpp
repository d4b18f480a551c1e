/*
 * Turns a lettering element's characters and layout values into a stitch stream through CExpand;
 * ordinary lettering is first expanded on a straight line to measure the arc radius, then in its
 * real layout. The setters store new values and regenerate, and on failure they put the old values
 * back and regenerate again. FinishGenerated has to follow Generate, because a fresh stream still
 * holds glyph boundaries. Inserting characters or writing fields directly leaves the stream as it
 * was until the next generation.
 */
#include "lettering/emb_comp_data.h"

#include "lettering/expand.h"

#include <algorithm>
#include <cmath>

namespace tessel {
namespace {

// The degrees of the circle that a text bends over for each step of the arc amount.
constexpr double kDegreesPerArcStep = 36;
// Layer colour codes of a generated layer.
constexpr int kLetteringColorCode = 13;
constexpr int kKind3ColorCode = 17;

bool IsVerticalLayout(std::uint32_t type) { return type >= 17 && type <= 32; }

}  // namespace

void CEmbCompData::ScaleBy(int deltaPercent) { SetScale(scale + deltaPercent); }

// Vertical layouts are excluded because SetLayoutParams would replace their type with an arc or
// straight one as soon as the arc amount changed.
bool CEmbCompData::CanStepLayout() const {
    return letteringKind == 0 && characters.size() >= 2 && !IsVerticalLayout(layoutType);
}

// A step past the range is refused, not clamped: from 19, a delta of 2 gives 21, so the amount
// stays 19 and the result is false. The sum is made in long long so that a huge delta cannot
// overflow.
bool CEmbCompData::StepLayoutParam1(int delta) {
    if (!CanStepLayout()) return false;
    const long long next = (long long)arcAmount + delta;
    if (next < kArcAmountMin || next > kArcAmountMax) return false;
    SetLayoutParams(int(next), spacing);
    // A text that cannot be laid out at the new amount keeps the old one.
    return arcAmount == next;
}

// Unlike the arc step, this one also works on vertical layouts, so it makes its own tests instead
// of asking CanStepLayout.
bool CEmbCompData::StepLayoutParam2(int delta) {
    if (letteringKind != 0 || characters.size() < 2) return false;
    const long long next = (long long)spacing + delta;
    if (next < kSpacingMin || next > kSpacingMax) return false;
    SetLayoutParams(arcAmount, int(next));
    return spacing == next;
}

bool CEmbCompData::IsArcLayout() const { return layoutType >= 33 && layoutType <= 40; }

bool CEmbCompData::GetLayoutParams(int* arc, int* spacingOut) const {
    if (arc) *arc = arcAmount;
    if (spacingOut) *spacingOut = spacing;
    return true;
}

// Keeps the percentage and both factors in step, so 150 gives 1.5 horizontally and vertically. It
// regenerates nothing itself.
void CEmbCompData::StoreScale(int percent) {
    scale = percent;
    horizontalScale = verticalScale = percent / 100.0;
    boundsDirty = 1;
}

// The order matters: Generate hands the arc radius to the expansion, so the radius has to be
// measured from the current scale and spacing first.
bool CEmbCompData::MeasureAndGenerate() {
    MeasureArcRadius();
    return Generate();
}

void CEmbCompData::SetScale(int percent) {
    if (percent == scale) return;
    const int previous = scale;
    const double x = positionX, y = positionY;
    StoreScale(percent);
    if (!MeasureAndGenerate()) {
        StoreScale(previous);
        // Generate leaves the old stream alone when the expansion fails, but the radius may
        // already have been measured at the new scale. Running both again restores the radius and
        // gives FinishGenerated a stream made at the old scale.
        MeasureAndGenerate();
    }
    FinishGenerated();
    // Centring in FinishGenerated works on the origin, so the position saved at the start is set
    // only afterwards.
    SetPosition(x, y);
}

void CEmbCompData::SetLayoutParams(int arc, int newSpacing) {
    if (letteringKind != 0) return;
    const tagLayoutState previous = LayoutState();
    const int clampedArc = std::clamp(arc, kArcAmountMin, kArcAmountMax);
    // The layout type follows the arc amount only when that amount changes; a change of spacing
    // alone keeps whatever layout the element has, such as a vertical one.
    if (clampedArc != arcAmount) {
        arcAmount = clampedArc;
        layoutType = clampedArc > 0   ? kArcOutwardLayout
                     : clampedArc < 0 ? kArcInwardLayout
                                      : std::uint32_t(straightLayoutType);
        baseAngle = clampedArc < 0 ? kPi : 0;
    }
    spacing = std::clamp(newSpacing, kSpacingMin, kSpacingMax);
    // Compared after clamping, so a request beyond a limit already reached costs no regeneration.
    if (arcAmount == previous.arcAmount && spacing == previous.spacing) return;

    const double x = positionX, y = positionY;
    if (!MeasureAndGenerate()) {
        arcAmount = previous.arcAmount;
        spacing = previous.spacing;
        layoutType = previous.layoutType;
        baseAngle = previous.baseAngle;
        MeasureAndGenerate();
    }
    FinishGenerated();
    SetPosition(x, y);
}

// This and GetCustomColor are complements: exactly one of them returns true, depending on whether
// the index is kChartColor. Either accepts a null pointer when only the answer is wanted.
bool CEmbCompData::GetThreadIndex(int* out) const {
    if (standardColorIndex == kChartColor) return false;
    if (out) *out = standardColorIndex;
    return true;
}

bool CEmbCompData::GetCustomColor(tagColorData* out) const {
    if (standardColorIndex != kChartColor) return false;
    if (out) *out = chartColor;
    return true;
}

std::unique_ptr<CEmbNode> CEmbCompData::Clone() const {
    auto copy = std::make_unique<CEmbCompData>();
    if (!copy->Copy(*this)) return nullptr;
    return copy;
}

bool CEmbCompData::IsSplitText() const {
    return (letteringKind == 1 || letteringKind == 2) && splitOption == 1;
}

// Needs at least one character, which both callers check: the split case takes the first character
// unconditionally and n - 1 would wrap. The glyph records point into the characters' own bytes, so
// the characters must stay unchanged while the parameters are in use. Measuring forces a straight
// layout, a zero base angle and a single line.
void CEmbCompData::FillParams(tagExpandParam* param, bool forMeasuring) const {
    param->layoutType = forMeasuring ? std::uint32_t(straightLayoutType) : layoutType;
    param->lineGap = lineGap * verticalScale;
    param->arcRadius = arcRadius;
    param->baseAngle = forMeasuring ? 0 : baseAngle;
    param->spacing = spacing;
    param->horizontalScale = horizontalScale;
    param->verticalScale = verticalScale;
    param->directionX = directionX;
    param->directionY = directionY;
    param->satinSpacing = satinSpacing;

    // In the split text the first character is line 1 and the others line 2; their extra
    // advances still fill line 1's list, where nothing reads them.
    const bool split = !forMeasuring && IsSplitText();
    const std::size_t n = characters.size();
    // Characters beyond kMaxLineGlyphs on a line are left out of the expansion.
    const std::size_t advances = std::min<std::size_t>(n, kMaxLineGlyphs);
    for (std::size_t i = 0; i < advances; ++i) {
        param->extraAdvance[i] = characters[i].extraAdvance;
    }
    auto fillLine = [&](tagExpandLine& line, std::size_t from, std::size_t count) {
        line.count = int(count);
        for (std::size_t i = 0; i < count; ++i) {
            line.glyphs[i] = characters[from + i].GlyphRecord();
            line.sizes[i] = characters[from + i].size;
        }
    };
    if (split) {
        fillLine(param->firstLine, 0, 1);
        param->hasSecondLine = true;
        fillLine(param->secondLine, 1, std::min<std::size_t>(n - 1, kMaxLineGlyphs));
    } else {
        fillLine(param->firstLine, 0, advances);
        param->hasSecondLine = false;
    }
}

// The stream is built aside and swapped in only after the expansion succeeds, so a failed
// expansion leaves the element's records and layers in place. The result still contains the glyph
// boundaries.
bool CEmbCompData::Generate() {
    if (characters.empty()) {
        Clear();
        return true;
    }
    tagExpandParam param;
    FillParams(&param, false);
    CExpand expand;
    if (expand.Expand(&param) != CExpand::kSuccess) return false;

    const std::uint8_t* out = expand.GetOutput();
    const std::size_t length = expand.GetOutputLength();
    std::vector<tagStatchData> generated;
    generated.reserve(length / 2);
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        const tagStatchData r{std::int8_t(out[i]), std::int8_t(out[i + 1])};
        // A move by nothing is left out, except as the very first record.
        if (IsJump(r) && i > 0 && i + 3 < length && out[i + 2] == 0 && out[i + 3] == 0) {
            // Together with the loop's own step, this passes over both the jump and the zero pair
            // after it.
            i += 2;
            continue;
        }
        generated.push_back(r);
        if (IsCommand(r, kEnd)) break;
    }

    Clear();
    AllocLayers(1);
    CLayerInfo& layer = layers[0];
    if (standardColorIndex == kChartColor) {
        layer.standardIndex = 1;
        layer.chartColorFlag = 1;
        layer.chartColor = chartColor;
    } else {
        layer.standardIndex = standardColorIndex;
    }
    layer.colorCode = letteringKind == 3 ? kKind3ColorCode : kLetteringColorCode;
    records = std::move(generated);
    return Analyze();
}

// When the expansion fails, the previous radius stays.
void CEmbCompData::MeasureArcRadius() {
    if (letteringKind != 0 || characters.empty()) return;
    tagExpandParam param;
    FillParams(&param, true);
    CExpand expand;
    if (expand.Expand(&param) != CExpand::kSuccess) return;

    const std::uint8_t* out = expand.GetOutput();
    const std::size_t pairs = expand.GetOutputLength() / 2;
    auto record = [&](std::size_t k) {
        return tagStatchData{std::int8_t(out[2 * k]), std::int8_t(out[2 * k + 1])};
    };
    long long x = 0, y = 0;
    std::size_t k = 0;
    // Leading jumps only set the starting point. Following them before the extremes are
    // initialised keeps the way from the origin to the text out of its width. Each jump takes two
    // records, the command and its displacement.
    for (; k + 1 < pairs && IsJump(record(k)); k += 2) {
        x += record(k + 1).dx;
        y += record(k + 1).dy;
    }
    long long minX = x, maxX = x, minY = y, maxY = y;
    for (; k < pairs; ++k) {
        const tagStatchData r = record(k);
        if (IsCommand(r)) {
            if (CommandCode(r) == kEnd) break;
            if (!IsJump(r)) {
                ++k;  // colour changes and glyph boundaries move nothing
                continue;
            }
            // The record after a jump command holds the displacement, which is added below like a
            // stitch.
            if (++k >= pairs) break;
        }
        x += record(k).dx;
        y += record(k).dy;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // Text running along (0, -1) has its length in y, any other direction in x. A length of 1000
    // at arc amount 5 has to span 180 degrees, so the radius is 1000 / pi, about 318.
    const double width = double(directionX == 0 && directionY == -1 ? maxY - minY : maxX - minX);
    arcRadius = width / (std::fabs(double(arcAmount)) * kDegreesPerArcStep * kPi / 180);
}

void CEmbCompData::FinishGenerated() {
    // The glyph boundaries and the pairs that follow them go, in place.
    std::size_t kept = 0;
    // The kept index never passes the reading index, so records can be moved down within the same
    // vector.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (IsCommand(records[i], StitchCommand(kGlyphBoundary))) {
            ++i;
            continue;
        }
        records[kept++] = records[i];
    }
    records.resize(kept);
    if (Analyze()) CenterOrigin();
}

// The self check comes first; then this class's fields are assigned, and the base class copies its
// share and decides the result.
bool CEmbCompData::Copy(const CEmbCompData& other) {
    if (&other == this) return true;
    layoutType = other.layoutType;
    lineGap = other.lineGap;
    arcRadius = other.arcRadius;
    baseAngle = other.baseAngle;
    horizontalScale = other.horizontalScale;
    verticalScale = other.verticalScale;
    directionX = other.directionX;
    directionY = other.directionY;
    satinSpacing = other.satinSpacing;
    spacing = other.spacing;
    standardColorIndex = other.standardColorIndex;
    chartColor = other.chartColor;
    characters = other.characters;
    letteringKind = other.letteringKind;
    splitOption = other.splitOption;
    straightLayoutType = other.straightLayoutType;
    arcAmount = other.arcAmount;
    return CEmbData::Copy(other);
}

// An index below zero inserts at the front, one past the end appends.
void CEmbCompData::InsertChar(int index, const CEmbCompChar& character) {
    const auto at = std::clamp<std::size_t>(std::size_t(std::max(index, 0)), 0, characters.size());
    characters.insert(characters.begin() + std::ptrdiff_t(at), character);
}

}  // namespace tessel
