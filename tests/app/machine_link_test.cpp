// The machine-link libraries of each model family: which load, the warning for each that does
// not, and when "Write a Design" is offered.
#include "document/tessel_tool_doc.h"
#include "files/emb_tessel_file.h"
#include "tests/app/app_fixture.h"
#include "tests/companions/qtest_cases.h"
#include "tests/document_edit/fixtures.h"

#include <QTest>

namespace tessel {

using Ids = std::vector<int>;

// Each case puts libraries into the program folder and a model into the settings, then starts the
// application and looks at what it bound. That order matters: the results are read straight after
// Start(), so whatever is to influence them has to be in place before it.
class MachineLinkTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each row of a table as well, so no row sees the
    // libraries, settings or messages of another.
    void init() { fixture.emplace(); }
    void cleanup() { fixture.reset(); }

    void FamilyLibrariesAreBound_data() {
        QTest::addColumn<int>("machineType");
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<bool>("writeLoaded");
        QTest::addColumn<bool>("usbLoaded");
        QTest::addColumn<Ids>("warnings");
        QTest::addColumn<bool>("writeOffered");
        const QStringList all{"MachDlgK3", "MachDlgK2g", "MachDlgK4",
                              "MachUsbK3", "MachUsbK2g", "MachUsbK4"};
        QTest::newRow("K3") << 1 << all << true << true << Ids{} << true;
        // The USB library is there but does not count as loaded without the write library, and
        // only the missing write library is warned about. The K2g and K4 rows without write expect
        // the same.
        QTest::newRow("K3 without write")
            << 1 << QStringList{"MachUsbK3"} << false << false << Ids{12012} << false;
        // Model 1 needs both libraries for the command: the write library is loaded, yet nothing
        // is offered. Models 3 and 10 are offered it with the write library alone.
        QTest::newRow("K3 without USB")
            << 1 << QStringList{"MachDlgK3"} << true << false << Ids{12014} << false;
        QTest::newRow("K2g without USB")
            << 3 << QStringList{"MachDlgK2g"} << true << false << Ids{12015} << true;
        // The write library of another family is no substitute: MachDlgK3 lies in the folder, and
        // model 3 still gets the warning.
        QTest::newRow("K2g without write")
            << 3 << QStringList{"MachDlgK3", "MachUsbK2g"} << false << false << Ids{12013} << false;
        QTest::newRow("K4") << 5 << all << true << true << Ids{} << true;
        // Models 5 and 10 use the same K4 libraries; the rows for 10 show what happens when one of
        // the two is absent.
        QTest::newRow("K4 without USB")
            << 10 << QStringList{"MachDlgK4"} << true << false << Ids{12017} << true;
        QTest::newRow("K4 without write")
            << 10 << QStringList{"MachUsbK4"} << false << false << Ids{12016} << false;
        // Models 6 and 7 have no USB library: only the K4 write library is wanted.
        QTest::newRow("model 6") << 6 << QStringList{"MachDlgK4"} << true << false << Ids{} << true;
        // MachUsbK4 is in the folder here and must still stay unloaded, without a warning.
        QTest::newRow("model 7, all there") << 7 << all << true << false << Ids{} << true;
    }
    void FamilyLibrariesAreBound() {
        QFETCH(int, machineType);
        QFETCH(QStringList, plugins);
        QFETCH(bool, writeLoaded);
        QFETCH(bool, usbLoaded);
        QFETCH(Ids, warnings);
        QFETCH(bool, writeOffered);
        fixture->AddPlugins(plugins);
        fixture->SetUserMachineType(std::uint32_t(machineType));
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        QCOMPARE(app.writeLibraryLoaded, writeLoaded);
        QCOMPARE(app.usbLibraryLoaded, usbLoaded);
        // The whole list is compared, so an extra or repeated warning fails the row too.
        QCOMPARE(fixture->ShownIds(), warnings);
        for (const tagMessage& warning : fixture->prompt.shown) {
            QCOMPARE(warning.icon, MessageIcon::kExclamation);
            QCOMPARE(warning.caption, std::string());
        }
        // "Write a Design" is offered on the single-pattern screen only.
        QVERIFY(!app.CommandState(ID_USB_WRITE).enabled);
        app.ShowScreen(kSinglePatternScreen);
        QCOMPARE(app.CommandState(ID_USB_WRITE).enabled, writeOffered);
    }

    // The document writes for the model the settings name; without one it could write nothing,
    // so the command is not offered though the default model's libraries are loaded.
    void WriteADesignNeedsAStoredModel() {
        fixture->AddAllPlugins();
        // Not a first start: nothing is copied, and no model is stored.
        fixture->store.CreateKey(SettingsHive::kCurrentUser, kSettingsKey, nullptr);
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        // Rules out a missing library as the reason why the command is disabled below.
        QVERIFY(app.writeLibraryLoaded);
        app.ShowScreen(kSinglePatternScreen);
        QVERIFY(!app.CommandState(ID_USB_WRITE).enabled);
    }

