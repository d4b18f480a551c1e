// The thread brands the program recognises, and the order in which their charts are offered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessel {

struct tagThreadBrand {
    int index;            // the row, as stored in the brand byte of a colour record
    std::string key;      // the title of the brand's chart file, compared without regard to case
    std::string display;  // the brand's name as shown to the user (UTF-8)
};

constexpr int kThreadBrandCount = 37;

// Chart slots run from 0 to kChartSlotCount - 1; a brand without a slot is not offered.
constexpr int kChartSlotCount = 10;
constexpr int kNoChartSlot = -1;

// The brand of a row 0 to 36, or null for any other value.
const tagThreadBrand* ThreadBrandByRow(int row);

// The display name of a row, or an empty text for a value outside 0 to 36.
std::string_view BrandDisplayName(int row);

// The slot at which a brand's chart is offered for a machine model code, or kNoChartSlot.
int ChartSlot(int row, int modelCode);

struct BrandKeyMatch {
    int row;
    std::string_view display;
    int chartSlot;  // for the model code asked about; kNoChartSlot when not offered
};

// Looks a chart file title up among the keys, without regard to case.
std::optional<BrandKeyMatch> FindBrandByKey(std::string_view key, int modelCode);

}  // namespace tessel
