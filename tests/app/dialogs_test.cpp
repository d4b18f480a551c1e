// The dialogs of the window: "Editing Size" over its own checks, "Unit", and the help.
#include "app/app_folders.h"
#include "app/dialogs/range_edit_box.h"
#include "app/dialogs/help_window.h"
#include "app/dialogs/set_range_window.h"
#include "app/dialogs/set_unit_dlg.h"
#include "app/frame/main_frame.h"
#include "document/set_range_dlg.h"
#include "document/tessel_tool_doc.h"
#include "tests/app/app_fixture.h"
#include "tests/companions/qtest_cases.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace tessel {

// Takes the place of the desktop's "open": records what it is asked to show.
class CUrlRecorder : public QObject {
    Q_OBJECT

public slots:
    // setUrlHandler is given the name "Open" as a string and finds the method through Qt's
    // meta-object system, so it has to stay a slot with this name and a single QUrl parameter.
    void Open(const QUrl& url) { opened << url; }

public:
    // In the order of the calls; an empty list is the proof that the desktop was not asked to open
    // anything.
    QList<QUrl> opened;
};

// Qt Test finds the cases through the meta-object, as private slots. A slot whose name ends in
// _data fills the table for the case named before it, which then runs once per row. Because the
// Q_OBJECT classes are defined in a .cpp file, the .moc include at the end is needed.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void EditingSizeRefusesAValueOutOfRange() {
        // Both sides start at 500, and the braces give 100 to 3300 as the limits for each.
        CSetRangeDlg logic(500, 500, 1, std::nullopt, std::nullopt, {100, 3300, 100, 3300});
        testing::ScriptedPrompt prompt;
        CSetRangeWindow window(logic, prompt);
        window.show();
        // With the old text selected the first key replaces it; without this the digits would be
        // added to what the box already holds.
        window.HeightEdit()->selectAll();
        // Only four digits fit, as many as 3300 has.
        QTest::keyClicks(window.HeightEdit(), QStringLiteral("40000"));
        // The fifth key is dropped, and the 4000 that remains is still above 3300, so accept() has
        // something to refuse.
        QCOMPARE(window.HeightEdit()->text(), QStringLiteral("4000"));
        window.accept();
        // A refusal leaves the dialog open, shows one message and puts the focus back on the box
        // with the bad value.
        QVERIFY(window.isVisible());
        QCOMPARE(prompt.shown.size(), std::size_t(1));
        QCOMPARE(prompt.shown.front().textId, 12011);
        QCOMPARE(prompt.shown.front().captionId, 10503);
        QCOMPARE(window.focusWidget(), window.HeightEdit());

        window.HeightEdit()->selectAll();
        // Letters are dropped one key at a time while the digits around them stay: 1, 2, 0, 0
        // gives 1200, which lies within 100 to 3300.
        QTest::keyClicks(window.HeightEdit(), QStringLiteral("1x2a00"));
        QCOMPARE(window.HeightEdit()->text(), QStringLiteral("1200"));
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The width was not touched, so the accepted size carries its starting 500 along with the
        // new height.
        QCOMPARE(logic.acceptedWidth, 500);
        QCOMPARE(logic.acceptedHeight, 1200);
    }

    void EditingSizeInInchesTakesTwoDecimals() {
        // The third argument is the unit: 0 gives inches here, where the case before passes 1.
        CSetRangeDlg logic(500, 500, 0, std::nullopt, std::nullopt, {100, 3300, 100, 3300});
        testing::ScriptedPrompt prompt;
        CSetRangeWindow window(logic, prompt);
        QCOMPARE(window.Label(CSetRangeDlg::kWidthUnitLabel)->text(), QStringLiteral("inch"));
        window.WidthEdit()->selectAll();
        QTest::keyClicks(window.WidthEdit(), QStringLiteral("20.125"));
        // The third decimal is refused as it is typed, not rounded: rounding up would have given
        // 20.13.
        QCOMPARE(window.WidthEdit()->text(), QStringLiteral("20.12"));
    }

    void UnitDialogChecksTheGivenUnit_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("mm");
        QTest::addColumn<bool>("inch");
        QTest::newRow("mm") << 1 << true << false;
        QTest::newRow("inch") << 0 << false << true;
        // A unit other than 0 and 1 checks neither button instead of falling back on one, and the
        // clicks must still set 0 and 1 from there.
        QTest::newRow("neither") << 7 << false << false;
    }
    void UnitDialogChecksTheGivenUnit() {
        QFETCH(int, unit);
        QFETCH(bool, mm);
        QFETCH(bool, inch);
        CSetUnitDlg dialog(unit);
        QCOMPARE(dialog.millimetres->isChecked(), mm);
        QCOMPARE(dialog.inches->isChecked(), inch);
        dialog.inches->click();
        QCOMPARE(dialog.unit, 0);
        dialog.millimetres->click();
        QCOMPARE(dialog.unit, 1);
    }

    void HelpShowsTheManualOrSaysWhereItIsMissing() {
        test::CAppFixture fixture;
        fixture.AddAllPlugins();
        QVERIFY(fixture.Start());
        fixture.app->OnCommand(ID_HELP);
        QCOMPARE(fixture.ShownIds(), std::vector<int>{10531});
        // The path in the message comes from HelpFilePath(), the same path the page is copied to
        // below.
        QCOMPARE(QString::fromStdString(fixture.prompt.shown.front().text),
                 QStringLiteral("Missing the help file  ->  ") + fixture.app->HelpFilePath());
        QCOMPARE(fixture.prompt.shown.front().icon, MessageIcon::kNone);

        // QFile::copy does not create folders, so the target folder has to be there first.
        QDir(fixture.programFolder).mkpath(QStringLiteral("TesselToolHelp"));
        QVERIFY(QFile::copy(test::StagedFile(QStringLiteral("TesselToolHelp/index.html")),
                            fixture.app->HelpFilePath()));
        fixture.app->OnCommand(ID_HELP);
        // The list still holds the message of the first try, so a size of 1 means the second try
        // added none.
        QCOMPARE(fixture.prompt.shown.size(), std::size_t(1));
        auto* help = fixture.app->Frame().findChild<CHelpWindow*>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The text is read from the browser itself, so an open window with an empty page would not
        // pass.
        QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Laying out a quilt")));
    }

    void CatalogueThatIsMissingIsReported() {
        test::CAppFixture fixture;
        fixture.AddAllPlugins();
        QVERIFY(fixture.Start());
        fixture.app->OnCommand(ID_DESIGN_COLLECTION);
        QCOMPARE(fixture.prompt.shown.size(), std::size_t(1));
        const tagMessage& shown = fixture.prompt.shown.front();
        QCOMPARE(shown.captionId, 10502);
        QCOMPARE(shown.icon, MessageIcon::kExclamation);
        // Only the end is compared, since the folder before it depends on where the fixture put
        // the program.
        QVERIFY(QString::fromStdString(shown.text).endsWith(QStringLiteral("DesignCatalog.pdf")));
    }

    // The desktop's "open" reports success even where nothing can show a PDF; the desktop is
    // asked first, and without an application the user is told what is needed.
    void CatalogueOpensOnlyWhereSomethingShowsIt_data() {
        QTest::addColumn<QString>("defaultApplication");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no PDF viewer") << QString() << false;
        QTest::newRow("a PDF viewer") << QStringLiteral("viewer.desktop") << true;
    }
    void CatalogueOpensOnlyWhereSomethingShowsIt() {
        QFETCH(QString, defaultApplication);
        QFETCH(bool, opened);
        // The desktop's answer to "which application shows a PDF", from a tool of its own name.
        QTemporaryDir tools;
        QFile tool(tools.filePath(QStringLiteral("xdg-mime")));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // Any other question ends with exit code 1 and no output.
        tool.write("#!/bin/sh\n[ \"$1 $2 $3\" = \"query default application/pdf\" ] || exit 1\n");
        // Without an application the script prints nothing and still ends with 0, so the answer is
        // an empty one and not a failed call.
        if (!defaultApplication.isEmpty()) tool.write("echo " + defaultApplication.toUtf8() + "\n");
        // Closing writes the script out and releases it; Linux refuses to run a file that is still
        // open for writing.
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Put in front, the script is found before a real xdg-mime, while the rest of the old path
        // still serves other programs.
        qputenv("PATH", tools.path().toLocal8Bit() + ":" + path);
        // What the desktop's "open" is handed.
        CUrlRecorder desktop;
        // From here on file URLs passed to QDesktopServices::openUrl reach the recorder, and no
        // real viewer starts.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "Open");

        test::CAppFixture fixture;
        fixture.AddAllPlugins();
        QVERIFY(fixture.Start());
        // The path depends on the install folder and the document's hoop, so it can be asked for
        // only once the application has started.
        const QString catalogue =
            DesignCatalogPath(fixture.app->InstallFolder(), fixture.app->Doc().HoopIndex());
        QVERIFY(QDir().mkpath(QFileInfo(catalogue).path()));
        QFile pdf(catalogue);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        pdf.close();
        fixture.app->OnCommand(ID_DESIGN_COLLECTION);
        // The handler and PATH are put back ahead of the comparisons, because a failed QCOMPARE
        // leaves the slot at once, and the recorder and the tools folder end with it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qputenv("PATH", path);

        // Exactly one of the two happens: the catalogue's URL is handed over without a message, or
        // message 10522 appears and nothing is handed over.
        QCOMPARE(desktop.opened, opened ? QList<QUrl>{QUrl::fromLocalFile(catalogue)} : QList<QUrl>{});
        QCOMPARE(fixture.ShownIds(), opened ? std::vector<int>{} : std::vector<int>{10522});
        if (!opened) {
            QCOMPARE(fixture.prompt.shown[0].captionId, 10502);
            QCOMPARE(fixture.prompt.shown[0].icon, MessageIcon::kExclamation);
        }
    }
};

TESSEL_QTEST_CASE(DialogsTest);

}  // namespace tessel

#include "dialogs_test.moc"
