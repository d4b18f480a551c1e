// The model picker program: one running copy, the stored model made valid, and the dialog.
#pragma once

#include "companions/model_picker/machine_type_setting.h"

#include <QString>

#include <functional>

namespace tessel {

class CSettingsStore;

class CModelPickerApp {
public:
    // programFolder is the folder of the running program; the driver folders lie beside it.
    CModelPickerApp(CSettingsStore& store, QString programFolder);

    // Runs the program to its end and gives its exit code. A second copy only asks the first to
    // come forward. settingsDamage, when given, is asked once the stored model is read: what the
    // store found damaged and mended, in words, which the program tells in a message over its
    // dialog; empty when nothing was.
    int Run(const std::function<QString()>& settingsDamage = {});

    // Ensures the settings key and reads the model into machineType; a value that is not a valid
    // model is stored again as the default.
    void LoadMachineType();

    int MachineType() const { return machineType; }

private:
    CMachineTypeSetting setting;
    QString programFolder;
    int machineType = CMachineTypeSetting::kDefaultMachineType;
};

}  // namespace tessel
