// SettingsReset: deletes the user's stored settings of TesselTool, so that its next start is a
// first start. Without arguments it prints nothing and always ends with 0; any argument only
// prints how it is used (or its version), and deletes nothing.
#include "companions/settings_reset/settings_reset.h"
#include "platform/ini_settings_store.h"
#include "platform/program_version.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (tessel::PrintVersionIfAsked(argc, argv, "SettingsReset")) return 0;
    if (argc > 1) {
        const bool help =
            argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
        std::fputs(
            "Usage: SettingsReset\n"
            "Deletes your stored settings of TesselTool (machine model, unit, folders, recent\n"
            "files, window layout), so that its next start begins from the installation's\n"
            "defaults. It takes no arguments: with any, it deletes nothing.\n"
            "  --version  Shows the version.\n",
            help ? stdout : stderr);
        return help ? 0 : 2;
    }
    QCoreApplication application(argc, argv);
    tessel::DeleteProductSettings(*tessel::OpenSettingsStore());
    return 0;
}
