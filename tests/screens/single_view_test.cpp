// The single-pattern screen: the design in the hoop, resizing the pattern in AdjustLastPatternSize
// by its handles or the "Editing Size" dialog, and Previous.
#include "document/string_ids.h"
#include "tests/screens/screen_bench.h"

#include <array>

namespace tessel {

using namespace test;

namespace {

// A saved layout reopened in AdjustLastPatternSize, the dialog on entry cancelled.
void AdjustSavedLayout(CScreenBench& bench) {
    bench.OpenSavedLayout();
    bench.doc->EnterRefitMode(AdjustLastPatternSize);
    QCOMPARE(bench.prompt.dialogsShown, 1);
    QCOMPARE(bench.host.shown, kSinglePatternScreen);
    Picture(*bench.single);
}

QPoint HandlePoint(const CRectTracker& tracker, int handle) {
    const RECT r = tracker.rect;
    const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
    switch (handle) {
        case CRectTracker::kTop:
            return {midX, r.top - 4};
        case CRectTracker::kRight:
            return {r.right + 4, midY};
        case CRectTracker::kBottom:
            return {midX, r.bottom + 4};
        case CRectTracker::kLeft:
            return {r.left - 4, midY};
        default:
            return {r.right + 4, r.bottom + 4};
    }
}

int HitAt(const CRectTracker& tracker, QPoint p) { return tracker.HitTest(p); }

double DesignWidth(const CEmbData& design) {
    const RECT e = design.GetExtents(0, false, false, 100);
    return e.left + e.right;
}

}  // namespace

class TestSingleView : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheDesignAndThePatternOutlineInTheMiddleOfTheHoop() {
        CScreenBench bench;
        bench.host.mode = MultipleDesignLayout;
        bench.single->resize(1000, 800);
        CTesselToolRDoc& doc = *bench.doc;
        doc.currentX = doc.currentY = kFiveOf200;
        bench.WriteBuiltInDesign();
        QVERIFY(doc.LoadBuiltInDesign());
        bench.host.ShowScreen(kSinglePatternScreen, false);
        const QImage picture = Picture(*bench.single);

        // The hoop's green outline, centred in a window larger than the hoop.
        const QRgb green = qRgb(0, 200, 0);
        QRect hoop;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (PixelAt(picture, x, y) == green) hoop |= QRect(x, y, 1, 1);
        QVERIFY(qAbs(hoop.center().x() - picture.width() / 2) <= 1);
        QVERIFY(qAbs(hoop.center().y() - picture.height() / 2) <= 1);
        // The pattern of 200 mm inside the hoop of 220 mm, outlined in black; the design's stitches
        // along it in the colour of its thread.
        const QPoint c = hoop.center();
        const int half = hoop.width() * 200 / 220 / 2;
        int outline = 0;
        for (int x = c.x() - half + 3; x < c.x() + half - 3; ++x)
            for (int dy = -2; dy <= 2; ++dy)
                outline += PixelAt(picture, x, c.y() - half + dy) == qRgb(0, 0, 0) ? 1 : 0;
        QVERIFY(outline > half / 2);
        QCOMPARE(PixelAt(picture, c.x() + 5, c.y() - 9), qRgb(255, 255, 255));
    }

    void DraggedSidesAreHeldBetween1805And2200_data() {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("held");
        // Sides as RECT fields: 0 left, 1 top, 2 right, 3 bottom. 1805 splits as 902 + 903.
        QTest::newRow("right far out") << int(CRectTracker::kRight) << QPoint(400, 0) << 2 << 1100;
        QTest::newRow("right far in") << int(CRectTracker::kRight) << QPoint(-400, 0) << 2 << 903;
        QTest::newRow("left past the centre")
            << int(CRectTracker::kLeft) << QPoint(400, 0) << 0 << 902;
        QTest::newRow("top past the centre")
            << int(CRectTracker::kTop) << QPoint(0, 400) << 1 << 902;
        QTest::newRow("corner far out")
            << int(CRectTracker::kBottomRight) << QPoint(400, 400) << 3 << 1100;
    }
    void DraggedSidesAreHeldBetween1805And2200() {
        QFETCH(int, handle);
        QFETCH(QPoint, by);
        QFETCH(int, side);
        QFETCH(int, held);
        CScreenBench bench;
        AdjustSavedLayout(bench);
        CSingleView& view = *bench.single;
        const double unstretched = DesignWidth(bench.doc->design);
        const QPoint from = HandlePoint(view.tracker, handle);
        QCOMPARE(HitAt(view.tracker, from), handle);
        Drag(view, from, from + by);

        const RECT& area = view.patternArea;
        const std::array<std::int32_t, 4> sides{area.left, area.top, area.right, area.bottom};
        QCOMPARE(sides[std::size_t(side)], held);
        // A side that was not dragged comes back from the window's pixels to within a millimetre.
        for (const std::int32_t other : sides)
            QVERIFY2(other == held || qAbs(other - 1000) <= 10, toString(area));
        const int width = (area.left + area.right) / 10, height = (area.top + area.bottom) / 10;
        QCOMPARE(bench.doc->currentX.unitSize, double(width));
        QCOMPARE(bench.doc->currentY.unitSize, double(height));
        QCOMPARE(bench.doc->currentX.percent, width * 100 / 200);
        QCOMPARE(bench.doc->lastError, int(kErrorNone));
        // The design is built again from the layout file at the new size.
        QVERIFY(qAbs(DesignWidth(bench.doc->design) - unstretched * width / 200) <= 3);
        QVERIFY(bench.prompt.shown.empty());
    }

