// Thumbnails of designs: fitted into their square, unturned blocks, groups as they lie, and the
// grey background behind light threads.
#include "render/design_thumbnail.h"

#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"
#include "render/draw_ctrl.h"
#include "tests/render/picture.h"
#include "tests/support/design_builder.h"

#include <memory>
#include <vector>

#include <QTest>

namespace tessel {
namespace {

// A horizontal line of stitches from (-halfLength, 0) to (halfLength, 0) about the origin, the
// way a centred design starts: jumps to its first point, then stitches.
std::unique_ptr<CEmbData> CentredLine(int halfLength) {
    using namespace test;
    std::vector<tagStatchData> records;
    // S takes a move relative to the last point. For 500, five jumps of -100 reach -500 and ten
    // stitches of 100 then end at 500. The half length must be a multiple of 100: 250 would run
    // from -200 to 300, off centre.
    for (int i = 0; i < halfLength / 100; ++i) {
        records.push_back(Jump());
        records.push_back(S(-100, 0));
    }
    records.push_back(S(0, 0));
    for (int i = 0; i < halfLength / 50; ++i) records.push_back(S(100, 0));
    records.push_back(End());
    return MakeBlock(std::move(records));
}

void SetChartColour(CLayerInfo& layer, QColor c) {
    layer.chartColorFlag = 1;
    layer.chartColor.red = std::uint8_t(c.red());
    layer.chartColor.green = std::uint8_t(c.green());
    layer.chartColor.blue = std::uint8_t(c.blue());
}

}  // namespace

// The expected ink rectangles are worked out by hand from a design filling 90 % of the square
// around its centre. A change to that margin has to be carried into each of them.
class TestDesignThumbnail : public QObject {
    Q_OBJECT

private slots:
    // The 1000 units of the line become 90 of 100 pixels, from column 5 to 94. Having no height,
    // it inks a single row in the middle.
    void fittedDesignSpansNinetyPercent() {
        auto block = CentredLine(500);
        const QImage picture = MakeFittedThumbnail(CDrawCtrl(), *block, 100);
        QCOMPARE(picture.size(), QSize(100, 100));
        QVERIFY(test::NearlySame(test::InkBounds(picture), QRect(5, 50, 90, 1)));
    }

    // The expected row is the same as for an unplaced block. Had the quarter turn been applied,
    // the ink would stand as a column instead.
    void blockShowsWithoutItsOwnPlacement() {
        auto block = CentredLine(500);
        block->SetPosition(3000, -2000);
        block->angle = 90;
        block->scale = 50;
        block->mirrorV = 1;
        block->UpdateBounds();
        const QImage picture = MakeFittedThumbnail(CDrawCtrl(), *block, 100);
        QVERIFY(test::NearlySame(test::InkBounds(picture), QRect(5, 50, 90, 1)));
    }

    // Unlike a block drawn alone, a child keeps its turn inside the group, so the level line comes
    // out upright. Its offset of 1000, 500 doesn't show, because the fit centres the group's
    // bounds.
    void groupShowsAsItLies() {
        auto child = CentredLine(500);
        child->SetPosition(1000, 500);
        child->angle = 90;
        auto group = std::make_unique<CEmbGroup>();
        group->AddChild(std::move(child));
        group->UpdateBounds();
        const QImage picture = MakeFittedThumbnail(CDrawCtrl(), *group, 100);
        QVERIFY(test::NearlySame(test::InkBounds(picture), QRect(50, 5, 1, 90)));
    }

    // The larger half extent decides: 1000 units take 45 pixels, so the line of 1000 units is 45
    // wide and starts near column 28. Scaling by the 600 instead would make it 75 wide.
    void halfExtentsSetTheScale() {
        auto block = CentredLine(500);
        const QImage picture = MakeDesignThumbnail(CDrawCtrl(), *block, 1000, 600, 100);
        QVERIFY(test::NearlySame(test::InkBounds(picture), QRect(28, 50, 45, 1)));
        // A side of zero pixels gives a null image.
        QVERIFY(MakeDesignThumbnail(CDrawCtrl(), *block, 1000, 600, 0).isNull());
    }

    // A thread is light only when all three channels exceed 220, which is why the rows use 221 and
    // 220. The background turns grey only if both colours are light; one darker thread keeps it
    // white.
    void lightThreadsShowOnGrey_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<bool>("asGroup");
        QTest::addColumn<QColor>("expected");
        const QColor grey(180, 180, 180), white(255, 255, 255);
        QTest::newRow("all light")
            << QColor(230, 230, 230) << QColor(221, 250, 240) << false << grey;
        QTest::newRow("one channel at 220 is not light")
            << QColor(230, 230, 230) << QColor(220, 255, 255) << false << white;
        QTest::newRow("group of light designs")
            << QColor(230, 230, 230) << QColor(255, 255, 255) << true << grey;
        QTest::newRow("group with a dark design")
            << QColor(230, 230, 230) << QColor(0, 0, 0) << true << white;
    }
    void lightThreadsShowOnGrey() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(bool, asGroup);
        QFETCH(QColor, expected);
        std::unique_ptr<CEmbNode> design;
        // The two colours reach the picture by different routes: as the first layers of two
        // designs in a group, or as two layers of one block.
        if (asGroup) {
            auto a = CentredLine(200), b = CentredLine(200);
            SetChartColour(a->layers[0], first);
            SetChartColour(b->layers[0], second);
            auto group = std::make_unique<CEmbGroup>();
            group->AddChild(std::move(a));
            group->AddChild(std::move(b));
            group->UpdateBounds();
            design = std::move(group);
        } else {
            // The colour change parts the stitches between two layers, so layers[1] exists and has
            // stitches of its own.
            auto block = test::MakeBlock(
                {test::S(100, 0), test::ColorChange(), test::S(0, 0), test::S(0, 100), test::End()},
                2);
            SetChartColour(block->layers[0], first);
            SetChartColour(block->layers[1], second);
            design = std::move(block);
        }
        const QImage picture = MakeFittedThumbnail(CDrawCtrl(), *design, 64);
        // Opposite corners are sampled because the fit leaves about 3 of the 64 pixels free on
        // each side, so no thread can cover them.
        QCOMPARE(QColor(picture.pixel(0, 0)), expected);
        QCOMPARE(QColor(picture.pixel(63, 63)), expected);
    }
};

int RunDesignThumbnailTests(int argc, char** argv) {
    TestDesignThumbnail tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace tessel

#include "design_thumbnail_test.moc"
