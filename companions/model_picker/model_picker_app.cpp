// The model picker program: one running copy, the stored model made valid, and the dialog.
#include "companions/model_picker/model_picker_app.h"

#include "companions/model_picker/model_picker_dlg.h"
#include "companions/model_picker/model_picker_title.h"
#include "companions/model_picker/model_table.h"
#include "platform/single_instance.h"

#include <QMessageBox>
#include <QTimer>

namespace tessel {

// Run claims the single instance, settles machineType through LoadMachineType, then hands it and
// the shared setting to a modal dialog.
CModelPickerApp::CModelPickerApp(CSettingsStore& store, QString programFolder)
    : setting(store), programFolder(std::move(programFolder)) {}

int CModelPickerApp::Run(const std::function<QString()>& settingsDamage) {
    CSingleInstance instance(QStringLiteral("MODELPICKER_MUTEX"));
    // Claimed before the settings are touched, so a second copy ends without reading or writing
    // them.
    if (instance.Claim() != CSingleInstance::kFirstCopy) return 0;
    LoadMachineType();
    CModelPickerDlg dialog(setting, machineType, programFolder);
    QObject::connect(&instance, &CSingleInstance::raiseRequested, &dialog,
                     &CModelPickerDlg::RestoreAndRaise);
    const QString damage = settingsDamage ? settingsDamage() : QString();
    if (!damage.isEmpty()) {
        // The zero timer fires once exec() runs the event loop, so the warning opens over a dialog
        // already shown.
        QTimer::singleShot(0, &dialog, [&dialog, damage] {
            QMessageBox::warning(&dialog, QLatin1String(kModelPickerTitle), damage);
        });
    }
    dialog.exec();
    return 0;
}

void CModelPickerApp::LoadMachineType() {
    setting.EnsureSettingsKey();
    machineType = setting.ReadMachineType();
    // A missing value reads as -1 and a stored 4 matches no row: both become 5. A stored 7 stays,
    // as hidden rows count.
    if (!IsValidMachineType(machineType)) {
        machineType = CMachineTypeSetting::kDefaultMachineType;
        setting.WriteMachineType(machineType);
    }
}

}  // namespace tessel
