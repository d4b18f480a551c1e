// Repaint of a 200,000-record design with 100 colour sections onto a full-HD picture (and of a
// tenth and ten times as many records, for how it grows), and its thumbnail.
#include "model/design_tree/emb_data.h"
#include "model/stitch_stream/stream_limits.h"
#include "render/design_thumbnail.h"
#include "render/draw_ctrl.h"
#include "render/tenth_mm_mapping.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>

namespace tessel {
namespace {

// A stippling design: a bounded random walk of short stitches over 300 x 200 mm, each colour
// section starting with its colour change and one jump.
std::unique_ptr<CEmbData> MakeLargeDesign(int recordCount = kMaxStitchRecords) {
    constexpr int kLayers = 100;
    constexpr int kHalfWidth = 1500, kHalfHeight = 1000;
    auto design = std::make_unique<CEmbData>();
    design->AllocLayers(kLayers);
    for (int i = 0; i < kLayers; ++i) design->layers[std::size_t(i)].standardIndex = 1 + i % 78;
    std::vector<tagStatchData>& records = design->records;
    records.reserve(std::size_t(recordCount));
    const int perLayer = (recordCount - 1) / kLayers;
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(2 * range + 1)) - range;
    };
    int x = 0, y = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        if (layer > 0) {
            records.push_back(MakeCommand(kColorChange));
            records.push_back(MakeStitch(0, 0));
        }
        records.push_back(MakeCommand(kJump));
        records.push_back(MakeStitch(0, 0));
        const int stitches =
            layer + 1 < kLayers ? perLayer - 4 : recordCount - 1 - int(records.size());
        for (int i = 0; i < stitches; ++i) {
            int dx = next(25), dy = next(25);
            if (x + dx > kHalfWidth || x + dx < -kHalfWidth) dx = -dx;
            if (y + dy > kHalfHeight || y + dy < -kHalfHeight) dy = -dy;
            x += dx;
            y += dy;
            records.push_back(MakeStitch(dx, dy));
        }
    }
    records.push_back(MakeCommand(kEnd));
    design->Analyze();
    return design;
}

void Draw(benchmark::State& state, const CEmbData& design, int zoom) {
    QImage frame(1920, 1080, QImage::Format_RGB32);
    const CDrawCtrl ctrl;
    for (auto _ : state) {
        frame.fill(Qt::white);
        QPainter dc(&frame);
        dc.setWorldTransform(CTenthMmMapping(frame).Transform(QPointF(960, 540)));
        ctrl.DrawData(design, dc, zoom);
        dc.end();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * design.GetRecordCount());
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawData(benchmark::State& state) {
    Draw(state, *MakeLargeDesign(), int(state.range(0)));
}
BENCHMARK(BM_DrawData)->Arg(70)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// How a repaint at 100 % grows with the design: a tenth, once and ten times the records, on the
// same 300 x 200 mm.
void BM_DrawDataScaling(benchmark::State& state) {
    Draw(state, *MakeLargeDesign(int(state.range(0))), 100);
}
BENCHMARK(BM_DrawDataScaling)
    ->Arg(20000)
    ->Arg(200000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond);

void BM_FittedThumbnail(benchmark::State& state) {
    auto design = MakeLargeDesign();
    const CDrawCtrl ctrl;
    for (auto _ : state) benchmark::DoNotOptimize(MakeFittedThumbnail(ctrl, *design, 108));
    state.SetItemsProcessed(state.iterations() * design->GetRecordCount());
}
BENCHMARK(BM_FittedThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessel
