// The "Colors" dialog, the "Custom Color" dialog and the background colour picker, on charts and
// custom colour files written into a temporary folder.
#include "screens/colour/color_change_command.h"
#include "screens/colour/color_change_dialog.h"
#include "screens/colour/color_layer_list_ctrl.h"
#include "screens/colour/coloring_dialog.h"
#include "screens/colour/custom_color_dialog.h"
#include "screens/colour/thread_list_model.h"

#include "colour/color_name.h"
#include "document/controller/emb_ctrl.h"
#include "document/custom_colors/custom_color_file.h"
#include "tests/document/scripted_prompt.h"
#include "tests/lettering/lettering_element.h"
#include "tests/lettering/test_font.h"
#include "tests/support/design_builder.h"

#include <fstream>

#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace tessel;
using namespace tessel::test;

namespace {

// Binary mode keeps "\n" and zero bytes as they are on every platform. The stream is a temporary
// that closes at the end of the statement, so the file is complete on return. The folder must
// exist, since opening a stream creates none.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Two colour changes cut the stitches into three layers, which the tests address as 0, 1 and 2.
std::unique_ptr<CEmbData> ThreeLayers() {
    return MakeBlock({S(100, 0), S(100, 0), ColorChange(), S(0, 100), S(0, 100), ColorChange(),
                      S(-100, 0), End()},
                     3);
}

// Gives the colour the thread number -1, the number a custom colour also has in the file after
// Modify. A layer recoloured with such a colour shows 0 instead.
tagColorData Custom(std::uint8_t red, const char* name) {
    tagColorData color;
    color.red = red;
    color.threadNumber = -1;
    SetColorName(color, name);
    return color;
}

// Reads from disk at each call, so a test sees what was really stored and not what a dialog holds
// in memory. The vector stays empty unless the reader fills it.
std::vector<tagColorData> FileColors(const std::filesystem::path& path) {
    std::vector<tagColorData> colors;
    ReadCustomColors(path, &colors);
    return colors;
}

// Takes the rows in the order the model has at that moment, so the same call before and after a
// sort gives different lists.
QStringList Column(const CThreadListModel& model, int column) {
    QStringList texts;
    for (int i = 0; i < model.rowCount(); ++i) texts << model.index(i, column).data().toString();
    return texts;
}

}  // namespace

// Each test, and each data row, starts with a new folder holding two thread charts and the path of
// a custom colour file that does not exist yet. The dialogs are built on Setup() and driven by
// direct calls or simulated input. Results are then checked in three places: the layers of the
// design, the lists on screen, and the custom colour file read again from disk.
class ColourDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::filesystem::path charts;
    // Only the path is set before a test. Neither the file nor its folder exists until something
    // writes custom colours.
    std::filesystem::path customFile;

    // Uses the paths that init() sets, so it is of use only inside a test.
    tagColorDialogSetup Setup() const { return {charts, 5, customFile}; }

