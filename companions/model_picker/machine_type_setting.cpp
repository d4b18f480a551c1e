// The stored machine model: the DWORD "MachineType" under the product's key of the user's
// settings, the value TesselTool reads at start.
#include "companions/model_picker/machine_type_setting.h"

#include "document/settings.h"
#include "document/settings_store.h"

#include <cstdint>

namespace tessel {

void CMachineTypeSetting::EnsureSettingsKey() {
    bool wasCreated = false;
    if (!store.CreateKey(SettingsHive::kCurrentUser, kProductKey, &wasCreated) || !wasCreated)
        return;
    WriteMachineType(kDefaultMachineType);
}

int CMachineTypeSetting::ReadMachineType() const {
    const auto stored = store.ReadDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue);
    return stored ? static_cast<int>(*stored) : -1;
}

void CMachineTypeSetting::WriteMachineType(int machineType) {
    store.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue,
                     static_cast<std::uint32_t>(machineType));
}

}  // namespace tessel
