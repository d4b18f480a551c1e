#include "document/layout_build/unlock_preview.h"

#include "tests/document_edit/fixtures.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

TEST(UnlockPreview, StepsThroughTheSectionsAndStopsAtBothEnds) {
    auto design = MakeRect(-100, -100, 100, 100, 3);
    CUnlockPreview preview(*design);
    EXPECT_EQ(preview.PageText(), "1 / 3");
    EXPECT_FALSE(preview.Previous());
    EXPECT_TRUE(preview.Next());
    EXPECT_TRUE(preview.Next());
    EXPECT_FALSE(preview.Next());
    EXPECT_EQ(preview.Section(), 2);
    EXPECT_EQ(preview.PageText(), "3 / 3");
    EXPECT_TRUE(preview.Previous());
    EXPECT_EQ(preview.PageText(), "2 / 3");

    CEmbData empty;
    CUnlockPreview none(empty);
    EXPECT_EQ(none.PageText(), "");
    EXPECT_FALSE(none.Next());
}

TEST(UnlockPreview, PaintsAtLeastTheLargestPatternAndNeverWiderThanHigh) {
    EXPECT_EQ(CUnlockPreview(*MakeRect(-100, -100, 100, 100)).PaintHalfSize(), (POINT{2200, 2200}));
    EXPECT_EQ(CUnlockPreview(*MakeRect(-3000, -100, 2500, 100)).PaintHalfSize(),
              (POINT{3000, 3000}));
    EXPECT_EQ(CUnlockPreview(*MakeRect(-100, -2600, 100, 2400)).PaintHalfSize(),
              (POINT{2200, 2600}));
}

}  // namespace
}  // namespace tessel
