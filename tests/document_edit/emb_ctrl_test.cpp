/*
 * Checks how a pattern container tests, moves and queries its elements, with and without an
 * editing area. The tests fill a CEmbCtrl with small stitched rectangles, call an operation and
 * read back positions, rectangles or flags. The y axis points up, so a RECT is written left, top,
 * right, bottom with top greater than bottom. While areaLimit is unset, even a far-off rectangle
 * counts as inside and pushing moves nothing.
 */
#include "document/controller/emb_ctrl.h"

#include "tests/document_edit/fixtures.h"

#include <gtest/gtest.h>

#include <array>

namespace tessel {
namespace {

using namespace test;

constexpr EditingArea kLimit{1000, 800, 1000, 800};

TEST(EmbCtrl, WithoutALimitEverythingIsInsideAndNothingIsPushed) {
    CEmbCtrl ctrl;
    ctrl.AddElement(MakeSquareAt(5000, -7000, 100));
    EXPECT_TRUE(ctrl.IsInsideLimit({-99999, 99999, 99999, -99999}));
    ctrl.PushInsideLimit();
    EXPECT_EQ(Positions(ctrl), (std::vector<POINT>{{5000, -7000}}));
}

TEST(EmbCtrl, InsideLimitAllowsTouchingEdges) {
    CEmbCtrl ctrl;
    ctrl.areaLimit = kLimit;
    // This rectangle fills the area exactly and must pass. Each line after it moves one edge out
    // by a single unit, which must already fail.
    EXPECT_TRUE(ctrl.IsInsideLimit({-1000, 800, 1000, -800}));
    EXPECT_FALSE(ctrl.IsInsideLimit({-1001, 800, 1000, -800}));
    EXPECT_FALSE(ctrl.IsInsideLimit({-1000, 801, 1000, -800}));
    EXPECT_FALSE(ctrl.IsInsideLimit({-1000, 800, 1001, -800}));
    EXPECT_FALSE(ctrl.IsInsideLimit({-1000, 800, 1000, -801}));
}

TEST(EmbCtrl, PushInsideLimitMovesEachElementBackOnItsOwn) {
    struct Case {
        const char* what;
        POINT at;
        int halfWidth, halfHeight;
        POINT expected;
    };
    // A rectangle that fits moves back by its overhang only: at 950 with half width 100 it reaches
    // 1050, so it returns 50 to 900. One that cannot fit is pinned by its left or top edge, even
    // if that edge was inside: half width 1200 from -1000 gives centre 200, half height 900 below
    // 800 gives -100.
    const std::array cases{
        Case{"touching the right edge stays", {900, 0}, 100, 100, {900, 0}},
        Case{"out on the right", {950, 0}, 100, 100, {900, 0}},
        Case{"out on the left and the top", {-950, 780}, 100, 100, {-900, 700}},
        Case{"out at the bottom", {0, -900}, 100, 100, {0, -700}},
        Case{"wider than the area: left edge on the limit", {300, 0}, 1200, 100, {200, 0}},
        Case{"wider, out on the left", {-300, 0}, 1200, 100, {200, 0}},
        Case{"taller than the area: top edge on the limit", {0, 300}, 100, 900, {0, -100}},
        Case{"taller, out at the bottom", {0, -300}, 100, 900, {0, -100}},
    };
    CEmbCtrl ctrl;
    ctrl.areaLimit = kLimit;
    for (const Case& c : cases)
        ctrl.AddElement(MakeRectAt(c.at.x, c.at.y, c.halfWidth, c.halfHeight));
    ctrl.PushInsideLimit();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(At(ctrl, i).GetPositionPoint(), cases[i].expected);
    }
}

TEST(EmbCtrl, UnionRectCoversTheAskedElementsOnly) {
    CEmbCtrl ctrl;
    ctrl.AddElement(MakeSquareAt(-500, 0, 100));
    ctrl.AddElement(MakeSquareAt(500, 300, 50));
    ctrl.AddElement(MakeSquareAt(0, -400, 10));
    EXPECT_EQ(ctrl.GetUnionRect(true), RECT{}) << "nothing selected";
    EXPECT_EQ(ctrl.GetUnionRect(false), (RECT{-600, 350, 550, -410}));
    At(ctrl, 1).selected = 1;
    At(ctrl, 2).selected = 1;
    EXPECT_EQ(ctrl.CountSelected(), 2);
    // Without the square at -500, the left edge comes from the smallest one: 0 - 10.
    EXPECT_EQ(ctrl.GetUnionRect(true), (RECT{-10, 350, 550, -410}));

    // currentElement is a plain pointer into the container, and clearing the selection must reset
    // it too.
    ctrl.currentElement = &At(ctrl, 1);
    ctrl.ClearSelection();
    EXPECT_FALSE(ctrl.HasSelection());
    EXPECT_EQ(ctrl.currentElement, nullptr);
}

TEST(EmbCtrl, LockMarksAndLightColoursAreFoundInAnyElement) {
    CEmbCtrl ctrl;
    ctrl.AddElement(MakeSquareAt(0, 0, 10));
    EXPECT_FALSE(ctrl.AnyHasLockMarks());
    EXPECT_FALSE(ctrl.AnyAllLightColors());
    ctrl.AddElement(MakeBlock(
        {S(10, 0), Command(kLockInEnd), S(0, 0), Command(kLockOutStart), S(0, 0), S(5, 5), End()}));
    EXPECT_TRUE(ctrl.AnyHasLockMarks());
    auto white = MakeSquareAt(0, 0, 10);
    white->layers[0].standardIndex = 2;  // white among the standard colours
    ctrl.AddElement(std::move(white));
    EXPECT_TRUE(ctrl.AnyAllLightColors());
}

}  // namespace
}  // namespace tessel
