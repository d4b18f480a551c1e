// The multiple-layout screen: the grid it draws, dragging its handles, zooming, and Next.
#include "document/grid_rule.h"
#include "document/hoop_table.h"
#include "document/layout_build/built_in_designs.h"
#include "document/string_ids.h"
#include "render/quilt_picture.h"
#include "tests/screens/screen_bench.h"

#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace tessel {

using namespace test;

namespace {

// Drives the grid screen through commands and through mouse and wheel events, then checks its
// fields, the document, the status panes and single pixels of a rendered picture. Every test
// starts from the grid ShowGrid sets up: 1000 x 1000 mm at 5 mm a pixel, so the area covers pixels
// 80 to 279 both ways. The expected coordinates follow from that scale and margin. The colours
// must match the screen's exactly, since pixels are compared for equality.
const QRgb kGrey = qRgb(192, 192, 192);
const QRgb kBlue = qRgb(63, 72, 204);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kSurround = qRgb(254, 222, 135);

// A document of 5 x 5 patterns of 200 mm over 1000 x 1000 mm, the grid screen shown in mode.
void ShowGrid(CScreenBench& bench, LayoutMode mode) {
    bench.host.mode = mode;
    CTesselToolRDoc& doc = *bench.doc;
    doc.RestoreLayout(1000, 1000, kFiveOf200, kFiveOf200);
    doc.SnapshotReferenceAxes();
    bench.host.ShowScreen(kMultipleLayoutScreen, false);
    Picture(*bench.multi);
}

// Five pixels in from the handle's stored corner, so that a press lands well within it.
QPoint Inside(const POINT& handle) { return {handle.x + 5, handle.y + 5}; }

void SendCtrlWheel(CEmbView& view, int delta) {
    const QPointF at(100, 100);
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // Delivered before the call returns, so the caller can check the zoom straight away; the event
    // stays owned by this function.
    QCoreApplication::sendEvent(view.viewport(), &event);
}

}  // namespace

