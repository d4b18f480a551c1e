// Expansion of a 40-character text on two lines bent over an arc.
#include "lettering/expand.h"
#include "tests/lettering/test_font.h"

#include <benchmark/benchmark.h>

namespace tessel {
namespace {

using test::CTestText;

std::vector<CTestText::Glyph> Line(int count) {
    const CTestText::Glyph glyphs[] = {test::font::L(), test::font::I(), test::font::O(),
                                       test::font::C(), test::font::Space()};
    std::vector<CTestText::Glyph> line;
    // The five glyphs repeat in order, so Line(20) holds four of each, spaces included.
    for (int i = 0; i < count; ++i) line.push_back(glyphs[i % 5]);
    return line;
}

void ExpandTwoLineArc(benchmark::State& state) {
    CTestText text(Line(20), Line(20), 34);
    text.param.arcRadius = 800;
    text.param.lineGap = 20;
    for (auto _ : state) {
        // A new expander for each pass, so that its construction counts and no result carries over
        // to the next.
        CExpand expand;
        if (expand.Expand(&text.param) != CExpand::kSuccess) {
            state.SkipWithError("the text did not expand");
            // Needed because SkipWithError does not itself leave a range-based loop.
            break;
        }
        benchmark::DoNotOptimize(expand.GetOutput());
    }
    // kIsRate divides the count by the elapsed time, giving expansions a second.
    state.counters["expansions"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ExpandTwoLineArc);

}  // namespace
}  // namespace tessel
