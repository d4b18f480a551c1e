// The machine models offered by the model picker: radio button, stored value, hoop picture and
// driver family of each.
#include "companions/model_picker/model_table.h"

#include <algorithm>
#include <array>

namespace tessel {

namespace {

// "QX52 / Lumina 52L" came last but is shown third; "QX40" is kept hidden so that a stored 7
// still has a button to check.
constexpr std::array<ModelRow, 6> kModels{{
    {200, "QX70 / Lumina 70", 3, kHoopT5Picture, "Driver(K2)"},
    {201, "QX60 / Lumina 60", 1, kHoopT5Picture, "Driver(K1)"},
    {205, "QX52 / Lumina 52L", 10, kHoopT13Picture, "Driver(K4)"},
    {202, "QX50 / Lumina 50", 5, kHoopT13Picture, "Driver(K4)"},
    {203, "QX45 / QX40", 6, kHoopT13Picture, nullptr},
    {204, "QX40", 7, kHoopT13Picture, nullptr},
}};

constexpr int kDefaultRadio = 202;

template <typename Matches>
const ModelRow& FindOrDefault(Matches matches) {
    const auto found = std::find_if(kModels.begin(), kModels.end(), matches);
    if (found != kModels.end()) return *found;
    return *std::find_if(kModels.begin(), kModels.end(),
                         [](const ModelRow& row) { return row.radioId == kDefaultRadio; });
}

}  // namespace

std::span<const ModelRow> ModelTable() { return kModels; }

const ModelRow& ModelForRadio(int radioId) {
    return FindOrDefault([radioId](const ModelRow& row) { return row.radioId == radioId; });
}

const ModelRow& ModelForMachineType(int machineType) {
    return FindOrDefault(
        [machineType](const ModelRow& row) { return row.machineType == machineType; });
}

bool IsValidMachineType(int machineType) {
    return std::any_of(kModels.begin(), kModels.end(), [machineType](const ModelRow& row) {
        return row.machineType == machineType;
    });
}

}  // namespace tessel
