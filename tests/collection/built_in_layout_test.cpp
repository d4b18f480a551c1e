#include "tests/collection/staged_collection.h"
#include "tests/document/document_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace tessel {
namespace {

using BuiltInLayout = testing::DocumentTest;

// The layout's own road with the delivered designs: the design the grid rule chose is found beside
// the program, read and stretched to the pattern size of the grid, so that the hoopings meet.
TEST_F(BuiltInLayout, LoadsTheChosenDesignStretchedToThePatternSize) {
    struct CCase {
        std::uint32_t machineType;  // 3: the 220 mm hoop, 5: the 180 mm hoop
        int width;
        int height;
    };
    constexpr std::array<CCase, 4> kCases = {{{3, 1500, 1000},  // 107 % across, 100 % down
                                              {3, 500, 777},
                                              {5, 1000, 640},
                                              {5, 2222, 3300}}};
    for (const CCase c : kCases) {
        SCOPED_TRACE(::testing::Message() << "machine " << c.machineType << ", " << c.width << " x "
                                          << c.height << " mm");
        CTesselToolRDoc& doc = MakeDocument(c.machineType);
        doc.SetInstallFolder(test::StageFolder());
        doc.ApplyLayoutSize(c.width, c.height);
        ASSERT_TRUE(doc.CurrentX().valid && doc.CurrentY().valid);

        ASSERT_TRUE(doc.LoadBuiltInDesign());
        EXPECT_EQ(doc.Patterns().size(), 1u);
        EXPECT_TRUE(prompt.shown.empty());
        // Pattern sizes are whole millimetres, so the stretched design may differ from one by
        // half a millimetre.
        const RECT extents = doc.Design().GetExtents(0, false, false, 100);
        EXPECT_NEAR(extents.left + extents.right, doc.CurrentX().unitSize * 10, 5);
        EXPECT_NEAR(extents.top + extents.bottom, doc.CurrentY().unitSize * 10, 5);
    }
}

}  // namespace
}  // namespace tessel
