// Stream check, extents and re-centring of a 200,000-record design with 100 colour sections.
#include "model/design_tree/emb_data.h"
#include "model/stitch_stream/stream_limits.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tessel {
namespace {

std::unique_ptr<CEmbData> MakeLargeDesign() {
    constexpr int kLayers = 100;
    auto design = std::make_unique<CEmbData>();
    CEmbData& block = *design;
    block.AllocLayers(kLayers);
    block.AllocRecords(kMaxStitchRecords);
    // 199999 / 100 gives 1999 records a section. The test against kLayers below prevents a change
    // at 199900, which would start a section beyond the allocated layers.
    const int perLayer = (kMaxStitchRecords - 1) / kLayers;
    for (int i = 0; i < kMaxStitchRecords - 1; ++i) {
        const bool sectionStart = i > 0 && i % perLayer == 0 && i / perLayer < kLayers;
        if (sectionStart) {
            block.records[std::size_t(i)] = MakeCommand(kColorChange);
        } else {
            // Computed from i alone, so the three benchmarks work on identical stitches.
            block.records[std::size_t(i)] = MakeStitch((i * 7) % 41 - 20, (i * 13) % 37 - 18);
        }
    }
    block.records.back() = MakeCommand(kEnd);
    block.Analyze();
    return design;
}

void BM_Analyze(benchmark::State& state) {
    auto design = MakeLargeDesign();
    CEmbData& block = *design;
    // The design has been analysed once while being built, so the passes measure a repeated check
    // of unchanged records. DoNotOptimize keeps the compiler from dropping the result.
    for (auto _ : state) benchmark::DoNotOptimize(block.Analyze());
    state.SetItemsProcessed(state.iterations() * block.GetRecordCount());
}
BENCHMARK(BM_Analyze)->Unit(benchmark::kMillisecond);

void BM_GetExtents(benchmark::State& state) {
    auto design = MakeLargeDesign();
    CEmbData& block = *design;
    // The arguments stay fixed, so the passes repeat the same query on one design.
    for (auto _ : state) benchmark::DoNotOptimize(block.GetExtents(30, false, true, 105));
    state.SetItemsProcessed(state.iterations() * block.GetRecordCount());
}
BENCHMARK(BM_GetExtents)->Unit(benchmark::kMillisecond);

void BM_CenterOrigin(benchmark::State& state) {
    auto design = MakeLargeDesign();
    CEmbData& block = *design;
    // The design is not rebuilt between passes: from the second one on, the call starts from what
    // the previous pass left.
    for (auto _ : state) benchmark::DoNotOptimize(block.CenterOrigin());
    state.SetItemsProcessed(state.iterations() * block.GetRecordCount());
}
BENCHMARK(BM_CenterOrigin)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessel
