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
    // A failed QCOMPARE leaves only this helper; the calling test is marked as failed but runs on.
    QCOMPARE(bench.prompt.dialogsShown, 1);
    QCOMPARE(bench.host.shown, kSinglePatternScreen);
    // Paints the view once before the tests read tracker.rect to find the handles. The grab
    // renders at once, without waiting for the event loop.
    Picture(*bench.single);
}

// A point 4 pixels outside the middle of the given side, in viewport pixels: for a rect from 100
// to 300 both ways, the right handle is at (304, 200). Every handle without a case of its own gets
// the bottom right corner, so another corner needs a new case.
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

// Gives the hit as int, because QCOMPARE wants both sides of one type and the handles travel
// through the test table as int.
int HitAt(const CRectTracker& tracker, QPoint p) { return tracker.HitTest(p); }

// Where the design's sides lie in the picture: the first stitch out from the hoop's centre along
// its row and its column (the approach stitch from the centre runs off them, to the corner).
QRect DesignSides(const QImage& picture, QPoint centre) {
    const auto dark = [&](QPoint p) { return qGray(picture.pixel(p)) < 100; };
    const auto side = [&](QPoint step) {
        QPoint p = centre + 5 * step;
        while (picture.rect().contains(p + step) && !dark(p)) p += step;
        return p;
    };
    return QRect(QPoint(side({-1, 0}).x(), side({0, -1}).y()),
                 QPoint(side({1, 0}).x(), side({0, 1}).y()));
}

// The sides the dragged handle's rubber band cannot lie over: the design stays centred, so they
// move as the dragged ones do.
QPoint FarSides(const QRect& sides, int handle) {
    const bool right = handle == CRectTracker::kRight || handle == CRectTracker::kBottomRight;
    const bool bottom = handle == CRectTracker::kBottom || handle == CRectTracker::kBottomRight;
    return {right ? sides.left() : sides.right(), bottom ? sides.top() : sides.bottom()};
}

// The extents are distances outward from the centre, so the width is their sum, not their
// difference.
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
        doc.RestoreLayout(1000, 1000, kFiveOf200, kFiveOf200);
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

    void DraggedSidesLandOnWholePercentsBetween180And220_data() {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("byMm");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The limits are 1805 (902 + 903) and 2200 (1100 + 1100) in 0.1 mm; whole percents of the
        // 200 mm design give even millimetres only.
        QTest::newRow("right far out") << int(CRectTracker::kRight) << QPoint(40, 0) << 210 << 200;
        QTest::newRow("right far in") << int(CRectTracker::kRight) << QPoint(-40, 0) << 190 << 200;
        QTest::newRow("left past the centre")
            << int(CRectTracker::kLeft) << QPoint(40, 0) << 190 << 200;
        QTest::newRow("top past the centre")
            << int(CRectTracker::kTop) << QPoint(0, 40) << 200 << 190;
        QTest::newRow("corner far out")
            << int(CRectTracker::kBottomRight) << QPoint(40, 40) << 210 << 210;
        QTest::newRow("right by an odd millimetre")
            << int(CRectTracker::kRight) << QPoint(5, 0) << 204 << 200;
        QTest::newRow("bottom by an odd millimetre")
            << int(CRectTracker::kBottom) << QPoint(0, -3) << 200 << 196;
    }
    void DraggedSidesLandOnWholePercentsBetween180And220() {
        QFETCH(int, handle);
        QFETCH(QPoint, byMm);
        QFETCH(int, width);
        QFETCH(int, height);
        CScreenBench bench;
        AdjustSavedLayout(bench);
        CSingleView& view = *bench.single;
        const double unstretched = DesignWidth(bench.doc->Design());
        const double pixelsPerMm = (view.tracker.rect.right - view.tracker.rect.left) / 200.0;
        const QPoint from = HandlePoint(view.tracker, handle);
        const QPoint to = from + QPoint(qRound(byMm.x() * pixelsPerMm), qRound(byMm.y() * pixelsPerMm));
        QCOMPARE(HitAt(view.tracker, from), handle);
        const QPoint centre((view.tracker.rect.left + view.tracker.rect.right) / 2,
                            (view.tracker.rect.top + view.tracker.rect.bottom) / 2);
        SendMouse(view, QEvent::MouseButtonPress, Qt::LeftButton, from);
        SendMouse(view, QEvent::MouseMove, Qt::NoButton, to);
        const QPoint liveSides = FarSides(DesignSides(Picture(view), centre), handle);
        const std::string live = bench.host.panes[kPaneSingleUnitSize];
        SendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, to);
        // While the handle is dragged the stitches follow the live size: they stand where the
        // design built at the size taken stands.
        const QPoint landedSides = FarSides(DesignSides(Picture(view), centre), handle);
        QVERIFY2((liveSides - landedSides).manhattanLength() <= 2,
                 qPrintable(QString("live %1,%2 landed %3,%4")
                                .arg(liveSides.x())
                                .arg(liveSides.y())
                                .arg(landedSides.x())
                                .arg(landedSides.y())));

        // The size shown while dragging is the size taken, the size stored and the size sewn.
        const std::string landed = " " + std::to_string(width) + " x " + std::to_string(height) + "mm";
        QCOMPARE(QString::fromStdString(live), QString::fromStdString(landed));
        Picture(view);
        QCOMPARE(bench.host.panes[kPaneSingleUnitSize], landed);
        QCOMPARE(view.patternArea, CenteredPatternArea(width, height));
        QCOMPARE(bench.doc->CurrentX().unitSize, double(width));
        QCOMPARE(bench.doc->CurrentY().unitSize, double(height));
        QCOMPARE(bench.doc->CurrentX().percent, width / 2);
        QCOMPARE(bench.doc->CurrentY().percent, height / 2);
        QCOMPARE(bench.doc->LastError(), int(kErrorNone));
        QVERIFY(qAbs(DesignWidth(bench.doc->Design()) - unstretched * width / 200) <= 3);
        QVERIFY(bench.prompt.shown.empty());
        // The new size is not in the file yet: leaving the layout offers to save it.
        QVERIFY(bench.doc->IsModified());
        QVERIFY(!bench.doc->AskSaveChanges());
        QCOMPARE(bench.prompt.asked.size(), std::size_t(1));
    }

    void EscapeOrTheRightButtonGivesTheDragUp_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("right button") << false;
    }
    void EscapeOrTheRightButtonGivesTheDragUp() {
        QFETCH(bool, byEscape);
        CScreenBench bench;
        AdjustSavedLayout(bench);
        CSingleView& view = *bench.single;
        const QPoint from = HandlePoint(view.tracker, CRectTracker::kRight);
        SendMouse(view, QEvent::MouseButtonPress, Qt::LeftButton, from);
        SendMouse(view, QEvent::MouseMove, Qt::NoButton, from + QPoint(400, 0));
        Picture(view);
        QCOMPARE(bench.host.panes[kPaneSingleUnitSize], std::string(" 210 x 200mm"));
        // The design is built at the size it had.
        if (byEscape)
            QTest::keyClick(&view, Qt::Key_Escape);
        else
            SendMouse(view, QEvent::MouseButtonPress, Qt::RightButton, from + QPoint(400, 0));
        QCOMPARE(bench.host.panes[kPaneSingleUnitSize], std::string(" 200 x 200mm"));
        SendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, from + QPoint(400, 0));
        QVERIFY(!view.tracker.IsTracking());
        QCOMPARE(view.patternArea, (RECT{1000, 1000, 1000, 1000}));
        QCOMPARE(bench.doc->CurrentX().unitSize, 200.0);
        QVERIFY(!bench.doc->IsModified());
    }

    void AClickOnAHandleRebuildsTheDesign() {
        CScreenBench bench;
        AdjustSavedLayout(bench);
        CSingleView& view = *bench.single;
        // Another pattern built in the saved one's place shows whether the click builds the
        // design from the layout file again.
        const int built = bench.doc->Design().GetRecordCount();
        bench.doc->EmbCtrl().DeleteAll();
        bench.doc->EmbCtrl().AddElement(MakeRectAt(0, 0, 100, 100));
        QVERIFY(bench.doc->BuildLayoutDesign());
        QVERIFY(bench.doc->Design().GetRecordCount() != built);
        const QPoint on = HandlePoint(view.tracker, CRectTracker::kTop);
        Drag(view, on, on);
        QCOMPARE(bench.doc->Design().GetRecordCount(), built);
        QCOMPARE(view.patternArea, (RECT{1000, 1000, 1000, 1000}));
        QVERIFY(!bench.doc->IsModified());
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
        const LayoutAxis before = bench.doc->CurrentX();
        Drag(view, where, where + QPoint(200, 0));
        QCOMPARE(bench.doc->CurrentX(), before);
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
            testing::Retype(dialog.heightEdit, u"199");
            return dialog.OnOK(prompt);
        });
        QVERIFY(bench.Enabled(ID_SETUP_RANGE));
        bench.Command(ID_SETUP_RANGE);
        QVERIFY(offered.find("180") != std::string::npos);
        QVERIFY(offered.find("220") != std::string::npos);
        // 107 % and 99 % of the 200 mm design are what the machine sews.
        QCOMPARE(bench.single->patternArea, (RECT{1070, 990, 1070, 990}));
        QCOMPARE(bench.doc->CurrentX().unitSize, 214.0);
        QCOMPARE(bench.doc->CurrentY().unitSize, 198.0);
        QCOMPARE(bench.doc->CurrentX().percent, 107);
        QCOMPARE(bench.host.panes[kPaneSingleUnitSize], std::string(" 214 x 198mm"));
        QVERIFY(bench.doc->IsModified());
        // The machine gets the size shown.
        bench.Command(ID_USB_WRITE);
        QCOMPARE(bench.link.images.size(), std::size_t(1));
        const auto image = ReadImage(bench.link.images.back());
        QVERIFY(image->ok);
        QCOMPARE(image->info.savedX.unitSize, 214.0);
        QCOMPARE(image->info.savedY.unitSize, 198.0);
        QCOMPARE(bench.doc->LayoutWidth(), 0);
        QCOMPARE(bench.doc->LastError(), int(kErrorNone));
        QVERIFY(!bench.Enabled(ID_STEP_PREV));
    }

    void PreviousGoesBackWithoutTheDialog_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("screen");
        QTest::newRow("MultipleDesignLayout")
            << int(MultipleDesignLayout) << int(kMultipleLayoutScreen);
        QTest::newRow("MultipleSetting") << int(MultipleSetting) << int(kMultipleLayoutScreen);
        QTest::newRow("CreateOriginalDesigns") << int(CreateOriginalDesigns) << int(kEditingScreen);
        // The bench has no view for the editing screen; its host notes the screen as shown and
        // returns, which is enough for this test.
        QTest::newRow("EditDesigns") << int(EditDesigns) << int(kEditingScreen);
    }
    void PreviousGoesBackWithoutTheDialog() {
        QFETCH(int, mode);
        QFETCH(int, screen);
        CScreenBench bench;
        bench.host.mode = LayoutMode(mode);
        bench.host.ShowScreen(kSinglePatternScreen, false);
        // Enabled asks the view on show, so the screen has to be shown first.
        QVERIFY(bench.Enabled(ID_STEP_PREV));
        bench.Command(ID_STEP_PREV);
        QCOMPARE(int(bench.host.shown), screen);
        // ShowScreen stores this flag on every call, so it tells how Previous asked for the
        // screen.
        QVERIFY(!bench.host.editingSizeAsked);
        QCOMPARE(bench.prompt.dialogsShown, 0);
    }
};

// The tests create widgets, so the caller must have a QApplication running before this is called.
int RunSingleViewTests(int argc, char** argv) {
    TestSingleView test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "single_view_test.moc"
