// The flattening, stretching and lock-joining conversions held to the exact streams they wrote
// before they were made fast: digests over generated trees and rows of lock-marked patterns.
#include "model/convert/emb_convert.h"
#include "model/convert/emb_tessel_convert.h"
#include "model/convert/emb_unlock_convert.h"
#include "tests/golden/random_designs.h"
#include "tests/support/output_hash.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

constexpr int kTrees = 300;

// Trees of small blocks with every fourth one joined by a large block of its own.
std::vector<std::unique_ptr<CEmbNode>> GoldenTree(CGoldenDesigns& random, int index) {
    auto tree = random.Tree();
    if (index % 4 == 3) tree.push_back(random.SizedBlock(3));
    return tree;
}

TEST(ConvertOutputs, FlattenWritesTheStreamItWroteBefore) {
    CGoldenDesigns random(2211);
    COutputHash hash;
    for (int t = 0; t < kTrees; ++t) {
        const auto tree = GoldenTree(random, t);
        CEmbData out;
        hash.Int(CEmbConvert().Convert(&out, Pointers(tree)));
        hash.Design(out);
    }
    EXPECT_EQ(hash.value, 9672536243956860740ull);
}

TEST(ConvertOutputs, ResizeWritesTheStreamItWroteBefore) {
    CGoldenDesigns random(2212);
    COutputHash hash;
    for (int t = 0; t < kTrees; ++t) {
        auto block = t % 7 == 6 ? random.DamagedBlock() : random.SizedBlock(t);
        const int across = random.Between(50, 200), down = random.Between(50, 200);
        hash.Int(CEmbTesselConvert().Resize(block.get(), across, down));
        hash.Design(*block);
    }
    EXPECT_EQ(hash.value, 15748499408958761552ull);
}

TEST(ConvertOutputs, LockJoinWritesTheStreamItWroteBefore) {
    CGoldenDesigns random(2213);
    COutputHash hash;
    int joined = 0;
    for (int t = 0; t < kTrees; ++t) {
        auto elements = t % 3 == 0 ? GoldenTree(random, t) : random.LockRow();
        CEmbData out;
        hash.Int(CEmbUnlockConvert().Convert(&out, Pointers(elements)));
        hash.Design(out);
        int layers = 0;
        for (const auto& e : elements) layers += e->GetLayerCount();
        if (out.GetLayerCount() < layers) ++joined;
    }
    // The rows must really exercise the joining, not only the plain flattening.
    EXPECT_GT(joined, kTrees / 3);
    EXPECT_EQ(hash.value, 8547994317164598745ull);
}

}  // namespace
}  // namespace tessel
