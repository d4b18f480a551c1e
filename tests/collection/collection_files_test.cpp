/*
 * Reads stitch files back from disk and holds them to the rules of test::ExpectCollectionDesign,
 * taking the expected width and height from each file's own name. One test goes through the staged
 * folders of both hoops and compares the names found with the full set of size pairs, so a lacking
 * or surplus file fails it. The other runs the generator program once per family into a temporary
 * folder and counts the results. Both go through ExpectDesignFolder, and the staged test needs
 * TESSEL_STAGE_TREE to be set.
 */
#include "data/collection/motif_families.h"
#include "document/hoop_table.h"
#include "files/emb_file.h"
#include "tests/collection/staged_collection.h"
#include "tests/collection/stitch_walk.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

namespace tessel {
namespace {

namespace fs = std::filesystem;

// Checks every design file of a folder, named width x height in mm.
void ExpectDesignFolder(const fs::path& folder, int hoop, int family,
                        const std::set<std::string>& names) {
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        found.insert(name);
        // Samples carry their number before the size.
        const std::string sizeName = name.substr(name.find('_') + 1);
        // Without an underscore, find gives npos and npos + 1 wraps to 0, so the whole name is
        // kept; 12_110x135.qst is cut to 110x135.qst and gives 110 and 135.
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(sizeName.c_str(), "%dx%d.qst", &width, &height), 2) << name;
        SCOPED_TRACE(name);
        CEmbFile file;
        CEmbData design;
        ASSERT_TRUE(file.ReadFile(entry.path(), &design)) << file.lastError;
        EXPECT_EQ(file.hoopCode, hoop);
        test::ExpectCollectionDesign(design, width, height, MotifTraits(family).edgeGap);
    }
    // An empty set stands for names the caller does not foretell, as with the samples; the files
    // are then only checked one by one.
    if (!names.empty()) {
        EXPECT_EQ(found, names);
    }
}

// Width and height vary independently, so four sizes give 16 names, from 110x110.qst to
// 200x200.qst for the first hoop.
std::set<std::string> AllPairs(const std::array<int, 4>& sizes) {
    std::set<std::string> names;
    for (int width : sizes)
        for (int height : sizes)
            names.insert(std::to_string(width) + "x" + std::to_string(height) + ".qst");
    return names;
}

TEST(CollectionFiles, EachHoopHasAGoodDesignOfEveryFamilyForEveryPairOfItsBaseSizes) {
    ASSERT_FALSE(test::StageFolder().empty());
    for (int family = 0; family < int(kMotifFamilies.size()); ++family) {
        SCOPED_TRACE(kMotifFamilies[std::size_t(family)].name);
        {
            SCOPED_TRACE("hoop 31");
            ExpectDesignFolder(test::CollectionFolder(kHoopT5, family), kHoopT5, family,
                               AllPairs({110, 135, 165, 200}));
        }
        {
            SCOPED_TRACE("hoop 43");
            ExpectDesignFolder(test::CollectionFolder(kHoopT13, family), kHoopT13, family,
                               AllPairs({95, 115, 135, 165}));
        }
    }
}

TEST(CollectionFiles, TheSampleSetOfEveryFamilyKeepsTheSameRules) {
    // Named by the process, so that two checkouts testing at once never share it.
    const fs::path folder =
        fs::path(testing::TempDir()) / ("collection_samples_" + std::to_string(getpid()));
    for (int family = 0; family < int(kMotifFamilies.size()); ++family) {
        const char* name = kMotifFamilies[std::size_t(family)].name;
        SCOPED_TRACE(name);
        // Files left by the previous family would be checked against the wrong edge gap and spoil
        // the count of 30.
        fs::remove_all(folder);
        const std::string command =
            "\"" MAKE_COLLECTION "\" --samples 30 \"" + folder.string() + "\" " + name;
        ASSERT_EQ(std::system(command.c_str()), 0);
        ExpectDesignFolder(folder, 31, family, {});
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 30);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tessel
