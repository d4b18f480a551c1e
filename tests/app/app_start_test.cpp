// The start of the application: one running copy, the first-start copy of the settings, the
// machine model, the working folder and a layout named on the command line.
#include "app/frame/main_frame.h"
#include "document/tessel_tool_doc.h"
#include "platform/single_instance.h"
#include "tests/app/app_fixture.h"
#include "tests/app/loop_volume.h"
#include "tests/companions/qtest_cases.h"
#include "tests/document_edit/fixtures.h"

#include <QMessageBox>
#include <QPrinter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace tessel {

// A layout of 5 x 5 patterns of 200 mm in Create Original Designs, with one 60 mm square pattern
// whose centre is x from the pattern's centre, built into its merged design.
bool BuildSquareLayout(CTesselToolRApp& app, int x) {
    CTesselToolRDoc& doc = app.Doc();
    app.mode = CreateOriginalDesigns;
    // Five patterns of 200 mm make up the 1000 mm of each direction. The edit area is computed
    // from this layout, so the layout is set first and the element added last.
    doc.RestoreLayout(1000, 1000, test::kFiveOf200, test::kFiveOf200);
    doc.ComputeEditArea();
    doc.EmbCtrl().AddElement(test::MakeSquareAt(x, 0, 300));
    return doc.BuildLayoutDesign();
}

