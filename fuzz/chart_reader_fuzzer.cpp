// Feeds arbitrary bytes to the thread chart reader as the text of a chart file.
#include "colour/chart_reader.h"

#include "colour/color_name.h"
#include "colour/windows1252.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const tessel::ChartEntry& entry : tessel::ReadChartText(text)) {
        // Every stored name leaves at least two zero bytes at the end of its field.
        if (entry.color.name[30] != 0 || entry.color.name[31] != 0) std::abort();
        if (entry.numberText.size() > 12) std::abort();
        tessel::Utf8ToWindows1252(tessel::ColorNameUtf8(entry.color));
    }
    return 0;
}
