// Arbitrary bytes opened as a layout: the document must refuse them with a code or take them in
// whole, and a layout it took in must build or fail cleanly.
#include "document/memory_settings_store.h"
#include "document/tessel_tool_doc.h"
#include "tests/document/scripted_prompt.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessel;
    if (size < 1) return 0;
    // First byte: a picture file or a layout file; the rest: the file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("layout_open_fuzzer_" + std::to_string(::getpid()) + (data[0] % 2 ? ".tly" : ".qsi"));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));

    CMemorySettingsStore settings;
    testing::ScriptedPrompt prompt;
    prompt.answers = {PromptAnswer::kYes};
    testing::RecordingHost host;
    CTesselToolRDoc doc(settings, prompt, host);
    if (doc.LoadLayout(path.string())) {
        if (doc.Patterns().empty() || doc.Patterns().size() > 100) std::abort();
        if (doc.LayoutWidth() < 0 || doc.LayoutHeight() < 0) std::abort();
        if (!doc.BuildLayoutDesign() && doc.LastError() == kErrorNone) std::abort();
    } else if (doc.LastError() == kErrorNone) {
        std::abort();
    }
    std::filesystem::remove(path);
    return 0;
}
