// Reading and writing a 200,000-record QSI with 100 colour sections and 100 edit records, in memory
// and on disk.
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"
#include "model/stitch_stream/stream_limits.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace tessel {
namespace {

constexpr int kSections = 100;
constexpr int kElements = 100;

// A block of the given layers whose records add up to exactly count.
std::unique_ptr<CEmbData> MakeBlock(int layers, int count) {
    auto block = std::make_unique<CEmbData>();
    block->AllocLayers(layers);
    block->AllocRecords(count);
    // One record is kept back for the end command. A one-layer block of 2,000 records gets 1999
    // here, which i never reaches, so it has no colour change. With 100 layers and 20,000 records
    // it is 199, and the changes fall at 199 to 19701.
    const int perLayer = (count - 1) / layers;
    for (int i = 0; i < count - 1; ++i) {
        const bool sectionStart = i > 0 && i % perLayer == 0 && i / perLayer < layers;
        block->records[std::size_t(i)] = sectionStart
                                             ? MakeCommand(kColorChange)
                                             : MakeStitch((i * 7) % 41 - 20, (i * 13) % 37 - 18);
    }
    block->records.back() = MakeCommand(kEnd);
    block->Analyze();
    return block;
}

// A design of the given records with as many again in its edit records.
struct tagLayout {
    std::unique_ptr<CEmbData> design;
    CEmbTesselFile::ElementList elements;
    MultipleDesignInfo info;

    explicit tagLayout(int records = kMaxStitchRecords) : design(MakeBlock(kSections, records)) {
        for (int i = 0; i < kElements; ++i) {
            // At the default size, 100 elements of 2,000 records match the design's 200,000. The
            // record count should be a multiple of kElements, or the division drops the rest.
            elements.push_back(MakeBlock(1, records / kElements));
            elements.back()->SetPosition(i * 10, -i * 10);
        }
        info.savedX.valid = info.savedY.valid = true;
    }
};

const tagLayout& Layout() {
    // Built on first use and then shared, so benchmarks must fetch it before their timed loop and
    // leave it unchanged.
    static const tagLayout layout;
    return layout;
}

std::vector<std::uint8_t> WrittenImage(const tagLayout& l = Layout()) {
    CEmbTesselFile file;
    // A memory file has no name, so the type is set by hand; the disk benchmarks pass a .qsi path
    // instead.
    file.SetFileType(CEmbFile::kQsi);
    CMemoryFile out;
    file.Write(&out, l.design.get(), &l.elements, &l.info, false);
    return out.TakeBytes();
}

void BM_WriteQsiToMemory(benchmark::State& state) {
    const tagLayout& l = Layout();
    std::size_t bytes = 0;
    for (auto _ : state) {
        CEmbTesselFile file;
        file.SetFileType(CEmbFile::kQsi);
        // A new memory file for each pass keeps the cost of growing its buffer in the measurement.
        CMemoryFile out;
        benchmark::DoNotOptimize(file.Write(&out, l.design.get(), &l.elements, &l.info, false));
        bytes = out.GetLength();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}
BENCHMARK(BM_WriteQsiToMemory)->Unit(benchmark::kMillisecond);

void ReadFromMemory(benchmark::State& state, const std::vector<std::uint8_t>& image) {
    for (auto _ : state) {
        CEmbFile file;
        file.SetFileType(CEmbFile::kQsi);
        // Declared inside the loop, so each pass fills an empty design, and the time to free it
        // counts as well.
        CEmbData design;
        benchmark::DoNotOptimize(file.ReadMemory(image.data(), image.size(), &design));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * image.size()));
}

void BM_ReadQsiFromMemory(benchmark::State& state) { ReadFromMemory(state, WrittenImage()); }
BENCHMARK(BM_ReadQsiFromMemory)->Unit(benchmark::kMillisecond);

// How the read grows with the design: a tenth, once and ten times the stitch limit.
void BM_ReadQsiFromMemoryScaling(benchmark::State& state) {
    // The image is built before the timed loop starts, and the temporary layout stays alive until
    // the reads are done.
    ReadFromMemory(state, WrittenImage(tagLayout(int(state.range(0)))));
    // The design's records and as many in its edit records.
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_ReadQsiFromMemoryScaling)
    ->Arg(20000)
    ->Arg(200000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond);

std::filesystem::path BenchPath() {
    // The process id keeps two runs at the same time from sharing a file. Within one run the name
    // stays the same, so each disk benchmark removes the file when it ends.
    return std::filesystem::temp_directory_path() /
           ("design_file_bench_" + std::to_string(::getpid()) + ".qsi");
}

void BM_WriteQsiToDisk(benchmark::State& state) {
    const tagLayout& l = Layout();
    const std::filesystem::path path = BenchPath();
    for (auto _ : state) {
        CEmbTesselFile file;
        benchmark::DoNotOptimize(file.WriteFile(path, l.design.get(), &l.elements, &l.info, false));
    }
    // The size must be read before the file is removed. Each pass writes the same content to the
    // same path, so one size serves for all.
    state.SetBytesProcessed(std::int64_t(state.iterations() * std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteQsiToDisk)->Unit(benchmark::kMillisecond);

void BM_ReadQsiFromDisk(benchmark::State& state) {
    const tagLayout& l = Layout();
    const std::filesystem::path path = BenchPath();
    CEmbTesselFile writer;
    // Written once, outside the timed loop; the passes then read a file that the system may still
    // hold in its cache.
    writer.WriteFile(path, l.design.get(), &l.elements, &l.info, false);
    for (auto _ : state) {
        CEmbFile file;
        CEmbData design;
        benchmark::DoNotOptimize(file.ReadFile(path, &design));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadQsiFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessel
