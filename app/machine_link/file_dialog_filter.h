// The filter of a file dialog, written "text|pattern|text|pattern||", as Qt's file dialogs take it.
#pragma once

#include <string_view>

#include <QString>

namespace tessel {

// "TLY File (*.tly)|*.tly||" gives "TLY File (*.tly)"; an entry whose text names no pattern gets
// its pattern in brackets, so that the dialog filters by it.
QString QtFileDialogFilter(std::string_view filter);

}  // namespace tessel
