// Stitch pictures drawn by CDrawCtrl, checked by their pixels at a known resolution.
#include "render/draw_ctrl.h"

#include "colour/standard_colors.h"
#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"
#include "render/raster_bands.h"
#include "render/running_point.h"
#include "render/tenth_mm_mapping.h"
#include "tests/render/picture.h"
#include "tests/support/design_builder.h"

#include <memory>
#include <vector>

#include <QPainter>
#include <QTest>

namespace tessel {
namespace {

using test::Picture;
using Records = std::vector<tagStatchData>;

// The pixel on which the logical point (0, 0) is expected. LineBox measures from it, so a picture
// compared with a LineBox must have its origin here too.
constexpr QPoint kOrigin(200, 200);

// The pixel box of a line between two logical points at one pixel per unit.
QRect LineBox(QPointF from, QPointF to) {
    // Logical y grows upward and pixel rows grow downward, so y is subtracted. LineBox({0, 0},
    // {100, -30}) gives the corners (200, 200) and (300, 230).
    const QPoint a(qRound(kOrigin.x() + from.x()), qRound(kOrigin.y() - from.y()));
    const QPoint b(qRound(kOrigin.x() + to.x()), qRound(kOrigin.y() - to.y()));
    // The ends may come in either order. A QRect made from two points includes both of them, so a
    // line of 100 units gets a box 101 pixels wide although the stitch inks 100. That is why these
    // boxes are matched with NearlySame and not for equality.
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

QColor Colour(COLORREF c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Sets the flag together with the channels, so that the section takes this colour instead of its
// standard one. The channels are cut to a byte, so callers must stay within 0 to 255.
void SetChartColour(CLayerInfo& layer, int r, int g, int b) {
    layer.chartColorFlag = 1;
    layer.chartColor.red = std::uint8_t(r);
    layer.chartColor.green = std::uint8_t(g);
    layer.chartColor.blue = std::uint8_t(b);
}

// Stands in for a generated element by answering true to IsCompData. The placement test needs it
// to show that such a block ignores its scale.
class CGeneratedBlock : public CEmbData {
public:
    bool IsCompData() const override { return true; }
};

// A block whose sections are all in black, so that every line shows on white.
std::unique_ptr<CEmbData> DarkBlock(const Records& records, int layers) {
    auto block = test::MakeBlock(records, layers);
    for (CLayerInfo& layer : block->layers) layer.standardIndex = 1;
    return block;
}

// Draws on the default canvas of Picture. The callers compare the result with boxes from LineBox,
// so that canvas has to keep its origin at kOrigin and one pixel per unit.
QImage DrawBlock(const CDrawCtrl& ctrl, const CEmbData& block, int zoom = 100) {
    return Picture([&](QPainter& dc) { ctrl.DrawData(block, dc, zoom); });
}

}  // namespace

// Qt Test runs a slot named with _data first and then calls the slot of the same name once for
// every row. QFETCH finds a column by its name and type, so a column renamed or retyped in one
// place must be changed in the other. As Q_OBJECT stands in a .cpp file, the moc output has to be
// included at its end.
class TestDrawCtrl : public QObject {
    Q_OBJECT

private slots:
    void stitchSpansItsLengthOnTheDevice_data() {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("expected");
        // At 254 dpi and 100 % one unit of 0.1 mm is one pixel, y upward.
        QTest::newRow("100 units at 100 %") << 100 << 0 << 100 << 254 << QRect(200, 200, 100, 1);
        QTest::newRow("upward") << 0 << 100 << 100 << 254 << QRect(200, 100, 1, 100);
        QTest::newRow("leftward") << -100 << 0 << 100 << 254 << QRect(100, 200, 100, 1);
        QTest::newRow("at 50 %") << 100 << 0 << 50 << 254 << QRect(200, 200, 50, 1);
        // 90 units make 180 pixels and end at column 379. With 100 units the line would reach
        // column 400, the first one outside the canvas.
        QTest::newRow("at 200 %") << 90 << 0 << 200 << 254 << QRect(200, 200, 180, 1);
        // 254 dpi are 10 pixels per mm, one per unit. Half of that gives half a pixel per unit, so
        // 100 units become 50 pixels.
        QTest::newRow("half the resolution") << 100 << 0 << 100 << 127 << QRect(200, 200, 50, 1);
    }
    void stitchSpansItsLengthOnTheDevice() {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, zoom);
        QFETCH(int, dpi);
        QFETCH(QRect, expected);
        auto block = test::MakeLine(dx, dy);
        const CDrawCtrl ctrl;
        const QImage picture = Picture([&](QPainter& dc) { ctrl.DrawData(*block, dc, zoom); },
                                       {400, 400}, kOrigin, dpi);
        const QRect ink = test::InkBounds(picture);
        // The size must match exactly but the position just nearly. A line of 100 units has 101
        // pixel positions counting both ends and inks 100 of them, so its box can shift by a pixel
        // with the end that is left out.
        QCOMPARE(ink.width(), expected.width());
        QCOMPARE(ink.height(), expected.height());
        QVERIFY2(test::NearlySame(ink, expected),
                 qPrintable(QString("ink at %1,%2").arg(ink.x()).arg(ink.y())));
        // These lines run along a row or a column and are one pixel thick, so the ink equals the
        // longer side of the box. A gap would lower the count.
        QCOMPARE(test::InkCount(picture), qMax(expected.width(), expected.height()));
        // The middle pixel must be pure black, so a line smoothed to grey would fail here even
        // with the right box.
        QCOMPARE(picture.pixel(ink.center()), QColor(Qt::black).rgb());
    }

    void blockLandsWhereItsPlacementPutsIt_data() {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("mirrorH");
        QTest::addColumn<bool>("mirrorV");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("generated");
        QTest::addColumn<bool>("applyTransform");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        // The block is one stitch of (60, 80) from its origin.
        const QPointF at(50, 30);
        QTest::newRow("at its position")
            << at << 0 << false << false << 100 << false << true << 100 << at << QPointF(110, 110);
        // (49.5, 29.5) has to land on the same pixels as (50, 30). Cutting off the fraction would
        // put the block at (49, 29).
        QTest::newRow("position rounded half away from zero")
            << QPointF(49.5, 29.5) << 0 << false << false << 100 << false << true << 100 << at
            << QPointF(110, 110);
        // A quarter turn takes (x, y) to (y, -x), so (60, 80) becomes (80, -60). Added to the
        // position (50, 30) this ends at (130, -30).
        QTest::newRow("turned 90 degrees, clockwise on screen")
            << at << 90 << false << false << 100 << false << true << 100 << at << QPointF(130, -30);
        QTest::newRow("turned 180 degrees") << at << 180 << false << false << 100 << false << true
                                            << 100 << at << QPointF(-10, -50);
        // The step becomes (-60, 80) and ends at (50 - 60, 30 + 80) = (-10, 110). The position
        // itself is not mirrored.
        QTest::newRow("vertical mirror negates x")
            << at << 0 << false << true << 100 << false << true << 100 << at << QPointF(-10, 110);
        QTest::newRow("horizontal mirror negates y")
            << at << 0 << true << false << 100 << false << true << 100 << at << QPointF(110, -50);
        QTest::newRow("both mirrors look turned by 180 degrees")
            << at << 0 << true << true << 100 << false << true << 100 << at << QPointF(-10, -50);
        // The scale works on the stitches and not on the position: (30, 40) is added to an
        // unchanged (50, 30).
        QTest::newRow("scale 50") << at << 0 << false << false << 50 << false << true << 100 << at
                                  << QPointF(80, 70);
        // If the scale of 80 were applied, the stitch would shrink to (48, 64) and end at (98, 94)
        // instead of (110, 110).
        QTest::newRow("generated element keeps its size")
            << at << 0 << false << false << 80 << true << true << 100 << at << QPointF(110, 110);
        // Position, angle, mirror and scale are all set to something that would show, so the row
        // fails if any of them is still applied.
        QTest::newRow("placement off draws the stream at the origin")
            << at << 90 << true << false << 50 << false << false << 100 << QPointF(0, 0)
            << QPointF(60, 80);
        // Unlike the scale of the block, the zoom covers the whole picture: the position (100, 60)
        // becomes (50, 30) and the stitch (30, 40).
        QTest::newRow("display percentage scales the position too")
            << QPointF(100, 60) << 0 << false << false << 100 << false << true << 50 << at
            << QPointF(80, 70);
    }
    void blockLandsWhereItsPlacementPutsIt() {
        QFETCH(QPointF, position);
        QFETCH(int, angle);
        QFETCH(bool, mirrorH);
        QFETCH(bool, mirrorV);
        QFETCH(int, scale);
        QFETCH(bool, generated);
        QFETCH(bool, applyTransform);
        QFETCH(int, zoom);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        std::unique_ptr<CEmbData> block =
            generated ? std::make_unique<CGeneratedBlock>() : std::make_unique<CEmbData>();
        // The block is put together by hand because its class varies with the row. Analyze has to
        // come after the records are in place, since a stream that has not passed the check is not
        // drawn.
        block->AllocLayers(1);
        block->records = {test::S(60, 80), test::End()};
        block->Analyze();
        block->positionX = position.x();
        block->positionY = position.y();
        block->angle = angle;
        block->mirrorH = mirrorH;
        block->mirrorV = mirrorV;
        block->scale = scale;
        CDrawCtrl ctrl;
        ctrl.applyTransform = applyTransform;

        const QImage picture = DrawBlock(ctrl, *block, zoom);
        const QRect ink = test::InkBounds(picture);
        const QRect expected = LineBox(from, to);
        QVERIFY2(test::NearlySame(ink, expected), qPrintable(QString("ink %1,%2 %3x%4")
                                                                 .arg(ink.x())
                                                                 .arg(ink.y())
                                                                 .arg(ink.width())
                                                                 .arg(ink.height())));
        // The line runs along the diagonal of its box, not along the other one.
        const QPointF middle = (from + to) / 2;
        const QPoint centre(qRound(kOrigin.x() + middle.x()), qRound(kOrigin.y() - middle.y()));
        QVERIFY(test::CountPixels(picture.copy(QRect(centre - QPoint(1, 1), QSize(3, 3))),
                                  test::Not(Qt::white)) > 0);
    }

    void colourChangesSwitchThePen_data() {
        QTest::addColumn<bool>("standardOnly");
        QTest::newRow("chart colours") << false;
        QTest::newRow("standard colours only") << true;
    }
    void colourChangesSwitchThePen() {
        QFETCH(bool, standardOnly);
        // After the colour change, S(0, -30) and the landing stitch S(0, 0) are the move, so the
        // second line starts at (100, -30) and runs back to (0, -30). Each line inks 100 pixels,
        // which makes the 200 checked at the end.
        auto block = test::MakeBlock({test::S(100, 0), test::ColorChange(), test::S(0, -30),
                                      test::S(0, 0), test::S(-100, 0), test::End()},
                                     2);
        SetChartColour(block->layers[0], 200, 0, 0);
        SetChartColour(block->layers[1], 0, 0, 200);
        // Every section carries both a chart colour and a standard colour, all different from the
        // ones of the other row, so the pixels tell which of the two the control picked.
        block->layers[0].standardIndex = 5;
        block->layers[1].standardIndex = 9;
        CDrawCtrl ctrl;
        ctrl.standardColorsOnly = standardOnly;
        const QColor first = standardOnly ? Colour(StandardColor(5).Color()) : QColor(200, 0, 0);
        const QColor second = standardOnly ? Colour(StandardColor(9).Color()) : QColor(0, 0, 200);
        // With equal colours the two searches below would each find both lines and say nothing
        // about the switch.
        QVERIFY(first != second);

        const QImage picture = DrawBlock(ctrl, *block);
        QVERIFY(
            test::NearlySame(test::BoundsOf(picture, test::Is(first)), LineBox({0, 0}, {100, 0})));
        QVERIFY(test::NearlySame(test::BoundsOf(picture, test::Is(second)),
                                 LineBox({100, -30}, {0, -30})));
        // Nothing else: the move between the sections is not drawn.
        QCOMPARE(test::InkCount(picture), 200);
    }

    void movesAreNotStitches_data() {
        QTest::addColumn<Records>("records");
        QTest::addColumn<int>("layers");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("inked");
        using namespace test;
        // The jump and the stitch after it join into one drawn line of 119 + 5 = 124 units.
        QTest::newRow("a jump marked 119 is one long stitch")
            << Records{Jump(), S(119, 0), S(5, 0), End()} << 1 << LineBox({0, 0}, {124, 0}) << 124;
        // The same 119 now just moves the needle to (119, 0), so the first ink is the stitch of 30
        // after the landing.
        QTest::newRow("a long stitch cut short by a colour change only moves")
            << Records{Jump(), S(119, 0), ColorChange(), S(0, 0), S(0, 0), S(0, 30), End()} << 2
            << LineBox({119, 0}, {119, 30}) << 30;
        // One unit less than in the first row and nothing is joined: the move goes to 118 + 5 =
        // 123, landing stitch included, and 30 pixels are left to draw.
        QTest::newRow("a jump of 118 only moves, then the stitch is drawn from its landing")
            << Records{Jump(), S(118, 0), S(5, 0), S(0, 30), End()} << 1
            << LineBox({123, 0}, {123, 30}) << 30;
        QTest::newRow("jumps in a row and their landing stitch make one move")
            << Records{Jump(), S(50, 0), Jump(), S(20, 0), S(10, 0), S(0, 30), End()} << 1
            << LineBox({80, 0}, {80, 30}) << 30;
        // The move is (10, 0) + (5, 5), from (0, 30) to (15, 35). The last stitch ends at (15,
        // 65), and the two stitches of 30 make 60 pixels.
        QTest::newRow("the move after a colour change takes in its landing stitch")
            << Records{S(0, 30), ColorChange(), S(10, 0), S(5, 5), S(0, 30), End()} << 2
            << LineBox({0, 0}, {15, 65}) << 60;
        QTest::newRow("a stitch after a lock command is drawn")
            << Records{Command(kLockInEnd), S(30, 0), End()} << 1 << LineBox({0, 0}, {30, 0}) << 30;
        QTest::newRow("an unknown command is skipped alone")
            << Records{Command(0x33), S(30, 0), End()} << 1 << LineBox({0, 0}, {30, 0}) << 30;
        QTest::newRow("nothing after the end command")
            << Records{S(30, 0), End(), S(0, 30)} << 1 << LineBox({0, 0}, {30, 0}) << 30;
    }
    void movesAreNotStitches() {
        QFETCH(Records, records);
        QFETCH(int, layers);
        QFETCH(QRect, expected);
        QFETCH(int, inked);
        auto block = DarkBlock(records, layers);
        // Applies to the row that has a stitch after its end command. The last record is then not
        // an end, so the status is set by hand to let the block be drawn at all.
        if (records.back().dy != kEnd) block->status = CEmbData::kStartsWithStitch;
        // A block that is not analyzed draws nothing, so a bad stream is reported here and not as
        // a puzzling empty picture.
        QVERIFY(block->IsAnalyzed());
        const QImage picture = DrawBlock(CDrawCtrl(), *block);
        QVERIFY(test::NearlySame(test::InkBounds(picture), expected));
        QCOMPARE(test::InkCount(picture), inked);
    }

    void shownJumpsAreDotted() {
        auto block = test::MakeBlock(
            {test::Jump(), test::S(100, 0), test::S(0, 0), test::S(0, 30), test::End()});
        CDrawCtrl ctrl;
        // Columns 200 to 299 of the jump's row. Column 300, where the solid stitch starts, is left
        // out so that the count holds just the jump.
        const QRect jumpRow(200, 200, 100, 1);
        QCOMPARE(test::InkCount(DrawBlock(ctrl, *block).copy(jumpRow)), 0);

        ctrl.showJumps = 1;
        const QImage picture = DrawBlock(ctrl, *block);
        const int dots = test::InkCount(picture.copy(jumpRow));
        // A solid line would ink all 100 pixels and a missing one none. The wide range leaves the
        // exact dot pattern to the pen.
        QVERIFY2(dots > 20 && dots < 80, qPrintable(QString::number(dots)));
        // The stitch after it stays solid and starts at the landing point.
        QCOMPARE(test::InkCount(picture.copy(QRect(300, 170, 1, 30))), 30);
    }

    void threadColourSettings_data() {
        QTest::addColumn<QColor>("thread");
        QTest::addColumn<bool>("soften");
        QTest::addColumn<int>("blend");
        QTest::addColumn<QColor>("blendWith");
        QTest::addColumn<QColor>("expected");
        const QColor white(255, 255, 255);
        QTest::newRow("thread colour")
            << QColor(10, 120, 200) << false << 0 << white << QColor(10, 120, 200);
        // 255 * 90 / 100 is 229.5, and the fraction is dropped.
        QTest::newRow("blend 90 fades to white")
            << QColor(0, 0, 0) << false << 90 << white << QColor(229, 229, 229);
        QTest::newRow("blend towards black")
            << QColor(200, 100, 0) << false << 50 << QColor(0, 0, 0) << QColor(100, 50, 0);
        QTest::newRow("soft white") << white << true << 0 << white << QColor(255, 251, 240);
        QTest::newRow("near white softened")
            << QColor(255, 252, 241) << true << 0 << white << QColor(255, 251, 240);
        QTest::newRow("soft white stays")
            << QColor(255, 251, 240) << true << 0 << white << QColor(255, 251, 240);
        QTest::newRow("red below 255 is not softened")
            << QColor(254, 255, 255) << true << 0 << white << QColor(254, 255, 255);
        // Shows the order of the steps: white softens to (255, 251, 240), and half of that is
        // (127, 125, 120). Blending first would give (127, 127, 127), whose red is below 255 and
        // so would not be softened any more.
        QTest::newRow("softened, then blended")
            << white << true << 50 << QColor(0, 0, 0) << QColor(127, 125, 120);
    }
    void threadColourSettings() {
        QFETCH(QColor, thread);
        QFETCH(bool, soften);
        QFETCH(int, blend);
        QFETCH(QColor, blendWith);
        QFETCH(QColor, expected);
        auto block = test::MakeLine(100, 0);
        SetChartColour(block->layers[0], thread.red(), thread.green(), thread.blue());
        CDrawCtrl ctrl;
        ctrl.softenWhite = soften;
        ctrl.blendPercent = std::uint8_t(blend);
        ctrl.blendColor =
            MakeColorRef(std::uint8_t(blendWith.red()), std::uint8_t(blendWith.green()),
                         std::uint8_t(blendWith.blue()));
        // On a grey canvas, so that a white thread shows.
        QImage picture = test::MakeCanvas({400, 400}, test::kUnitDpi, QColor(1, 2, 3));
        // The canvas colour is none of the expected ones, so a line that is not drawn fails in
        // every row.
        QPainter dc(&picture);
        dc.setWorldTransform(CTenthMmMapping(picture).Transform(kOrigin));
        ctrl.DrawData(*block, dc, 100);
        // The painter has to be finished before the image is read. The pixel read below lies 50
        // units along the line of 100, well away from its ends.
        dc.end();
        QCOMPARE(QColor(picture.pixel(250, 200)), expected);
    }

    void blendColorMixesChannels_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QColor>("expected");
        // Each channel goes half the way to 255 with the fraction dropped: 200 + 27.5 gives 227,
        // 100 + 77.5 gives 177 and 127.5 gives 127.
        QTest::newRow("half") << 50 << QColor(227, 177, 127);
        QTest::newRow("none") << 0 << QColor(200, 100, 0);
        QTest::newRow("all") << 100 << QColor(255, 255, 255);
        // Without the limit red would come to 200 + 55 * 1.5 = 282, more than a byte holds.
        QTest::newRow("above 100 counts as 100") << 150 << QColor(255, 255, 255);
        // Without the limit blue would come to -51 and wrap round in its byte.
        QTest::newRow("below 0 counts as 0") << -20 << QColor(200, 100, 0);
    }
    void blendColorMixesChannels() {
        QFETCH(int, percent);
        QFETCH(QColor, expected);
        QCOMPARE(Colour(CDrawCtrl::BlendColor(200, 100, 0, 255, 255, 255, percent)), expected);
    }

