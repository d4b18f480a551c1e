/*
 * Derives from the machine model number those call values that depend on it, by way of the model's
 * family. The caller still has to supply the data, the file name and the pointers.
 */
#include "document/machine_link/machine_link.h"

namespace tessel {

MachineFamily FamilyOf(int machineType) {
    switch (machineType) {
        case 1:
            return MachineFamily::kK3;
        case 3:
            return MachineFamily::kK2g;
        case 5:
        case 6:
        case 7:
        case 10:
            return MachineFamily::kK4;
        default:
            return MachineFamily::kNone;
    }
}

std::optional<tagWriteSendCall> MakeWriteSendCall(int machineType, bool usbLibraryLoaded) {
    tagWriteSendCall call;
    const std::int32_t loadedFlag = usbLibraryLoaded ? 2 : 0;
    switch (FamilyOf(machineType)) {
        case MachineFamily::kK3:
            call.argumentCount = 9;
            break;
        case MachineFamily::kK2g:
            call.argumentCount = 10;
            call.linkFlag = loadedFlag;
            break;
        case MachineFamily::kK4:
            call.argumentCount = 11;
            // With the library loaded, models 5 and 10 get flag 2, while 6 and 7 get 0.
            call.linkFlag = machineType == 6 || machineType == 7 ? 0 : loadedFlag;
            call.model = machineType == 10 ? 2 : 0;
            break;
        case MachineFamily::kNone:
            return std::nullopt;
    }
    return call;
}

std::string MachineFileName(std::string_view title) {
    const std::size_t dot = title.rfind('.');
    // Only the last extension goes: "a.b.xyz" becomes "a.b.qsi", and ".xyz" becomes ".xyz.qsi".
    if (dot != std::string_view::npos && dot != 0) title = title.substr(0, dot);
    return std::string(title) + ".qsi";
}

}  // namespace tessel
