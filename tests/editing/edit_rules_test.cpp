// The numbers of the editing screen without a window: picking, handles, the box and gesture
// values and the editing area's snapping.
#include "screens/editing/area_rules.h"
#include "screens/editing/element_picking.h"
#include "screens/editing/gesture_rules.h"
#include "screens/editing/resize_tracker.h"
#include "tests/document_edit/fixtures.h"

#include <vector>

#include <QTest>

namespace tessel::test {

// A slot whose name ends in _data fills the rows for the slot it is named after, which runs once
// per row.
class EditRulesTest : public QObject {
    Q_OBJECT

private slots:
    void snappedAreaMovesToWholeMillimetres_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("snappedLeft");
        QTest::addColumn<int>("snappedRight");
        // Values are tenths of a millimetre. 1003 + 1004 = 2007 rounds to 2010, and the single
        // extra millimetre goes to the right.
        QTest::newRow("small excesses") << 1003 << 1004 << 1000 << 1010;
        // The excesses add up to 15, which rounds up to 20, one millimetre for each side.
        QTest::newRow("excesses over a millimetre") << 1008 << 1007 << 1010 << 1010;
        // The sum decides, not each side: 6 + 6 = 12 rounds to 10, so only the right side grows.
        QTest::newRow("excesses of 12") << 1006 << 1006 << 1000 << 1010;
        QTest::newRow("right excess below half") << 1000 << 1004 << 1000 << 1000;
        // The total of 2400 is cut to the hoop's 2200 and split evenly.
        QTest::newRow("beyond the hoop") << 1200 << 1200 << 1100 << 1100;
        // The total of 600 is raised to the minimum of 1060, 530 on each side.
        QTest::newRow("below the designs") << 300 << 300 << 530 << 530;
    }
    void snappedAreaMovesToWholeMillimetres() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, snappedLeft);
        QFETCH(int, snappedRight);
        // The left value also serves as top and the right value as bottom, so one row checks both
        // axes.
        const RECT area = SnappedArea({-left, left, right, -right}, {2200, 2200}, {1060, 1060});
        QCOMPARE(area.left, snappedLeft);
        QCOMPARE(area.right, snappedRight);
        QCOMPARE(area.top, snappedLeft);
        QCOMPARE(area.bottom, snappedRight);
    }

    void theReadoutTruncatesWhereTheSnapRounds() {
        const tagAreaSize shown = TrackingReadout({-1003, 1003, 1004, -1004}, {2200, 2200});
        // 1003 + 1004 = 2007 is shown as 200 mm, where snapping the same area gives 201.
        QCOMPARE(shown.width, 200);
        // The height of 3000 is limited to the hoop's 1800 before it is shown in millimetres.
        QCOMPARE(TrackingReadout({-1500, 1500, 1500, -1500}, {2200, 1800}).height, 180);
    }

    void theDesignsSetTheSmallestArea() {
        const tagAreaSize minimum = MinimumAreaSize({-523, 100, 400, -50});
        // The area is centred, so the farther side decides: 523 rounds up to 530 and is doubled.
        // Vertically, 100 gives 200.
        QCOMPARE(minimum.width, 1060);
        QCOMPARE(minimum.height, 200);
        // An empty rectangle has no reach to go by and falls back to 1000.
        QCOMPARE(MinimumAreaSize({}).width, 1000);
    }

    void theAreaTrackerStaysCentred() {
        CResizeTracker tracker;
        tracker.rect = {100, 100, 300, 200};
        tracker.innerRect = {150, 120, 250, 180};
        tracker.outerRect = {50, 50, 350, 250};
        tracker.center = {200, 150};
        std::vector<RECT> shown;
        tracker.onTracking = [&shown](const RECT& r) { shown.push_back(r); };
        tracker.StartTracking(CRectTracker::kRight, {300, 150});
        // The pointer's distance from the centre at x = 200 becomes the half width: 320 gives 80
        // to 320. At 500 the outer rectangle stops it, and at 160, past the centre, the inner one
        // does.
        for (const int x : {320, 500, 160}) tracker.TrackTo({x, 150});
        QCOMPARE(shown, (std::vector<RECT>{
                            {80, 100, 320, 200}, {50, 100, 350, 200}, {150, 100, 250, 200}}));
        QVERIFY(tracker.EndTrack());
    }

    void boxValues() {
        // Angles wrap into 0 to 359, so -361 becomes 359 and 725 becomes 5, while percents are
        // clamped to 90 to 110.
        QCOMPARE(RotateBoxAngle(-30), 330);
        QCOMPARE(RotateBoxAngle(-361), 359);
        QCOMPARE(RotateBoxAngle(725), 5);
        QCOMPARE(ResizeBoxPercent(85), 90);
        QCOMPARE(ResizeBoxPercent(130), 110);
        QCOMPARE(ResizeBoxPercent(104), 104);
    }

    void aQuarterTurnClockwise() {
        // With y pointing down, going from (40, 0) to (0, 40) is clockwise: 350 + 90 wraps to 80.
        // The opposite turn takes 10 to 280.
        QCOMPARE(TurnAngle({0, 0}, {40, 0}, {0, 40}, 350), 80);
        QCOMPARE(TurnAngle({0, 0}, {40, 0}, {0, -40}, 10), 280);
    }

    // Past the range the scale first stops at its edge, then is refused until the pointer
    // comes back inside.
    void theHandleScaleStopsAtTheRange() {
        // One limiter serves the whole test because At remembers earlier calls, so their order
        // matters: 120 stops at 110, 130 is refused, and 108 is accepted again.
        CHandleScale limiter;
        const POINT anchor{0, 0}, press{100, 100};
        QCOMPARE(limiter.At(anchor, press, {105, 105}, 100), 105);
        QCOMPARE(limiter.At(anchor, press, {120, 100}, 100), 110);
        QVERIFY(!CHandleScale::Allowed(limiter.At(anchor, press, {130, 100}, 100)));
        QCOMPARE(limiter.At(anchor, press, {108, 100}, 100), 108);
        // The pointer was back inside at 108, so 50 percent stops at the lower edge instead of
        // being refused.
        QCOMPARE(limiter.At(anchor, press, {50, 50}, 100), 90);
        // Crossing to the other side of the design's position is refused.
        QVERIFY(!CHandleScale::Allowed(limiter.At(anchor, press, {-100, -100}, 100)));
        // A handle level with the position leaves the other axis to decide.
        QCOMPARE(limiter.At(anchor, {100, 0}, {105, 40}, 100), 105);
    }

    void theSelectedDesignWinsAnOverlap() {
        CEmbCtrl ctrl;
        // The last argument is the reach from the centre: the squares cover x from -100 to 100 and
        // from -50 to 150.
        ctrl.AddElement(MakeSquareAt(0, 0, 100));
        ctrl.AddElement(MakeSquareAt(50, 0, 100));
        // With nothing selected, the element added later wins where both cover the point.
        QCOMPARE(ElementAt(ctrl, 60, 0), ctrl.elements[1].get());
        ctrl.elements[0]->selected = 1;
        QCOMPARE(ElementAt(ctrl, 60, 0), ctrl.elements[0].get());
        // Only the second square reaches x = 120, so the selection of the first has no say.
        QCOMPARE(ElementAt(ctrl, 120, 50), ctrl.elements[1].get());
        QCOMPARE(ElementAt(ctrl, 151, 0), nullptr);
    }

    void clicksAndBands() {
        CEmbCtrl ctrl;
        ctrl.AddElement(MakeSquareAt(-300, 0, 100));
        ctrl.AddElement(MakeSquareAt(300, 0, 100));
        QVERIFY(SelectAt(ctrl, -300, 0));
        QVERIFY(ToggleSelectAt(ctrl, 300, 0));
        // Clicking an element that is already selected keeps the other one selected and makes this
        // one current.
        QVERIFY(SelectAt(ctrl, -300, 0));
        QCOMPARE(ctrl.CountSelected(), 2);
        QCOMPARE(ctrl.currentElement, ctrl.elements[0].get());
        // The toggle returns false because it deselected the element, and it leaves no current
        // element behind.
        QVERIFY(!ToggleSelectAt(ctrl, -300, 0));
        QCOMPARE(ctrl.currentElement, nullptr);
        // A click on an empty place clears the whole selection.
        QVERIFY(!SelectAt(ctrl, 0, 500));
        QVERIFY(!ctrl.HasSelection());
        // The band has no height and only touches the squares' inner edges at -200 and 200, which
        // is enough to select both.
        SelectInRect(ctrl, {-200, 0, 200, 0});
        QCOMPARE(ctrl.CountSelected(), 2);
        // Two elements are selected but none is current, so there is nothing to hit.
        QVERIFY(!HitCurrentElement(ctrl, 300, 0));
        ctrl.currentElement = ctrl.elements[1].get();
        QVERIFY(HitCurrentElement(ctrl, 300, 0));
        // Hitting the current element reduces the selection to it.
        QCOMPARE(ctrl.CountSelected(), 1);
    }

    void cornerHandles_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("code");
        // The frame runs from (100, 100) to (200, 180).
        QTest::newRow("top-left outer corner") << 92 << 92 << int(CRectTracker::kTopLeft);
        // The handle's box reaches 8 outside the corner and 16 inside it, so x runs from 92 to 115
        // and 116 is already out.
        QTest::newRow("top-left right edge excluded") << 116 << 100 << int(CRectTracker::kNoHit);
        QTest::newRow("top-right") << 207 << 92 << int(CRectTracker::kTopRight);
        QTest::newRow("bottom-right") << 184 << 164 << int(CRectTracker::kBottomRight);
        QTest::newRow("bottom-left") << 100 << 187 << int(CRectTracker::kBottomLeft);
        QTest::newRow("inside") << 150 << 140 << int(CRectTracker::kInside);
        QTest::newRow("outside") << 250 << 140 << int(CRectTracker::kNoHit);
    }
    void cornerHandles() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, code);
        CEmbCtrl ctrl;
        ctrl.AddElement(MakeSquareAt(0, 0, 100));
        ctrl.AddElement(MakeSquareAt(0, 0, 100));
        for (auto& e : ctrl.elements) e->selected = 1;
        ctrl.currentElement = ctrl.elements[0].get();
        const RECT frame{100, 100, 200, 180};
        QCOMPARE(HitHandle(ctrl, frame, true, x, y), code);
        // The range test relies on the four corner codes being consecutive, from top-left to
        // bottom-left.
        const bool corner = code >= CRectTracker::kTopLeft && code <= CRectTracker::kBottomLeft;
        // With the flag false the inside of the frame no longer counts as a hit, while the corners
        // still do.
        QCOMPARE(HitHandle(ctrl, frame, false, x, y), corner ? code : int(CRectTracker::kNoHit));
        // Grabbing a corner leaves only the current element selected; any other result keeps both.
        QCOMPARE(ctrl.CountSelected(), corner ? 1 : 2);
    }
};

}  // namespace tessel::test

// The Q_OBJECT class is defined in a source file, so its generated moc code has to be included at
// the end.
QTEST_MAIN(tessel::test::EditRulesTest)
#include "edit_rules_test.moc"
