// The page image of a 200,000-record section (outline traced once per job), and a whole job of
// its template pages and summary page into a PDF held in memory.
#include "model/design_tree/emb_data.h"
#include "model/stitch_stream/stream_limits.h"
#include "print/emb_tessel_print.h"
#include "print/print_job.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>

namespace tessel {
namespace {

// Printed pages lay out text, which needs a GUI application; the bench has no display.
void NeedFonts() {
    static int argc = 1;
    static char name[] = "print_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// A random walk of short stitches filling a 220 x 220 mm section.
std::unique_ptr<CEmbData> MakeSection() {
    constexpr int kHalf = 1090;
    auto design = std::make_unique<CEmbData>();
    design->AllocLayers(1);
    design->layers[0].standardIndex = 1;
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(2 * range + 1)) - range;
    };
    int x = 0, y = 0;
    for (int i = 0; i + 1 < kMaxStitchRecords; ++i) {
        int dx = next(25), dy = next(25);
        if (x + dx > kHalf || x + dx < -kHalf) dx = -dx;
        if (y + dy > kHalf || y + dy < -kHalf) dy = -dy;
        x += dx;
        y += dy;
        design->records.push_back(MakeStitch(dx, dy));
    }
    design->records.push_back(MakeCommand(kEnd));
    design->Analyze();
    design->UpdateBounds();
    return design;
}

MultipleDesignInfo SectionLayout() {
    MultipleDesignInfo info;
    info.savedX = {true, 100, 7, 220, 220, 1540, 0};
    info.savedY = {true, 100, 5, 220, 220, 1100, 0};
    info.infoPresent = 1;
    info.savedWidth = 1540;
    info.savedHeight = 1100;
    return info;
}

void BM_BuildPageImage(benchmark::State& state) {
    NeedFonts();
    const auto design = MakeSection();
    const MultipleDesignInfo info = SectionLayout();
    const tagPageRect a4{0, 0, 1950, -2800};
    CEmbTesselPrint printer;
    for (auto _ : state) {
        printer.BeginPrinting(design.get(), a4, &info);
        benchmark::DoNotOptimize(printer.pagesAcross);
        printer.EndPrinting();
    }
}
BENCHMARK(BM_BuildPageImage)->Unit(benchmark::kMillisecond);

void BM_PrintJobToPdf(benchmark::State& state) {
    NeedFonts();
    const auto design = MakeSection();
    const tagPrintSource source{design.get(), SectionLayout(), 1, "bench"};
    CEmbTesselPrint printer;
    for (auto _ : state) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QPdfWriter pages(&file);
        pages.setResolution(1200);
        pages.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(7.5, 8.5, 7.5, 8.5), QPageLayout::Millimeter));
        PrintJob(printer, source, pages);
        state.counters["pdf_bytes"] = double(file.size());
    }
}
BENCHMARK(BM_PrintJobToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessel
