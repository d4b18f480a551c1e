// Where the two settings hives live. TESSEL_USER_SETTINGS_DIR and TESSEL_SYSTEM_SETTINGS_DIR move
// them, so that tests and trial runs never touch the real ones.
#pragma once

#include <QString>

namespace tessel {

// The user's hive: the user's configuration folder, below "Corvel".
QString UserSettingsFolder();
// The machine-wide hive: the system's configuration folder, below "Corvel".
QString SystemSettingsFolder();

}  // namespace tessel