    void WarningNamesTheFileThatWasLookedFor() {
        // No library is added, so for model 1 the write library is the first one missed, and its
        // warning is the only one.
        fixture->SetUserMachineType(1);
        QVERIFY(fixture->Start());
        QCOMPARE(fixture->ShownIds(), Ids{12012});
        // The message has to give the absolute path beside the program, not just the file name.
        const QString expected =
            QStringLiteral(
                "Error in loading %1.\nWrite a Design function is "
                "limited.\nReinstall the application to solve "
                "this problem.")
                .arg(QDir(fixture->programFolder).absoluteFilePath(QStringLiteral("MachDlgK3.so")));
        QCOMPARE(QString::fromStdString(fixture->prompt.shown.front().text), expected);
    }

    void LibraryWithoutTheWriteExportCountsAsMissing() {
        // A USB library under the write library's name loads but exports no write dialog.
        QFile::copy(test::StagedFile(QStringLiteral("MachUsbK2g.so")),
                    QDir(fixture->programFolder).filePath(QStringLiteral("MachDlgK2g.so")));
        // The USB library is also there under its own name, so the missing export is the only
        // thing left to cause warning 12013.
        fixture->AddPlugins({"MachUsbK2g"});
        fixture->SetUserMachineType(3);
        QVERIFY(fixture->Start());
        QVERIFY(!fixture->app->writeLibraryLoaded);
        QCOMPARE(fixture->ShownIds(), Ids{12013});
    }

    void LibraryOutsideTheProgramFolderIsNeverLoaded() {
        // The library lies in the current folder and on the library path, not beside the program.
        QTemporaryDir elsewhere;
        QFile::copy(test::StagedFile(QStringLiteral("MachDlgK2g.so")),
                    QDir(elsewhere.path()).filePath(QStringLiteral("MachDlgK2g.so")));
        const QByteArray oldPath = qgetenv("LD_LIBRARY_PATH");
        qputenv("LD_LIBRARY_PATH", elsewhere.path().toLocal8Bit());
        QDir::setCurrent(elsewhere.path());
        fixture->SetUserMachineType(3);
        // The result is kept instead of checked on the spot: a failing QVERIFY would leave the
        // slot before the library path is put back.
        const bool started = fixture->Start();
        qputenv("LD_LIBRARY_PATH", oldPath);
        QVERIFY(started);
        QVERIFY(!fixture->app->writeLibraryLoaded);
    }

    void WriteADesignPutsTheLayoutOnTheDrive() {
        fixture->AddAllPlugins();
        QVERIFY(fixture->Start());
        CTesselToolRApp& app = *fixture->app;
        CTesselToolRDoc& doc = app.Doc();
        app.mode = CreateOriginalDesigns;
        // Each side is 1000 long, made of 5 times 200; the 5 has to come back from the written
        // file as savedX.count.
        doc.RestoreLayout(1000, 1000, test::kFiveOf200, test::kFiveOf200);
        doc.ComputeEditArea();
        doc.EmbCtrl().AddElement(test::MakeSquareAt(100, 0, 300));
        // The element has to be in place before the build, whose result is what the file is
        // compared with further down.
        QVERIFY(doc.BuildLayoutDesign());
        // Set by hand so that the check for an unmodified document at the end proves that writing
        // cleared the flag.
        doc.SetModifiedFlag();
        QTemporaryDir drive;
        doc.SetWriteFolder(drive.path().toStdString());
        // The command is offered on the single-pattern screen only, so the screen has to change
        // before it is sent.
        app.GoToSinglePattern(false);

        // Arranged before the command, because a modal dialog runs its own event loop and
        // OnCommand() does not return until it is closed.
        test::WhenModalShows(test::ClickWrite);
        app.OnCommand(ID_USB_WRITE);
        const QString written = QDir(drive.path()).filePath(QStringLiteral("Untitled.qsi"));
        CEmbData design;
        MultipleDesignInfo info;
        CEmbTesselFile reader;
        // The file is read back with the reader class and compared by record count, so a file that
        // merely exists is not enough.
        QVERIFY(reader.ReadFile(written.toStdString(), &design, &info));
        QCOMPARE(design.GetRecordCount(), doc.Design().GetRecordCount());
        QCOMPARE(info.savedX.count, 5);
        QVERIFY(!doc.IsModified());
        QCOMPARE(QString::fromStdString(doc.WriteFolder()), drive.path());
    }

private:
    // Optional, so that init() and cleanup() decide when the application's surroundings are built
    // and torn down, not the lifetime of the test object.
    std::optional<test::CAppFixture> fixture;
};

TESSEL_QTEST_CASE(MachineLinkTest);

}  // namespace tessel

#include "machine_link_test.moc"
