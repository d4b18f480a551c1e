// The lock "Preview" dialog: stepping through the sections, and the picture of the current one
// over the faded design.
#include "render/draw_ctrl.h"
#include "screens/unlock_preview_dlg.h"
#include "tests/screens/screen_bench.h"

#include <QLineEdit>
#include <QPushButton>

namespace tessel {

using namespace test;

namespace {

// Three sections side by side, each a line of 50 mm in its own colour.
std::unique_ptr<CEmbData> ThreeSections() {
    std::vector<tagStatchData> records;
    for (int section = 0; section < 3; ++section) {
        if (section > 0) {
            records.push_back(ColorChange());
            records.push_back(S(-100, 100));
        }
        AppendRun(records, 500, 0);
    }
    records.push_back(End());
    auto design = MakeBlock(std::move(records), 3);
    design->layers[0].standardIndex = 5;
    design->layers[1].standardIndex = 11;
    design->layers[2].standardIndex = 20;
    return design;
}

int CountColour(const QImage& picture, QRgb colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) n += PixelAt(picture, x, y) == colour ? 1 : 0;
    return n;
}

QRgb FullColour(const CEmbData& design, int section) {
    const COLORREF c = CDrawCtrl().LayerDrawColor(design.layers[std::size_t(section)]);
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

class TestUnlockPreviewDlg : public QObject {
    Q_OBJECT

private slots:
    void PlusAndMinusStepThroughTheSections() {
        const auto design = ThreeSections();
        CUnlockPreview preview(*design);
        CUnlockPreviewDlg dialog(preview);
        QCOMPARE(dialog.pageField->text(), QStringLiteral("1 / 3"));
        QVERIFY(dialog.pageField->isReadOnly());
        dialog.previousButton->click();
        QCOMPARE(dialog.pageField->text(), QStringLiteral("1 / 3"));
        for (int i = 0; i < 3; ++i) dialog.nextButton->click();
        QCOMPARE(dialog.pageField->text(), QStringLiteral("3 / 3"));
        dialog.previousButton->click();
        QCOMPARE(dialog.pageField->text(), QStringLiteral("2 / 3"));
        QCOMPARE(preview.Section(), 1);
    }

    void OnlyTheCurrentSectionIsInFullColour() {
        const auto design = ThreeSections();
        CUnlockPreview preview(*design);
        CUnlockPreviewDlg dialog(preview);
        for (int section = 0; section < 3; ++section) {
            const QImage picture = dialog.SectionPicture(QSize(300, 300));
            for (int other = 0; other < 3; ++other) {
                const int inFull = CountColour(picture, FullColour(*design, other));
                if (other == section)
                    QVERIFY2(inFull > 0, qPrintable(QString::number(section)));
                else
                    QCOMPARE(inFull, 0);
            }
            preview.Next();
        }
    }

    // However small the design, it fills the frame but for a margin, and the current section is
    // drawn broader than one line of pixels, so that it reads at a glance.
    void TheDesignFillsTheFrameAndTheCurrentSectionStandsOut() {
        const auto design = ThreeSections();
        CUnlockPreview preview(*design);
        CUnlockPreviewDlg dialog(preview);
        const QImage picture = dialog.SectionPicture(QSize(300, 300));
        QCOMPARE(picture.size(), QSize(300, 300));
        QRect drawn;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (PixelAt(picture, x, y) != qRgb(255, 255, 255)) drawn |= QRect(x, y, 1, 1);
        QVERIFY2(drawn.width() >= 270, qPrintable(QString::number(drawn.width())));
        QVERIFY(qAbs(drawn.center().x() - 150) <= 2);
        // Each section runs a third of the width; the current one in full colour at least twice
        // over along its length.
        QVERIFY(CountColour(picture, FullColour(*design, 0)) >= 2 * drawn.width() / 3);
    }

    void ADesignWithoutSectionsHasNoPageText() {
        CEmbData empty;
        CUnlockPreview preview(empty);
        CUnlockPreviewDlg dialog(preview);
        QVERIFY(dialog.pageField->text().isEmpty());
        QVERIFY(!dialog.SectionPicture(QSize(100, 100)).isNull());
    }
};

int RunUnlockPreviewDlgTests(int argc, char** argv) {
    TestUnlockPreviewDlg test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "unlock_preview_dlg_test.moc"
