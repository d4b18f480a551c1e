/*
 * Runs the editing operations of CEmbCtrl on small blocks and checks the positions, boxes, angles
 * and flags that result. Each test adds elements in a known order, marks some by setting selected
 * directly, and calls an operation that works on the selection or, for SendToEnd, on a point. The
 * area limit ties many of them together: moves are shortened to fit it, while turns, scalings and
 * flips that would overstep it are taken back. A default-constructed limit restricts nothing. The
 * y axis points up, so the top of a box is its larger y.
 */
#include "document/controller/emb_ctrl.h"

#include "tests/document_edit/fixtures.h"

#include <gtest/gtest.h>

#include <array>

namespace tessel {
namespace {

using namespace test;

// Distances from the origin, so boxes must stay within x -1000 to 1000 and y -800 to 800. A square
// that reaches 100 to each side can be centred no farther out than 900 and 700.
constexpr EditingArea kLimit{1000, 800, 1000, 800};

// A block that runs from its origin 300 units to the right, so a flip about the origin moves it.
std::unique_ptr<CEmbData> MakeRightwardBar(int x, int y) {
    auto bar = MakeRect(0, -20, 300, 20);
    bar->SetPosition(x, y);
    bar->UpdateBounds();
    return bar;
}

TEST(MoveSelection, IsClampedToTheLimit) {
    struct Case {
        const char* what;
        int dx, dy;
        bool result;
        POINT expected;
    };
    // Each axis is shortened by itself. A move by 5000 would put the right edge at 5100, so only
    // 900 of it is carried out and the edge lands on 1000. Touching the limit exactly is allowed,
    // as 700 + 100 = 800 shows.
    const std::array cases{
        Case{"free move", 100, -50, true, {100, -50}},
        Case{"clamped on the right", 5000, 0, true, {900, 0}},
        Case{"clamped at the bottom and the left", -5000, -5000, true, {-900, -700}},
        Case{"into the top edge exactly", 0, 700, true, {0, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEmbCtrl ctrl;
        ctrl.areaLimit = kLimit;
        ctrl.AddElement(MakeSquareAt(0, 0, 100));
        At(ctrl, 0).selected = 1;
        EXPECT_EQ(ctrl.MoveSelection(c.dx, c.dy), c.result);
        EXPECT_EQ(At(ctrl, 0).GetPositionPoint(), c.expected);
    }
}

TEST(MoveSelection, FailsWhenPinnedAgainstTheEdgeButMovesFreelyWithoutALimit) {
    CEmbCtrl ctrl;
    ctrl.areaLimit = kLimit;
    ctrl.AddElement(MakeSquareAt(900, 0, 100));
    ctrl.AddElement(MakeSquareAt(0, 0, 10));
    At(ctrl, 0).selected = 1;
    // The right edge is already at 1000, so nothing is left of the move after clamping, and that
    // counts as failure.
    EXPECT_FALSE(ctrl.MoveSelection(50, 0));
    EXPECT_EQ(Positions(ctrl), (std::vector<POINT>{{900, 0}, {0, 0}}));

    ctrl.areaLimit = {};
    // Without a limit even a move by nothing succeeds. False thus means that the limit stopped the
    // move, not that the distance was zero.
    EXPECT_TRUE(ctrl.MoveSelection(0, 0));
    EXPECT_TRUE(ctrl.MoveSelection(5000, 0));
    EXPECT_EQ(Positions(ctrl), (std::vector<POINT>{{5900, 0}, {0, 0}})) << "unselected stays";
}

TEST(MoveSelection, SelectionWiderThanTheAreaPinsItsLeftEdge) {
    CEmbCtrl ctrl;
    ctrl.areaLimit = kLimit;
    // The block spans -1200 to 1200, which is more than the 2000 units available, so both edges
    // cannot fit at once.
    ctrl.AddElement(MakeRectAt(0, 0, 1200, 100));
    At(ctrl, 0).selected = 1;
    // The request is for 10, but the selection moves by 200, because the left edge is brought to
    // -1000. The right edge then stays outside, at 1400.
    EXPECT_TRUE(ctrl.MoveSelection(10, 0));
    EXPECT_EQ(ctrl.GetUnionRect(true).left, -1000);
    // Once the left edge is pinned, neither direction moves it, not even the one that would bring
    // the right edge back inside.
    for (int dx : {-10, 3000}) {
        EXPECT_FALSE(ctrl.MoveSelection(dx, 0)) << "pinned: " << dx;
        EXPECT_EQ(ctrl.GetUnionRect(true).left, -1000) << dx;
    }
}

TEST(RotateSelectionTo, TurnsByTheReferenceDifferenceOrTakesItBack) {
    CEmbCtrl ctrl;
    ctrl.areaLimit = kLimit;
    ctrl.AddElement(MakeRect(-400, -20, 400, 20));
    ctrl.AddElement(MakeSquareAt(0, 0, 10));
    EXPECT_FALSE(ctrl.RotateSelectionTo(90)) << "nothing selected";

    At(ctrl, 0).selected = 1;
    At(ctrl, 1).selected = 1;
    At(ctrl, 1).Rotate(10);
    // The current element is the reference. It stands at 10, so a target of 40 turns the whole
    // selection by 30, and the bar goes from 0 to 30.
    ctrl.currentElement = &At(ctrl, 1);
    EXPECT_FALSE(ctrl.RotateSelectionTo(10)) << "already at the angle";
    EXPECT_TRUE(ctrl.RotateSelectionTo(40));
    EXPECT_EQ(At(ctrl, 1).angle, 40);
    EXPECT_EQ(At(ctrl, 0).angle, 30) << "the difference between the two is kept";

    ctrl.currentElement = nullptr;  // the first selected element is the reference now
    // The bar is now the reference and stands at 30. The turn is therefore 60, and the square goes
    // from 40 to 100.
    EXPECT_TRUE(ctrl.RotateSelectionTo(90));
    EXPECT_EQ(At(ctrl, 0).angle, 90);
    EXPECT_EQ(At(ctrl, 1).angle, 100);

    // Lying flat again, the 800-unit bar would not fit between -300 and 300.
    ctrl.areaLimit = {300, 800, 300, 800};
    const RECT before = ctrl.GetUnionRect(true);
    // The small square would fit at its new angle, but one element outside the limit takes back
    // the turn for the whole selection.
    EXPECT_FALSE(ctrl.RotateSelectionTo(0));
    EXPECT_EQ(At(ctrl, 0).angle, 90);
    EXPECT_EQ(At(ctrl, 1).angle, 100);
    EXPECT_EQ(ctrl.GetUnionRect(true), before);
}

TEST(ScaleSelectionTo, ScalesFromTheReferenceOrTakesItBack) {
    CEmbCtrl ctrl;
    ctrl.areaLimit = {1000, 1000, 1000, 1000};
    ctrl.AddElement(MakeSquareAt(0, 0, 500));
    At(ctrl, 0).selected = 1;
    // Doubling the 500 on each side reaches the limit of 1000 exactly, which is still allowed.
    EXPECT_TRUE(ctrl.ScaleSelectionTo(200));
    EXPECT_EQ(At(ctrl, 0).scale, 200);
    EXPECT_FALSE(ctrl.ScaleSelectionTo(200)) << "already at the scale";
    // At 201 % the edges would lie at 1005, so the element gets its earlier 200 back, not the
    // largest scale that fits.
    EXPECT_FALSE(ctrl.ScaleSelectionTo(201));
    EXPECT_EQ(At(ctrl, 0).scale, 200);
    EXPECT_EQ(ctrl.GetUnionRect(true), (RECT{-1000, 1000, 1000, -1000}));
}

TEST(ScaleSelectionTo, TakesOnlyTheScalesAnElementMayHave) {
    struct Case {
        int percent;
        bool accepted;
    };
    // The accepted range is 1 to 1000, both included. The last value is the largest int, and
    // multiplying by it would overflow, so it has to be refused before any size is worked out.
    const Case cases[] = {{1, true},      {1000, true},       {0, false},
                          {-100, false},  {1001, false},      {2147483647, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        CEmbCtrl ctrl;  // no editing area: nothing else holds the scale back
        ctrl.AddElement(MakeSquareAt(0, 0, 500));
        At(ctrl, 0).selected = 1;
        EXPECT_EQ(ctrl.ScaleSelectionTo(c.percent), c.accepted);
        EXPECT_EQ(At(ctrl, 0).scale, c.accepted ? c.percent : 100);
    }
}

TEST(Mirror, ADoubleFlipBecomesAHalfTurnAndTwiceRestores) {
    CEmbCtrl ctrl;
    ctrl.AddElement(MakeRightwardBar(0, 0));
    At(ctrl, 0).selected = 1;
    const RECT original = At(ctrl, 0).GetRect();

    // The horizontal flip exchanges top and bottom. This bar is symmetric in that direction, so
    // only the flag shows it.
    EXPECT_TRUE(ctrl.MirrorSelectionHorizontal());
    EXPECT_EQ(At(ctrl, 0).mirrorH, 1);
    // Flips in both directions equal a half turn. They are stored that way, with both flags
    // cleared and 180 as the angle, so an element does not keep both flags set.
    EXPECT_TRUE(ctrl.MirrorSelectionVertical());
    EXPECT_EQ(At(ctrl, 0).mirrorH, 0);
    EXPECT_EQ(At(ctrl, 0).mirrorV, 0);
    EXPECT_EQ(At(ctrl, 0).angle, 180);
    EXPECT_TRUE(NearRect(At(ctrl, 0).GetRect(), {-300, 20, 0, -20})) << At(ctrl, 0).GetRect();

    // The first bar is deselected so that the flips below reach the second one alone.
    ctrl.ClearSelection();
    ctrl.AddElement(MakeRightwardBar(0, 500));
    At(ctrl, 1).selected = 1;
    // The flip is about the element's own origin at x = 0, not about the middle of its box, so 0
    // to 300 becomes -300 to 0.
    ctrl.MirrorSelectionVertical();
    EXPECT_EQ(At(ctrl, 1).GetRect(), (RECT{-300, 520, 0, 480}));
    ctrl.MirrorSelectionVertical();
    EXPECT_EQ(At(ctrl, 1).mirrorV, 0);
    EXPECT_EQ(At(ctrl, 1).GetRect(), (RECT{0, 520, 300, 480}));
    EXPECT_EQ(original, (RECT{0, 20, 300, -20}));
}

TEST(Mirror, AFlipThatWouldLeaveTheLimitIsTakenBackForThatElementOnly) {
    CEmbCtrl ctrl;
    ctrl.areaLimit = kLimit;
    ctrl.AddElement(MakeRightwardBar(-900, 0));  // flipped, it would reach x = -1200
    ctrl.AddElement(MakeRightwardBar(0, 300));
    At(ctrl, 0).selected = 1;
    At(ctrl, 1).selected = 1;
    // Each element is judged separately here, unlike in a turn of the selection. One flip that
    // fits is enough for the result to be true.
    EXPECT_TRUE(ctrl.MirrorSelectionVertical());
    EXPECT_EQ(At(ctrl, 0).mirrorV, 0);
    EXPECT_EQ(At(ctrl, 0).GetRect(), (RECT{-900, 20, -600, -20}));
    EXPECT_EQ(At(ctrl, 1).mirrorV, 1);
    EXPECT_EQ(At(ctrl, 1).GetRect(), (RECT{-300, 320, 0, 280}));
}

TEST(CopyPasteSelection, AppendsSelectedCopiesOnTopOfTheirSources) {
    CEmbCtrl ctrl;
    ctrl.AddElement(MakeSquareAt(-300, 0, 50));
    ctrl.AddElement(MakeSquareAt(0, 0, 50));
    ctrl.AddElement(MakeRightwardBar(300, 0));
    EXPECT_FALSE(ctrl.CopyPasteSelection());
    At(ctrl, 0).selected = 1;
    At(ctrl, 2).selected = 1;
    // The source is turned, scaled and flipped so that a copy with default settings would be
    // noticed.
    At(ctrl, 2).Rotate(30);
    At(ctrl, 2).ScaleBy(10);
    At(ctrl, 2).MirrorHorizontal();
    At(ctrl, 2).UpdateBounds();
    ctrl.currentElement = &At(ctrl, 2);

    // The selection passes from the sources to the copies, so a following move would act on the
    // copies. They are appended in list order: element 3 copies 0 and element 4 copies 2.
    EXPECT_TRUE(ctrl.CopyPasteSelection());
    ASSERT_EQ(ctrl.elements.size(), 5u);
    EXPECT_EQ(ctrl.currentElement, nullptr);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(At(ctrl, i).selected, 0) << i;
    const std::array<std::pair<std::size_t, std::size_t>, 2> copies{{{3, 0}, {4, 2}}};
    for (auto [copy, source] : copies) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(At(ctrl, copy).selected, 1);
        EXPECT_EQ(At(ctrl, copy).GetRect(), At(ctrl, source).GetRect());
        EXPECT_EQ(At(ctrl, copy).angle, At(ctrl, source).angle);
        EXPECT_EQ(At(ctrl, copy).mirrorH, At(ctrl, source).mirrorH);
        EXPECT_EQ(At(ctrl, copy).scale, At(ctrl, source).scale);
        EXPECT_NE(&At(ctrl, copy), &At(ctrl, source));
    }
}

TEST(DeleteSelection, RemovesTheSelectedAndForgetsTheCurrentElement) {
    CEmbCtrl ctrl;
    for (int x : {-300, 0, 300}) ctrl.AddElement(MakeSquareAt(x, 0, 50));
    At(ctrl, 0).selected = 1;
    At(ctrl, 2).selected = 1;
    // This is a plain pointer to an element that the list owns. It has to be cleared when the
    // element goes, or it would point to freed memory.
    ctrl.currentElement = &At(ctrl, 2);
    ctrl.DeleteSelection();
    EXPECT_EQ(Positions(ctrl), (std::vector<POINT>{{0, 0}}));
    EXPECT_EQ(ctrl.currentElement, nullptr);
    At(ctrl, 0).selected = 1;
    ctrl.currentElement = &At(ctrl, 0);
    ctrl.DeleteAll();
    EXPECT_TRUE(ctrl.elements.empty());
    EXPECT_EQ(ctrl.currentElement, nullptr);
}

TEST(CenterSelectionAt, MovesTheBoxCentreAsFarAsTheLimitAllows) {
    CEmbCtrl ctrl;
    // The box runs from -5 to 10, so its centre is 2.5. Integer division makes that 2, and the box
    // ends up at -7 to 8, half a unit off.
    auto bar = MakeRect(0, 0, 15, 0);
    bar->SetPosition(-5, 0);
    bar->UpdateBounds();
    ctrl.AddElement(std::move(bar));
    EXPECT_FALSE(ctrl.CenterSelectionAt(0, 0));
    At(ctrl, 0).selected = 1;
    EXPECT_TRUE(ctrl.CenterSelectionAt(0, 0));
    EXPECT_EQ(At(ctrl, 0).GetRect().left, -7) << "moved by -(10 - 5) / 2 = -2";

    ctrl.areaLimit = kLimit;
    // The move is clamped like any other. The centre cannot reach 5000, but the result is still
    // true because the box moved.
    EXPECT_TRUE(ctrl.CenterSelectionAt(5000, 0));
    EXPECT_EQ(At(ctrl, 0).GetRect().right, 1000);
}

TEST(CornerSelection, AddsThreeMirroredCopiesClockwiseFromTheSelection) {
    struct Case {
        POINT centre;
        std::array<POINT, 3> copies;
    };
    // The order depends on the quadrant of the source. From the upper right the copies go to the
    // lower right, lower left and upper left. In the last case x = 0 counts as the left side, so
    // the first copy belongs to the upper right and falls on the source itself. Coinciding copies
    // are made all the same.
    const std::array cases{
        Case{{500, 300}, {{{500, -300}, {-500, -300}, {-500, 300}}}},
        Case{{500, -300}, {{{-500, -300}, {-500, 300}, {500, 300}}}},
        Case{{-500, 300}, {{{500, 300}, {500, -300}, {-500, -300}}}},
        Case{{0, 400}, {{{0, 400}, {0, -400}, {0, -400}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.centre.x << "," << c.centre.y);
        CEmbCtrl ctrl;
        ctrl.AddElement(MakeSquareAt(c.centre.x, c.centre.y, 50));
        At(ctrl, 0).selected = 1;
        EXPECT_TRUE(ctrl.CornerSelection());
        ASSERT_EQ(ctrl.elements.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(At(ctrl, i + 1).GetPositionPoint(), c.copies[i]) << i;
            // Unlike after CopyPasteSelection, the copies are not selected, so a following
            // operation acts on the source alone.
            EXPECT_EQ(At(ctrl, i + 1).selected, 0);
        }
        EXPECT_EQ(At(ctrl, 0).selected, 1) << "the source stays selected";
    }
}

TEST(CornerSelection, MirrorsEachCopySoTheFourFormAFrame) {
    CEmbCtrl ctrl;
    ctrl.AddElement(MakeRightwardBar(200, 300));  // covers x 200..500 in the upper right
    At(ctrl, 0).selected = 1;
    ASSERT_TRUE(ctrl.CornerSelection());
    // The copy below is flipped top to bottom, the one diagonally opposite would need both flips
    // and gets a half turn instead, and the one to the left is flipped sideways. This keeps the
    // bar pointing outwards in all four quadrants.
    EXPECT_EQ(At(ctrl, 1).mirrorH, 1);
    EXPECT_EQ(At(ctrl, 1).GetRect(), (RECT{200, -280, 500, -320}));
    EXPECT_EQ(At(ctrl, 2).angle, 180);
    EXPECT_TRUE(NearRect(At(ctrl, 2).GetRect(), {-500, -280, -200, -320})) << At(ctrl, 2).GetRect();
    EXPECT_EQ(At(ctrl, 3).mirrorV, 1);
    EXPECT_EQ(At(ctrl, 3).GetRect(), (RECT{-500, 320, -200, 280}));
    // A new controller has no selection, so there is nothing to copy.
    EXPECT_FALSE(CEmbCtrl().CornerSelection());
}

TEST(MoveSelectionBefore, ReinsertsTheSelectionBeforeTheFirstUnselectedFromIndex) {
    struct Case {
        const char* what;
        std::vector<int> selected;
        int index;
        bool result;
        std::vector<int> order;
    };
    // The anchor is the first unselected element at or after the index. With 1 and 2 selected and
    // index 1 it is element 3, so the order stays the same and the result is still true. If there
    // is no anchor, or the index is negative or too large, the selection goes to the end. Only an
    // empty selection or a complete one gives false.
    const std::array cases{
        Case{"before an unselected element", {3, 4}, 1, true, {0, 3, 4, 1, 2}},
        Case{"anchor skips selected elements", {1, 2}, 1, true, {0, 1, 2, 3, 4}},
        Case{"to the front keeping their order", {4, 2}, 0, true, {2, 4, 0, 1, 3}},
        Case{"index beyond the list", {0, 2}, 99, true, {1, 3, 4, 0, 2}},
        Case{"negative index", {1}, -1, true, {0, 2, 3, 4, 1}},
        Case{"no selected element after index", {3, 4}, 3, true, {0, 1, 2, 3, 4}},
        Case{"everything selected", {0, 1, 2, 3, 4}, 0, false, {0, 1, 2, 3, 4}},
        Case{"nothing selected", {}, 0, false, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEmbCtrl ctrl;
        // The addresses identify the elements. Reordering moves the owning pointers and not the
        // elements, so an address keeps its meaning.
        std::vector<const CEmbNode*> made;
        for (int i = 0; i < 5; ++i) {
            ctrl.AddElement(MakeSquareAt(i * 100, 0, 10));
            made.push_back(ctrl.elements.back().get());
        }
        for (int i : c.selected) At(ctrl, std::size_t(i)).selected = 1;
        EXPECT_EQ(ctrl.MoveSelectionBefore(c.index), c.result);
        std::vector<int> order;
        for (const auto& e : ctrl.elements) {
            // Turns each address back into the number under which the element was added.
            order.push_back(int(std::find(made.begin(), made.end(), e.get()) - made.begin()));
        }
        EXPECT_EQ(order, c.order);
    }
}

TEST(SendToEnd, RepeatedClicksOnACommonPointCycleThroughOverlappingDesigns) {
    CEmbCtrl ctrl;
    std::vector<const CEmbNode*> made;
    // The squares reach 100 to each side, so their tops all lie at y = 100 and their x ranges all
    // include 100. The point clicked below is on the edge of each, and an edge counts as a hit.
    for (int x : {0, 50, 100}) {
        ctrl.AddElement(MakeSquareAt(x, 0, 100));
        made.push_back(ctrl.elements.back().get());
    }
    EXPECT_FALSE(ctrl.SendToEnd(500, 500));
    for (int click = 0; click < 4; ++click) {
        SCOPED_TRACE(click);
        ASSERT_TRUE(ctrl.SendToEnd(100, 100)) << "the corner point lies on all three edges";
        // A click takes the hit nearest the front of the list and moves it to the back. The order
        // 0, 1, 2 becomes 1, 2, 0, so the next click finds 1, and the fourth finds 0 again.
        EXPECT_EQ(ctrl.elements.back().get(), made[std::size_t(click % 3)]);
        EXPECT_EQ(ctrl.CountSelected(), 1);
        EXPECT_EQ(ctrl.elements.back()->selected, 1);
    }
}

}  // namespace
}  // namespace tessel
