// The window looks of the "Style" menu: a palette and a style sheet for each, with the names the
// menu gives them.
#pragma once

#include <QPalette>
#include <QString>

namespace tessel {

enum class OfficeColorStyle { kBlue, kBlack, kSilver };

struct tagLook {
    QPalette palette;
    QString styleSheet;
    bool windows7Ribbon = false;
};

// The look an id stands for: 218 reads as 215.
int NormalizedLook(int id);

// The look of an id. The Office looks set the colour style; an id of no look keeps the Office
// look in the colour style it had.
tagLook LookFor(int id, OfficeColorStyle& officeStyle);

}  // namespace tessel
