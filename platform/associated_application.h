// Whether the desktop has an application for a file: the question its own "open" asks first, so
// that a file nothing can show is reported instead of passing in silence.
#pragma once

#include <optional>

#include <QString>

namespace tessel {

// True when the desktop names a default application for the file's type, false when it names
// none; empty when the desktop cannot be asked (its tool is missing or does not answer).
std::optional<bool> HasAssociatedApplication(const QString& path);

}  // namespace tessel
