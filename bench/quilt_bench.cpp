// Redraw of the whole quilt with its stitches, as the multiple-layout screen draws it: 15 x 15
// patterns of a 200,000-record design into a 1600 x 1000 back buffer, at every zoom of the
// screen. The redraw reuses the pictures of the cells; the first draw of a zoom makes them.
#include "model/design_tree/emb_data.h"
#include "model/stitch_stream/stream_limits.h"
#include "render/quilt_picture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace tessel {
namespace {

constexpr int kCount = 15;
constexpr double kUnitSize = 214;  // mm: a 200 mm pattern at 107 %
const QSize kBackBuffer(1600, 1000);
const QPoint kOrigin(80, 80);

// A meander of short stitches from the left edge of a 200 x 200 mm pattern to its right edge,
// as an edge-to-edge quilting design runs, with one colour change half way.
std::unique_ptr<CEmbData> MakeMeander(int recordCount = kMaxStitchRecords) {
    auto design = std::make_unique<CEmbData>();
    design->AllocLayers(2);
    design->layers[0].standardIndex = 1;
    design->layers[1].standardIndex = 5;
    auto& records = design->records;
    const int stitches = recordCount - 3;
    double x = -1000, y = 0;
    for (int i = 0; i < stitches; ++i) {
        if (i == stitches / 2) {
            records.push_back(MakeCommand(kColorChange));
            records.push_back(MakeStitch(0, 0));
            ++i;
        }
        const double nx = -1000 + 2000.0 * (i + 1) / stitches;
        // A hundred turns across the pattern, from its bottom edge to its top.
        const double ny = 1000 * std::sin(nx / 2000 * 200 * M_PI);
        const int dx = int(std::lround(nx - x)), dy = int(std::lround(ny - y));
        records.push_back(MakeStitch(dx, dy));
        x += dx;
        y += dy;
    }
    records.push_back(MakeCommand(kEnd));
    design->Analyze();
    design->UpdateBounds();
    return design;
}

// The hooping numbers are text, which needs a GUI application; the bench has no display.
void NeedFonts() {
    static int argc = 1;
    static char name[] = "quilt_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

void Redraw(QImage& buffer, CQuiltPicture& quilt, int zoom) {
    const tagQuiltAxis axis{kCount, kUnitSize, kUnitSize, kUnitSize / 200, kUnitSize / 200};
    QPainter dc(&buffer);
    dc.fillRect(buffer.rect(), Qt::white);
    quilt.Draw(dc, axis, axis, kOrigin, 1.0 / zoom, buffer.rect(), true);
}

// The repaint of a scroll or a handle's drag at one zoom (millimetres a pixel).
void BM_QuiltRedraw(benchmark::State& state) {
    NeedFonts();
    const auto design = MakeMeander();
    QImage buffer(kBackBuffer, QImage::Format_RGB32);
    CQuiltPicture quilt;
    quilt.SetDesign(design.get());
    const int zoom = int(state.range(0));
    Redraw(buffer, quilt, zoom);
    for (auto _ : state) {
        Redraw(buffer, quilt, zoom);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_QuiltRedraw)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// The first repaint after a zoom change, which draws the design once for each cell size.
void BM_QuiltFirstDrawOfAZoom(benchmark::State& state) {
    NeedFonts();
    const auto design = MakeMeander();
    QImage buffer(kBackBuffer, QImage::Format_RGB32);
    const int zoom = int(state.range(0));
    for (auto _ : state) {
        CQuiltPicture quilt;
        quilt.SetDesign(design.get());
        Redraw(buffer, quilt, zoom);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_QuiltFirstDrawOfAZoom)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessel
