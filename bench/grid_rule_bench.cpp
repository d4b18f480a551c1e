// The grid rule over every overall length the size dialog accepts, on both quilting hoops; and
// the hint search of a refit that leaves a gap.
#include "document/grid_rule.h"
#include "document/hoop_table.h"
#include "document/layout_hints.h"

#include <benchmark/benchmark.h>

namespace tessel {
namespace {

void BM_ChooseBaseSizeEveryLength(benchmark::State& state) {
    const int hoop = int(state.range(0));
    for (auto _ : state) {
        for (int length = 100; length <= kMaxLayoutLength; ++length)
            benchmark::DoNotOptimize(ChooseBaseSize(length, hoop));
    }
    state.SetItemsProcessed(state.iterations() * (kMaxLayoutLength - 100 + 1));
}
BENCHMARK(BM_ChooseBaseSizeEveryLength)->Arg(kHoopT5)->Arg(kHoopT13);

// The hint search of the 90 mm gap left by a 165 mm design in 1000 mm.
void BM_LayoutHintOfTheNinetyMillimetreGap(benchmark::State& state) {
    LayoutAxis axis;
    axis.valid = 1;
    axis.baseSize = 165;
    for (auto _ : state) benchmark::DoNotOptimize(FindLayoutHint(axis, 1000, 220, 149));
}
BENCHMARK(BM_LayoutHintOfTheNinetyMillimetreGap);

}  // namespace
}  // namespace tessel
