// Stitch pictures held to the exact pixels they had before the painter was made fast: digests of
// generated trees drawn at several percents, pen widths and with jumps shown or not.
#include "render/draw_ctrl.h"

#include "tests/golden/random_designs.h"
#include "tests/render/picture.h"
#include "tests/support/output_hash.h"

#include <QTest>

namespace tessel {

// Draws 120 rounds of generated designs into small offscreen images and folds record counts and
// raw pixel bytes into one running hash, which is compared once with a stored number. One
// generator and one hash serve all the rounds, so adding, dropping or reordering a random call or
// a hash call upsets the result even when the drawing itself is the same. A mismatch does not tell
// which round differed.
class TestPictureOutputs : public QObject {
    Q_OBJECT

private slots:
    void picturesAreTheOnesTheyWereBefore() {
        test::CGoldenDesigns random(2241);
        test::COutputHash hash;
        for (int t = 0; t < 120; ++t) {
            const auto tree = random.Tree();
            if (t % 3 == 0) {
                auto large = random.SizedBlock(3);
                large->SetPosition(random.Between(-300, 300), random.Between(-300, 300));
                large->layers[0].standardIndex = 1;
                hash.Int(large->GetRecordCount());
                CDrawCtrl ctrl;
                ctrl.penWidth = t % 2 ? 1 : 3;
                ctrl.showJumps = t % 4 == 0;
                // The percent runs from 70 to 200 in steps of 10: round 15 gives 70 + 10 * 1 = 80,
                // with a pen of 1 and no jumps.
                const QImage picture = test::Picture(
                    [&](QPainter& dc) { ctrl.DrawData(*large, dc, 70 + 10 * (t % 14)); },
                    {320, 240}, {160, 120}, 96);
                // 320 x 240 pixels of 4 bytes leave no padding at the row ends, so the 307200
                // bytes hashed are all pixels.
                hash.Bytes(picture.constBits(), std::size_t(picture.sizeInBytes()));
            }
            CDrawCtrl ctrl;
            ctrl.penWidth = t % 5 == 0 ? 2 : 1;
            ctrl.showJumps = t % 2;
            ctrl.applyTransform = t % 7 != 0;
            const int zooms[] = {70, 100, 200};
            const QImage picture = test::Picture(
                [&](QPainter& dc) {
                    for (const auto& e : tree) {
                        if (const CEmbData* block = e->AsData()) {
                            ctrl.DrawData(*block, dc, zooms[t % 3]);
                            ctrl.DrawLockMarks(*block, dc, zooms[t % 3], true, true);
                        } else if (const CEmbGroup* group = e->AsGroup()) {
                            ctrl.DrawGroup(*group, dc, zooms[t % 3]);
                        }
                    }
                },
                {320, 240}, {160, 120}, 64);
            hash.Bytes(picture.constBits(), std::size_t(picture.sizeInBytes()));
        }
        QCOMPARE(hash.value, 2869455054891170364ull);
    }
};

int RunPictureOutputTests(int argc, char** argv) {
    TestPictureOutputs tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace tessel

#include "picture_outputs_test.moc"
