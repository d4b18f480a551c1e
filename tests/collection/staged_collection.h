// Where the staged tree keeps the built-in designs of each hoop.
#pragma once

#include "document/hoop_table.h"

#include <cstdlib>
#include <filesystem>

namespace tessel::test {

// The installation folder: the one that holds the program's folder.
inline std::filesystem::path StageFolder() {
    const char* stage = std::getenv("TESSEL_STAGE_DIR");
    return stage ? std::filesystem::path(stage) : std::filesystem::path();
}

inline std::filesystem::path CollectionFolder(int hoop) {
    return StageFolder() / (hoop == kHoopT5 ? "Design Collection" : "Design Collection(180x180)") /
           "Tessel designs";
}

}  // namespace tessel::test
