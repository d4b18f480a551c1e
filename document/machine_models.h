// What the document takes from the machine model: its status line, its hoop and its stitch limit.
#pragma once

#include <optional>
#include <string_view>

namespace tessel {

// The model line of the status bar; "-" for a value that names no model.
std::string_view ModelLine(int machineType);

// Models 1 and 3 quilt in hoop 31; every other value, and no value at all, gives hoop 43.
int HoopForMachineType(std::optional<int> machineType);

}  // namespace tessel
