// The thread brand table: lookups by row and by chart file title, and the chart slots.
#include "colour/thread_brands.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tessel {
namespace {

// Looks up brands by row and by chart file title, and checks which chart slot each brand takes for
// a model. The row is the brand's identity: it equals the index stored in the record, and chart
// records carry it as their brand. The slot is a separate number that depends on the model, and
// many rows can do without one.
TEST(ThreadBrands, RowsHoldTheirIndexKeyAndDisplay) {
    for (int row = 0; row < kThreadBrandCount; ++row) {
        ASSERT_NE(ThreadBrandByRow(row), nullptr);
        EXPECT_EQ(ThreadBrandByRow(row)->index, row);
        EXPECT_FALSE(ThreadBrandByRow(row)->key.empty()) << row;
    }
    EXPECT_EQ(ThreadBrandByRow(0)->key, "default");
    // The two blanks after Quilting are part of the key and must stay.
    EXPECT_EQ(ThreadBrandByRow(23)->key, "R-A Quilting  25wt Cotton");
    EXPECT_EQ(BrandDisplayName(28), "G\u00fctermann SULKY Rayon");
    EXPECT_EQ(BrandDisplayName(36), "Iris UltraBrite Polyester");
    EXPECT_EQ(ThreadBrandByRow(36)->key, "Hilos Iris");
}

TEST(ThreadBrands, RowsOutsideTheTableHaveNoBrand) {
    // The first row on either side of the table, and 255, the largest value a brand byte can hold.
    for (int row : {-1, 37, 255}) {
        EXPECT_EQ(ThreadBrandByRow(row), nullptr);
        EXPECT_EQ(BrandDisplayName(row), "");
    }
}

TEST(ThreadBrands, KeysCompareWithoutRegardToCase) {
    const auto match = FindBrandByKey("CORVEL POLYESTER", 1);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->row, 9);
    EXPECT_EQ(match->display, "CORVEL Polyester");
    // The second argument of the lookup is the model, which determines this slot.
    EXPECT_EQ(match->chartSlot, 0);

    ASSERT_TRUE(FindBrandByKey("r-a quilting  50wt cotton", 1));
    EXPECT_EQ(FindBrandByKey("r-a quilting  50wt cotton", 1)->row, 24);
    // Only case is forgiven. Blanks must match exactly, both inside the key and at its end.
    EXPECT_FALSE(FindBrandByKey("R-A Quilting 50wt Cotton", 1));  // one blank instead of two
    EXPECT_FALSE(FindBrandByKey("Corvel Polyester ", 1));
    EXPECT_FALSE(FindBrandByKey("", 1));
}

TEST(ThreadBrands, ChartSlotsDependOnTheModelFamily) {
    struct SlotCase {
        int row;
        int slotModels1And3;
        int slotOtherModels;
    };
    // Only rows 10 and 11 differ between the two columns, with slots 7 and 8 exchanged. Rows 0 and
    // 14 have no slot and row 37 lies outside the table; all three give -1.
    const std::array<SlotCase, 13> cases = {{{9, 0, 0},
                                             {8, 1, 1},
                                             {28, 2, 2},
                                             {15, 3, 3},
                                             {25, 4, 4},
                                             {26, 5, 5},
                                             {21, 6, 6},
                                             {10, 7, 8},
                                             {11, 8, 7},
                                             {36, 9, 9},
                                             {0, -1, -1},
                                             {14, -1, -1},
                                             {37, -1, -1}}};
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(ChartSlot(c.row, 1), c.slotModels1And3);
        EXPECT_EQ(ChartSlot(c.row, 3), c.slotModels1And3);
        // Model 0 is included to show that any number other than 1 and 3 tried here gets the
        // second order.
        for (int model : {5, 6, 7, 10, 0})
            EXPECT_EQ(ChartSlot(c.row, model), c.slotOtherModels) << "model " << model;
    }
}

}  // namespace
}  // namespace tessel
