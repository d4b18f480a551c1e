/*
 * Converts string table entries from UTF-8 by explicit length, needing no terminating null.
 */
#include "gui_interfaces/ui_text.h"

#include "document/string_table.h"

namespace tessel {

QString UiText(int id) {
    const std::string_view text = LoadString(id).value_or("");
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace tessel
