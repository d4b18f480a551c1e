// Writes count DWORD values "<prefix><i>" = i under one key of a user hive file, one change at a
// time, so that two copies running at once contend for the same file.
#include "platform/ini_settings_store.h"

#include <QCoreApplication>
#include <QStringList>

#include <string>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 5) return 2;
    tessel::CIniSettingsStore store(args[1], args[1] + ".unused");
    const std::string key = args[2].toStdString();
    const std::string prefix = args[3].toStdString();
    const int count = args[4].toInt();
    for (int i = 0; i < count; ++i) {
        if (!store.WriteDword(tessel::SettingsHive::kCurrentUser, key, prefix + std::to_string(i),
                              std::uint32_t(i)))
            return 1;
    }
    return 0;
}
