// Building the merged design of a full layout, and taking one undo snapshot of its patterns:
// 100 patterns of about 2,000 records each, as many as the stitch limit allows.
#include "document/memory_settings_store.h"
#include "document/tessel_tool_doc.h"
#include "document/undo/record.h"
#include "tests/document/scripted_prompt.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace tessel {
namespace {

constexpr int kPatterns = 100;
// Joining the patterns adds about five records each; the whole stays within the limit.
constexpr int kRecordsPerPattern = 1990;

std::unique_ptr<CEmbData> MakePattern(int seed) {
    auto block = std::make_unique<CEmbData>();
    block->AllocLayers(1);
    block->layers[0].standardIndex = 1 + seed % 78;
    block->AllocRecords(kRecordsPerPattern);
    int x = 0, y = 0;
    for (int i = 0; i < kRecordsPerPattern - 1; ++i) {
        // A zigzag that stays within 5 mm of the pattern's origin.
        const int dx = x > 40 ? -((i * 7) % 13) : (i * 7) % 13;
        const int dy = y > 40 ? -((i * 5) % 11) : (y < -40 ? (i * 5) % 11 : (i % 3) - 1);
        x += dx;
        y += dy;
        block->records[std::size_t(i)] = MakeStitch(dx, dy);
    }
    block->records.back() = MakeCommand(kEnd);
    block->Analyze();
    return block;
}

// Five patterns of 200 mm over 1000 mm, the design stretched by percent.
LayoutAxis FiveOf200(int percent) {
    return {.valid = true,
            .percent = percent,
            .count = 5,
            .baseSize = 200,
            .unitSize = 200,
            .totalSize = 1000,
            .remainder = 0};
}

struct Layout {
    Layout() : doc(settings, prompt, host) {
        host.mode = CreateOriginalDesigns;
        doc.RestoreLayout(1000, 1000, FiveOf200(100), FiveOf200(100));
        doc.ComputeEditArea();
        for (int i = 0; i < kPatterns; ++i) {
            auto pattern = MakePattern(i);
            pattern->SetPosition(-810 + (i % 10) * 180, -810 + (i / 10) * 180);
            doc.EmbCtrl().AddElement(std::move(pattern));
        }
    }
    int PatternRecords() const {
        int sum = 0;
        for (const auto& p : doc.Patterns()) sum += p->GetRecordCount();
        return sum;
    }

    CMemorySettingsStore settings;
    testing::ScriptedPrompt prompt;
    testing::RecordingHost host;
    CTesselToolRDoc doc;
};

void BM_BuildLayoutDesign(benchmark::State& state) {
    Layout layout;
    layout.doc.RestoreLayout(1000, 1000, FiveOf200(int(state.range(0))),
                             FiveOf200(int(state.range(1))));
    for (auto _ : state) {
        if (!layout.doc.BuildLayoutDesign()) {
            state.SkipWithError("the build failed");
            break;
        }
    }
    state.counters["design records"] = layout.doc.Design().GetRecordCount();
    state.SetItemsProcessed(state.iterations() * layout.PatternRecords());
}
BENCHMARK(BM_BuildLayoutDesign)->Args({100, 100})->Args({107, 93})->Unit(benchmark::kMillisecond);

void BM_UndoSnapshot(benchmark::State& state) {
    Layout layout;
    CRecord record;
    for (auto _ : state) benchmark::DoNotOptimize(record.Capture(&layout.doc));
    state.SetItemsProcessed(state.iterations() * layout.PatternRecords());
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessel
