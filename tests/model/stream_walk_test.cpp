/*
 * Checks how CStreamWalk splits a record list into steps, by writing each step as a short text and
 * comparing whole walks as strings. Walk drives the reader and StepText formats what Next fills
 * in. Each stream is read with lock marks passed over and with lock marks read, and each of these
 * with and without the separate path for plain stitches, which must give the same text. The last
 * tests cover the start index and the rule for long stitches.
 */
#include "model/stitch_stream/stream_walk.h"

#include "tests/support/design_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel {
namespace {

using namespace test;

// A step reads as kind and displacement, then the jump count and what ended the move, then * for a
// long stitch mark and ! with the record where a displacement was missing. "J-109,4 j1 l *" is a
// marked move of one jump that landed on a stitch.
std::string StepText(const tagStreamMove& m) {
    // Both strings are indexed by enum value, so their letters must stay in the order of the
    // enumerators in tagStreamMove.
    static const char kKinds[] = "SJCIOX";
    static const char kEndings[] = "lcemr";
    std::string text(1, kKinds[m.kind]);
    // A command taken alone has no displacement to show, only its code in decimal: 0x33 becomes
    // X51.
    if (m.kind == tagStreamMove::kCommand) return text + std::to_string(m.code);
    text += std::to_string(m.dx) + "," + std::to_string(m.dy);
    // These are the kinds that can run on through jumps. A colour change followed directly by its
    // displacement shows j0.
    if (m.kind == tagStreamMove::kJumpMove || m.kind == tagStreamMove::kColorChange ||
        m.kind == tagStreamMove::kLockOut) {
        text += " j" + std::to_string(m.jumps) + " " + kEndings[m.ending];
    }
    if (m.marked) text += " *";
    if (m.brokenAt != tagStreamMove::kWellFormed) text += " !" + std::to_string(m.brokenAt);
    return text;
}

// Every step, then "end@i" where the walk stopped at an end command or "out" where the records
// ran out. With stitchesFirst the plain stitches are taken through Stitches, as the fast
// readers take them.
std::string Walk(const std::vector<tagStatchData>& records, CStreamWalk::LockMarks lockMarks,
                 bool stitchesFirst, std::size_t from = 0) {
    CStreamWalk walk(records, lockMarks, from);
    std::string out;
    tagStreamMove move;
    for (;;) {
        if (stitchesFirst) {
            // Takes the run of plain stitches up to the next other record, so Next goes on from
            // there. The text must match what StepText writes for a stitch, or the two ways of
            // walking could not share one expected string.
            walk.Stitches([&](tagStatchData stitch) {
                out += "S" + std::to_string(stitch.dx) + "," + std::to_string(stitch.dy) + "; ";
            });
        }
        if (!walk.Next(&move)) break;
        out += StepText(move) + "; ";
    }
    // Next returns false both at an end command and when the records run out; AtEnd tells the two
    // apart.
    return out + (walk.AtEnd() ? "end@" + std::to_string(walk.Position()) : "out");
}

struct WalkCase {
    const char* what;
    std::vector<tagStatchData> records;
    const char* passingOver;  // lock marks passed over
    const char* reading;      // lock marks read; null when the same
};

TEST(StreamWalk, ReadsEveryStepOfTheGrammar) {
    // In the first case the move adds both jumps and the stitch it lands on, 100 + 27 + 5 = 132,
    // so that stitch does not appear as a step of its own. A jump without a displacement still
    // counts: the stream that runs out after its second jump gives j2, and !4 is the index just
    // past its four records.
    const WalkCase cases[] = {
        {"a move sums its jumps and lands on the stitch after them",
         {S(1, 2), Jump(), S(100, 0), Jump(), S(27, 0), S(5, 5), S(1, 1), End()},
         "S1,2; J132,5 j2 l; S1,1; end@7",
         nullptr},
        {"a colour change and the end cut a move short and are left for the next step",
         {Jump(), S(10, 0), ColorChange(), S(1, 1), Jump(), S(2, 2), End()},
         "J10,0 j1 c; C3,3 j1 e; end@6",
         nullptr},
        {"119 marks a long stitch only as a jump's first displacement",
         {Jump(), S(-119, 4), S(10, 0), ColorChange(), S(119, 0), S(1, 1), Jump(), S(5, 0), Jump(),
          S(0, 119), S(1, 1), End()},
         "J-109,4 j1 l *; C120,1 j0 l; J6,120 j2 l; end@11",
         nullptr},
        {"other commands are taken alone, and passed over inside a move",
         {Command(0x33), S(1, 1), Jump(), S(5, 0), Command(0x33), Command(0x60), S(1, 0), End()},
         "X51; S1,1; J6,0 j1 l; end@7",
         "X51; S1,1; J5,0 j1 m; I1,0; end@7"},
        {"lock marks, read, hold the displacement after them or begin a move",
         {Command(0x60), S(2, 0), S(1, 1), Command(0x61), Jump(), S(3, 0), S(1, 1), End()},
         "X96; S2,0; S1,1; X97; J4,1 j1 l; end@7",
         "I2,0; S1,1; O4,1 j1 l; end@7"},
        {"a missing displacement is noted where it belongs",
         {Jump(), ColorChange(), S(1, 1), Jump(), S(2, 0), Jump(), End()},
         "J0,0 j1 c !1; C3,1 j2 e !6; end@6",
         nullptr},
        {"records that run out end the move and the walk",
         {S(1, 1), Jump(), S(4, 0), Jump()},
         "S1,1; J4,0 j2 r !4; out",
         nullptr},
        {"the end stops the walk whatever follows",
         {S(1, 1), End(), S(2, 2), End()},
         "S1,1; end@1",
         nullptr},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const char* reading = c.reading ? c.reading : c.passingOver;
        for (bool stitchesFirst : {false, true}) {
            EXPECT_EQ(Walk(c.records, CStreamWalk::kPassOverLockMarks, stitchesFirst),
                      c.passingOver);
            EXPECT_EQ(Walk(c.records, CStreamWalk::kReadLockMarks, stitchesFirst), reading);
        }
    }
}

TEST(StreamWalk, StartsWhereItIsTold) {
    const std::vector<tagStatchData> records = {S(1, 1), ColorChange(), S(2, 2), S(3, 3), End()};
    // Index 2 is the colour change's displacement; started there, the walk does not look back and
    // reads it as a plain stitch. The end position still counts from the first record.
    EXPECT_EQ(Walk(records, CStreamWalk::kPassOverLockMarks, false, 2), "S2,2; S3,3; end@4");
    // A start beyond the five records is allowed and yields no step.
    EXPECT_EQ(Walk(records, CStreamWalk::kPassOverLockMarks, false, 9), "out");
}

TEST(StreamWalk, SewsALongStitchUnlessTheEndCutsItShort) {
    struct Case {
        std::vector<tagStatchData> records;
        bool sewn;
    };
    // The mark needs exactly 119 in the jump's first displacement, so 118 fails. A marked move cut
    // short by a colour change is still sewn; one cut short by the end is not.
    const Case cases[] = {
        {{Jump(), S(119, 0), S(10, 0), End()}, true},
        {{Jump(), S(119, 0), ColorChange(), S(0, 0), End()}, true},
        {{Jump(), S(119, 0), End()}, false},
        {{Jump(), S(118, 0), S(10, 0), End()}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        CStreamWalk walk(cases[i].records);
        tagStreamMove move;
        ASSERT_TRUE(walk.Next(&move));
        EXPECT_EQ(move.SewnAsLongStitch(), cases[i].sewn);
    }
}

}  // namespace
}  // namespace tessel