    void TheLiveSizeIsCutToTheLargestPattern() {
        CScreenBench bench;
        AdjustSavedLayout(bench);
        CSingleView& view = *bench.single;
        const QPoint from = HandlePoint(view.tracker, CRectTracker::kRight);
        SendMouse(view, QEvent::MouseButtonPress, Qt::LeftButton, from);
        SendMouse(view, QEvent::MouseMove, Qt::NoButton, from + QPoint(400, 0));
        Picture(view);
        QCOMPARE(bench.host.panes[kPaneSingleUnitSize], std::string(" 220 x 200mm"));
        // The right button gives the drag up; the design is built at the size it had.
        SendMouse(view, QEvent::MouseButtonPress, Qt::RightButton, from + QPoint(400, 0));
        QVERIFY(!view.tracker.IsTracking());
        QCOMPARE(view.patternArea, (RECT{1000, 1000, 1000, 1000}));
        QCOMPARE(bench.doc->currentX.unitSize, 200.0);
    }

    void AClickOnAHandleRebuildsTheDesign() {
        CScreenBench bench;
        AdjustSavedLayout(bench);
        CSingleView& view = *bench.single;
        bench.doc->design.Clear();
        const QPoint on = HandlePoint(view.tracker, CRectTracker::kTop);
        Drag(view, on, on);
        QVERIFY(bench.doc->design.GetRecordCount() > 0);
        QCOMPARE(view.patternArea, (RECT{1000, 1000, 1000, 1000}));
    }

    void OutsideAdjustLastPatternSizeThereAreNoHandles() {
        CScreenBench bench;
        bench.OpenSavedLayout();
        bench.doc->EnterRefitMode(MultipleSetting);
        bench.host.ShowScreen(kSinglePatternScreen, false);
        CSingleView& view = *bench.single;
        Picture(view);
        QVERIFY(!view.adjustMode);
        const QPoint where = HandlePoint(view.tracker, CRectTracker::kRight);
        QCOMPARE(HitAt(view.tracker, where), int(CRectTracker::kNoHit));
        const LayoutAxis before = bench.doc->currentX;
        Drag(view, where, where + QPoint(200, 0));
        QCOMPARE(bench.doc->currentX, before);
        QVERIFY(!bench.Enabled(ID_SETUP_RANGE));
        QVERIFY(!view.OnCommand(ID_SETUP_RANGE));
    }

    void TheDialogOffersTheRangeOfTheDesignAndResizes() {
        CScreenBench bench;
        AdjustSavedLayout(bench);
        std::string offered;
        bench.prompt.dialogSteps.push_back([&offered](CSetRangeDlg& dialog, CUserPrompt& prompt) {
            offered = dialog.LabelOf(CSetRangeDlg::kWidthRangeLabel).text;
            testing::Retype(dialog.widthEdit, u"215");
            return dialog.OnOK(prompt);
        });
        QVERIFY(bench.Enabled(ID_SETUP_RANGE));
        bench.Command(ID_SETUP_RANGE);
        QVERIFY(offered.find("180") != std::string::npos);
        QVERIFY(offered.find("220") != std::string::npos);
        QCOMPARE(bench.single->patternArea, (RECT{1075, 1000, 1075, 1000}));
        QCOMPARE(bench.doc->currentX.unitSize, 215.0);
        QCOMPARE(bench.doc->layoutWidth, 0);
        QCOMPARE(bench.doc->lastError, int(kErrorNone));
        QVERIFY(!bench.Enabled(ID_STEP_PREV));
    }

    void PreviousGoesBackWithoutTheDialog_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("screen");
        QTest::newRow("MultipleDesignLayout")
            << int(MultipleDesignLayout) << int(kMultipleLayoutScreen);
        QTest::newRow("MultipleSetting") << int(MultipleSetting) << int(kMultipleLayoutScreen);
        QTest::newRow("CreateOriginalDesigns") << int(CreateOriginalDesigns) << int(kEditingScreen);
        QTest::newRow("EditDesigns") << int(EditDesigns) << int(kEditingScreen);
    }
    void PreviousGoesBackWithoutTheDialog() {
        QFETCH(int, mode);
        QFETCH(int, screen);
        CScreenBench bench;
        bench.host.mode = LayoutMode(mode);
        bench.host.ShowScreen(kSinglePatternScreen, false);
        QVERIFY(bench.Enabled(ID_STEP_PREV));
        bench.Command(ID_STEP_PREV);
        QCOMPARE(int(bench.host.shown), screen);
        QVERIFY(!bench.host.editingSizeAsked);
        QCOMPARE(bench.prompt.dialogsShown, 0);
    }
};

int RunSingleViewTests(int argc, char** argv) {
    TestSingleView test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "single_view_test.moc"
