/*
 * Maps the machine model number to a status text and a hoop, with a fallback for unknown numbers
 * instead of an error.
 */
#include "document/machine_models.h"

#include "document/hoop_table.h"

namespace tessel {

std::string_view ModelLine(int machineType) {
    switch (machineType) {
        case 3:
            return "QX70 / Lumina 70 : T5";
        case 1:
            return "QX60 / Lumina 60 : T5";
        case 5:
            return "QX50 / Lumina 50 : T13";
        case 10:
            return "QX52 / Lumina 52L : T13";
        case 6:
        case 7:
            return "QX45 / QX40 : T13";
        default:
            return "-";
    }
}

// An empty optional equals neither number, so it takes the same branch as an unknown model.
int HoopForMachineType(std::optional<int> machineType) {
    return machineType == 1 || machineType == 3 ? kHoopT5 : kHoopT13;
}

}  // namespace tessel
