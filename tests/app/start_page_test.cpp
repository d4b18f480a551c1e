// The start page: five entries that each set the working mode and go on to their screen, and
// the drawing of its rows.
#include "app/start_page/start_list_ctrl.h"
#include "app/start_page/tessel_tool_r_view.h"
#include "tests/app/app_fixture.h"
#include "tests/companions/qtest_cases.h"

#include <QTest>

namespace tessel {
namespace {

// Starts a whole application from the fixture before each run of a test and destroys it
// afterwards, so that mode, current screen and recorded commands don't carry over. A function
// ending in _data fills a table, and QtTest runs the test of the same name once for each of its
// rows. The tests of the entries reach the list through the start screen, by a mouse click or by
// ActivateRow, and then read the result from the application. The drawing test grabs a list of its
// own and looks for this colour in it.
const QColor kQuiltColour(254, 222, 135);

// Only an exact match counts, so a pixel blended with its background is passed over. QRect's
// right() and bottom() are the last pixels inside it, hence <=: for QRect(10, 10, 40, 40) both
// loops run from 10 to 49.
bool HasColourIn(const QImage& picture, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixelColor(x, y) == colour) return true;
    return false;
}

}  // namespace

class StartPageTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture.emplace();
        fixture->AddAllPlugins();
        // When this fails QtTest doesn't run the test function, so the tests use fixture->app
        // without checking it.
        QVERIFY(fixture->Start());
    }
    void cleanup() { fixture.reset(); }

    void RowsSetTheirModes_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("screen");
        // This row and the next lead to the same screen, so only the mode column tells them apart.
        QTest::newRow("Multiple Design Layout")
            << 0 << int(MultipleDesignLayout) << int(kMultipleLayoutScreen);
        QTest::newRow("Create Original Designs")
            << 1 << int(CreateOriginalDesigns) << int(kMultipleLayoutScreen);
        QTest::newRow("Edit Designs") << 2 << int(EditDesigns) << int(kEditingScreen);
    }
    void RowsSetTheirModes() {
        QFETCH(int, row);
        QFETCH(int, mode);
        QFETCH(int, screen);
        CTesselToolRApp& app = *fixture->app;
        auto& startPage = dynamic_cast<CTesselToolRView&>(*app.Screen(kStartPageScreen));
        startPage.List().resize(600, 500);
        // One click on the row, with the pointer over it first.
        const QRect rect = startPage.List().visualRect(startPage.List().model()->index(row, 0));
        QTest::mouseMove(startPage.List().viewport(), rect.center());
        QTest::mouseClick(startPage.List().viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(int(app.mode), mode);
        QCOMPARE(app.currentScreen, screen);
        // The screen is told it is shown, then opens its "Editing Size" dialog.
        QTRY_COMPARE(fixture->Recorder(screen).commands, std::vector<int>{ID_SETUP_RANGE});
        QCOMPARE(fixture->Recorder(screen).shownMessages, 1);
    }

    void RefitRowsAskTheDocumentForALayout_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("Multiple Setting") << 3;
        QTest::newRow("Adjust Last Pattern Size") << 4;
    }
    void RefitRowsAskTheDocumentForALayout() {
        QFETCH(int, row);
        CTesselToolRApp& app = *fixture->app;
        // The row is activated directly, without a click, so the list needs no size here.
        dynamic_cast<CTesselToolRView&>(*app.Screen(kStartPageScreen)).ActivateRow(row);
        // The user cancels the file dialog: nothing else changes.
        QTRY_COMPARE(fixture->prompt.fileDialogs.size(), std::size_t(1));
        QCOMPARE(fixture->prompt.fileDialogs.front().defaultExtension, std::string("tly"));
        // Read only after the dialog has been recorded, since before that an unchanged mode would
        // prove nothing.
        QCOMPARE(app.mode, StartPage);
        QCOMPARE(app.currentScreen, int(kStartPageScreen));
    }

    void StartPageOffersNoSaveNorWrite() {
        const CTesselToolRApp& app = *fixture->app;
        // The message carries the id, as the line number alone would not tell which command of the
        // loop failed.
        for (const int id :
             {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_NEW_EDIT_DESIGN, ID_USB_WRITE, ID_FILE_EXPORT})
            QVERIFY2(!app.CommandState(id).enabled, qPrintable(QString::number(id)));
        for (const int id : {ID_FILE_OPEN, ID_FILE_NEW, ID_SET_UNIT, ID_APP_ABOUT, ID_HELP})
            QVERIFY2(app.CommandState(id).enabled, qPrintable(QString::number(id)));
    }

    void PicturesShowOnlyInRowsWideEnough_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("wide") << 400 << true;
        QTest::newRow("narrow") << 100 << false;
    }
    void PicturesShowOnlyInRowsWideEnough() {
        QFETCH(int, width);
        QFETCH(bool, pictures);
        CStartListCtrl list;
        QVERIFY(list.Populate());
        QCOMPARE(list.count(), 5);
        // Tall enough for all five rows with 4 pixels to spare; only the width differs between the
        // runs.
        list.resize(width, 5 * CStartListCtrl::kRowHeight + 4);
        // grab() renders the widget without its ever being shown on a screen.
        const QImage shot = list.grab().toImage();
        // The first row's picture would lie at (10, 10), 88 x 70.
        QCOMPARE(HasColourIn(shot, QRect(10, 10, 40, 40), kQuiltColour), pictures);
        QCOMPARE(list.visualRect(list.model()->index(1, 0)).top(), CStartListCtrl::kRowHeight);
    }

private:
    // An optional, so that init() and cleanup() can make and destroy the application while the
    // test object itself lives through the whole run.
    std::optional<test::CAppFixture> fixture;
};

TESSEL_QTEST_CASE(StartPageTest);

}  // namespace tessel

#include "start_page_test.moc"