    // At 127 dpi a width of 3 units would be 1.5 pixels, so the two readings of the width differ.
    // At 254 dpi they would be the same.
    void penWidthIsInDevicePixels() {
        auto block = test::MakeLine(100, 0);
        CDrawCtrl ctrl;
        ctrl.penWidth = 3;
        const QImage picture = Picture([&](QPainter& dc) { ctrl.DrawData(*block, dc, 100); },
                                       {400, 400}, kOrigin, 127);
        QCOMPARE(test::InkBounds(picture).height(), 3);
    }

    void groupDrawsEveryChildAtItsPlace() {
        auto outer = std::make_unique<CEmbGroup>();
        outer->AddChild(test::MakeLine(100, 0));
        auto inner = std::make_unique<CEmbGroup>();
        auto lower = test::MakeLine(100, 0);
        lower->SetPosition(0, -50);
        // The position is set before this, because the group takes over the block and the pointer
        // is empty afterwards. The line sits two groups deep, so a drawing that stops at direct
        // children would ink 100 pixels instead of 200.
        inner->AddChild(std::move(lower));
        outer->AddChild(std::move(inner));
        outer->UpdateBounds();
        const QImage picture =
            Picture([&](QPainter& dc) { CDrawCtrl().DrawGroup(*outer, dc, 100); });
        QCOMPARE(test::InkCount(picture), 200);
        QVERIFY(test::NearlySame(test::InkBounds(picture), LineBox({0, 0}, {100, -50})));
    }