// Each test drives a whole application through the fixture. Calling Start again within a test
// replaces the application but keeps the fixture's settings store and folders, which is how a
// later start of the same user is played.
class AppStartTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row, so settings and folders of one
    // never reach the next. The plugins must be in place before Start.
    void init() {
        fixture.emplace();
        fixture->AddAllPlugins();
    }
    // Runs even after a failed check, so the application and its temporary folders go away before
    // the next test.
    void cleanup() { fixture.reset(); }

    void FirstStartCopiesTheDefaultsAndLaterStartsDoNot() {
        CMemorySettingsStore& store = fixture->store;
        QVERIFY(fixture->Start());
        QCOMPARE(store.ReadDword(SettingsHive::kCurrentUser, kProductKey, kLanguageValue),
                 std::optional<std::uint32_t>(1033));
        QCOMPARE(store.ReadDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue),
                 std::optional<std::uint32_t>(3));
        QCOMPARE(store.ReadDword(SettingsHive::kCurrentUser, kSettingsKey, kUnitModeValue),
                 std::optional<std::uint32_t>(1));
        QCOMPARE(store.ReadDword(SettingsHive::kCurrentUser, kSettingsKey, kThreadSelectionValue),
                 std::optional<std::uint32_t>(0));
        QCOMPARE(store.ReadString(SettingsHive::kCurrentUser, kSettingsKey, kDesignFolderValue),
                 std::optional<std::string>(""));
        QCOMPARE(fixture->app->machineType, 3);

        // The machine-wide values now differ from the user's, 0 against 1 for the units and 5
        // against 3 for the model, so a second copy would show in the checks below.
        store.CreateKey(SettingsHive::kLocalMachine, kSettingsKey, nullptr);
        store.WriteDword(SettingsHive::kLocalMachine, kSettingsKey, kUnitModeValue, 0);
        store.WriteDword(SettingsHive::kLocalMachine, kProductKey, kMachineTypeValue, 5);
        QVERIFY(fixture->Start());
        QCOMPARE(store.ReadDword(SettingsHive::kCurrentUser, kSettingsKey, kUnitModeValue),
                 std::optional<std::uint32_t>(1));
        QCOMPARE(fixture->app->machineType, 3);
    }

    void FirstStartKeepsAModelChosenBeforeIt() {
        CMemorySettingsStore& store = fixture->store;
        store.CreateKey(SettingsHive::kLocalMachine, kProductKey, nullptr);
        store.WriteDword(SettingsHive::kLocalMachine, kProductKey, kMachineTypeValue, 1);
        // The user's model 10 stands against the machine's 1 before any start, so only a start
        // that leaves existing values alone ends with 10.
        fixture->SetUserMachineType(10);
        QVERIFY(fixture->Start());
        QCOMPARE(fixture->app->machineType, 10);
        // The language was not set beforehand: its presence shows that the defaults are still
        // filled in around the model already chosen.
        QCOMPARE(store.ReadDword(SettingsHive::kCurrentUser, kProductKey, kLanguageValue),
                 std::optional<std::uint32_t>(1033));
    }

    void InvalidModelEndsTheStartAfterTheWindowShows() {
        fixture->SetUserMachineType(2);
        QVERIFY(!fixture->Start());
        // The fixture keeps the application after a failed start, so its window and the recorded
        // messages can still be examined.
        QVERIFY(fixture->app->Frame().isVisible());
        QCOMPARE(fixture->ShownIds(), std::vector<int>{10535});
        QCOMPARE(fixture->prompt.shown.front().icon, MessageIcon::kExclamation);
    }

    void WorkingFolderFollowsTheModelAndIsCreated_data() {
        QTest::addColumn<int>("machineType");
        QTest::addColumn<QString>("folder");
        QTest::newRow("K3") << 1 << "Hoopworks";
        QTest::newRow("K2g") << 3 << "Hoopworks";
        QTest::newRow("K4") << 5 << "StitchDesk";
        QTest::newRow("K4 without USB") << 7 << "StitchDesk";
        // Model 2 makes the start fail, yet the working folder is expected all the same.
        QTest::newRow("invalid") << 2 << "Hoopworks";
    }
    void WorkingFolderFollowsTheModelAndIsCreated() {
        QFETCH(int, machineType);
        QFETCH(QString, folder);
        fixture->SetUserMachineType(std::uint32_t(machineType));
        // The result is left unchecked because the row with the invalid model returns false here.
        fixture->Start();
        // The documents folder is looked up after the fixture has pointed HOME at its temporary
        // folder, so the path lies there and not in the real home.
        const QString expected =
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(folder);
        QCOMPARE(fixture->app->WorkingFolder(), expected);
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(QDir::currentPath(), expected);
    }

    void SecondCopyEndsAndRaisesTheFirst() {
        QVERIFY(fixture->Start());
        CMainFrame& frame = fixture->app->Frame();
        // Minimized first, so that being raised by the second copy makes a difference the test can
        // see.
        frame.showMinimized();
        QVERIFY(frame.isMinimized());

        // A second object in the same process plays the second copy; it has to use the name the
        // running application claimed, or Claim would find no other copy.
        CSingleInstance second(QStringLiteral("TESSELTOOLS_MUTEX"));
        QCOMPARE(second.Claim(), CSingleInstance::kAnotherCopy);
        // The first copy reacts through the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(!frame.isMinimized());
    }

    void LayoutOnTheCommandLineIsOpenedRelativeToTheStartFolder() {
        QVERIFY(fixture->Start());
        // This reference belongs to the first application and must not be used after the second
        // Start below, which destroys it.
        CTesselToolRDoc& maker = fixture->app->Doc();
        QVERIFY(BuildSquareLayout(*fixture->app, 100));
        QTemporaryDir start;
        const QString saved = QDir(start.path()).filePath(QStringLiteral("quilt.tly"));
        QVERIFY(maker.SaveLayoutFile(saved.toStdString()));

        // The first start moved the current folder to the working folder. It is set back to where
        // the file lies, because the bare name must be resolved against it before the new start
        // changes the folder again.
        QDir::setCurrent(start.path());
        QVERIFY(fixture->Start({QStringLiteral("quilt.tly")}));
        const CTesselToolRDoc& doc = fixture->app->Doc();
        QCOMPARE(fixture->ShownIds(), std::vector<int>{});
        QCOMPARE(QString::fromStdString(doc.PathName()), saved);
        QCOMPARE(doc.Title(), std::string("quilt.tly"));
        QCOMPARE(doc.LayoutWidth(), 1000);
        QCOMPARE(fixture->app->mode, CreateOriginalDesigns);
        QCOMPARE(fixture->app->currentScreen, int(kEditingScreen));
        QCOMPARE(fixture->app->RecentFiles(), QStringList{saved});
    }

    void LaterStartHandsItsLayoutToTheRunningCopy() {
        QVERIFY(fixture->Start());
        CTesselToolRDoc& doc = fixture->app->Doc();
        QVERIFY(BuildSquareLayout(*fixture->app, 100));
        QTemporaryDir folder;
        const QString saved = QDir(folder.path()).filePath(QStringLiteral("border.tly"));
        QVERIFY(doc.SaveLayoutFile(saved.toStdString()));
        // The file is on disk by now; the reset clears the path, so a path seen later can only
        // come from the handed-over layout.
        doc.ResetDocument();

        // Unsaved work first: Cancel on the question keeps it.
        doc.EmbCtrl().AddElement(test::MakeSquareAt(0, 0, 100));
        doc.SetModifiedFlag(true);
        fixture->prompt.answers = {PromptAnswer::kCancel};
        {
            // The block ends the first later copy before another object claims the same name
            // below.
            CSingleInstance later(QStringLiteral("TESSELTOOLS_MUTEX"));
            QCOMPARE(later.Claim({saved}), CSingleInstance::kAnotherCopy);
        }
        // An empty answer list means that the question was asked and took the scripted Cancel.
        QTRY_VERIFY(fixture->prompt.answers.empty());
        // That nothing is opened cannot be waited for as an event, so a wrongly opened layout gets
        // 50 ms to appear before the checks.
        QTest::qWait(50);
        QVERIFY(doc.PathName().empty());
        QVERIFY(doc.IsModified());

        // With No the unsaved element is given up, and the same request now opens the layout.
        fixture->prompt.answers = {PromptAnswer::kNo};
        CSingleInstance later(QStringLiteral("TESSELTOOLS_MUTEX"));
        QCOMPARE(later.Claim({saved}), CSingleInstance::kAnotherCopy);
        QTRY_COMPARE(QString::fromStdString(doc.PathName()), saved);
        QCOMPARE(doc.Title(), std::string("border.tly"));
        QCOMPARE(fixture->app->currentScreen, int(kEditingScreen));
    }

    void QuickPrintOfTheShownPatternWritesItsTemplates() {
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        // Without a built design there is nothing to print; the command becomes available once the
        // design is built and its screen shown.
        QVERIFY(!app.CommandState(ID_FILE_PRINT_DIRECT).enabled);
        QVERIFY(BuildSquareLayout(app, 0));
        app.ShowScreen(int(kSinglePatternScreen));
        QVERIFY(app.CommandState(ID_FILE_PRINT_DIRECT).enabled);

        QTemporaryDir folder;
        const QString pdf = QDir(folder.path()).filePath(QStringLiteral("templates.pdf"));
        app.Printer().setOutputFormat(QPrinter::PdfFormat);
        app.Printer().setOutputFileName(pdf);
        // The range of an earlier print dialog does not hold for Quick Print.
        app.Printer().setFromTo(2, 2);
        // Had the range 2 to 2 been obeyed, the file would hold one page instead of the two
        // counted below.
        app.OnCommand(ID_FILE_PRINT_DIRECT);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Page objects are counted in the raw bytes. Each search text ends in a newline, a return
        // or a space, so that the page tree's "/Type /Pages" is not counted as a page.
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // A 30 mm pattern on one page, and the summary page of the 1000 x 1000 mm layout.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                     bytes.count("/Type /Page "),
                 qsizetype(2));
        // The job carries the layout's name.
        QVERIFY(bytes.contains("/Title (\xfe\xff"));
        // The check above finds only the byte order mark that begins a UTF-16 title; the name
        // itself is compared here.
        QCOMPARE(app.Printer().docName(), QString::fromStdString(app.Doc().Title()));
    }

    // Print to File on a drive with too little room for the pages says so and leaves the file
    // that was there; with room again, the file is the new job, whole.
    void PrintToFileThatDoesNotFitKeepsTheFileThatWasThere() {
        test::CLoopVolume volume(1024);
        // Where the volume cannot be mounted the test is skipped with the reason, not failed.
        if (!volume.Mounted()) QSKIP(qPrintable(volume.Reason()));
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        QVERIFY(BuildSquareLayout(app, 0));
        app.ShowScreen(int(kSinglePatternScreen));
        const QString pdf = volume.FilePath(QStringLiteral("templates.pdf"));
        // More than 20 KB of known content, so that a file cut short or partly overwritten would
        // differ from it.
        const QByteArray old =
            QByteArray("%PDF-1.4 the templates printed before ") + QByteArray(20 * 1024, 'o');
        {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        // The volume is filled only after the old file is written, so that file is whole and the
        // new job is what lacks room.
        QVERIFY(volume.Fill(1024));
        app.Printer().setOutputFormat(QPrinter::PdfFormat);
        app.Printer().setOutputFileName(pdf);

        QString told;
        // Must be set up before the command: the message box blocks inside OnCommand, and the
        // timer closes it from the box's own event loop.
        test::WhenModalShows([&told](QWidget* box) {
            told = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->accept();
        });
        app.OnCommand(ID_FILE_PRINT_DIRECT);
        // The message has to name the file and give the system's own text for a full disk.
        QVERIFY2(told.contains(QStringLiteral("templates.pdf")) &&
                     told.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(told));
        QFile kept(pdf);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
        kept.close();
        // The exact list, hidden entries included, shows that the failed job left no partial or
        // temporary file behind.
        const QStringList entries{"filler", "lost+found", "templates.pdf"};
        QCOMPARE(
            QDir(volume.Root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            entries);

        // Removing the filler gives the room back; the same command with the same printer settings
        // must now succeed. No handler waits for a message box this time.
        QVERIFY(QFile::remove(volume.FilePath(QStringLiteral("filler"))));
        app.OnCommand(ID_FILE_PRINT_DIRECT);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray printed = kept.readAll();
        QVERIFY(printed.startsWith("%PDF"));
        // A PDF ends with this marker, so finding it shows that the job was written to its end;
        // trimming drops a closing line break.
        QVERIFY(printed.trimmed().endsWith("%%EOF"));
    }

    // The command line is refused what the Open command refuses: a file of no layout type by its
    // name, even if it holds a layout, and a file that does not read as one.
    void NonLayoutOnTheCommandLineLeavesAnUntitledDocument_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("layoutInside");
        QTest::newRow("unreadable layout") << "quilt.tly" << false;
        QTest::newRow("a layout named as a design") << "quilt.qst" << true;
    }
    void NonLayoutOnTheCommandLineLeavesAnUntitledDocument() {
        QFETCH(QString, name);
        QFETCH(bool, layoutInside);
        QTemporaryDir start;
        const QString path = QDir(start.path()).filePath(name);
        // This row needs a real layout under the wrong name, so a first application builds and
        // saves one; the other row gets plain text instead.
        if (layoutInside) {
            QVERIFY(fixture->Start());
            QVERIFY(BuildSquareLayout(*fixture->app, 100));
            QVERIFY(fixture->app->Doc().SaveLayoutFile(path.toStdString()));
        }
        QFile junk(path);
        if (!layoutInside) {
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("not a layout");
            junk.close();
        }
        QVERIFY(junk.open(QIODevice::ReadOnly));
        // The content is taken before the start under test, to be compared with the file
        // afterwards.
        const QByteArray bytes = junk.readAll();
        junk.close();

        QVERIFY(fixture->Start({path}));
        // Exactly one message: the refusal is told once, whichever of the two reasons led to it.
        QCOMPARE(fixture->prompt.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(fixture->prompt.shown.front().text),
                 QStringLiteral("Failed to open the file.\n\"%1\" is not a layout file, or it is "
                                "damaged.")
                     .arg(name));
        QCOMPARE(fixture->app->Doc().Title(), std::string("Untitled"));
        QCOMPARE(fixture->app->Doc().PathName(), std::string());
        // No open request may stay pending, or the refused file could still be opened later.
        QCOMPARE(fixture->app->deferredOpen, 0);
        QCOMPARE(fixture->app->currentScreen, int(kStartPageScreen));
        // The file is only read, never run or changed.
        QVERIFY(junk.open(QIODevice::ReadOnly));
        QCOMPARE(junk.readAll(), bytes);
    }

private:
    // Optional, so that init and cleanup can build and destroy the fixture around each test while
    // the test object itself lives on.
    std::optional<test::CAppFixture> fixture;
};

TESSEL_QTEST_CASE(AppStartTest);

}  // namespace tessel

#include "app_start_test.moc"
