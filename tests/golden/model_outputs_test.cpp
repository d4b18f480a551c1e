// The stream check, the extents and the re-centring held to the exact results they gave before
// they were made fast: digests over generated blocks, damaged ones among them.
#include "tests/golden/random_designs.h"
#include "tests/support/output_hash.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

// Shared by the four tests below, so a new count changes all four digests.
constexpr int kBlocks = 400;

TEST(ModelOutputs, AnalyzeGivesTheStatusLayerStartsAndExtentsItGaveBefore) {
    CGoldenDesigns random(2201);
    COutputHash hash;
    for (int i = 0; i < kBlocks; ++i) {
        // Even passes take a sized block, and halving i lets its index run through all remainders
        // of four. With i itself the index would always be even and never reach remainder 3, which
        // selects the 4000-record blocks; now i = 6 gives index 3.
        auto block = i % 2 ? random.DamagedBlock() : random.SizedBlock(i / 2);
        hash.Int(block->Analyze());
        // Hashed after Analyze, so that the digest takes the block in the state the check left it
        // in, rejected streams included.
        hash.Design(*block);
    }
    EXPECT_EQ(hash.value, 12321568350854391833ull);
}

TEST(ModelOutputs, ExtentsUnderEveryTransformAreTheOnesTheyWereBefore) {
    CGoldenDesigns random(2202);
    COutputHash hash;
    for (int i = 0; i < kBlocks; ++i) {
        const auto block = random.SizedBlock(i);
        // The random angle is drawn on every pass, even when a fixed one is picked, so the number
        // of draws does not depend on the choice.
        const int angles[] = {0, 90, 180, 270, 360, random.Between(0, 359)};
        const int angle = angles[random.Between(0, 5)];
        const bool mirrorH = random.Between(0, 1), mirrorV = random.Between(0, 1);
        const int scale = random.Between(0, 2) == 0 ? 100 : random.Between(10, 400);
        hash.Rect(block->GetExtents(angle, mirrorH, mirrorV, scale));
        hash.Rect(block->GetBoundRect(angle, mirrorH, mirrorV, scale));
    }
    EXPECT_EQ(hash.value, 18117830053923617672ull);
}

TEST(ModelOutputs, CenterOriginWritesTheStreamAndPositionItWroteBefore) {
    CGoldenDesigns random(2203);
    COutputHash hash;
    for (int i = 0; i < kBlocks; ++i) {
        auto block = i % 5 == 4 ? random.DamagedBlock() : random.SizedBlock(i);
        // The result is hashed before the block, so for a damaged stream both the answer and what
        // was left of the block are held fixed.
        hash.Int(block->CenterOrigin());
        hash.Design(*block);
    }
    EXPECT_EQ(hash.value, 5852134066847877941ull);
}

TEST(ModelOutputs, ACopyIsTheBlockAsBefore) {
    CGoldenDesigns random(2204);
    COutputHash hash;
    for (int i = 0; i < kBlocks; ++i) {
        const auto block = i % 5 == 4 ? random.DamagedBlock() : random.SizedBlock(i);
        CEmbData copy;
        // Damaged blocks are copied too, and it is the copy that is hashed, not its source.
        hash.Int(copy.Copy(*block));
        hash.Design(copy);
    }
    EXPECT_EQ(hash.value, 5921507014247298098ull);
}

}  // namespace
}  // namespace tessel