    void layerIsDrawnAloneAndUnturned_data() {
        QTest::addColumn<int>("layer");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("first section") << 0 << LineBox({20, 10}, {70, 10});
        // The section starts at (50, 0) + (0, -40) = (50, -40), which the position (20, 10) moves
        // to (70, -30). Unlike in DrawData, the stitch after that first move is drawn here and is
        // not taken as a landing.
        QTest::newRow("second section from its start offset")
            << 1 << LineBox({70, -30}, {100, -30});
        // An index outside the layers must draw nothing, which shows as an empty box.
        QTest::newRow("index past the last layer") << 2 << QRect();
        QTest::newRow("negative index") << -1 << QRect();
    }
    void layerIsDrawnAloneAndUnturned() {
        QFETCH(int, layer);
        QFETCH(QRect, expected);
        auto block = DarkBlock(
            {test::S(50, 0), test::ColorChange(), test::S(0, -40), test::S(30, 0), test::End()}, 2);
        block->SetPosition(20, 10);
        // Neither the turn nor the scale may show in the result, while the position set above
        // does.
        block->angle = 90;
        block->scale = 150;
        const QImage picture =
            Picture([&](QPainter& dc) { CDrawCtrl().DrawLayer(*block, layer, dc, 100); });
        QVERIFY(test::NearlySame(test::InkBounds(picture), expected));
    }

