/*
 * Reads the user's machine model before the general copy and writes it back afterwards, so the
 * copy cannot replace it.
 */
#include "app/first_start.h"

#include "document/settings.h"

namespace tessel {

void CopyFirstStartSettingsKeepingModel(CSettingsStore& store) {
    const std::optional<std::uint32_t> chosen =
        store.ReadDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue);
    CopyFirstStartSettings(store);
    if (chosen)
        store.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue, *chosen);
}

}  // namespace tessel
