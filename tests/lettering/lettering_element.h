// Lettering elements made of test-font glyphs, for the element and compound record tests.
#pragma once

#include "lettering/emb_comp_data.h"

#include <memory>
#include <vector>

namespace tessel::test {

inline std::unique_ptr<CEmbCompData> MakeLettering(
    const std::vector<std::vector<std::uint8_t>>& glyphs) {
    auto element = std::make_unique<CEmbCompData>();
    for (const auto& glyph : glyphs) {
        CEmbCompChar c;
        c.glyph = glyph;
        element->InsertChar(int(element->characters.size()), c);
    }
    return element;
}

// Generated and finished as every caller of Generate does.
inline std::unique_ptr<CEmbCompData> MakeGenerated(
    const std::vector<std::vector<std::uint8_t>>& glyphs) {
    auto element = MakeLettering(glyphs);
    if (element->Generate()) element->FinishGenerated();
    return element;
}

}  // namespace tessel::test
