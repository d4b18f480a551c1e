// Opening a folder of designs in the design browser (500, and 50 to 5,000 for how it grows): the
// time until the rows are listed, until the cells in view show their thumbnails, until every
// thumbnail the cache keeps is made (the whole folder up to about 500 designs), and the longest
// stretch in which the event loop could not run.
#include "browser/browser_sources.h"
#include "browser/emb_file_list_ctrl.h"
#include "files/emb_tessel_file.h"
#include "model/design_tree/emb_data.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace tessel {
namespace {

constexpr int kDesignCount = 500;
constexpr int kStitchesPerDesign = 3000;

// A quilting design of a few thousand short stitches in three colours, wandering over about
// 15 x 15 cm.
void WriteDesign(const QString& path, std::uint32_t seed) {
    CEmbData design;
    design.AllocLayers(3);
    for (int i = 0; i < 3; ++i) design.layers[std::size_t(i)].standardIndex = 1 + (seed + i) % 78;
    int x = 0, y = 0;
    for (int i = 0; i < kStitchesPerDesign; ++i) {
        if (i > 0 && i % (kStitchesPerDesign / 3) == 0)
            design.records.push_back(MakeCommand(kColorChange));
        seed = seed * 1664525u + 1013904223u;
        const int dx = std::clamp(int((seed >> 8) % 61) - 30, -750 - x, 750 - x);
        const int dy = std::clamp(int((seed >> 16) % 61) - 30, -750 - y, 750 - y);
        x += dx;
        y += dy;
        design.records.push_back(MakeStitch(dx, dy));
    }
    design.records.push_back(MakeCommand(kEnd));
    design.Analyze();
    CEmbTesselFile file;
    file.hoopCode = 31;
    file.WriteFile(path.toStdString(), &design, nullptr, nullptr, false);
}

// Kept until the process ends: destroying it among the exit handlers would run after Qt's own.
QApplication& Application() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "browser_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

bool ViewShowsItsCells(const CEmbFileListCtrl& list) {
    const QRect view = list.viewport()->rect();
    for (int row = 0; row < list.Rows().rowCount(); ++row) {
        if (!list.visualRect(list.model()->index(row, 0)).intersects(view)) continue;
        if (!list.IsCellMade(row)) return false;
    }
    return true;
}

void OpenFolder(benchmark::State& state, int designCount) {
    Application();
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Designs"));
    QDir().mkpath(folder);
    for (int i = 0; i < designCount; ++i)
        WriteDesign(QStringLiteral("%1/design%2.qst").arg(folder).arg(i, 3, 10, QChar(u'0')),
                    std::uint32_t(i + 1));
    CBrowserSources sources(folder, root.path(), {});

    double listed = 0, firstScreen = 0, allCached = 0, longestBlock = 0;
    for (auto _ : state) {
        CEmbFileListCtrl list(sources);
        list.resize(1280, 800);
        list.show();
        // The browser is on the screen for a moment before a folder is opened in it.
        while (!list.Thumbnails().IsIdle()) QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        list.SetSource(KindDesktop, folder, 0);
        double block = double(clock.nsecsElapsed()) / 1e6;
        double rowsIn = list.IsListing() ? -1 : block;
        double shown = -1;
        while (list.IsListing() || !list.Thumbnails().IsIdle() || shown < 0) {
            QElapsedTimer turn;
            turn.start();
            QApplication::processEvents();
            block = std::max(block, double(turn.nsecsElapsed()) / 1e6);
            if (list.IsListing()) continue;
            if (rowsIn < 0) rowsIn = double(clock.nsecsElapsed()) / 1e6;
            if (shown < 0 && ViewShowsItsCells(list)) shown = double(clock.nsecsElapsed()) / 1e6;
        }
        listed += rowsIn;
        firstScreen += shown;
        allCached += double(clock.nsecsElapsed()) / 1e6;
        longestBlock = std::max(longestBlock, block);
    }
    const double runs = double(state.iterations());
    state.counters["listed_ms"] = listed / runs;
    state.counters["first_screen_ms"] = firstScreen / runs;
    state.counters["all_cached_ms"] = allCached / runs;
    state.counters["longest_block_ms"] = longestBlock;
}

void BM_OpenFolderOf500Designs(benchmark::State& state) { OpenFolder(state, kDesignCount); }
BENCHMARK(BM_OpenFolderOf500Designs)->Unit(benchmark::kMillisecond)->Iterations(3);

// How opening a folder grows with it: 50, 500 and 5,000 designs.
void BM_OpenFolderScaling(benchmark::State& state) { OpenFolder(state, int(state.range(0))); }
BENCHMARK(BM_OpenFolderScaling)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace tessel
