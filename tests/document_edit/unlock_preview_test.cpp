/*
 * Checks paging through a design's sections and the extents used for painting, including a design
 * with no records.
 */
#include "document/layout_build/unlock_preview.h"

#include "tests/document_edit/fixtures.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

TEST(UnlockPreview, StepsThroughTheSectionsAndStopsAtBothEnds) {
    auto design = MakeRect(-100, -100, 100, 100, 3);
    CUnlockPreview preview(*design);
    // The page text counts from 1 while Section counts from 0, so section 2 is page 3.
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

TEST(UnlockPreview, PaintsTheDesignsReachFromItsOrigin) {
    EXPECT_EQ(CUnlockPreview(*MakeRect(-100, -100, 100, 100)).PaintExtents(),
              (RECT{100, 100, 100, 100}));
    // Each side is its distance from the origin, with y pointing up: top is 200 and bottom 100.
    EXPECT_EQ(CUnlockPreview(*MakeRect(-3000, -100, 2500, 200)).PaintExtents(),
              (RECT{3000, 200, 2500, 100}));
    CEmbData empty;
    const RECT none = CUnlockPreview(empty).PaintExtents();
    // An empty design still spans 1 each way, so the extents never add up to zero.
    EXPECT_EQ(none.left + none.right, 1);
    EXPECT_EQ(none.top + none.bottom, 1);
}

}  // namespace
}  // namespace tessel