    void uncheckedStreamDrawsNothing() {
        auto block = test::MakeLine(100, 0);
        // Only the status changes. The records still hold a good line of 100 units, so a drawing
        // call that skipped the check would leave ink.
        block->status = CEmbData::kMissingEnd;
        const CDrawCtrl ctrl;
        const QImage picture = Picture([&](QPainter& dc) {
            ctrl.DrawData(*block, dc, 100);
            ctrl.DrawLayer(*block, 0, dc, 100);
            ctrl.DrawLockMarks(*block, dc, 100, true, true);
        });
        QCOMPARE(test::InkCount(picture), 0);
    }

    void lockMarksCircleTheLockPoints_data() {
        QTest::addColumn<bool>("lockIn");
        QTest::addColumn<bool>("lockOut");
        QTest::newRow("both") << true << true;
        QTest::newRow("lock-in only") << true << false;
        QTest::newRow("lock-out only") << false << true;
    }
    void lockMarksCircleTheLockPoints() {
        QFETCH(bool, lockIn);
        QFETCH(bool, lockOut);
        using namespace test;
        // With the position (-100, 20) the first command stands at x = 50 - 100 = -50 and the
        // second at x = 150 - 100 = 50, both at y = 20. A radius of 25 about them gives the two
        // boxes expected below.
        auto block = MakeBlock({S(50, 0), Command(kLockInEnd), S(0, 0), S(100, 0),
                                Command(kLockOutStart), S(0, 0), S(50, 0), End()});
        block->SetPosition(-100, 20);
        const QImage picture = Picture(
            [&](QPainter& dc) { CDrawCtrl().DrawLockMarks(*block, dc, 100, lockIn, lockOut); });
        const QRect blue = test::BoundsOf(picture, test::Is(QColor(0, 0, 255)));
        const QRect red = test::BoundsOf(picture, test::Is(QColor(255, 0, 0)));
        // Circles of 25 units about the points where the commands stand; no stitches.
        QCOMPARE(blue.isNull(), !lockIn);
        QCOMPARE(red.isNull(), !lockOut);
        if (lockIn) QVERIFY(test::NearlySame(blue, LineBox({-75, -5}, {-25, 45})));
        if (lockOut) QVERIFY(test::NearlySame(red, LineBox({25, -5}, {75, 45})));
        // Blue and red together must account for all the ink, so neither a stitch nor a smoothed
        // edge may appear.
        QCOMPARE(test::InkCount(picture),
                 test::CountPixels(picture, test::Is(QColor(0, 0, 255))) +
                     test::CountPixels(picture, test::Is(QColor(255, 0, 0))));
    }

