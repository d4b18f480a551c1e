#include "document/grid_rule.h"
#include "document/hoop_table.h"
#include "document/layout_build/built_in_designs.h"
#include "tests/collection/staged_collection.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace tessel {
namespace {

// Whatever overall size a quilter enters, the base sizes the grid rule chooses name a design
// where the layout will look for it.
TEST(BuiltInChoice, EveryLayoutTheGridRuleMakesFindsItsDesign) {
    constexpr std::array<int, 8> kDownLengths = {100, 230, 500, 777, 1000, 1500, 2222, 3300};
    for (const int hoop : {kHoopT5, kHoopT13}) {
        SCOPED_TRACE(testing::Message() << "hoop " << hoop);
        std::set<int> basesChosen;
        for (int across = 100; across <= 3300; across += 53) {
            for (const int down : kDownLengths) {
                const LayoutAxis x = ChooseBaseSize(across, hoop);
                const LayoutAxis y = ChooseBaseSize(down, hoop);
                if (!x.valid || !y.valid) continue;
                const std::filesystem::path path = BuiltInDesignPath(
                    test::StageFolder(), hoop, 0, int(x.baseSize), int(y.baseSize));
                EXPECT_TRUE(std::filesystem::is_regular_file(path))
                    << across << " x " << down << " mm: " << path;
                basesChosen.insert({int(x.baseSize), int(y.baseSize)});
            }
        }
        EXPECT_EQ(basesChosen.size(), 4u);
    }
}

}  // namespace
}  // namespace tessel
