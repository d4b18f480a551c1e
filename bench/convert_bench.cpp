// Flattening 100 patterns of 2,000 records, stretching a 200,000-record design and joining 100
// lock-marked patterns; items are records read per second.
#include "model/convert/emb_convert.h"
#include "model/convert/emb_tessel_convert.h"
#include "model/convert/emb_unlock_convert.h"
#include "model/stitch_stream/stream_limits.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace tessel {
namespace {

constexpr int kPatternRecords = 2000;
constexpr int kPatternsAcross = 10;
// Neighbours in a row lie 3 mm apart at their lock marks, close enough to be joined.
constexpr int kPatternPitch = 430;

// A quilting pattern: a lead-in jump, tie-in, a zigzag to 35 mm right of its start, a jump in
// the middle, tie-off; every so often a stitch longer than one record.
std::unique_ptr<CEmbData> MakePattern(int index, int records = kPatternRecords) {
    auto block = std::make_unique<CEmbData>();
    block->AllocLayers(1);
    block->layers[0].standardIndex = 5;
    std::vector<tagStatchData>& r = block->records;
    r = {MakeCommand(kJump), MakeStitch(-60, 0),      MakeStitch(0, 0), MakeStitch(2, 0),
         MakeStitch(-2, 0),  MakeCommand(kLockInEnd), MakeStitch(0, 0)};
    int x = -60;
    while (int(r.size()) < records - 8) {
        const int i = int(r.size());
        if (i % 500 == 0) {
            r.push_back(MakeCommand(kJump));
            r.push_back(MakeStitch(119, 0));
            r.push_back(MakeStitch(-119, 40));
        } else {
            const int dy = (i % 2 == 0 ? 30 : -30) + (i % 7) - 3;
            const int dx = x < 340 ? 1 : -1;
            r.push_back(MakeStitch(dx, dy));
            x += dx;
        }
    }
    r.push_back(MakeCommand(kLockOutStart));
    r.push_back(MakeStitch(0, 0));
    r.push_back(MakeStitch(2, 0));
    r.push_back(MakeStitch(-2, 0));
    r.push_back(MakeCommand(kEnd));
    block->Analyze();
    block->SetPosition((index % kPatternsAcross) * kPatternPitch, (index / kPatternsAcross) * 1800);
    return block;
}

struct CLayout {
    explicit CLayout(int patternRecords = kPatternRecords) {
        for (int i = 0; i < kMaxPatterns; ++i) {
            patterns.push_back(MakePattern(i, patternRecords));
            elements.push_back(patterns.back().get());
            records += patterns.back()->GetRecordCount();
        }
    }
    std::vector<std::unique_ptr<CEmbData>> patterns;
    std::vector<CEmbNode*> elements;
    std::int64_t records = 0;
};

void Flatten(benchmark::State& state, const CLayout& layout) {
    CEmbData out;
    for (auto _ : state) benchmark::DoNotOptimize(CEmbConvert().Convert(&out, layout.elements));
    state.SetItemsProcessed(state.iterations() * layout.records);
}

void BM_Flatten(benchmark::State& state) { Flatten(state, CLayout()); }
BENCHMARK(BM_Flatten)->Unit(benchmark::kMillisecond);

// How flattening grows with the layout: 100 patterns of a tenth, once and ten times the records.
void BM_FlattenScaling(benchmark::State& state) {
    Flatten(state, CLayout(int(state.range(0)) / kMaxPatterns));
}
BENCHMARK(BM_FlattenScaling)
    ->Arg(20000)
    ->Arg(200000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond);

void BM_Resize(benchmark::State& state) {
    const CLayout layout;
    CEmbData source;
    CEmbConvert().Convert(&source, layout.elements);
    source.records.pop_back();
    source.records.resize(kMaxStitchRecords - 1, MakeStitch(3, -2));
    source.records.push_back(MakeCommand(kEnd));
    if (!source.Analyze()) state.SkipWithError("the source design failed its check");
    CEmbData design;
    for (auto _ : state) {
        state.PauseTiming();
        design.Copy(source);
        state.ResumeTiming();
        benchmark::DoNotOptimize(CEmbTesselConvert().Resize(&design, 107, 93));
    }
    state.SetItemsProcessed(state.iterations() * source.GetRecordCount());
}
BENCHMARK(BM_Resize)->Unit(benchmark::kMillisecond);

void BM_LockJoin(benchmark::State& state) {
    const CLayout layout;
    CEmbData out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CEmbUnlockConvert().Convert(&out, layout.elements));
    }
    state.SetItemsProcessed(state.iterations() * layout.records);
    state.counters["sections"] = double(out.GetLayerCount());
}
BENCHMARK(BM_LockJoin)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessel
