// The machine models offered by the model picker: radio button, stored value, hoop picture and
// driver family of each.
#pragma once

#include <span>

namespace tessel {

inline constexpr int kHoopT13Picture = 129;
inline constexpr int kHoopT5Picture = 130;

// "QX40" has a radio button that is never shown.
inline constexpr int kHiddenModelRadio = 204;

struct ModelRow {
    int radioId;
    const char* text;
    int machineType;
    int pictureId;
    const char* driverFolder;  // nullptr: the model's family has no driver installer
};

// The rows in the tab order of the dialog.
std::span<const ModelRow> ModelTable();

// The row of a radio button id (200 to 205); any other id gives the row of "QX50 / Lumina 50".
const ModelRow& ModelForRadio(int radioId);

// The row checked for a stored value; a value of no row gives the row of "QX50 / Lumina 50".
const ModelRow& ModelForMachineType(int machineType);

bool IsValidMachineType(int machineType);

}  // namespace tessel
