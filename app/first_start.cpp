#include "app/first_start.h"

#include "document/settings.h"

namespace tessel {

void CopyFirstStartSettingsKeepingModel(CSettingsStore& store) {
    const std::optional<std::uint32_t> chosen =
        store.ReadDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue);
    CopyFirstStartSettings(store);
    // Only a first start can have changed it; a write on every start would cost a file written.
    if (chosen &&
        store.ReadDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue) != chosen)
        store.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue, *chosen);
}

}  // namespace tessel
