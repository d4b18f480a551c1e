// The main window: its looks, the ribbon's tabs, the status panes, the panes, closing and the
// messages it passes on to the shown screen.
#include "app/frame/design_list_pane.h"
#include "app/frame/main_frame.h"
#include "app/frame/status_panes.h"
#include "app/recent_files.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "document/string_ids.h"
#include "gui_interfaces/screen_view.h"
#include "tests/app/app_fixture.h"
#include "tests/companions/qtest_cases.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

namespace tessel {

// Each case starts the application on a fresh fixture and drives it through commands, keys or
// clicks. Effects are read from the frame, from the settings store, or from the recorders that
// stand for the screens and count the messages and commands reaching them. What is delivered
// through the event loop is awaited with QTRY_COMPARE.
class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture.emplace();
        // With all libraries present, warnings about missing ones do not mix with the messages a
        // case looks at.
        fixture->AddAllPlugins();
    }
    void cleanup() { fixture.reset(); }

    void StoredLookIsAppliedAndWrittenBack_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("applied");
        // 0 is not a look but the table's mark for "write nothing to the store".
        QTest::newRow("none") << 0 << 215;
        // 218 is not kept: the window uses 215, and the store must then hold 215 as well.
        QTest::newRow("aqua reads as blue") << 218 << 215;
        QTest::newRow("black") << 216 << 216;
        QTest::newRow("Windows 7") << 219 << 219;
    }
    void StoredLookIsAppliedAndWrittenBack() {
        QFETCH(int, stored);
        QFETCH(int, applied);
        if (stored != 0) {
            fixture->store.CreateKey(SettingsHive::kCurrentUser, kWorkspaceKey, nullptr);
            fixture->store.WriteDword(SettingsHive::kCurrentUser, kWorkspaceKey, "ApplicationLook",
                                      std::uint32_t(stored));
        }
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        QCOMPARE(app.Frame().ApplicationLook(), applied);
        // The store has to hold the applied look after the start, even in the row where it was
        // empty before.
        QCOMPARE(
            fixture->store.ReadDword(SettingsHive::kCurrentUser, kWorkspaceKey, "ApplicationLook"),
            std::optional<std::uint32_t>(applied));
        // The menu marks the look in use, and picking another one changes it.
        QVERIFY(app.CommandState(applied).checked);
        // Silver is none of the looks the table applies, so the mark has to leave the former one
        // in each row.
        app.OnCommand(ID_VIEW_APPLOOK_OFF_2007_SILVER);
        QCOMPARE(app.Frame().ApplicationLook(), int(ID_VIEW_APPLOOK_OFF_2007_SILVER));
        QVERIFY(!app.CommandState(applied).checked);
    }

    void WindowHasItsPartsAndMinimumSize() {
        QVERIFY(fixture->Start());
        CMainFrame& frame = fixture->app->Frame();
        QCOMPARE(frame.minimumSize(), QSize(320, 410));
        QCOMPARE(frame.Ribbon().VisibleTabs(), (QStringList{"Home", "View"}));
        for (const int pane : {kPaneOverallArea, kPaneLayoutSize, kPaneSingleUnitSize, kPaneModel})
            QVERIFY(frame.StatusPanes().Pane(pane));
        QCOMPARE(frame.StatusPanes().Pane(kPaneModel)->toolTip(), QStringLiteral("Model"));
        QCOMPARE(frame.StatusPanes().PaneText(kPaneModel), QStringLiteral("QX70 / Lumina 70 : T5"));
        QCOMPARE(frame.StatusPanes().PaneText(kPaneOverallArea), QString());
        // The design list belongs to the editing screen; it is not shown with the start page.
        QVERIFY(!frame.DesignListPane().isVisible());
        // showDesignList is the user's choice and is kept apart from what is visible: it is true
        // here while the pane is hidden.
        QVERIFY(frame.showDesignList);
        QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled - TesselTool"));
    }

    void StatusBarCommandHidesAndShowsTheBar() {
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        QVERIFY(app.CommandState(ID_VIEW_STATUS_BAR).checked);
        app.OnCommand(ID_VIEW_STATUS_BAR);
        QVERIFY(!app.Frame().statusBar()->isVisible());
        QVERIFY(!app.CommandState(ID_VIEW_STATUS_BAR).checked);
    }

    void DesignSelectShowsTheSelectTabAloneAndCloseReturns() {
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        CMainFrame& frame = app.Frame();
        // The index counts hidden tabs too, so 2 is valid although only Home and View are visible.
        // It is picked here so that its return can be checked after the Select tab has closed.
        frame.Ribbon().TabBar()->setCurrentIndex(2);
        app.EnterDesignSelect();
        QCOMPARE(app.currentScreen, int(kStartPageScreen));  // only from the editing screen

        app.GoToEditing(false);
        app.EnterDesignSelect();
        QCOMPARE(app.currentScreen, int(kDesignSelectScreen));
        // returnScreen holds the screen to go back to while the selection is open, and -1 once it
        // has been used.
        QCOMPARE(app.returnScreen, int(kEditingScreen));
        QCOMPARE(frame.Ribbon().VisibleTabs(), QStringList{"Select"});
        QVERIFY(frame.selectTabShown);

        // Closing the window returns to the editing screen instead.
        QVERIFY(!frame.close());
        QVERIFY(frame.isVisible());
        // QTRY_COMPARE keeps the event loop running while it waits, as the screen may change only
        // after close() has returned.
        QTRY_COMPARE(app.currentScreen, int(kEditingScreen));
        QCOMPARE(frame.Ribbon().VisibleTabs(), (QStringList{"Home", "View"}));
        QCOMPARE(frame.Ribbon().TabBar()->currentIndex(), 2);
        QVERIFY(!frame.selectTabShown);
        QCOMPARE(app.returnScreen, -1);
    }

    void ScreenChangesPostTheirMessages() {
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        app.GoToMultipleLayout(true);
        // The second change follows before the event loop has run, so the first screen's message
        // is delivered when that screen is no longer the current one.
        app.GoToSinglePattern(false);
        // Only this comparison has to wait: the other screen's message was posted earlier, so it
        // has arrived by then.
        QTRY_COMPARE(fixture->Recorder(kSinglePatternScreen).shownMessages, 1);
        QCOMPARE(fixture->Recorder(kMultipleLayoutScreen).shownMessages, 1);
        // The true passed to GoToMultipleLayout brings the range command with it; the false for
        // the single pattern brings none.
        QCOMPARE(fixture->Recorder(kMultipleLayoutScreen).commands,
                 std::vector<int>{ID_SETUP_RANGE});
        QCOMPARE(fixture->Recorder(kSinglePatternScreen).commands, std::vector<int>{});
    }

    void VolumeChangesReachTheShownScreenOnly() {
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        app.GoToEditing(false);
        app.EnterDesignSelect();
        // Emitting the frame's own signal takes the place of a drive being plugged in or pulled
        // out.
        emit app.Frame().drivesChanged();
        QTRY_COMPARE(fixture->Recorder(kDesignSelectScreen).driveMessages, 1);
        // Checked after the shown screen has its message, so that a wrong delivery to the editing
        // screen has had its chance to arrive.
        QCOMPARE(fixture->Recorder(kEditingScreen).driveMessages, 0);
    }

    void DesignListCommandReportsVisibility() {
        QVERIFY(fixture->Start());
        CMainFrame& frame = fixture->app->Frame();
        // The second argument tells whether the call counts as the user's choice; showDesignList
        // follows the first argument only when it is true.
        frame.ShowDesignList(true, true);
        QVERIFY(frame.DesignListPane().isVisible());
        frame.ShowDesignList(false, true);
        QVERIFY(!frame.showDesignList);
        // Shown with a screen, without report: the user's choice stays.
        frame.ShowDesignList(true, false);
        QVERIFY(!frame.showDesignList);
    }

    void KeyTipsOpenTheTabAndRunTheCommand() {
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        app.GoToSinglePattern(false);
        CMainFrame& frame = app.Frame();
        frame.activateWindow();
        // Without an active window there is no focus widget, and the second key below would have
        // no receiver.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        // Starts away from the first tab, so that the move to index 0 can only come from Alt+H.
        frame.Ribbon().TabBar()->setCurrentIndex(2);
        // Brings the enabled states up to date with the new screen before a key asks for one of
        // its commands.
        app.UpdateCommandUI();
        QTest::keyClick(&frame, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(frame.Ribbon().TabBar()->currentIndex(), 0);
        // The second key goes to whichever widget has the focus after the first one, not to the
        // frame.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
        QTRY_COMPARE(fixture->Recorder(kSinglePatternScreen).commands,
                     std::vector<int>{ID_STEP_NEXT});
    }

    // "Print" in the File menu prints (through its dialog) when clicked or chosen with Enter;
    // its sub-menu holds Quick Print, Print Preview and Print Setup.
    void PrintInTheFileMenuIsACommandOfItsOwn() {
        QVERIFY(fixture->Start());
        CTesselRibbonBar& ribbon = fixture->app->Frame().Ribbon();
        QMenu* menu = ribbon.FileMenu();
        QAction* print = nullptr;
        for (QAction* action : menu->actions())
            if (action->menu() && action->data() == ID_FILE_PRINT) print = action;
        QVERIFY(print);
        QCOMPARE(print->menu()->actions().size(), 4);  // the heading and three commands
        // A disabled entry does not react to clicks, whatever the start page makes of printing.
        print->setEnabled(true);
        QSignalSpy triggered(&ribbon, &CTesselRibbonBar::commandTriggered);
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // A plain QMenu only opens the sub-menu when such an entry is clicked and triggers
        // nothing, so the signal shows the ribbon's own handling.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(print).center());
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.front().front().toInt(), int(ID_FILE_PRINT));
        QVERIFY(!menu->isVisible());

        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Return acts on the active entry, so Print has to be made active first.
        menu->setActiveAction(print);
        QTest::keyClick(menu, Qt::Key_Return);
        // The spy still holds the signal from the click, so 2 means that Return added exactly one.
        QCOMPARE(triggered.size(), 2);
        QVERIFY(!menu->isVisible());
    }

    void RecentFilesKeepTheLastEightNewestFirst() {
        QStringList files;
        // Nine files go into a list of eight: 9 ends up in front and 1 falls off the end.
        for (int i = 1; i <= 9; ++i)
            files = WithRecentFile(files, QStringLiteral("/q/%1.tly").arg(i));
        // A file already in the list moves to the front instead of appearing twice, so the size
        // stays 8 and 2 is not pushed out.
        files = WithRecentFile(files, QStringLiteral("/q/5.tly"));
        const QStringList expected{"/q/5.tly", "/q/9.tly", "/q/8.tly", "/q/7.tly",
                                   "/q/6.tly", "/q/4.tly", "/q/3.tly", "/q/2.tly"};
        QCOMPARE(files, expected);
        // Stored before the start, so that the application finds the list when it reads its
        // settings.
        WriteRecentFiles(fixture->store, files);
        QCOMPARE(ReadRecentFiles(fixture->store), expected);

        // The list is offered in the File menu, one command per entry.
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        QCOMPARE(app.RecentFiles(), expected);
        // The commands have consecutive numbers from ID_FILE_MRU_FILE1, so adding 7 gives the
        // eighth and last entry.
        QVERIFY(app.CommandState(ID_FILE_MRU_FILE1 + 7).enabled);
        QCOMPARE(app.Frame().Ribbon().ActionsOf(ID_FILE_MRU_FILE1).size(), 1);
        // A file that is gone is dropped from the list when it is chosen.
        app.OnCommand(ID_FILE_MRU_FILE1);
        QCOMPARE(app.RecentFiles().size(), 7);
        // The message gives the bare file name, not the path; back() is the newest message,
        // whatever was shown before.
        QCOMPARE(fixture->prompt.shown.back().text,
                 std::string("Failed to open the file.\n\"5.tly\" cannot be found."));
    }

private:
    std::optional<test::CAppFixture> fixture;
};

TESSEL_QTEST_CASE(MainFrameTest);

}  // namespace tessel

#include "main_frame_test.moc"
