// The first start of the program: the installation's defaults become the user's settings.
#pragma once

namespace tessel {

class CSettingsStore;

// Copies the machine-wide defaults once, as CopyFirstStartSettings does, but keeps a machine
// model the user already chose (the model picker can run before the program's first start).
void CopyFirstStartSettingsKeepingModel(CSettingsStore& store);

}  // namespace tessel
