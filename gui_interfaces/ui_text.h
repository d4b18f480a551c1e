// The string table's texts as the windows show them.
#pragma once

#include <QString>

namespace tessel {

// The text of a string id; empty when the table has no such id.
QString UiText(int id);

}  // namespace tessel