private slots:
    // Runs once before all tests and moves Qt's standard locations to test folders, so nothing
    // here touches the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        const std::filesystem::path root = folder->path().toStdString();
        charts = root / "DataFiles";
        std::filesystem::create_directories(charts);
        // A line starts with the thread number and has the name third, then red, green, blue and
        // the brand. The numbers 225, 204, 1, 5000 are in neither rising nor falling order, so
        // that the sorting test sees a change in both directions. Row 0 of an unsorted list is
        // 225, row 3 is 5000.
        WriteText(charts / "Corvel Polyester.tch",
                  "225,a,Red,b,255,0,0,9\n204,a,Yellow,b,255,255,23,9\n"
                  "1,a,White,b,255,255,255,9\n5000,a,Slate,b,10,20,30,9\n");
        // The second thread has an empty name. The chart is offered in the dialog under another
        // name than that of its file.
        WriteText(charts / "Sulky-numerical.tch",
                  "1005,a,Black,b,0,0,0,28\n1037,a,,b,255,0,0,28\n");
        // The folder of this file is left out on purpose of the setup: writing the first custom
        // colour has to create it.
        customFile = root / "Hoopworks" / "UserDef.clr";
    }

    // Removes the folder with everything a test wrote into it, also after a failed test.
    void cleanup() { folder.reset(); }

    // The row counts from 0 in file order. The texts are the four lines of the layer's entry after
    // the change: title, chart, number and name, where all but the title start with a blank if
    // they are not empty.
    void aThreadRecoloursTheSelectedLayerAtOnce_data() {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("standardIndex");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("brand 9, a standard number")
            << "CORVEL Polyester" << 0 << 10
            << QStringList{"Layer : 02", " CORVEL Polyester", " 225", " Red"};
        QTest::newRow("brand 9, another number")
            << "CORVEL Polyester" << 3 << 2
            << QStringList{"Layer : 02", " CORVEL Polyester", " 5000", " Slate"};
        QTest::newRow("brand 28, name from the standard colours")
            << QString::fromUtf8("Gütermann SULKY Rayon") << 1 << 2
            << QStringList{"Layer : 02", QString::fromUtf8(" Gütermann SULKY Rayon"), " 1037", ""};
    }

    // Recolours the middle layer only, so that a change reaching a neighbour or the wrong row
    // would show. The design is checked first, then the entry in the layer list, which must follow
    // without the dialog being reopened.
    void aThreadRecoloursTheSelectedLayerAtOnce() {
        QFETCH(QString, chart);
        QFETCH(int, row);
        QFETCH(int, standardIndex);
        QFETCH(QStringList, texts);
        auto block = ThreeLayers();
        // Kept to show that recolouring leaves the place where the layer's stitches begin alone.
        const int startRecord = block->layers[1].startRecord;
        CColorChangeDialog dialog(block.get(), Setup());
        QCOMPARE(dialog.ChartList()->currentText(), QString("CORVEL Polyester"));
        QCOMPARE(dialog.LayerList()->RowCount(), 3);
        QCOMPARE(dialog.LayerList()->Row(1)->lines[1], QString(" CORVEL Polyester"));
        // Numbers are filled up to three digits, so 1 reads 001, while 5000 keeps its four.
        QCOMPARE(dialog.LayerList()->Row(1)->lines[2], QString(" 001"));

        // The chart comes first because the row given to ApplyThreadRow counts in the chart then
        // shown. Row 1, for example, is thread 204 in the first chart but 1037 in the second.
        dialog.ChooseChart(dialog.ChartList()->findText(chart));
        // The dialog opens with layer 0 selected, which other tests here rely on when they apply a
        // thread without selecting. Clearing leaves layer 1 as the only target.
        dialog.LayerList()->clearSelection();
        dialog.LayerList()->SetRowSelected(1, true);
        // Set up after the chart and the selection are chosen, so that it counts the signals of
        // the recolouring alone.
        QSignalSpy changed(&dialog, &CColorChangeDialog::elementChanged);
        dialog.ApplyThreadRow(row);

        QCOMPARE(changed.count(), 1);
        const CLayerInfo& layer = block->layers[1];
        QCOMPARE(layer.chartColorFlag, 1);
        QCOMPARE(layer.chartColor.threadNumber, dialog.Threads()->Row(row)->color.threadNumber);
        QCOMPARE(layer.standardIndex, standardIndex);
        QCOMPARE(layer.startRecord, startRecord);
        QCOMPARE(block->layers[0].chartColorFlag, 0);
        const ListRow& shown = *dialog.LayerList()->Row(1);
        QCOMPARE((QStringList{shown.lines.begin(), shown.lines.end()}), texts);
    }

    // The window has to be on screen first: the click needs the laid out position of a row. Layer
    // 0 is never selected here, as it is the selection the dialog opens with.
    void clicksAndArrowKeysInTheThreadListPreviewTheirThread() {
        auto block = ThreeLayers();
        CColorChangeDialog dialog(block.get(), Setup());
        dialog.resize(700, 450);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A light thread is shown on the darker grey.
        QCOMPARE(dialog.LayerList()->Row(0)->thumbnail.pixelColor(0, 0), QColor(228, 228, 228));
        QCOMPARE(dialog.LayerList()->Row(1)->thumbnail.pixelColor(0, 0), QColor(180, 180, 180));

        QTreeView* threads = dialog.ThreadList();
        // Column 2 is used because column 0 is hidden and has no area that could be clicked.
        const QRect first = threads->visualRect(dialog.Threads()->index(0, 2));
        QTest::mouseClick(threads->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(block->layers[0].chartColor.threadNumber, 225);
        QTest::keyClick(threads, Qt::Key_Down);
        QCOMPARE(block->layers[0].chartColor.threadNumber, 204);
        QCOMPARE(threads->currentIndex().row(), 1);
        // The first Up goes from row 1 back to row 0. The second finds no row above and must
        // neither wrap around nor change the colour.
        QTest::keyClick(threads, Qt::Key_Up);
        QTest::keyClick(threads, Qt::Key_Up);
        QCOMPARE(block->layers[0].chartColor.threadNumber, 225);
        QCOMPARE(threads->currentIndex().row(), 0);
    }

    // Goes through the selections in turn: none, two, then one. The first two must end in a
    // message and a result of their own. With one design selected the dialog really runs, once
    // cancelled and once accepted.
    void theColorsCommandNeedsExactlyOneSelectedDesign() {
        CEmbCtrl ctrl;
        ctrl.AddElement(ThreeLayers());
        ctrl.AddElement(ThreeLayers());
        tessel::testing::ScriptedPrompt prompt;
        int redraws = 0;
        const auto redraw = [&redraws] { ++redraws; };
        QCOMPARE(RunColorChange(ctrl, Setup(), prompt, redraw, nullptr),
                 ColorChangeResult::kNoSelection);
        QCOMPARE(prompt.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(prompt.shown[0].text).contains(QStringLiteral("No design is selected")));
        QCOMPARE(prompt.shown[0].captionId, 10501);
        // Emptied so that the next message is again number 0 and the count of one holds for the
        // second call alone.
        prompt.shown.clear();

        ctrl.elements[0]->selected = 1;
        ctrl.elements[1]->selected = 1;
        QCOMPARE(RunColorChange(ctrl, Setup(), prompt, redraw, nullptr),
                 ColorChangeResult::kMultipleSelected);
        QCOMPARE(prompt.shown.size(), std::size_t(1));
        QCOMPARE(prompt.shown[0].textId, 10533);
        QCOMPARE(prompt.shown[0].captionId, 10501);

        ctrl.elements[0]->selected = 0;
        // A reference to the design inside the controller, not a copy, so the checks in the loop
        // see what each run of the dialog left there.
        const CEmbData& chosen = *ctrl.elements[1]->AsData();
        // Cancel has to come first. After an accepted run the layer has its chart colour, and a
        // cancel would then give back flag 1 instead of 0.
        for (const bool ok : {false, true}) {
            // RunColorChange returns only when its modal dialog closes. The timer is therefore set
            // before the call and fires inside the dialog's own event loop, where the dialog is
            // the active modal widget.
            QTimer::singleShot(0, [ok] {
                auto* dialog = qobject_cast<CColorChangeDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->ApplyThreadRow(0);
                ok ? dialog->accept() : dialog->reject();
            });
            QCOMPARE(RunColorChange(ctrl, Setup(), prompt, redraw, nullptr),
                     ok ? ColorChangeResult::kAccepted : ColorChangeResult::kCancelled);
            QCOMPARE(chosen.layers[0].chartColorFlag, ok ? 1 : 0);
        }
        // The counter runs over all four calls. Two threads were applied and Cancel took one of
        // them back, which makes three.
        QCOMPARE(redraws, 3);
        // The design that was no longer selected must have kept its colours through both runs.
        QCOMPARE(ctrl.elements[0]->AsData()->layers[0].chartColorFlag, 0);
    }

    // Cancel has to return to the state at opening, not merely undo the last click.
    void cancelAfterSeveralClicksRestoresEveryLayer() {
        auto block = ThreeLayers();
        // A copy, since the dialog changes the layers of the block in place.
        const std::vector<CLayerInfo> before = block->layers;
        CColorChangeDialog dialog(block.get(), Setup());
        // Each pair is a layer and a thread row. Layer 0 comes twice, with rows 0 and 2, so
        // restoring it to what it was before its latest change would leave thread 225 behind.
        for (const auto& [layer, row] : {std::pair{0, 0}, {1, 1}, {2, 3}, {0, 2}}) {
            dialog.LayerList()->clearSelection();
            dialog.LayerList()->SetRowSelected(layer, true);
            dialog.ApplyThreadRow(row);
        }
        // Row 2 is thread 1. This proves that the clicks took effect, without which the comparison
        // after Cancel would hold for a dialog that does nothing.
        QCOMPARE(block->layers[0].chartColor.threadNumber, 1);
        dialog.reject();
        for (std::size_t i = 0; i < before.size(); ++i) {
            QCOMPARE(block->layers[i].standardIndex, before[i].standardIndex);
            QCOMPARE(block->layers[i].chartColorFlag, before[i].chartColorFlag);
            QCOMPARE(block->layers[i].chartColor, before[i].chartColor);
            QCOMPARE(block->layers[i].startRecord, before[i].startRecord);
        }
    }

    void clickingTheNumberHeaderTwiceSortsOneWayThenTheOther() {
        auto block = ThreeLayers();
        CColorChangeDialog dialog(block.get(), Setup());
        dialog.resize(700, 450);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QHeaderView* header = dialog.ThreadList()->header();
        // Ten pixels into the section, because a press close to its border would take hold of the
        // edge for resizing instead of sorting.
        const QPoint numberHeader(header->sectionViewportPosition(3) + 10, header->height() / 2);

        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, numberHeader);
        QCOMPARE(Column(*dialog.Threads(), 3), (QStringList{"001", "204", "225", "5000"}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, numberHeader);
        QCOMPARE(Column(*dialog.Threads(), 3), (QStringList{"5000", "225", "204", "001"}));
        // The row number belongs to the thread and moves with it: 5000 is the fourth line of the
        // chart and still reads 4 at the top of the list.
        QCOMPARE(Column(*dialog.Threads(), 1), (QStringList{"  4", "  1", "  2", "  3"}));
    }

    void withoutChartsOnlyTheCustomColoursAreOffered() {
        // Leaves the charts folder in place but empty.
        std::filesystem::remove_all(charts);
        std::filesystem::create_directories(charts);
        // Written before the dialog is built, which has to find these colours when it opens. A
        // result of 0 means the file was written.
        QCOMPARE(WriteCustomColors(customFile, {Custom(10, "Moss"), Custom(200, "Rose")}), 0);
        auto block = ThreeLayers();
        CColorChangeDialog dialog(block.get(), Setup());

        QCOMPARE(dialog.ChartList()->count(), 1);
        QCOMPARE(dialog.ChartList()->currentText(), QString("Custom Color"));
        QVERIFY(dialog.InCustomMode());
        QVERIFY(dialog.EditButton()->isVisibleTo(&dialog));
        // One column fewer than with a chart: custom colours have no thread number to show, so the
        // name moves to column 2.
        QCOMPARE(dialog.Threads()->columnCount(), 3);
        QCOMPARE(Column(*dialog.Threads(), 2), (QStringList{"Moss", "Rose"}));

        dialog.ApplyThreadRow(1);
        QCOMPARE(block->layers[0].chartColor.red, 200);
        // The file holds -1 for this colour, but the layer gets 0, and its number line stays
        // empty.
        QCOMPARE(block->layers[0].chartColor.threadNumber, 0);
        QCOMPARE(dialog.LayerList()->Row(0)->lines[1], QString(" Custom Color"));
        QVERIFY(dialog.LayerList()->Row(0)->lines[2].isEmpty());

        // The file changes while the dialog is open. The list must follow only through
        // OnCustomColorsChanged, which reads the file again, so that both old names give way to
        // the new one.
        QCOMPARE(WriteCustomColors(customFile, {Custom(1, "Ink")}), 0);
        dialog.OnCustomColorsChanged(0);
        QCOMPARE(Column(*dialog.Threads(), 2), QStringList{"Ink"});
    }

    // A lettering has a colour of its own besides those of its layers. Recolouring layer 0 must
    // set both, and Cancel must give both back.
    void aLetteringTakesItsOwnColourFromItsLayerAndCancelGivesItBack() {
        namespace font = tessel::test::font;
        auto lettering = MakeGenerated({font::L(), font::I()});
        QVERIFY(lettering->IsAnalyzed());
        const int before = lettering->standardColorIndex;
        CColorChangeDialog dialog(lettering.get(), Setup());
        QCOMPARE(dialog.LayerList()->RowCount(), lettering->GetLayerCount());
        dialog.ApplyThreadRow(0);
        // This index value marks that the colour is to be taken from chartColor and not from the
        // standard colours.
        QCOMPARE(lettering->standardColorIndex, CEmbCompData::kChartColor);
        QCOMPARE(lettering->chartColor.threadNumber, 225);
        dialog.reject();
        QCOMPARE(lettering->standardColorIndex, before);
        QCOMPARE(lettering->layers[0].chartColorFlag, 0);
    }

    // With no layer listed there is nothing a thread could be applied to, so ApplyThreadRow must
    // pass without effect and without reaching into the children.
    void aGroupShowsNoLayersAndKeepsItsColours() {
        auto group = std::make_unique<CEmbGroup>();
        group->AddChild(ThreeLayers());
        group->UpdateBounds();
        CColorChangeDialog dialog(group.get(), Setup());
        QCOMPARE(dialog.LayerList()->RowCount(), 0);
        dialog.ApplyThreadRow(0);
        QCOMPARE(group->Children()[0]->AsData()->layers[0].chartColorFlag, 0);
        dialog.reject();
    }

    // The thread lists show their columns whole: the empty column 0 takes no room and no sort
    // arrow, and nothing scrolls sideways. The layer list has its header.
    void theListsShowTheirColumnsWholeAndTheLayerListItsHeader() {
        auto block = ThreeLayers();
        CColorChangeDialog change(block.get(), Setup());
        CCustomColorDialog custom(customFile);
        // Both dialogs hold a thread list of the same kind, so the same checks run on each. The
        // casts give the list one common element type.
        for (QDialog* dialog : {static_cast<QDialog*>(&change), static_cast<QDialog*>(&custom)}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTreeView* list = dialog->findChild<QTreeView*>();
            QVERIFY(list->header()->isSectionHidden(CThreadListModel::kHidden));
            // The second column starting at position 0 shows that the hidden one before it takes
            // no width.
            QCOMPARE(list->header()->sectionViewportPosition(CThreadListModel::kRowNumber), 0);
            QVERIFY(!list->horizontalScrollBar()->isVisible());
            // The header's length is the sum of the shown columns. On failure both widths are
            // printed, which tells how much is missing.
            QVERIFY2(list->header()->length() <= list->viewport()->width(),
                     qPrintable(QStringLiteral("%1 > %2").arg(list->header()->length()).arg(
                         list->viewport()->width())));
        }
        auto* layers = change.findChild<CColorLayerListCtrl*>();
        QHeaderView* header = layers->Header();
        QVERIFY(header->isVisible());
        QCOMPARE(header->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Thumbnail   Information"));
        const QRect above = header->geometry();
        // The header has to end above the rows, not cover the first of them, and to span their
        // whole width.
        QVERIFY(above.bottom() < layers->viewport()->geometry().top());
        QCOMPARE(above.width(), layers->viewport()->width());
    }

    // The colour picker in the dialog offers nothing that does not reach the custom colour file:
    // Qt's own custom colours, kept elsewhere, are not shown.
    void theCustomColorDialogShowsNoOtherCustomColours() {
        CCustomColorDialog dialog(customFile);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList shown;
        // Only visible widgets count, since hidden buttons and labels are still found as children.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isVisible()) shown << button->text();
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible()) shown << label->text();
        // Makes sure that captions were collected at all, because an empty list would pass the two
        // checks that follow.
        QVERIFY(shown.contains(QStringLiteral("Add")));
        // Searches the joined captions, so the words are also found inside a longer text, in
        // whatever case they are written.
        QVERIFY2(!shown.join(u'|').contains(QStringLiteral("ustom colors"), Qt::CaseInsensitive),
                 qPrintable(shown.join(u'|')));
        // Asks Qt for its own caption, so the comparison holds in a translated Qt as well.
        QVERIFY(!shown.contains(QColorDialog::tr("&Add to Custom Colors")));
    }

    void componentEditsKeepToWholeNumbersUpTo255() {
        CCustomColorDialog dialog(customFile);
        QLineEdit* red = dialog.ComponentEdit(CCustomColorDialog::kRed);
        red->selectAll();
        // The first digit replaces the selected text and the second makes 30. The third would make
        // 300, above 255, so it is refused and 30 stays, selected as a whole.
        QTest::keyClicks(red, "300");
        QCOMPARE(red->text(), QString("30"));
        QCOMPARE(red->selectedText(), QString("30"));
        QCOMPARE(RedOf(dialog.CurrentColor()), 30);

        QLineEdit* green = dialog.ComponentEdit(CCustomColorDialog::kGreen);
        green->selectAll();
        // An emptied field turns into 0 rather than staying blank, so a component has a value at
        // all times. The 0 is selected, and the next digit typed replaces it.
        QTest::keyClick(green, Qt::Key_Backspace);
        QCOMPARE(green->text(), QString("0"));
        QCOMPARE(green->selectedText(), QString("0"));
        QCOMPARE(GreenOf(dialog.CurrentColor()), 0);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Return in a field must not act as the default button and close the dialog.
        QTest::keyClick(green, Qt::Key_Return);
        QVERIFY(dialog.isVisible());

        auto* picker = dialog.findChild<QColorDialog*>();
        QVERIFY(picker);
        // The way back: a colour set in the picker has to reach the number fields and the current
        // colour.
        picker->setCurrentColor(QColor(1, 2, 3));
        QCOMPARE(dialog.ComponentEdit(CCustomColorDialog::kBlue)->text(), QString("3"));
        QCOMPARE(dialog.CurrentColor(), MakeColorRef(1, 2, 3));
        // The picker is a dialog itself, which Escape would normally close. Embedded here, it must
        // stay where it is.
        QTest::keyClick(picker, Qt::Key_Escape);
        QVERIFY(picker->isVisibleTo(&dialog));
    }

    void namesAreCutAt30AndStoredTrimmed() {
        CCustomColorDialog dialog(customFile);
        // Typed key by key, so the limit acts as it does for a user: the last 5 of 35 letters are
        // dropped.
        QTest::keyClicks(dialog.NameEdit(), QString(35, u'x'));
        QCOMPARE(dialog.NameEdit()->text().size(), 30);
        // Blanks at both ends go when the colour is added, in the field as well as in the file.
        // The blank between the words stays.
        dialog.NameEdit()->setText("   Sky blue  ");
        dialog.OnAdd();
        QCOMPARE(dialog.NameEdit()->text(), QString("Sky blue"));
        QCOMPARE(ColorNameUtf8(FileColors(customFile).at(0)), std::string("Sky blue"));
    }

    // Takes the list through Add, Modify and Delete and reads the file after each step, as there
    // is no separate saving. A refused Delete must leave the file as it was.
    void everyChangeRewritesTheFileAtOnce() {
        CCustomColorDialog dialog(customFile);
        QSignalSpy notified(&dialog, &CCustomColorDialog::customColorsChanged);
        for (int i = 1; i <= 3; ++i) {
            dialog.NameEdit()->setText(QString("Colour %1").arg(i));
            dialog.OnAdd();
            QCOMPARE(int(FileColors(customFile).size()), i);
        }
        QCOMPARE(notified.count(), 3);
        // The signal carries the row of the changed colour, counted from 0, so the third Add
        // reports 2.
        QCOMPARE(notified.last()[0].toInt(), 2);
        QCOMPARE(dialog.Counter()->text(), QString("    3 / 80  "));

        // Modify and Delete act on the current row, here the second colour. The column does not
        // matter for that.
        dialog.ThreadList()->setCurrentIndex(dialog.Threads()->index(1, 0));
        QLineEdit* blue = dialog.ComponentEdit(CCustomColorDialog::kBlue);
        blue->selectAll();
        QTest::keyClicks(blue, "7");
        dialog.OnModify();
        QCOMPARE(FileColors(customFile).at(1).blue, 7);
        // Modify must keep the number that marks a custom colour.
        QCOMPARE(FileColors(customFile).at(1).threadNumber, -1);

        // Stands in for the question put to the user, which would otherwise wait for an answer.
        dialog.confirmDelete = [] { return false; };
        dialog.OnDelete();
        QCOMPARE(FileColors(customFile).size(), std::size_t(3));
        dialog.confirmDelete = [] { return true; };
        dialog.OnDelete();
        const std::vector<tagColorData> left = FileColors(customFile);
        QCOMPARE(left.size(), std::size_t(2));
        // The second colour is gone and the third has moved up into its place.
        QCOMPARE(ColorNameUtf8(left[1]), std::string("Colour 3"));
        QCOMPARE(dialog.Counter()->text(), QString("    2 / 80  "));
        // Written beside the old file and renamed over it: nothing else is left in the folder.
        int entries = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(customFile.parent_path()))
            ++entries;
        QCOMPARE(entries, 1);
    }

    void deletingTheOnlyColourDisablesDeleteAndModify() {
        QCOMPARE(WriteCustomColors(customFile, {Custom(5, "Only")}), 0);
        CCustomColorDialog dialog(customFile);
        // A colour in the list is not enough: Delete stays disabled until a row is current.
        QVERIFY(!dialog.DeleteButton()->isEnabled());
        dialog.ThreadList()->setCurrentIndex(dialog.Threads()->index(0, 0));
        QVERIFY(dialog.DeleteButton()->isEnabled());
        QVERIFY(dialog.ModifyButton()->isEnabled());
        dialog.confirmDelete = [] { return true; };
        dialog.OnDelete();
        // No row is left to be current, so both buttons go back to disabled, while Add stays
        // usable.
        QVERIFY(!dialog.DeleteButton()->isEnabled());
        QVERIFY(!dialog.ModifyButton()->isEnabled());
        QVERIFY(dialog.AddButton()->isEnabled());
        QVERIFY(FileColors(customFile).empty());
    }

    // Covers the limit of 80 from both sides: a full list takes no further colour, and a file
    // claiming more is not read in part but treated as empty.
    void addIsImpossibleAt80AndAnOverfullFileOpensEmpty() {
        QCOMPARE(WriteCustomColors(customFile, std::vector<tagColorData>(80, Custom(1, "C"))), 0);
        {
            // The block ends this dialog before the file is replaced.
            CCustomColorDialog full(customFile);
            QVERIFY(!full.AddButton()->isEnabled());
        }
        // Four bytes and then 81 records of 40 bytes make 3244 in all, with the count in the first
        // byte. The length fits the count, so only the count itself is out of range.
        std::string overfull(4 + 81 * 40, '\0');
        overfull[0] = 81;
        // Works only because WriteCustomColors has created the folder before.
        WriteText(customFile, overfull);
        CCustomColorDialog dialog(customFile);
        QCOMPARE(dialog.Threads()->rowCount(), 0);
        dialog.OnAdd();
        // The added colour is the only one in the file, so nothing of the overfull content was
        // carried over.
        QCOMPARE(FileColors(customFile).size(), std::size_t(1));
    }

    void theBackgroundPickerAnswersTheColourChosenWithOk() {
        // Has to be called before ChooseBackColor, which blocks until its dialog is closed. The
        // timer then fires inside that dialog. Colour and answer are captured by value, because
        // this function has returned by then.
        const auto chooseOnceShown = [](QColor colour, bool ok) {
            QTimer::singleShot(0, [colour, ok] {
                auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QVERIFY(dialog->isSizeGripEnabled());
                dialog->setCurrentColor(colour);
                ok ? dialog->accept() : dialog->reject();
            });
        };
        const COLORREF white = MakeColorRef(255, 255, 255);
        chooseOnceShown(QColor(10, 20, 30), true);
        QCOMPARE(CColoringDialog::ChooseBackColor(white), std::optional(MakeColorRef(10, 20, 30)));
        // OK on the unchanged colour still gives a value. Only Cancel gives none, so a caller can
        // tell the two apart.
        chooseOnceShown(QColor(255, 255, 255), true);
        QCOMPARE(CColoringDialog::ChooseBackColor(white), std::optional(white));
        chooseOnceShown(QColor(10, 20, 30), false);
        QVERIFY(!CColoringDialog::ChooseBackColor(white));
    }
};

QTEST_MAIN(ColourDialogsTest)
#include "colour_dialogs_test.moc"
