// ModelPicker: chooses the machine model that TesselTool works for.
#include "companions/model_picker/model_picker_app.h"
#include "companions/model_picker/model_picker_title.h"
#include "platform/ini_settings_store.h"
#include "platform/program_version.h"

#include <QApplication>

// A version request is answered before any Qt application exists; otherwise the result of Run
// becomes the exit code.
int main(int argc, char* argv[]) {
    if (tessel::PrintVersionIfAsked(argc, argv, "ModelPicker")) return 0;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(tessel::kModelPickerTitle));
    // Declared before picker, whose setting keeps a reference to this store, so the store outlives
    // it.
    const auto store = tessel::OpenSettingsStore();
    tessel::CModelPickerApp picker(*store, QApplication::applicationDirPath());
    return picker.Run([&store] { return tessel::SettingsDamageMessage(store->CheckHives()); });
}