class TestMultiView : public QObject {
    Q_OBJECT

private slots:
    void DrawsOneSquareOfFortyPixelsPerPattern() {
        CScreenBench bench;
        ShowGrid(bench, MultipleDesignLayout);
        const QImage picture = Picture(*bench.multi);
        // At 5 mm a pixel the area starts 80 pixels in and each 200 mm pattern is 40 pixels.
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                // Cell i = 4 starts at 80 + 160 = 240 and ends at 279. Blue is expected at two
                // opposite corners and red on both middle lines, 20 pixels in.
                const int x = 80 + 40 * i, y = 80 + 40 * j;
                QCOMPARE(PixelAt(picture, x, y), kBlue);
                QCOMPARE(PixelAt(picture, x + 39, y + 39), kBlue);
                QCOMPARE(PixelAt(picture, x + 5, y + 5), kGrey);
                QCOMPARE(PixelAt(picture, x + 20, y + 5), kRed);
                QCOMPARE(PixelAt(picture, x + 5, y + 20), kRed);
            }
        }
        QCOMPARE(PixelAt(picture, 290, 100), kSurround);
        QCOMPARE(PixelAt(picture, 100, 290), kSurround);
        // Corner, right and bottom, the order of the handle numbers in the dragging rows. The area
        // ends at 80 + 200 = 280; a handle sits 22 pixels past that, and at 180 where it marks the
        // middle of a side.
        const std::array<POINT, 3> handles{POINT{302, 302}, POINT{302, 180}, POINT{180, 302}};
        QCOMPARE(bench.multi->handles, handles);
        QCOMPARE(PixelAt(picture, 305, 305), qRgb(255, 255, 255));
    }

    void DraggingAHandleHoldsTheSizeInItsLimits_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QSize>("live");
        QTest::addColumn<QPoint>("bandCorner");
        QTest::newRow("corner left of the area") << int(MultipleDesignLayout) << 0 << QPoint(10, 10)
                                                 << QSize(100, 100) << QPoint(122, 122);
        // In MultipleSetting the smallest side is 90 % of the saved 200 mm pattern.
        QTest::newRow("corner in MultipleSetting")
            << int(MultipleSetting) << 0 << QPoint(10, 10) << QSize(180, 180) << QPoint(138, 138);
        QTest::newRow("right past 3300 mm") << int(MultipleDesignLayout) << 1 << QPoint(1000, 20)
                                            << QSize(3300, 1000) << QPoint(762, 300);
        QTest::newRow("bottom to 1500 mm") << int(MultipleDesignLayout) << 2 << QPoint(20, 400)
                                           << QSize(1000, 1500) << QPoint(300, 400);
    }
    void DraggingAHandleHoldsTheSizeInItsLimits() {
        QFETCH(int, mode);
        QFETCH(int, handle);
        QFETCH(QPoint, to);
        QFETCH(QSize, live);
        QFETCH(QPoint, bandCorner);
        CScreenBench bench;
        ShowGrid(bench, LayoutMode(mode));
        CMultiView& view = *bench.multi;
        SendMouse(view, QEvent::MouseButtonPress, Qt::LeftButton,
                  Inside(view.handles[std::size_t(handle)]));
        QVERIFY(view.dragging);
        QCOMPARE(view.dragKind, handle);
        SendMouse(view, QEvent::MouseMove, Qt::NoButton, to);
        QCOMPARE(QSize(view.liveWidth, view.liveHeight), live);
        QCOMPARE(view.trackRect.left, 60);
        QCOMPARE(view.trackRect.top, 60);
        QCOMPARE(QPoint(view.trackRect.right, view.trackRect.bottom), bandCorner);
        SendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, to);
        QVERIFY(!view.dragging);
        QVERIFY(view.trackRect.IsAllZero());
        QCOMPARE(QSize(bench.doc->LayoutWidth(), bench.doc->LayoutHeight()), live);
    }

    void LiveSizeInTheStatusBarAndARightClickPutsTheSizeBack() {
        CScreenBench bench;
        ShowGrid(bench, MultipleDesignLayout);
        CMultiView& view = *bench.multi;
        SendMouse(view, QEvent::MouseButtonPress, Qt::LeftButton, Inside(view.handles[0]));
        SendMouse(view, QEvent::MouseMove, Qt::NoButton, QPoint(260, 240));
        Picture(view);
        QCOMPARE(bench.host.panes[kPaneOverallArea], std::string(" 800 x 700mm"));

        SendMouse(view, QEvent::MouseButtonPress, Qt::RightButton, QPoint(260, 240));
        SendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(260, 240));
        QVERIFY(!view.dragging);
        QVERIFY(view.trackRect.IsAllZero());
        QCOMPARE(bench.doc->LayoutWidth(), 1000);
        QCOMPARE(bench.doc->LayoutHeight(), 1000);
        Picture(view);
        QCOMPARE(bench.host.panes[kPaneOverallArea], std::string(" 1000 x 1000mm"));
    }

    void ZoomStopsAtOneAndTenMillimetresAPixel() {
        CScreenBench bench;
        ShowGrid(bench, MultipleDesignLayout);
        CMultiView& view = *bench.multi;
        // Four steps go from 5 to 1; the other two must leave the zoom there.
        for (int i = 0; i < 6; ++i) bench.Command(ID_ZOOM_IN);
        QCOMPARE(view.zoom, 1);
        QVERIFY(!bench.Enabled(ID_ZOOM_IN));
        QVERIFY(bench.Enabled(ID_ZOOM_OUT));
        // 1000 mm at 1 mm a pixel, with 200 pixels around it.
        QCOMPARE(view.horizontalScrollBar()->maximum(), 1200 - view.viewport()->width());

        // Wheeling back zooms out one step a notch, from 1 to 9. The first command after it
        // reaches 10 and the second must stay there.
        for (int i = 0; i < 8; ++i) SendCtrlWheel(view, -120);
        QCOMPARE(view.zoom, 9);
        bench.Command(ID_ZOOM_OUT);
        bench.Command(ID_ZOOM_OUT);
        QCOMPARE(view.zoom, 10);
        QVERIFY(!bench.Enabled(ID_ZOOM_OUT));
        SendCtrlWheel(view, 120);
        QCOMPARE(view.zoom, 9);
    }

    void NextInCreateOriginalDesignsGoesToTheEditingScreenAtFullSize() {
        CScreenBench bench;
        ShowGrid(bench, CreateOriginalDesigns);
        StretchLayout(*bench.doc, 104, 100);
        bench.Command(ID_STEP_NEXT);
        QCOMPARE(bench.host.shown, kEditingScreen);
        QVERIFY(!bench.host.editingSizeAsked);
        QCOMPARE(bench.doc->CurrentX().percent, 100);
        QCOMPARE(bench.doc->CurrentX().count, 5);
    }

    void ShowStitchesDrawsEachPatternOverTheGridAndOffGivesTheGridBack() {
        CScreenBench bench;
        ShowGrid(bench, MultipleDesignLayout);
        bench.WriteBuiltInDesign();
        CMultiView& view = *bench.multi;
        const QImage boxes = Picture(view);
        QVERIFY(bench.Enabled(ID_VIEW_STITCHES));
        QVERIFY(!view.OnUpdateCommand(ID_VIEW_STITCHES)->checked);

        bench.Command(ID_VIEW_STITCHES);
        QVERIFY(view.OnUpdateCommand(ID_VIEW_STITCHES)->checked);
        QCOMPARE(bench.settings.ReadDword(SettingsHive::kCurrentUser, kSettingsKey,
                                          kShowStitchesValue),
                 std::optional<std::uint32_t>(1));
        const QImage stitched = Picture(view);
        const QRgb cell = qRgb(250, 250, 250);
        // The built-in pattern is a rectangle as large as its cell: neighbours share one column
        // of stitches at their edge, with the cell's own colour on either side.
        for (const int edge : {120, 160, 200, 240}) {
            QVERIFY(PixelAt(stitched, edge, 100) != cell);
            QVERIFY(PixelAt(stitched, edge, 100) != qRgb(170, 180, 230));
            QCOMPARE(PixelAt(stitched, edge - 1, 100), cell);
            QCOMPARE(PixelAt(stitched, edge + 1, 100), cell);
        }
        QCOMPARE(PixelAt(stitched, 290, 100), kSurround);

        // Remembered: a screen made afterwards starts with the stitches on.
        const tagScreenContext context{*bench.doc, bench.host, bench.prompt};
        QVERIFY(CMultiView(context).showStitches);

        // While the corner is dragged to 800 x 700 mm the stitches follow the live grid.
        SendMouse(view, QEvent::MouseButtonPress, Qt::LeftButton, Inside(view.handles[0]));
        SendMouse(view, QEvent::MouseMove, Qt::NoButton, QPoint(260, 240));
        const LayoutAxis liveX = ChooseBaseSize(800, bench.doc->HoopIndex());
        QVERIFY(liveX.valid);
        const int liveRight = 80 + QuiltAxisOf(liveX).EdgeAt(liveX.count, 1.0 / view.zoom);
        const QImage live = Picture(view);
        QVERIFY(PixelAt(live, liveRight, 100) != cell);
        QCOMPARE(PixelAt(live, liveRight - 1, 100), cell);
        QCOMPARE(PixelAt(live, liveRight + 10, 100), kSurround);
        SendMouse(view, QEvent::MouseButtonPress, Qt::RightButton, QPoint(260, 240));
        SendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(260, 240));

        bench.Command(ID_VIEW_STITCHES);
        QVERIFY(!view.OnUpdateCommand(ID_VIEW_STITCHES)->checked);
        QCOMPARE(Picture(view), boxes);
    }

    // Multiple Setting refits a saved layout of 200 mm cells, holding a pattern of 180 x 180 mm
    // made at its own size, to 1050 x 1000 mm: 210 mm cells across (105 %) and 200 mm down.
    // Each cell shows the pattern where and as large as its hooping sews it, 189 x 180 mm round
    // the cell's centre, not stretched over the cell.
    void ShowStitchesDrawsAPatternWhereAndAsLargeAsItsHoopingSewsIt() {
        CScreenBench bench;
        bench.OpenSavedLayout();
        CTesselToolRDoc& doc = *bench.doc;
        bench.host.mode = MultipleSetting;
        doc.SnapshotReferenceAxes();
        doc.ApplyLayoutSize(1050, 1000);
        QCOMPARE(doc.CurrentX(), (LayoutAxis{true, 105, 5, 200, 210, 1050, 0}));
        bench.host.ShowScreen(kMultipleLayoutScreen, false);
        CMultiView& view = *bench.multi;
        for (int step = 0; step < 4; ++step) bench.Command(ID_ZOOM_IN);
        QCOMPARE(view.zoom, 1);
        bench.Command(ID_VIEW_STITCHES);
        const QImage picture = Picture(view);
        const QRgb cell = qRgb(250, 250, 250);
        // Along the first row of cells 20 mm below its top, 1 mm a pixel from 80 pixels in.
        const auto stitchedBetween = [&](int from, int to) {
            std::vector<int> stitched;
            for (int x = from; x < to; ++x)
                if (PixelAt(picture, x, 100) != cell) stitched.push_back(x);
            return stitched;
        };
        // The cell's outline at 80 and 290, the pattern's sides 10.5 mm inside them.
        const std::vector<int> first = stitchedBetween(81, 290);
        QVERIFY(!first.empty());
        QVERIFY2(std::abs(first.front() - 90) <= 1 && std::abs(first.back() - 280) <= 1,
                 qPrintable(QString("%1 %2").arg(first.front()).arg(first.back())));
        // Nothing between them: the pattern's two sides, a pixel or two wide each.
        QVERIFY(first.size() <= 4);
        // Down, the 180 mm pattern stands 10 mm inside its 200 mm cell.
        int top = 81;
        while (top < 280 && PixelAt(picture, 180, top) == cell) ++top;
        QVERIFY2(std::abs(top - 90) <= 1, qPrintable(QString::number(top)));
    }

    // The drop-down's pictures come from the collection of the document's hoop: a model of the
    // 180 mm hoop is offered the pictures of that hoop's files.
    void MotifPicturesComeFromTheCollectionOfTheDocumentsHoop() {
        CScreenBench wideBench;
        const std::filesystem::path folder = wideBench.Folder();
        // Each family's picture design is a rectangle of its own shape, narrower in hoop 43.
        for (const int hoop : {kHoopT5, kHoopT13})
            for (std::size_t family = 0; family < kMotifFamilies.size(); ++family) {
                const int half = 200 + 100 * int(family) + (hoop == kHoopT13 ? 0 : 400);
                const auto design = MakeRect(-half, -300, half, 300);
                CEmbTesselFile writer;
                writer.SetFileType(CEmbFile::kQst);
                const auto path = BuiltInDesignPath(folder, hoop, int(family), 135, 135);
                std::filesystem::create_directories(path.parent_path());
                QVERIFY(writer.WriteFile(path, design.get(), nullptr, nullptr, false));
            }
        const auto offered = [&](CScreenBench& bench) {
            bench.doc->SetInstallFolder(folder);
            QComboBox box;
            bench.multi->SetFamilyBox(&box);
            bench.multi->OnInitialUpdate();
            std::vector<QImage> images;
            for (int i = 0; i < box.count(); ++i)
                images.push_back(box.itemIcon(i).pixmap(32).toImage());
            return images;
        };
        CScreenBench narrowBench(5);
        QCOMPARE(narrowBench.doc->HoopIndex(), kHoopT13);
        const std::vector<QImage> wide = offered(wideBench);
        const std::vector<QImage> narrow = offered(narrowBench);
        QCOMPARE(wide.size(), kMotifFamilies.size());
        QCOMPARE(narrow.size(), kMotifFamilies.size());
        for (std::size_t i = 0; i < wide.size(); ++i) QVERIFY(wide[i] != narrow[i]);
    }

    void NextInMultipleDesignLayoutWithoutTheDesignStays() {
        CScreenBench bench;
        ShowGrid(bench, MultipleDesignLayout);
        // WriteBuiltInDesign has not been called here, so Next must show one message and leave the
        // screen as it is.
        bench.Command(ID_STEP_NEXT);
        QCOMPARE(bench.host.shown, kMultipleLayoutScreen);
        QCOMPARE(bench.prompt.shown.size(), std::size_t(1));
        QCOMPARE(bench.prompt.shown[0].textId, int(kIdsOpenFailed));
    }
};

// The test program's main calls this under the name TestMultiView; qExec returns 0 only when no
// test failed.
int RunMultiViewTests(int argc, char** argv) {
    TestMultiView test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "multi_view_test.moc"
