/*
 * Picks the folder of each settings hive: an environment variable wins when it holds text, and
 * otherwise the standard configuration locations decide.
 */
#include "platform/settings_folders.h"

#include <QStandardPaths>
#include <QStringList>

namespace tessel {
namespace {

QString FromEnvironment(const char* variable) {
    // A variable set to nothing counts as unset.
    return qEnvironmentVariableIsEmpty(variable) ? QString() : qEnvironmentVariable(variable);
}

}  // namespace

QString UserSettingsFolder() {
    const QString moved = FromEnvironment("TESSEL_USER_SETTINGS_DIR");
    if (!moved.isEmpty()) return moved;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Corvel";
}

QString SystemSettingsFolder() {
    const QString moved = FromEnvironment("TESSEL_SYSTEM_SETTINGS_DIR");
    if (!moved.isEmpty()) return moved;
    // The first location is the user's own; the system's follow it (/etc/xdg on Linux).
    const QStringList locations =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Of several system locations the last is taken; a list with only the user's own falls back to
    // /etc/xdg.
    const QString system = locations.size() > 1 ? locations.last() : QStringLiteral("/etc/xdg");
    return system + "/Corvel";
}

}  // namespace tessel
