// The stored machine model: the DWORD "MachineType" under the product's key of the user's
// settings, the value TesselTool reads at start.
#pragma once

namespace tessel {

class CSettingsStore;

class CMachineTypeSetting {
public:
    // The value a new key is given, and the one that replaces a value of no model.
    static constexpr int kDefaultMachineType = 5;

    explicit CMachineTypeSetting(CSettingsStore& store) : store(store) {}

    // Creates the product's key when it is missing, and then gives it the default model.
    void EnsureSettingsKey();

    // The stored value; -1 when the key or the value is missing or the value is not a DWORD.
    int ReadMachineType() const;

    // Stores the value when the key can be opened; the key is not created here.
    void WriteMachineType(int machineType);

private:
    CSettingsStore& store;
};

}  // namespace tessel
