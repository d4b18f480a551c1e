/*
 * Checks what the stream analysis reports for short hand-written record lists: the status code,
 * the record it stops at, the layer index and whether lock marks are present. MakeBlock hands back
 * a block whose analysis has already run, so the first two tests read its fields directly. The
 * lock mark test fills a bare CEmbData instead and sets nothing but its records.
 */
#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

#include <array>

namespace tessel {
namespace {

using namespace test;

struct AnalyzeCase {
    const char* what;
    std::vector<tagStatchData> records;
    int layers;
    int status;
    int failedAt;  // the record the check names; -1 when it passed
};

TEST(Analyze, GivesEveryStatusCode) {
    // failedAt counts records from zero. With two layers, the second colour change, at 3, would
    // open a third layer and is the one named. A record after the end is reported at the end
    // command itself, 1. Where something is missing, the index is one past the last record, so two
    // stitches without an end give 2.
    const AnalyzeCase cases[] = {
        {"only an end", {End()}, 1, CEmbData::kStartsWithStitch, -1},
        {"starts with a jump", {Jump(), S(5, 5), S(1, 1), End()}, 1, CEmbData::kStartsWithJump, -1},
        {"alternate jump code", {Command(0x04), S(5, 5), End()}, 1, CEmbData::kStartsWithJump, -1},
        {"two colour changes, two layers",
         {S(1, 1), ColorChange(), S(2, 2), ColorChange(), S(3, 3), End()},
         2,
         CEmbData::kLayerCountMismatch,
         3},
        {"fewer colour changes than layers", {S(1, 1), End()}, 2, CEmbData::kLayerCountMismatch, 1},
        {"a colour change that cuts a move short, beyond the layers",
         {Jump(), S(1, 1), ColorChange(), S(0, 0), End()},
         1,
         CEmbData::kLayerCountMismatch,
         2},
        {"record after the end", {S(1, 1), End(), S(1, 1)}, 1, CEmbData::kEndNotLast, 1},
        {"no end", {S(1, 1), S(2, 2)}, 1, CEmbData::kMissingEnd, 2},
        {"jump as the last record", {S(1, 1), Jump()}, 1, CEmbData::kMissingEnd, 2},
        {"jump followed by a command", {Jump(), End()}, 1, CEmbData::kCommandAfterMove, 1},
        {"colour change followed by a command",
         {S(1, 1), ColorChange(), Jump(), S(1, 1), End()},
         2,
         CEmbData::kCommandAfterMove,
         2},
        {"a later jump of a move followed by a command",
         {Jump(), S(1, 1), Jump(), ColorChange(), S(1, 1), End()},
         2,
         CEmbData::kCommandAfterMove,
         3},
        {"no layers", {End()}, 0, CEmbData::kNoArrays, -1},
        {"no records", {}, 1, CEmbData::kNoArrays, -1},
        {"unknown command skipped alone",
         {S(1, 1), Command(0x33), End()},
         1,
         CEmbData::kStartsWithStitch,
         -1},
        {"lock marks take a plain displacement",
         {Command(0x60), S(1, 1), Command(0x61), S(0, 0), End()},
         1,
         CEmbData::kStartsWithStitch,
         -1},
    };
    for (const AnalyzeCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto block = MakeBlock(c.records, c.layers);
        EXPECT_EQ(block->status, c.status);
        EXPECT_EQ(block->checkFailedAt, c.failedAt);
        // Passing codes are positive and failures are not. The kNoArrays rows fail with
        // checkFailedAt still at -1, so the status, not the index, tells whether a stream passed.
        EXPECT_EQ(block->IsAnalyzed(), c.status > 0);
        if (c.status <= 0) {
            EXPECT_EQ(block->GetRect(), RECT{});
        }
    }
}

TEST(Analyze, IndexesLayersAtTheirColourChanges) {
    // Each layer starts at its colour change record, with the needle position before that record's
    // own displacement. The first layer ends at (10, 20), which is where layer 1 starts; (-5, 5)
    // and (1, 1) then lead to (6, 26) for layer 2.
    auto block = MakeBlock({S(10, 0), Jump(), S(0, 20), ColorChange(), S(-5, 5), S(1, 1),
                            ColorChange(), S(3, 3), End()},
                           3);
    // Stops here on a failed check, since the loop below relies on three indexed layers.
    ASSERT_EQ(block->status, CEmbData::kStartsWithStitch);
    const std::vector<std::array<int, 3>> expected = {{0, 0, 0}, {3, 10, 20}, {6, 6, 26}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(block->layers[i].startRecord, expected[i][0]) << i;
        EXPECT_EQ(block->layers[i].startX, expected[i][1]) << i;
        EXPECT_EQ(block->layers[i].startY, expected[i][2]) << i;
    }
}

TEST(HasLockMarks, TrueOnlyWhenALockInEndComesBeforeALockOutStart) {
    struct Case {
        std::vector<tagStatchData> records;
        bool locked;
    };
    // In the fourth case the jump takes 0x60 as its displacement, which leaves 0x61 without a
    // partner. In the last one both marks stand behind the end command and do not count.
    const Case cases[] = {
        {{Command(0x60), S(1, 1), S(2, 2), Command(0x61), S(0, 0), End()}, true},
        {{Command(0x61), S(1, 1), Command(0x60), S(2, 2), End()}, false},
        {{Command(0x60), S(1, 1), S(2, 2), End()}, false},
        // A jump's displacement is never read as a command, even when it looks like one.
        {{Jump(), Command(0x60), S(1, 1), Command(0x61), S(0, 0), End()}, false},
        {{S(1, 1), End(), Command(0x60), S(0, 0), Command(0x61), S(0, 0)}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        CEmbData block;
        block.records = cases[i].records;
        EXPECT_EQ(block.HasLockMarks(), cases[i].locked) << i;
    }
}

}  // namespace
}  // namespace tessel
