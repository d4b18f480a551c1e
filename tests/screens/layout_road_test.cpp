// The road of one layout through the two screens to the machine: the size, the grid, Next, and
// "Write a Design", in MultipleDesignLayout and from a saved layout in MultipleSetting.
#include "tests/screens/screen_bench.h"

namespace tessel {

using namespace test;

namespace {

// The next "Editing Size" dialog is answered with width x height and OK.
void AnswerEditingSize(CScreenBench& bench, const std::u16string& width,
                       const std::u16string& height) {
    bench.prompt.dialogSteps.push_back([width, height](CSetRangeDlg& dialog, CUserPrompt& prompt) {
        testing::Retype(dialog.widthEdit, width);
        testing::Retype(dialog.heightEdit, height);
        return dialog.OnOK(prompt);
    });
}

// Write a Design, and the image the machine got read back with the layout record of the grid.
void WriteAndReadBack(CScreenBench& bench) {
    bench.doc->SetModifiedFlag();
    bench.Command(ID_USB_WRITE);
    QCOMPARE(bench.link.images.size(), std::size_t(1));
    QVERIFY(!bench.doc->IsModified());
    const std::unique_ptr<tagImageRead> image = ReadImage(bench.link.images[0]);
    const tagImageRead& read = *image;
    QVERIFY(read.ok);
    const CTesselToolRDoc& doc = *bench.doc;
    const tagDesignInfo stored = StoredDesignInfo(read.info);
    QCOMPARE(stored, StoredDesignInfo(doc.SavedLayoutInfo()));
    QCOMPARE(stored.acrossCount, doc.CurrentX().count);
    QCOMPARE(stored.downCount, doc.CurrentY().count);
    QCOMPARE(stored.acrossPercent, doc.CurrentX().percent);
    QCOMPARE(stored.acrossUnitSize, doc.CurrentX().unitSize);
    QCOMPARE(stored.overallWidth, double(doc.LayoutWidth()));
    QCOMPARE(stored.overallHeight, double(doc.LayoutHeight()));
    QCOMPARE(read.patternCount, int(doc.Patterns().size()));
    QCOMPARE(read.design.GetRecordCount(), doc.Design().GetRecordCount());
}

}  // namespace

class TestLayoutRoad : public QObject {
    Q_OBJECT

private slots:
    void MultipleDesignLayoutFromTheSizeToTheMachine() {
        CScreenBench bench;
        AnswerEditingSize(bench, u"1500", u"1200");
        // The start page's "Tessel Multiple Design Layout".
        bench.host.mode = MultipleDesignLayout;
        bench.host.ShowScreen(kMultipleLayoutScreen, true);
        CTesselToolRDoc& doc = *bench.doc;
        QCOMPARE(doc.LayoutWidth(), 1500);
        QCOMPARE(doc.LayoutHeight(), 1200);
        QCOMPARE(doc.CurrentX().count, 7);
        QCOMPARE(doc.CurrentX().percent, 107);
        QVERIFY(doc.CurrentY().valid);

        bench.WriteBuiltInDesign();
        bench.Command(ID_STEP_NEXT);
        QCOMPARE(bench.host.shown, kSinglePatternScreen);
        QVERIFY(!bench.host.editingSizeAsked);
        QCOMPARE(doc.Patterns().size(), std::size_t(1));
        const RECT area = bench.single->patternArea;
        QCOMPARE((area.left + area.right) / 10, int(doc.CurrentX().unitSize));
        QCOMPARE((area.top + area.bottom) / 10, int(doc.CurrentY().unitSize));
        WriteAndReadBack(bench);
    }

    void MultipleSettingRefitsASavedLayout() {
        CScreenBench bench;
        bench.OpenSavedLayout();
        AnswerEditingSize(bench, u"1050", u"1000");
        // The start page's "Multiple Setting".
        bench.doc->EnterRefitMode(MultipleSetting);
        QCOMPARE(bench.host.shown, kMultipleLayoutScreen);
        CTesselToolRDoc& doc = *bench.doc;
        QCOMPARE(doc.CurrentX(), (LayoutAxis{true, 105, 5, 200, 210, 1050, 0}));

        bench.Command(ID_STEP_NEXT);
        QCOMPARE(bench.host.shown, kSinglePatternScreen);
        QCOMPARE(doc.Patterns().size(), std::size_t(1));
        QCOMPARE(bench.single->patternArea, (RECT{1050, 1000, 1050, 1000}));
        WriteAndReadBack(bench);
    }
};

int RunLayoutRoadTests(int argc, char** argv) {
    TestLayoutRoad test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "layout_road_test.moc"
