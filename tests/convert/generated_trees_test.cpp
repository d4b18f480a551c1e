// Many generated trees through the conversions, checked against needle points computed on their
// own from the source points, and for well-formed records.
#include "model/convert/emb_convert.h"
#include "model/convert/emb_tessel_convert.h"
#include "model/convert/emb_unlock_convert.h"
#include "tests/convert/random_tree.h"
#include "tests/support/stream_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessel {
namespace {

using namespace test;

// Trees or blocks per test; the lock test also derives its minimum number of comparisons from it.
constexpr int kTrees = 400;

// Walks the tree depth first, in the order in which the conversion appends children. A group adds
// nothing of its own, since its children already carry their full placement. Generated elements
// count at 100 percent, whatever scale is set on them.
void AppendExpectedTree(const CEmbNode& element, std::vector<tagExpectedPoint>* out) {
    if (const CEmbData* block = element.AsData()) {
        const int scale = block->IsCompData() ? 100 : block->scale;
        AppendExpected(*block, block->records, scale, scale, out);
    } else if (const CEmbGroup* group = element.AsGroup()) {
        for (const auto& child : group->Children()) AppendExpectedTree(*child, out);
    }
}

// The pointers do not own the elements; the tree must outlive their use.
std::vector<CEmbNode*> Pointers(const std::vector<std::unique_ptr<CEmbNode>>& tree) {
    std::vector<CEmbNode*> out;
    for (const auto& e : tree) out.push_back(e.get());
    return out;
}

TEST(GeneratedTrees, FlattenedPointsAreTheRoundedSourcePoints) {
    // The seed is fixed, and the trace shows the tree's number, so a failing tree can be found
    // again.
    CRandomDesigns random(20261218);
    for (int t = 0; t < kTrees; ++t) {
        SCOPED_TRACE(t);
        const auto tree = random.Tree();
        std::vector<tagExpectedPoint> expected;
        for (const auto& e : tree) AppendExpectedTree(*e, &expected);
        CEmbData out;
        ASSERT_TRUE(CEmbConvert().Convert(&out, Pointers(tree)));
        ASSERT_EQ(StreamFormFault(out.records), "");
        ASSERT_EQ(ComparePoints(MoveEnds(out.records), expected), "");

        // Stretching the flattened design scales its decoded points.
        std::vector<tagExpectedPoint> stretched;
        const int across = random.Between(90, 110), down = random.Between(90, 110);
        // Must come before Resize, which rewrites the same object. The expected points start from
        // the flattened records, whose rounding has already happened, and not from the source
        // tree.
        AppendExpected(out, out.records, across, down, &stretched);
        ASSERT_TRUE(CEmbTesselConvert().Resize(&out, across, down));
        ASSERT_EQ(StreamFormFault(out.records), "");
        ASSERT_EQ(ComparePoints(MoveEnds(out.records), stretched), "");
    }
}

TEST(GeneratedTrees, ResizedBlocksTakeTheirPlacementAndBothPercents) {
    CRandomDesigns random(7);
    for (int t = 0; t < kTrees; ++t) {
        SCOPED_TRACE(t);
        auto block = random.Block();
        std::vector<tagExpectedPoint> expected;
        const int across = random.Between(50, 200), down = random.Between(50, 200);
        // Taken before Resize changes the block in place; afterwards the source points and
        // placement would be lost.
        AppendExpected(*block, block->records, across, down, &expected);
        ASSERT_TRUE(CEmbTesselConvert().Resize(block.get(), across, down));
        ASSERT_EQ(StreamFormFault(block->records), "");
        ASSERT_EQ(ComparePoints(MoveEnds(block->records), expected), "");
    }
}

// Sums the layers of the blocks below a group, however deeply nested; an empty group gives 0.
int LayerCount(const CEmbNode& element) {
    if (const CEmbGroup* group = element.AsGroup()) {
        int sum = 0;
        for (const auto& child : group->Children()) sum += LayerCount(*child);
        return sum;
    }
    return element.GetLayerCount();
}

// Patterns the lock conversion does not join (most generated ones) keep every point.
TEST(GeneratedTrees, LockConversionKeepsThePointsOfPatternsItDoesNotJoin) {
    CRandomDesigns random(99);
    int compared = 0;
    for (int t = 0; t < kTrees; ++t) {
        SCOPED_TRACE(t);
        const auto tree = random.Tree();
        CEmbData out;
        ASSERT_TRUE(CEmbUnlockConvert().Convert(&out, Pointers(tree)));
        // The form of the stream is checked for every tree, also for those skipped below.
        ASSERT_EQ(StreamFormFault(out.records), "");
        int layers = 0;
        std::vector<tagExpectedPoint> expected;
        for (const auto& e : tree) {
            layers += LayerCount(*e);
            AppendExpectedTree(*e, &expected);
        }
        // Joining two patterns merges layers, so a count below the sum shows that a join took
        // place. Ties are then left out and links added, and the plain source points no longer
        // apply.
        if (out.GetLayerCount() != layers) continue;
        ++compared;
        ASSERT_EQ(ComparePoints(MoveEnds(out.records), expected), "");
    }
    // Guards against a test that passes by skipping: of 400 trees at least 201 must really have
    // been compared.
    EXPECT_GT(compared, kTrees / 2);
}

}  // namespace
}  // namespace tessel