    // One-pixel lines onto a plain picture are written directly; through any other painter they
    // are the painter's own lines. Both must show the same stitches, also where they leave the
    // picture.
    void directLinesMatchThePaintersLines_data() {
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("stitches");
        QTest::newRow("inside") << QPoint(200, 200) << 100 << 254 << 3000;
        QTest::newRow("crossing every edge") << QPoint(200, 200) << 200 << 254 << 3000;
        // The origin is left of the canvas and below it, so most stitches have to be clipped and
        // few reach the picture.
        QTest::newRow("mostly outside") << QPoint(-150, 520) << 150 << 254 << 3000;
        // One unit is 96 / 254 * 2, about 0.76 pixels, so the points do not fall on whole pixels.
        QTest::newRow("between pixels at screen resolution")
            << QPoint(200, 200) << 200 << 96 << 3000;
        // The count is derived from kMinBandSegments, so the row stays large enough for bands if
        // that limit is changed.
        QTest::newRow("in bands of rows on several threads")
            << QPoint(200, 200) << 200 << 254 << int(2 * kMinBandSegments);
    }
    void directLinesMatchThePaintersLines() {
        QFETCH(QPoint, origin);
        QFETCH(int, zoom);
        QFETCH(int, dpi);
        QFETCH(int, stitches);
        Records records;
        // A fixed seed and arithmetic that wraps at 32 bits give the same walk on every run, so a
        // failure can be repeated.
        std::uint32_t seed = 7;
        for (int i = 0; i < stitches; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // Both steps lie between -30 and 30. They are taken from the higher bits because the
            // lowest bits of such a generator repeat after a few rounds.
            const int dx = int((seed >> 8) % 61) - 30, dy = int((seed >> 20) % 61) - 30;
            // In the second half of every 500 stitches dx changes its sign, which undoes a steady
            // drift to one side.
            records.push_back(test::S(i % 500 < 250 ? dx : -dx, dy));
        }
        records.push_back(test::End());
        auto block = DarkBlock(records, 1);
        block->SetPosition(-100, 50);
        // The turn keeps this block on the plot in doubles. The plot in integers has its own test
        // below.
        block->angle = 25;
        const CDrawCtrl ctrl;
        // Block, control and transform are the same for both calls, so the format of the canvas
        // alone decides which way the lines are drawn. Both results end up as 32-bit pictures and
        // can be compared pixel by pixel.
        auto draw = [&](bool throughPainter) {
            // A 24-bit picture goes through the painter's own lines.
            QImage canvas =
                test::MakeCanvas({400, 400}, dpi)
                    .convertToFormat(throughPainter ? QImage::Format_RGB888 : QImage::Format_RGB32);
            QPainter dc(&canvas);
            // The scale comes from the resolution stored in the canvas, which the change of format
            // above carries over.
            dc.setWorldTransform(CTenthMmMapping(canvas).Transform(origin));
            ctrl.DrawData(*block, dc, zoom);
            dc.end();
            return canvas.convertToFormat(QImage::Format_RGB32);
        };
        const QImage direct = draw(false), painted = draw(true);
        const int ink = test::InkCount(painted);
        // Two empty pictures would match without proving anything, and the limit for missing
        // pixels is a share of this count.
        QVERIFY(ink > 1000);
        // Missing pixels are white in the direct picture alone, extra ones white in the painter's
        // alone. The stitches are black on white, so a differing pixel is normally one or the
        // other.
        int missing = 0, extra = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                missing +=
                    painted.pixel(x, y) != direct.pixel(x, y) && direct.pixel(x, y) == 0xffffffff;
                extra +=
                    painted.pixel(x, y) != direct.pixel(x, y) && painted.pixel(x, y) == 0xffffffff;
            }
        }
        // Where segments meet, the painter sometimes fills in a pixel and sometimes not; the
        // direct path always sets the meeting point, and nothing else may differ.
        const QString counts =
            QString("%1 missing, %2 extra of %3").arg(missing).arg(extra).arg(ink);
        // Less than one per cent may be missing: with 5000 inked pixels 49 pass and 50 fail.
        QVERIFY2(missing * 100 < ink, qPrintable(counts));
        // Allows about one extra pixel per meeting point: 3000 stitches and the end command make
        // 3001 records, so up to 3000 extra pixels pass.
        QVERIFY2(extra < int(records.size()), qPrintable(counts));
        QVERIFY(test::NearlySame(test::InkBounds(direct), test::InkBounds(painted)));
    }

    // Blocks neither turned nor scaled are plotted in integers; every point must land where the
    // plot in doubles puts it, halves and negative points included.
    void wholeUnitPointsPlotAsInDoubles() {
        for (int zoom = 10; zoom <= 200; ++zoom) {
            for (int v = -30000; v <= 30000; ++v) {
                // The second value reaches 29,310,000. Times a zoom of 200 that is 5,862,000,000,
                // more than 32 bits hold, so a product taken in 32 bits would be caught.
                for (const double at : {double(v), double(v) * 977}) {
                    // This runs about 23 million times, so the message is built just for a
                    // mismatch. QFAIL leaves the function, and the first bad point ends the test.
                    if (PlotWholeUnit(at, zoom) != Plot(at, 0, zoom).x()) {
                        QFAIL(qPrintable(QStringLiteral("%1 at %2 %").arg(at).arg(zoom)));
                    }
                }
            }
        }
    }

    // The stream holds a stitch, a lock command and a jump that is shown, so the calls below have
    // to change pen or brush for their own drawing and put them back.
    void painterIsLeftAsFound() {
        auto block =
            test::MakeBlock({test::S(50, 0), test::Command(kLockInEnd), test::S(0, 0), test::Jump(),
                             test::S(20, 0), test::S(0, 0), test::S(10, 0), test::End()});
        CDrawCtrl ctrl;
        ctrl.showJumps = 1;
        QImage canvas = test::MakeCanvas({100, 100});
        QPainter dc(&canvas);
        // Width, style and colour are unlike those the drawing uses, so a pen that is put back in
        // part would still compare unequal.
        const QPen pen(QColor(1, 2, 3), 7, Qt::DashLine);
        const QBrush brush(QColor(4, 5, 6));
        dc.setPen(pen);
        dc.setBrush(brush);
        ctrl.DrawData(*block, dc, 100);
        ctrl.DrawLayer(*block, 0, dc, 100);
        ctrl.DrawLockMarks(*block, dc, 100, true, true);
        QCOMPARE(dc.pen(), pen);
        QCOMPARE(dc.brush(), brush);
    }
};

// Returns 0 when every test passed. The arguments go on to Qt Test, so a single test can be picked
// by its name on the command line.
int RunDrawCtrlTests(int argc, char** argv) {
    TestDrawCtrl tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace tessel

#include "draw_ctrl_test.moc"
