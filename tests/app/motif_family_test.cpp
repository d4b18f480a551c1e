// The motif family in the real program: the ribbon's drop-down on the multiple-layout screen,
// its pictures, the stitches it shows at once, what Next lays out and what the next start reads.
#include "app/ribbon/tessel_ribbon_bar.h"
#include "document/layout_build/built_in_designs.h"
#include "document/settings.h"
#include "files/emb_file.h"
#include "tests/app/real_app_fixture.h"
#include "tests/companions/qtest_cases.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QTest>

namespace tessel {

using test::CRealAppFixture;

namespace {

constexpr int kWaves = 3;

// The stitches of the built-in design of family at the document's base sizes.
int RecordsOfBuiltIn(const CTesselToolRDoc& doc, int family) {
    CEmbData design;
    CEmbFile reader;
    const bool read = reader.ReadFile(
        BuiltInDesignPath(doc.InstallFolder(), doc.HoopIndex(), family,
                          int(doc.CurrentX().baseSize), int(doc.CurrentY().baseSize)),
        &design);
    return read ? design.GetRecordCount() : -1;
}

// The user opens the drop-down by its key tips (Alt, H, M, O) and clicks the entry at row.
void ChooseInPopup(CRealAppFixture& f, QComboBox& box, int row) {
    f.Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));
    QTest::keyClick(&f.Frame(), Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
    QAbstractItemView* list = box.view();
    QVERIFY(list->isVisible());
    const QRect entry = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    CRealAppFixture::Settle();
}

// What the ribbon offers once its periodic update has run.
QComboBox& FamilyBox(CRealAppFixture& f) {
    f.app->UpdateCommandUI();
    return *f.Frame().Ribbon().ChoiceBox(ID_MOTIF_FAMILY);
}

// How much of a picture is ink: the mean darkness of its pixels, 0 for white and 1 for black.
double InkCoverage(const QImage& picture) {
    double darkness = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            darkness += 1 - qGray(picture.pixel(x, y)) / 255.0;
    return darkness / (picture.width() * picture.height());
}

QImage MultiPicture(CRealAppFixture& f) {
    return f.app->Screen(kMultipleLayoutScreen)->Widget()->grab().toImage();
}

}  // namespace

class MotifFamilyTest : public QObject {
    Q_OBJECT

private slots:
    void ChosenFamilyIsShownLaidOutAndRemembered() {
        CRealAppFixture f;
        QVERIFY(f.Start());
        QCOMPARE(f.Doc().MotifFamily(), 0);
        test::AnswerEditingSize(f.prompt, 1500, 1200);
        f.StartEntry(0);
        QComboBox* box = &FamilyBox(f);
        QVERIFY(box->isEnabled());
        QCOMPARE(box->count(), int(kMotifFamilies.size()));
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->itemText(kWaves), QStringLiteral("Waves"));
        // Each family's picture is drawn from its own design, so no two are alike, and at the
        // list's size its strands stand apart.
        std::vector<QImage> pictures;
        for (int i = 0; i < box->count(); ++i) {
            const QImage picture = box->itemIcon(i).pixmap(box->iconSize()).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(box->itemText(i)));
            // Drawn whole, the stipple covers over half of it and the other families a third.
            QVERIFY2(InkCoverage(picture) < 0.2, qPrintable(box->itemText(i)));
            for (const QImage& other : pictures) QVERIFY(picture != other);
            pictures.push_back(picture);
        }

        f.Command(ID_VIEW_STITCHES);
        const QImage loops = MultiPicture(f);
        ChooseInPopup(f, *box, kWaves);
        QCOMPARE(f.Doc().MotifFamily(), kWaves);
        QCOMPARE(f.store.ReadDword(SettingsHive::kCurrentUser, kSettingsKey, kMotifFamilyValue),
                 std::optional<std::uint32_t>(kWaves));
        // The grid's stitches are the waves at once, without another command.
        QVERIFY(MultiPicture(f) != loops);

        f.Frame().Ribbon().ActionsOf(ID_STEP_NEXT).front()->trigger();
        CRealAppFixture::Settle();
        QCOMPARE(f.Shown(), int(kSinglePatternScreen));
        QCOMPARE(f.Doc().Patterns().size(), std::size_t(1));
        const int laidOut = f.Doc().Patterns().front()->GetRecordCount();
        QCOMPARE(laidOut, RecordsOfBuiltIn(f.Doc(), kWaves));
        QVERIFY(laidOut != RecordsOfBuiltIn(f.Doc(), 0));
        QVERIFY(!FamilyBox(f).isEnabled());

        // The next start lays out the stored family and shows it chosen.
        f.NextAnswer(PromptAnswer::kNo);
        QVERIFY(f.Frame().close());
        QVERIFY(f.Start());
        QCOMPARE(f.Doc().MotifFamily(), kWaves);
        QCOMPARE(FamilyBox(f).currentIndex(), kWaves);
    }

    // Only Multiple Design Layout lays out the built-in designs; a family stored by a later
    // version of the program reads as the default.
    void OtherModesAndUnknownFamilies() {
        CRealAppFixture f;
        f.store.CreateKey(SettingsHive::kCurrentUser, kSettingsKey, nullptr);
        f.store.WriteDword(SettingsHive::kCurrentUser, kSettingsKey, kMotifFamilyValue,
                           std::uint32_t(kMotifFamilies.size()));
        QVERIFY(f.Start());
        QCOMPARE(f.Doc().MotifFamily(), 0);
        test::AnswerEditingSize(f.prompt, 1000, 1000);
        f.StartEntry(1);
        QCOMPARE(f.Shown(), int(kMultipleLayoutScreen));
        QVERIFY(!FamilyBox(f).isEnabled());
    }
};

TESSEL_QTEST_CASE(MotifFamilyTest);

}  // namespace tessel

#include "motif_family_test.moc"
