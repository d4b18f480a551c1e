// Whether two lock-marked patterns are sewn in the same threads, so that they may be joined.
#include "model/convert/emb_unlock_convert.h"

#include "colour/color_name.h"
#include "colour/emb_thread.h"
#include "colour/standard_colors.h"

namespace tessel {
namespace {

constexpr int kStandardBrandRow = 9;

bool SameChartColor(const tagColorData& a, const tagColorData& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue &&
           a.threadNumber == b.threadNumber && ColorNameBytes(a) == ColorNameBytes(b);
}

// A standard colour matches a chart colour of the same thread: the chart colour must look like
// the standard colour that has the standard side's thread number, and carry its name. The chart
// of the standard brand lists exactly the standard colours under their own names.
bool StandardMatchesChart(const CLayerInfo& standard, const tagColorData& chart) {
    int index = 0;
    if (!CEmbThread::FindStandardIndex(kStandardBrandRow, standard.GetThreadNumber(), index)) {
        return false;
    }
    const tagColorData& thread = StandardColor(index);
    return chart.red == thread.red && chart.green == thread.green && chart.blue == thread.blue &&
           ColorNameBytes(chart) == ColorNameBytes(thread);
}

bool SameLayerColor(const CLayerInfo& a, const CLayerInfo& b) {
    if (a.colorCode != b.colorCode) return false;
    if (!a.chartColorFlag && !b.chartColorFlag) return a.standardIndex == b.standardIndex;
    if (a.chartColorFlag && b.chartColorFlag) return SameChartColor(a.chartColor, b.chartColor);
    return a.chartColorFlag ? StandardMatchesChart(b, a.chartColor)
                            : StandardMatchesChart(a, b.chartColor);
}

}  // namespace

bool CEmbUnlockConvert::SameColors(const CEmbData& first, const CEmbData& second) {
    if (first.layers.size() != second.layers.size()) return false;
    for (std::size_t i = 0; i < first.layers.size(); ++i) {
        if (!SameLayerColor(first.layers[i], second.layers[i])) return false;
    }
    return true;
}

}  // namespace tessel
