// Where the staged tree keeps the built-in designs of each hoop.
#pragma once

#include "document/layout_build/built_in_designs.h"

#include <cstdlib>
#include <filesystem>

namespace tessel::test {

// The installation folder: the one that holds the program's folder.
inline std::filesystem::path StageFolder() {
    const char* stage = std::getenv("TESSEL_STAGE_TREE");
    return stage ? std::filesystem::path(stage) : std::filesystem::path();
}

// Where the layout looks for the built-in designs of a hoop and motif family.
inline std::filesystem::path CollectionFolder(int hoop, int family = 0) {
    return BuiltInDesignFolder(StageFolder(), hoop, family);
}

}  // namespace tessel::test
