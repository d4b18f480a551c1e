// SettingsReset: deletes the user's stored settings of TesselTool, so that its next start is a
// first start. Without arguments it always ends with 0 and prints nothing, unless a settings file
// was found damaged: that is told on the error stream. Any argument only prints how it is used
// (or its version), and deletes nothing.
#include "companions/settings_reset/settings_reset.h"
#include "platform/ini_settings_store.h"
#include "platform/program_version.h"

#include <QCoreApplication>
#include <QDir>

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
    const auto store = tessel::OpenSettingsStore();
    tessel::DeleteProductSettings(*store);
    // A damaged file was mended on the way: where its damaged copy went is worth one line.
    for (const tessel::tagSettingsDamage& damage : store->CheckHives()) {
        const QString file = QDir::toNativeSeparators(damage.file);
        QString line = damage.installation
                           ? QStringLiteral(
                                 "the installation's settings file %1 is damaged; it "
                                 "was left as it is.")
                                 .arg(file)
                           : QStringLiteral(
                                 "your settings file %1 was damaged; it was reset all "
                                 "the same.")
                                 .arg(file);
        if (!damage.copy.isEmpty())
            line += QStringLiteral(" The damaged file was kept as %1.")
                        .arg(QDir::toNativeSeparators(damage.copy));
        std::fprintf(stderr, "SettingsReset: %s\n", line.toLocal8Bit().constData());
    }
    return 0;
}
