/*
 * Runs tool commands with the dynamic loader's log switched on and compares the libraries found in
 * that log with the list given for each command. The setup slot writes a small square design that
 * several rows read. For each row RunLogged starts the tool, waits for it, then collects the
 * library names from the log files. The test next takes the expected names out of that list and
 * judges what is left over. All files live in one temporary folder, with a log folder per row
 * inside it.
 */
#include "files/emb_tessel_file.h"
#include "tests/cli/tool_process.h"
#include "tests/support/design_builder.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessel;
using namespace tessel::test;

// Which shared libraries a run of the tool loads, as the dynamic loader reports them: those the
// program needs at start and those loaded later by path.
class LoadedLibrariesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString Path(const QString& name) const { return dir.filePath(name); }

    // The exit code stays -1 until a run fills it in, so an unfilled result cannot pass for
    // success.
    struct CLoadingRun {
        int exitCode = -1;
        QStringList libraries;  // the Qt libraries and the drawing libraries, by file name
    };

    // Call this from a data-driven test only: the row's tag names the log folder, which keeps the
    // logs of one row from being counted for another.
    CLoadingRun RunLogged(const QStringList& arguments) {
        const QString logs = Path(QStringLiteral("ld-%1").arg(QTest::currentDataTag()));
        QDir().mkpath(logs);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_DEBUG", "files");
        // The loader adds a dot and the process id to this name, so a run that starts further
        // processes leaves several files. That is why the whole folder is read below.
        environment.insert("LD_DEBUG_OUTPUT", logs + "/log");
        CLoadingRun run{RunTool(arguments, environment).exitCode, {}};
        // Matches log lines such as "file=libQt6Core.so.6 [0];  needed by ..." and captures the
        // name after "file=". The loader also writes other lines with "file=", for instance when
        // it maps a library, and the ending of the pattern leaves those out.
        static const QRegularExpression loaded(
            QStringLiteral(R"(file=(\S+) \[0\];\s+(needed|dynamically loaded) by)"));
        for (const QFileInfo& log : QDir(logs).entryInfoList(QDir::Files)) {
            QFile file(log.filePath());
            if (!file.open(QIODevice::ReadOnly)) continue;
            for (const QRegularExpressionMatch& m :
                 loaded.globalMatch(QString::fromLocal8Bit(file.readAll()))) {
                // A needed library is logged by bare name and one loaded by path with its folders;
                // taking the file name gives both the same form.
                const QString name = QFileInfo(m.captured(1)).fileName();
                if (name.startsWith(QLatin1String("libQt")) ||
                    name.startsWith(QLatin1String("Tessel"))) {
                    run.libraries.append(name);
                }
            }
        }
        // A library is logged again for each object that needs it. The test counts on finding each
        // name exactly once, so duplicates must go.
        run.libraries.removeDuplicates();
        run.libraries.sort();
        return run;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        CEmbTesselFile writer;
        auto square = MakeBlock({S(100, 0), S(0, 100), S(-100, 0), S(0, -100), End()});
        QVERIFY(writer.WriteFile(Path("square.qst").toStdString(), square.get(), nullptr, nullptr,
                                 false));
    }

    void commandsLoadOnlyWhatTheyNeed_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");  // the Qt and drawing libraries loaded
        // A list of one entry also tells the test that the command does not draw, so a drawing row
        // has to list more than this.
        const QStringList core{"libQt6Core.so.6"};
        QTest::newRow("help") << QStringList{"--help"} << core;
        QTest::newRow("version") << QStringList{"--version"} << core;
        QTest::newRow("info") << QStringList{"info", Path("square.qst"), "--json"} << core;
        QTest::newRow("grid") << QStringList{"grid", "--hoop", "31", "--length", "500"} << core;
        QTest::newRow("fit") << QStringList{"fit",  "--base",    "165", "--length",
                                            "1000", "--largest", "220"}
                             << core;
        QTest::newRow("convert") << QStringList{"convert", Path("square.qst"), Path("square.qsi"),
                                                "--hoop", "31"}
                                 << core;
        QTest::newRow("resize") << QStringList{"resize",
                                               Path("square.qst"),
                                               Path("wide.qst"),
                                               "--across",
                                               "110",
                                               "--down",
                                               "90"}
                                << core;
        QTest::newRow("layout") << QStringList{"layout", "--width", "1500",           "--height",
                                               "1200",   "--out",   Path("quilt.tly")}
                                << core;
        // The drawing commands load their library, by path: pictures with QtGui (and QtSvg for
        // .svg) but without the printing libraries.
        QTest::newRow("thumbnail")
            << QStringList{"thumbnail", Path("square.qst"), Path("square.png"), "--size", "64"}
            << QStringList{"TesselPictures.so", "libQt6Core.so.6", "libQt6Gui.so.6",
                           "libQt6Svg.so.6"};
        QTest::newRow("print") << QStringList{"print", Path("square.qst"), Path("square.pdf")}
                               << QStringList{"TesselPrinting.so", "libQt6Core.so.6",
                                              "libQt6Gui.so.6", "libQt6PrintSupport.so.6",
                                              "libQt6Widgets.so.6"};
    }
    void commandsLoadOnlyWhatTheyNeed() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        const CLoadingRun run = RunLogged(arguments);
        QCOMPARE(run.exitCode, 0);
        // A drawing command's QtGui may bring the platform's helpers (QtDBus, QtOpenGL) too, but
        // no command loads a drawing or printing library it does not need.
        QStringList extra = run.libraries;
        for (const QString& library : expected) {
            // removeAll returns how many entries it took out: 0 means an expected library was not
            // loaded. The message shows the full list of the run.
            QVERIFY2(extra.removeAll(library) == 1, qPrintable(run.libraries.join(' ')));
        }
        const bool draws = expected.size() > 1;
        // What is left was not expected. For a command that does not draw, one leftover fails the
        // row. For thumbnail, libQt6DBus.so.6 passes but libQt6Widgets.so.6 fails; for print,
        // Widgets was expected and has already been taken out.
        for (const QString& library : extra) {
            QVERIFY2(draws && !library.startsWith(QLatin1String("Tessel")) &&
                         !library.contains(QLatin1String("PrintSupport")) &&
                         !library.contains(QLatin1String("Widgets")),
                     qPrintable(run.libraries.join(' ')));
        }
    }
};

QTEST_GUILESS_MAIN(LoadedLibrariesTest)
#include "loaded_libraries_test.moc"
