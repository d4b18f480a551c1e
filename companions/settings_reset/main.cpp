// SettingsReset: deletes the user's stored settings of TesselTool, so that its next start is a
// first start. Prints nothing and always ends with 0.
#include "companions/settings_reset/settings_reset.h"
#include "platform/ini_settings_store.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    tessel::DeleteProductSettings(*tessel::OpenSettingsStore());
    return 0;
}
