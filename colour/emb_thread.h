// Thread questions answered for one thread chart: number texts, names and standard colours.
#pragma once

#include "colour/color_data.h"

#include <string>
#include <utility>
#include <vector>

namespace tessel {

class CEmbThread {
public:
    CEmbThread() = default;
    explicit CEmbThread(std::vector<tagColorData> colors) : colors_(std::move(colors)) {}
    virtual ~CEmbThread() = default;

    // The thread number as the brand prints it (for example "0058", "B225", "K38", "SB"); false
    // and an empty text for a negative number, or a number brand 3 cannot print.
    static bool FormatThreadNumber(int brandRow, int threadNumber, std::string& text);

    // The standard colour index (1 to 78) that has the thread number; only brands 8 and 9 are
    // answered. False and index 0 otherwise.
    static bool FindStandardIndex(int brandRow, int threadNumber, int& standardIndex);

    // The UTF-8 name of the first held colour with the thread number, searching the standard
    // colours when no chart is held; true when that name is not empty.
    bool GetThreadName(int threadNumber, std::string& name) const;

    // The thread number of the held chart's brand that stands for a standard colour index (0 reads
    // as 1); false and 0 for an index above 78 or a brand without a standard-to-chart column. An
    // empty chart counts as brand 0.
    bool GetChartThreadNumber(int standardIndex, int& threadNumber) const;

    const std::vector<tagColorData>& Colors() const { return colors_; }
    std::vector<tagColorData>& Colors() { return colors_; }

private:
    std::vector<tagColorData> colors_;
};

}  // namespace tessel
