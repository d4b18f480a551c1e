// Reading and writing a 200,000-stitch DST and EXP in memory, with jumps and colour changes.
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace tessel {
namespace {

// Ten layers come out of MakeDesign with this count: colour changes at 20,000 to 180,000 add nine
// to the first.
constexpr int kStitches = 200000;

// Stitches of up to 4 mm, a jump every 500 and a colour change every 20,000.
std::unique_ptr<CEmbData> MakeDesign() {
    auto block = std::make_unique<CEmbData>();
    std::vector<tagStatchData>& r = block->records;
    int layers = 1;
    // With i at 0 the design opens with a jump, since the colour-change test excludes 0. Where
    // both intervals meet, as at i = 20,000, the colour change wins and no jump is added.
    for (int i = 0; i < kStitches; ++i) {
        if (i > 0 && i % 20000 == 0) {
            r.push_back(MakeCommand(kColorChange));
            r.push_back(MakeStitch(0, 0));
            ++layers;
        } else if (i % 500 == 0) {
            r.push_back(MakeCommand(kJump));
            r.push_back(MakeStitch(90, -60));
        }
        // The remainders keep x within -40 to 40 and y within -38 to 38; i = 0 gives (-40, -38).
        r.push_back(MakeStitch((i * 7) % 81 - 40, (i * 13) % 77 - 38));
    }
    r.push_back(MakeCommand(kEnd));
    block->AllocLayers(layers);
    block->Analyze();
    return block;
}

const CEmbData& Design() {
    // Built on the first call and then kept, so the benchmarks share the same records and the
    // reference stays valid.
    static const std::unique_ptr<CEmbData> design = MakeDesign();
    return *design;
}

std::vector<std::uint8_t> Written(std::int32_t type) {
    CEmbTesselFile file;
    file.SetFileType(type);
    CMemoryFile out;
    file.Write(&out, &Design(), nullptr, nullptr, false);
    return out.TakeBytes();
}

void BM_Write(benchmark::State& state, std::int32_t type) {
    CEmbTesselFile file;
    file.SetFileType(type);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A fresh memory file for each pass, so that GetLength is the size of one encoded design
        // and not a running total.
        CMemoryFile out;
        file.Write(&out, &Design(), nullptr, nullptr, false);
        bytes = out.GetLength();
        benchmark::DoNotOptimize(out.Data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}

void BM_Read(benchmark::State& state, std::int32_t type) {
    // Encoding happens once, ahead of the timed loop, so that only decoding is measured.
    const std::vector<std::uint8_t> bytes = Written(type);
    CEmbFile file;
    file.SetFileType(type);
    CEmbData design;
    for (auto _ : state) {
        if (!file.ReadMemory(bytes.data(), bytes.size(), &design)) state.SkipWithError("read");
        benchmark::DoNotOptimize(design.records.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
}

BENCHMARK_CAPTURE(BM_Write, dst, CEmbFile::kDst)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Read, dst, CEmbFile::kDst)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Write, exp, CEmbFile::kExp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Read, exp, CEmbFile::kExp)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessel
