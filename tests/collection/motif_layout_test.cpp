// tessel layout --motif: the chosen family's design laid out over a quilt, its hoopings joining
// into one line.
#include "files/emb_file.h"
#include "tests/collection/stitch_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>
#include <string>

namespace tessel {
namespace {

namespace fs = std::filesystem;

int RunTessel(const std::string& arguments) {
    const std::string command = "\"" TESSEL "\" " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The needle points of the hooping's pattern, from where it lands to its last stitch.
std::vector<POINT> PatternLine(const fs::path& path) {
    CEmbFile reader;
    CEmbData design;
    EXPECT_TRUE(reader.ReadFile(path, &design)) << reader.lastError;
    std::vector<POINT> line;
    for (const test::CNeedlePoint& p : test::WalkStitches(design).points) line.push_back(p.at);
    return line;
}

// 1500 x 1000 mm on the 220 mm hoop: seven patterns of 214 mm across (107 %), five of 200 mm
// down.
TEST(MotifLayout, TheMeanderOfALayoutRunsOnFromHoopingToHoopingAndRowsNest) {
    const fs::path folder = fs::path(testing::TempDir()) / "motif_layout";
    fs::create_directories(folder);
    const fs::path out = folder / "meander.dst";
    ASSERT_EQ(RunTessel("layout --width 1500 --height 1000 --machine 3 --motif meander --out \"" +
                        out.string() + "\""),
              0);
    const std::vector<POINT> line = PatternLine(out);
    ASSERT_GE(line.size(), 100u);
    // It leaves where the next hooping's pattern enters, heading the same way.
    const POINT entry = line.front(), exit = line.back();
    EXPECT_EQ(exit.x - entry.x, 2140);
    EXPECT_EQ(exit.y, entry.y);
    const POINT first{line[1].x - line[0].x, line[1].y - line[0].y};
    const POINT last{exit.x - line[line.size() - 2].x, exit.y - line[line.size() - 2].y};
    EXPECT_LE(std::abs(first.x - last.x) + std::abs(first.y - last.y), 4);

    // Its neighbours across and down cross none of its stitches.
    int height = 0;
    for (const POINT p : line) height = std::max(height, 2 * std::abs(p.y - entry.y));
    for (const POINT step : {POINT{2140, 0}, POINT{0, 2000}}) {
        SCOPED_TRACE(testing::Message() << "neighbour at " << step.x << ", " << step.y);
        int crossings = 0;
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            for (std::size_t j = 0; j + 1 < line.size(); ++j) {
                const POINT c{line[j].x + step.x, line[j].y + step.y};
                const POINT d{line[j + 1].x + step.x, line[j + 1].y + step.y};
                if (test::SegmentsCross(line[i], line[i + 1], c, d)) ++crossings;
            }
        EXPECT_EQ(crossings, 0);
    }
    EXPECT_LE(height, 2000);

    EXPECT_EQ(RunTessel("layout --width 1500 --height 1000 --motif stipple --out \"" +
                        (folder / "x.tly").string() + "\""),
              2);
    EXPECT_FALSE(fs::exists(folder / "x.tly"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tessel
