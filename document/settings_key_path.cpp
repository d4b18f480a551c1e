/*
 * Brings key paths and value names into one form, so that different spellings of the same key
 * compare equal as plain strings.
 */
#include "document/settings_store.h"

namespace tessel {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

std::string NormalizeKeyPath(std::string_view key) {
    std::string path;
    bool pendingSeparator = false;
    for (const char c : key) {
        if (c == '\\' || c == '/') {
            // A separator is held back until another character follows, which drops leading,
            // doubled and trailing ones: \a\\B/ becomes a/b.
            pendingSeparator = !path.empty();
            continue;
        }
        if (pendingSeparator) path += '/';
        pendingSeparator = false;
        path += LowerAscii(c);
    }
    return path;
}

std::string NormalizeValueName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = LowerAscii(c);
    return folded;
}

}  // namespace tessel
