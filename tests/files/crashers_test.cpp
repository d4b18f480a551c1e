// Every minimised malformed file of the crashers folder fails with the code its name gives and
// hands out nothing half-read.
#include "files/emb_tessel_file.h"
#include "tests/files/allocation_probe.h"
#include "tests/files/file_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tessel {
namespace {

std::filesystem::path CrashersFolder() {
    const char* root = std::getenv("TESSEL_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/files/crashers";
}

// A block and file object that a previous read has filled, so that a reset shows.
void Prefill(CEmbData* out, CEmbFile* file) {
    auto design = test::MakeDesign(2, 40);
    out->Copy(*design);
    out->positionX = 12;
    out->angle = 30;
    out->designClass = 3;
    file->editRecords.resize(2);
    file->picture = {1, 2, 3};
    file->designInfo.acrossCount = 4;
}

TEST(DesignFileCrashers, EachFailsWithItsCodeAndLeavesTheBlockReset) {
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CrashersFolder())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".py") continue;
        SCOPED_TRACE(name);
        ++seen;
        const int expected = std::stoi(name.substr(name.find('_') + 1, 2));

        CEmbFile file;
        CEmbData out;
        file.SetFileType(CEmbFile::GetFileType(name));
        Prefill(&out, &file);
        test::ResetLargestAllocation();
        EXPECT_FALSE(file.ReadFile(entry.path(), &out));
        // A file claiming billions of records must fail on its size, not after allocating.
        EXPECT_LT(test::LargestAllocation(), 4096u);
        EXPECT_EQ(file.lastError, expected);

        CEmbData fresh;
        EXPECT_EQ(test::Dump(out), test::Dump(fresh));
        EXPECT_EQ(file.GetEditRecordCount(), 0);
        EXPECT_TRUE(file.picture.empty());
        EXPECT_EQ(file.designInfo, tagDesignInfo{});

        CEmbTesselFile layoutReader;
        MultipleDesignInfo info;
        info.savedX.valid = info.savedY.valid = true;
        EXPECT_FALSE(layoutReader.ReadFile(entry.path(), &out, &info));
        EXPECT_EQ(layoutReader.lastError, expected);
        EXPECT_FALSE(info.savedX.valid || info.savedY.valid);
    }
    EXPECT_GE(seen, 40);
}

}  // namespace
}  // namespace tessel
