/*
 * Builds lettering elements from small test glyphs, generates their stitch streams and checks the
 * records, layers and layout fields that result. MakeLettering gives an element whose fields can
 * still be set before Generate runs, while MakeGenerated gives one with a stream ready to be
 * scaled, bent or copied. Generate leaves markers between glyphs in the records, and
 * FinishGenerated then takes them out. Several tests copy the records before a change that cannot
 * succeed, then expect the stream and its layout fields to be back as they were.
 */
#include "lettering/emb_comp_data.h"
#include "model/design_tree/emb_group.h"
#include "tests/lettering/lettering_element.h"
#include "tests/lettering/test_font.h"
#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessel {
namespace {

using namespace test;

// The longest stitch of the stream, in either component.
int LongestStitch(const CEmbData& block) {
    int longest = 0;
    for (std::size_t i = 0; i < block.records.size(); ++i) {
        const tagStatchData r = block.records[i];
        if (IsCommand(r)) {
            // The record after a move command holds the move's displacement, so it is skipped as
            // well; read as a stitch, a long jump would pass for the longest one.
            if (IsMoveCommand(r)) ++i;
            continue;
        }
        longest = std::max({longest, std::abs(int(r.dx)), std::abs(int(r.dy))});
    }
    return longest;
}

// The tests read left + right as the width and top + bottom as the height: the edges are distances
// outward, so they are added, not subtracted.
RECT Extents(const CEmbData& block) { return block.GetExtents(0, false, false, 100); }

TEST(LetteringElement, GeneratesOneLayerInTheElementsColour) {
    struct Case {
        const char* name;
        int colorIndex;
        int kind;
        int layerIndex;
        int chartFlag;
        int colorCode;
    };
    const Case cases[] = {
        {"standard colour", 5, 0, 5, 0, 13},
        {"chart colour", CEmbCompData::kChartColor, 0, 1, 1, 13},
        {"kind 3", 7, 3, 7, 0, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = MakeLettering({font::L(), font::I(), font::O()});
        element->standardColorIndex = c.colorIndex;
        element->letteringKind = c.kind;
        // The chart colour is filled in for every case, so the 0 expected below shows that it
        // reaches the layer only when the colour index is kChartColor.
        element->chartColor.threadNumber = 1234;
        element->chartColor.brand = 4;
        ASSERT_TRUE(element->Generate());
        ASSERT_EQ(element->layers.size(), 1u);
        const CLayerInfo& layer = element->layers[0];
        EXPECT_EQ(layer.standardIndex, c.layerIndex);
        EXPECT_EQ(layer.chartColorFlag, c.chartFlag);
        EXPECT_EQ(layer.chartColor.threadNumber, c.chartFlag ? 1234 : 0);
        EXPECT_EQ(layer.colorCode, c.colorCode);
    }
}

TEST(LetteringElement, GeneratedStreamKeepsNoEmptyMovesAndLosesItsGlyphBoundaries) {
    // Every glyph starts with a move onto the point where the last one ended or near it.
    auto element = MakeLettering({font::I(), font::I(), font::L()});
    ASSERT_TRUE(element->Generate());
    // This is a reference, not a copy, so the checks after FinishGenerated see the stream as that
    // call left it.
    const auto& records = element->records;
    EXPECT_TRUE(IsJump(records[0]));
    int boundaries = 0;
    // The opening jump at index 0 is left out of the check and may be empty. Stopping one short of
    // the end keeps records[i + 1] in range.
    for (std::size_t i = 1; i + 1 < records.size(); ++i) {
        if (IsJump(records[i])) {
            EXPECT_FALSE(records[i + 1].dx == 0 && records[i + 1].dy == 0) << i;
        }
        boundaries += IsCommand(records[i], StitchCommand(kGlyphBoundary));
    }
    // Three glyphs have two gaps between them; nothing marks the end of the last glyph but the end
    // command.
    EXPECT_EQ(boundaries, 2);
    EXPECT_TRUE(IsCommand(records.back(), kEnd));

    element->FinishGenerated();
    EXPECT_TRUE(element->IsAnalyzed());
    EXPECT_TRUE(std::none_of(records.begin(), records.end(), [](tagStatchData r) {
        return IsCommand(r, StitchCommand(kGlyphBoundary));
    }));
}

TEST(LetteringElement, FailedGenerationLeavesTheElementAsItWas) {
    auto element = MakeGenerated({font::L(), font::I()});
    const auto before = element->records;
    // A point with no drawing command before it is malformed. The first character is still good,
    // so the failure comes from the second, and nothing made for the first may show in the
    // element.
    element->characters[1].glyph = CGlyphBuilder().Point(1, 1).End().Build();
    EXPECT_FALSE(element->Generate());
    EXPECT_EQ(Pairs(element->records), Pairs(before));

    // An empty text differs from a failure: it succeeds and clears the old records and layers,
    // although CExpand itself reports a text without printing glyphs as an error.
    element->characters.clear();
    EXPECT_TRUE(element->Generate()) << "no characters: an empty block";
    EXPECT_TRUE(element->records.empty());
    EXPECT_TRUE(element->layers.empty());
}

TEST(LetteringElement, ScalingRegeneratesInsteadOfStretching) {
    auto element = MakeGenerated({font::L(), font::L()});
    element->SetPosition(500.0, -300.0);
    const RECT small = Extents(*element);
    EXPECT_LE(LongestStitch(*element), 20);

    // The scale goes from 100 to 200, a factor of 2. Stretching the old records would let a stitch
    // of 20 grow to 40, which the length check below would catch.
    element->ScaleBy(100);
    EXPECT_EQ(element->scale, 200);
    EXPECT_DOUBLE_EQ(element->horizontalScale, 2.0);
    const RECT large = Extents(*element);
    // Coordinates are whole units at both sizes, so doubling the small extents can miss the large
    // ones slightly; hence the tolerance of 2.
    EXPECT_NEAR(large.top + large.bottom, 2 * (small.top + small.bottom), 2);
    // The glyphs double; the extra advance of 10 after the first character does not.
    const int advance = element->characters[0].extraAdvance;
    EXPECT_NEAR(large.left + large.right, 2 * (small.left + small.right - advance) + advance, 2);
    EXPECT_LE(LongestStitch(*element), 20) << "the stitch length stays";
    EXPECT_DOUBLE_EQ(element->positionX, 500.0);
    EXPECT_DOUBLE_EQ(element->positionY, -300.0);
}

TEST(LetteringElement, ScaleThatCannotBeGeneratedIsUndone) {
    auto element = MakeGenerated({font::L()});
    const auto before = element->records;
    element->SetScale(10000000);  // far more stitches than an expansion holds
    // The scale fields and the records have to go back together, because the stream that is kept
    // was generated at scale 100.
    EXPECT_EQ(element->scale, 100);
    EXPECT_DOUBLE_EQ(element->verticalScale, 1.0);
    EXPECT_EQ(Pairs(element->records), Pairs(before));
}

TEST(LetteringElement, LayoutStepsStayWithinTheirRangesAndKinds) {
    struct Case {
        const char* name;
        int characters;
        int kind;
        std::uint32_t layoutType;
        int arc;
        int spacing;
        int arcDelta;
        int spacingDelta;
        bool canStep;
        bool arcStepped;
        bool spacingStepped;
    };
    // The limits tried are 20 for the arc upward, -10 downward, and 0 to 200 for the spacing. A
    // delta of 0 counts as a step that took if the layout allows it: "arc at its top" refuses 20 +
    // 1 but still reports true for a spacing step of 0.
    const Case cases[] = {
        {"ordinary", 3, 0, 1, 0, 0, 1, 1, true, true, true},
        {"one character", 1, 0, 1, 0, 0, 1, 1, false, false, false},
        {"kind 1", 3, 1, 1, 0, 0, 1, 1, false, false, false},
        {"vertical layout", 3, 0, 17, 0, 0, 1, 1, false, false, true},
        {"arc at its top", 3, 0, 33, 20, 0, 1, 0, true, false, true},
        {"arc at its bottom", 3, 0, 37, -10, 0, -1, 0, true, false, true},
        {"spacing at its top", 3, 0, 1, 0, 200, 0, 1, true, true, false},
        {"spacing at its bottom", 3, 0, 1, 0, 0, 0, -1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = MakeGenerated(
            std::vector<std::vector<std::uint8_t>>(std::size_t(c.characters), font::L()));
        // The fields are written directly after generation, so a case can start exactly on a limit
        // without passing through the setters.
        element->letteringKind = c.kind;
        element->layoutType = c.layoutType;
        element->arcAmount = c.arc;
        element->spacing = c.spacing;
        // CanStepLayout does not answer for one particular step. It stays true for an arc already
        // at its limit, and it is false for the vertical layout, where the spacing can still be
        // stepped.
        EXPECT_EQ(element->CanStepLayout(), c.canStep);
        EXPECT_EQ(element->StepLayoutParam1(c.arcDelta), c.arcStepped);
        EXPECT_EQ(element->StepLayoutParam2(c.spacingDelta), c.spacingStepped);
        int arc = 0, spacing = 0;
        EXPECT_TRUE(element->GetLayoutParams(&arc, &spacing));
        EXPECT_EQ(arc, c.arc + (c.arcStepped ? c.arcDelta : 0));
        EXPECT_EQ(spacing, c.spacing + (c.spacingStepped ? c.spacingDelta : 0));
    }
}

TEST(LetteringElement, ArcAmountChoosesTheArcLayoutAndBackToTheStraightOne) {
    auto element = MakeGenerated({font::L(), font::I(), font::L()});
    // With both fields at 3, arc amount 0 has to lead back to 3 after the arc has overwritten
    // layoutType. The sign picks the arc: -1 gives the inward one with base angle pi, 2 the
    // outward one.
    element->straightLayoutType = 3;
    element->layoutType = 3;
    element->SetLayoutParams(-1, 0);
    EXPECT_EQ(element->layoutType, CEmbCompData::kArcInwardLayout);
    EXPECT_DOUBLE_EQ(element->baseAngle, kPi);
    EXPECT_TRUE(element->IsArcLayout());
    element->SetLayoutParams(0, 0);
    EXPECT_EQ(element->layoutType, 3u);
    EXPECT_DOUBLE_EQ(element->baseAngle, 0.0);
    element->SetLayoutParams(2, 250);
    EXPECT_EQ(element->layoutType, CEmbCompData::kArcOutwardLayout);
    EXPECT_EQ(element->spacing, 200) << "spacing is clamped";
}

TEST(LetteringElement, ArcAmountFiveBendsTheTextIntoHalfACircle) {
    auto element = MakeGenerated({font::L(), font::I(), font::L(), font::I()});
    const RECT straight = Extents(*element);
    element->SetLayoutParams(5, 0);
    ASSERT_EQ(element->arcAmount, 5);
    // Half a circle of radius r is pi * r long, so a straight text 314 wide would need a radius of
    // about 100.
    EXPECT_NEAR(element->arcRadius, (straight.left + straight.right) / kPi, 1.0);
    const RECT bent = Extents(*element);
    // Bending drops the outer characters well below the middle one, by up to about a radius, so
    // the height must grow by at least half of that.
    EXPECT_GT(bent.top + bent.bottom, straight.top + straight.bottom + element->arcRadius / 2);
}

TEST(LetteringElement, ArcThatNeedsMoreThanAFullTurnGoesBack) {
    auto element = MakeGenerated({font::L(), font::I(), font::L()});
    // Amount 5 is half a turn and 20 is two turns, so the turn grows in step with the amount. The
    // spacing is 10 in both calls, which leaves the arc as the only thing that changes.
    element->SetLayoutParams(5, 10);
    const auto before = element->records;
    const double radius = element->arcRadius;

    element->SetLayoutParams(25, 10);  // clamped to 20, which would take two full turns
    EXPECT_EQ(element->arcAmount, 5);
    EXPECT_EQ(element->layoutType, CEmbCompData::kArcOutwardLayout);
    EXPECT_DOUBLE_EQ(element->arcRadius, radius);
    EXPECT_EQ(Pairs(element->records), Pairs(before));
    // 5 + 15 is 20, still inside the range, so the false comes from the generation that failed and
    // not from the range check.
    EXPECT_FALSE(element->StepLayoutParam1(15)) << "a step that did not take reports false";
}

TEST(LetteringElement, OtherKindsFixArcAndSpacing) {
    auto element = MakeGenerated({font::L(), font::I()});
    element->letteringKind = 2;
    // Both requested values would be in range for ordinary lettering; it is the kind that turns
    // them into 0.
    element->SetLayoutParams(3, 50);
    EXPECT_EQ(element->arcAmount, 0);
    EXPECT_EQ(element->spacing, 0);
}

TEST(LetteringElement, SplitOptionPutsTheFirstCharacterAloneOnTheFirstLine) {
    auto element = MakeLettering({font::I(), font::I(), font::I()});
    // Kind and split option decide how the characters are divided into lines, so they must be set
    // before Generate.
    element->letteringKind = 1;
    element->splitOption = 1;
    ASSERT_TRUE(element->Generate());
    element->FinishGenerated();
    const RECT e = Extents(*element);
    // Line 2 holds two columns 40 apart; it sits 100 + the line gap below line 1.
    EXPECT_EQ(e.left + e.right, 60);
    EXPECT_EQ(e.top + e.bottom, 201);
}

TEST(LetteringElement, ColourIsTheStandardIndexOrTheChartColour) {
    auto element = MakeLettering({font::L()});
    int index = 0;
    tagColorData color{};
    element->standardColorIndex = 12;
    EXPECT_TRUE(element->GetThreadIndex(&index));
    EXPECT_EQ(index, 12);
    EXPECT_FALSE(element->GetCustomColor(&color));
    // kChartColor in the index field is a marker, not a thread index. For either setting just one
    // of the two getters succeeds, so a caller can tell from the results which colour applies.
    element->standardColorIndex = CEmbCompData::kChartColor;
    element->chartColor.threadNumber = 77;
    EXPECT_FALSE(element->GetThreadIndex(&index));
    EXPECT_TRUE(element->GetCustomColor(&color));
    EXPECT_EQ(color.threadNumber, 77);
}

TEST(LetteringElement, GroupCopyCopiesLetteringWithItsCharacters) {
    auto element = MakeGenerated({font::L(), font::O()});
    element->spacing = 33;
    element->SetPosition(10.0, 20.0);
    // The raw pointer is taken before the move empties element. The group owns the lettering from
    // then on and keeps it alive to the end of the test.
    CEmbCompData* original = element.get();
    CEmbGroup group;
    group.AddChild(std::move(element));

    const auto copy = group.Clone();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->AsGroup()->Children().size(), 1u);
    CEmbData* child = copy->AsGroup()->Children()[0]->AsData();
    ASSERT_TRUE(child->IsCompData());
    const CEmbCompData* lettering = child->AsCompData();
    EXPECT_EQ(lettering->spacing, 33);
    EXPECT_DOUBLE_EQ(lettering->positionX, 10.0);
    EXPECT_EQ(Pairs(lettering->records), Pairs(original->records));
    ASSERT_EQ(lettering->characters.size(), 2u);
    // The original is changed after the copy was made, so shared glyph storage would show 99 in
    // both. The check relies on this byte of the "L" not being 99 to begin with.
    original->characters[0].glyph[34] = 99;
    EXPECT_NE(lettering->characters[0].glyph[34], 99) << "each copy owns its glyph records";
}

}  // namespace
}  // namespace tessel
