// One row of a thumbnail list: a picture of a design or layer and up to four lines of text.
#pragma once

#include <array>
#include <cstdint>

#include <QImage>
#include <QString>

namespace tessel {

class CEmbNode;

struct ListRow {
    // The number shown, index + 1.
    std::int32_t number = 0;
    // The layer a row of the layer list shows; 0 in the design list.
    std::int32_t index = 0;
    std::int32_t thumbWidth = 0;
    std::int32_t thumbHeight = 0;
    // Null when no picture could be made; the row then shows only its texts.
    QImage thumbnail;
    // Owned by the element controller (or the colour dialog's working copy), never by the row.
    const CEmbNode* element = nullptr;
    // The fourth line may be empty and is then not drawn.
    std::array<QString, 4> lines;
};

}  // namespace tessel
