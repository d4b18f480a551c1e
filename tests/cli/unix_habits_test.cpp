// The tool as a Unix user meets it: exit codes (0 done, 1 failed, 2 wrong command line), usage
// errors that name what an option accepts, failures that name the file and the reason, one JSON
// answer also on failure, "-" for standard input and output, writes that fail, --version, and
// the machine model stored in the user's settings.
#include "document/settings.h"
#include "files/emb_tessel_file.h"
#include "platform/ini_settings_store.h"
#include "tests/cli/tool_process.h"
#include "tests/support/design_builder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessel;
using namespace tessel::test;

namespace {

// A file that can't be opened gives an empty array, the same as an empty file, so a wrong path
// shows up only in the check that uses the bytes.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The test's environment, with the user's settings in userSettings when given.
QProcessEnvironment Environment(const QString& userSettings = {}) {
    // Read afresh on each call. Without userSettings the tool inherits whatever settings folder
    // the test process itself has at that moment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!userSettings.isEmpty()) {
        environment.insert(QStringLiteral("TESSEL_USER_SETTINGS_DIR"), userSettings);
    }
    return environment;
}

// QVERIFY returns from this helper only: a failure is recorded, but the caller carries on. The
// QFile closes on return, so a tool started afterwards sees all the bytes.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Qt Test runs initTestCase first, then calls each _data function once before the test of the same
// name, which runs again for every row. The _data functions may therefore use the design and even
// run the tool to prepare their rows.
class UnixHabitsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        design = dir.filePath(QStringLiteral("square.qst"));
        // A square of 100 tenths of a millimetre a side: (100, 0), (100, 100), (0, 100) and back
        // to (0, 0). The colour change is the third of six records. Later checks rely on this for
        // "10 x 10 mm", "colours: 2" and "record 3".
        auto block =
            MakeBlock({S(100, 0), S(0, 100), ColorChange(), S(-100, 0), S(0, -100), End()}, 2);
        // No file type is set, and the file reads back as plain qst, which the standard input rows
        // below depend on.
        CEmbTesselFile writer;
        QVERIFY(writer.WriteFile(design.toStdString(), block.get(), nullptr, nullptr, false));
    }

    void UsageErrorsNameWhatTheOptionAccepts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // A path in a folder that isn't expected to exist, so a row whose bad value slipped
        // through would still leave no file behind.
        const QString out = QStringLiteral("/nonexistent/out");
        QTest::newRow("hoop") << QStringList{"grid", "--hoop", "99", "--length", "500"}
                              << "--hoop 99: must be 31 or 43";
        // The value after --length starts with a dash but must be taken as its number, not as
        // another option.
        QTest::newRow("negative length") << QStringList{"grid", "--hoop", "43", "--length", "-5"}
                                         << "--length -5: must be a whole number from 1 to 3300";
        QTest::newRow("largest") << QStringList{"fit", "--base",    "165", "--length",
                                                "500", "--largest", "0"}
                                 << "--largest 0: must be a whole number from 1 to 3300";
        // 100000000 mm is 100 km, far past the upper limit of 3300 mm.
        QTest::newRow("100 km quilt") << QStringList{"layout", "--width", "100000000", "--height",
                                                     "500",    "--out",   out + ".tly"}
                                      << "--width 100000000: must be from 100 to 3300 mm";
        // 500.25 lies within the range, so only its second decimal is wrong; 500.2 would be a
        // whole number of tenths.
        QTest::newRow("hundredths of a millimetre")
            << QStringList{"layout", "--width", "500.25", "--height", "500", "--out", out + ".tly"}
            << "--width 500.25: must be from 100 to 3300 mm, in tenths at most";
        // The limits are the millimetre ones divided by 25.4 and rounded: 100 / 25.4 is 3.94 and
        // 3300 / 25.4 is 129.92. The height of 20 in, or 508 mm, fits, so the message can only be
        // about the width.
        QTest::newRow("inches") << QStringList{"layout", "--width", "200",   "--height",  "20",
                                               "--unit", "in",      "--out", out + ".tly"}
                                << "--width 200: must be from 3.94 to 129.92 in";
        QTest::newRow("unit") << QStringList{"layout", "--width", "500",   "--height",  "500",
                                             "--unit", "cm",      "--out", out + ".tly"}
                              << "--unit cm: must be mm or in";
        QTest::newRow("machine") << QStringList{"layout",    "--width", "500",   "--height",  "500",
                                                "--machine", "4",       "--out", out + ".tly"}
                                 << "--machine 4: must be 1, 3, 5, 6, 7 or 10";
        // The type of a layout comes from the ending of its output name, so a picture ending is a
        // usage error and not a failed write.
        QTest::newRow("layout file type")
            << QStringList{"layout", "--width", "500", "--height", "500", "--out", out + ".png"}
            << "a layout is written as .tly, .qsi, .dst or .exp";
        QTest::newRow("percent") << QStringList{"resize", "in.qst", "out.qst", "--across",
                                                "0",      "--down", "100"}
                                 << "--across 0: must be a whole number from 1 to 1000";
        QTest::newRow("zoom") << QStringList{"render", "in.qst", "out.png", "--zoom", "5000"}
                              << "--zoom 5000: must be a whole number from 1 to 1000";
        // Text that is no number at all gets the same message as a number out of range.
        QTest::newRow("size") << QStringList{"thumbnail", "in.qst", "out.png", "--size", "x"}
                              << "--size x: must be a whole number from 1 to 16384";
        // "-" has no ending to take a type from, so --type is required. A picture needs it too,
        // but the message then offers other types.
        QTest::newRow("standard output without a type")
            << QStringList{"convert", "in.qst", "-"} << "OUT -: standard output needs --type qst";
        QTest::newRow("picture to standard output without a type")
            << QStringList{"render", "in.qst", "-"}
            << "OUT -: standard output needs --type png or svg";
        QTest::newRow("picture type") << QStringList{"render", "in.qst", "out.jpg"}
                                      << "out.jpg: a picture is written as .png or .svg";
        // Both parts are valid alone; the clash is between --size, which fits a PNG, and the .svg
        // ending.
        QTest::newRow("fitted svg") << QStringList{"render", "in.qst", "out.svg", "--size", "40"}
                                    << "--size draws a PNG, not an SVG picture";
        QTest::newRow("paper") << QStringList{"print", "in.qst", "out.pdf", "--paper", "A99"}
                               << "--paper A99: must be A3, A4, A5";
        QTest::newRow("print machine")
            << QStringList{"print", "in.qst", "out.pdf", "--machine", "0"}
            << "--machine 0: must be 1, 3, 5, 6, 7 or 10";
    }
    void UsageErrorsNameWhatTheOptionAccepts() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CToolRun run = RunTool(arguments);
        QCOMPARE(run.exitCode, 2);
        // The message may stand anywhere in the error text, next to the hint about --help.
        // Standard output has to stay empty, so that a script reading it never takes an error for
        // a result.
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        QVERIFY(run.err.contains("--help' for usage."));
        QVERIFY(run.out.isEmpty());
    }

    void FailuresNameTheFileAndTheReason_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << dir.filePath("missing.qst") << "no such file or directory";
        QTest::newRow("folder") << dir.path() << "is a folder, not a file";
        // The header says one colour, the stitches change colour at record 3.
        QByteArray bytes = Bytes(design);
        // Only the copy in memory changes; the shared design keeps its two colours. With a count
        // of 1, the change at the third record asks for a second colour, and the message counts
        // records from 1.
        bytes[24] = 1;
        Put(dir.filePath("colours.qst"), bytes);
        QTest::newRow("colour change beyond the colours")
            << dir.filePath("colours.qst")
            << "record 3: a colour change beyond the design's 1 colour";
        // Dropping the last 4 bytes leaves the header whole, so reading gets as far as the stitch
        // table before it fails.
        Put(dir.filePath("short.qst"), Bytes(design).left(Bytes(design).size() - 4));
        QTest::newRow("short stitch table")
            << dir.filePath("short.qst") << "the stitch table runs past the end of the file";
    }
    void FailuresNameTheFileAndTheReason() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // Three commands with different outputs must report the same fault in the same words,
        // because the user's problem is the input file.
        for (const QStringList& command :
             {QStringList{"info", file}, QStringList{"convert", file, dir.filePath("o.qst+")},
              QStringList{"print", file, dir.filePath("o.pdf")}}) {
            const CToolRun run = RunTool(command);
            QCOMPARE(run.exitCode, 1);
            // The whole error text is compared, so a second line or an extra prefix fails the
            // test. Passing both values to one arg() call fills the places in a single pass, so a
            // percent sign in a path can't be taken for a place marker.
            QCOMPARE(QString::fromUtf8(run.err).trimmed(),
                     QStringLiteral("tessel: %1: %2").arg(file, reason));
        }
    }

    // One object on standard output, also when the command fails or its command line is wrong.
    void JsonAnswersEvenOnFailure_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("usage") << QStringList{"grid", "--hoop", "7", "--length", "500", "--json"}
                               << "usage";
        // --json comes after the unknown option, yet the answer must still be JSON: the error
        // can't be printed as plain text just because parsing stopped earlier.
        QTest::newRow("unknown option") << QStringList{"grid", "--bogus", "--json"} << "usage";
        // This command line is well formed and fails only when it is carried out, hence "failed"
        // instead of "usage".
        QTest::newRow("layout failed") << QStringList{"layout",
                                                      "--width",
                                                      "500",
                                                      "--height",
                                                      "500",
                                                      "--machine",
                                                      "5",
                                                      "--collection",
                                                      "/nonexistent",
                                                      "--out",
                                                      "/nonexistent/q.tly",
                                                      "--json"}
                                       << "failed";
    }
    void JsonAnswersEvenOnFailure() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const CToolRun run = RunTool(arguments);
        // The rows mix wrong command lines and a failed run, so the exit code is only required not
        // to be 0.
        QVERIFY(run.exitCode != 0);
        // One newline means the object is printed on a single line, which a script can read line
        // by line.
        QCOMPARE(run.out.count('\n'), 1);
        const QJsonObject answer = run.Json();
        // The default of true makes a missing "ok" fail too. Json() returns an empty object for
        // text it can't parse, and that would otherwise pass as false.
        QCOMPARE(answer["ok"].toBool(true), false);
        QCOMPARE(answer["error"].toString(), error);
        QVERIFY(!answer["message"].toString().isEmpty());
    }

    // A design on standard input is read in the type its bytes are: the same design as from
    // its file.
    void DashReadsEveryTypeFromStandardInput_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("qst") << "qst" << Bytes(design);
        // The tool itself makes the input for each further type, so these rows depend on convert
        // writing to standard output.
        for (const QString type : {"qst+", "qsi", "dst", "exp"}) {
            const CToolRun converted =
                RunTool({"convert", design, "-", "--type", type}, Environment());
            QCOMPARE(converted.exitCode, 0);
            QTest::newRow(qPrintable(type)) << type << converted.out;
        }
        // A DST cut inside its records is still a DST, and says what is wrong with it.
        const CToolRun dst = RunTool({"convert", design, "-", "--type", "dst"}, Environment());
        // For the two rows that must fail, the type column holds the expected reason instead of a
        // type. Without its last byte, the DST ends in an incomplete record.
        QTest::newRow("cut dst") << "the file ends inside a stitch record"
                                 << dst.out.left(dst.out.size() - 1);
        // Five bytes that fit none of the types are reported as a header that is too short.
        QTest::newRow("none") << "the header runs past the end of the file" << QByteArray("junk\n");
    }
    void DashReadsEveryTypeFromStandardInput() {
        QFETCH(QString, type);
        QFETCH(QByteArray, input);
        // The third argument is a tagToolSetting, and its first member is the bytes for standard
        // input. The environment has to be spelled out to reach it.
        const CToolRun run = RunTool({"info", "-"}, Environment(), {input});
        // No type name contains a space and both reasons do, so the space tells a row that must
        // fail from one that must be read.
        if (type.contains(' ')) {
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(QString::fromUtf8(run.err).trimmed(), "tessel: standard input: " + type);
            return;
        }
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("standard input (" + type.toUtf8() + ")"), run.out.constData());
        QVERIFY(run.out.contains("size: 10 x 10 mm"));
        QVERIFY(run.out.contains("colours: 2"));
    }

    // A layout file and a design-with-picture file have the same bytes; the layout record is
    // what makes a layout.
    void DashTellsALayoutByItsLayoutRecord() {
        const QString layout = dir.filePath(QStringLiteral("quilt.tly"));
        QCOMPARE(RunTool({"layout", "--width", "500", "--height", "500", "--machine", "5", "--out",
                          layout},
                         Environment())
                     .exitCode,
                 0);
        // The bytes arrive without a file name, so the .tly ending can't help to tell the type.
        const CToolRun fromLayout = RunTool({"info", "-"}, Environment(), {Bytes(layout)});
        QCOMPARE(fromLayout.exitCode, 0);
        QVERIFY2(fromLayout.out.startsWith("standard input (tly)"), fromLayout.out.constData());
        // The opposite case: a plain design in the same format must not be taken for a layout.
        const CToolRun plain = RunTool({"convert", design, "-", "--type", "qsi"}, Environment());
        const CToolRun fromPlain = RunTool({"info", "-"}, Environment(), {plain.out});
        QVERIFY2(fromPlain.out.startsWith("standard input (qsi)"), fromPlain.out.constData());
    }

    void DashConvertsFromStandardInputToStandardOutput() {
        const CToolRun converted =
            RunTool({"convert", "-", "-", "--type", "qst+"}, Environment(), {Bytes(design)});
        QCOMPARE(converted.exitCode, 0);
        // The output of the first run goes straight into a second one. Reading it as qst+ shows
        // that --type was obeyed, since the input was plain qst.
        const CToolRun back = RunTool({"info", "-"}, Environment(), {converted.out});
        QCOMPARE(back.exitCode, 0);
        QVERIFY(back.out.startsWith("standard input (qst+)"));
        QVERIFY(back.out.contains("colours: 2"));
    }

    // Every file a command writes goes to standard output for "-", in the type asked for.
    void DashWritesToStandardOutput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("holds");
        // The hex escape ends at P because P is no hex digit, so the array starts with the byte
        // 0x89 followed by "PNG".
        const QByteArray png("\x89PNG\r\n");
        // A5 is 148 mm wide: 148 / 25.4 x 72 is 419.5 points, written as 420.
        QTest::newRow("print") << QStringList{"print", "-", "-", "--paper", "A5"}
                               << QByteArray("%PDF") << QByteArray("/MediaBox [0 0 420");
        // IEND is the chunk that closes a PNG, so finding it shows that the picture wasn't cut
        // short. The closing svg tag does the same for the SVG row.
        QTest::newRow("render png")
            << QStringList{"render", "-", "-", "--type", "png"} << png << QByteArray("IEND");
        // Upper case on purpose: the type is accepted in either case.
        QTest::newRow("render svg") << QStringList{"render", "-", "-", "--type", "SVG"}
                                    << QByteArray("<?xml") << QByteArray("</svg>");
        QTest::newRow("render fitted")
            << QStringList{"render", "-", "-", "--type", "png", "--size", "32"} << png
            << QByteArray("IEND");
        QTest::newRow("thumbnail")
            << QStringList{"thumbnail", "-", "-", "--size", "48"} << png << QByteArray("IEND");
    }
    void DashWritesToStandardOutput() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, holds);
        QTemporaryDir here;
        // The run gets an empty folder of its own as working directory. If "-" were taken as a
        // file name, a file would appear there, and the check that the folder is still empty would
        // fail.
        const CToolRun run =
            RunTool(arguments, Environment(), {Bytes(design), QString(), here.path()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(start));
        QVERIFY(run.out.contains(holds));
        QVERIFY(QDir(here.path()).isEmpty());
    }

    void FailedWritesAreErrors() {
        for (const QStringList& command :
             {QStringList{"info", design}, QStringList{"--help"}, QStringList{"--version"},
              QStringList{"print", design, "-"},
              QStringList{"convert", design, "-", "--type", "dst"},
              QStringList{"render", design, "-", "--type", "svg"},
              QStringList{"thumbnail", design, "-", "--size", "16"}}) {
            // /dev/full opens normally, but writing to it fails as on a full disk. A command that
            // ignored the result of its writes would exit with 0 here.
            const CToolRun run =
                RunTool(command, Environment(), {QByteArray(), QStringLiteral("/dev/full")});
            QCOMPARE(run.exitCode, 1);
            // Said once, with the system's reason.
            QCOMPARE(run.err.count('\n'), 1);
            QVERIFY2(run.err.startsWith("tessel: standard output: "), run.err.constData());
        }
        // The folder "none" is never created, so the output can't be opened, and the message has
        // to name the output and not the input.
        const CToolRun file = RunTool({"convert", design, dir.filePath("none/out.qst+")});
        QCOMPARE(file.exitCode, 1);
        QVERIFY2(file.err.contains("out.qst+: no such file or directory"), file.err.constData());
    }

    void EveryProgramTellsItsVersion() {
        // The commands users type, and the names the programs give themselves.
        const std::vector<std::pair<QString, QString>> programs{
            {"tessel", "tessel"},
            {"tesseltool", "TesselTool"},
            {"tesseltool-modelpicker", "ModelPicker"},
            {"tesseltool-settingsreset", "SettingsReset"}};
        for (const auto& [command, name] : programs) {
            const CToolRun run = RunProgram(command, {QStringLiteral("--version")});
            QCOMPARE(run.exitCode, 0);
            // Only the leading "0." of the version is fixed, so later releases under the same
            // major number still pass.
            QVERIFY2(QString::fromUtf8(run.out).startsWith(name + QStringLiteral(" 0.")),
                     run.out.constData());
        }
    }

    void SettingsResetWithAnyArgumentDeletesNothing() {
        QTemporaryDir settings;
        const QString ini = settings.filePath(QStringLiteral("user-settings.ini"));
        // The ini file sits in a temporary folder that the program is pointed to, so the settings
        // of whoever runs the test aren't at stake. It is written once, before the loop, and has
        // to outlast all three runs.
        Put(ini, "[software]\n");
        for (const QStringList& arguments :
             {QStringList{"--help"}, QStringList{"-f"}, QStringList{"now", "please"}}) {
            const CToolRun run = RunProgram(QStringLiteral("tesseltool-settingsreset"), arguments,
                                            Environment(settings.path()));
            QCOMPARE(run.exitCode, arguments == QStringList{"--help"} ? 0 : 2);
            // The usage text may come on either stream. As standard output is put first, it must
            // be empty or begin with the usage text itself.
            QVERIFY((run.out + run.err).startsWith("Usage: SettingsReset"));
            QVERIFY(QFile::exists(ini));
        }
    }

    // layout and print work for the model stored in the settings, or for --machine, and say
    // which hoop that is; print takes a layout of the other hoop as the program opens it.
    void LayoutAndPrintTakeTheMachineModel_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        const QString tly = dir.filePath(QStringLiteral("stored.tly"));
        const QString pdf = dir.filePath(QStringLiteral("stored.pdf"));
        const QString small = dir.filePath(QStringLiteral("hoop43.tly"));
        const QString large = dir.filePath(QStringLiteral("hoop31.tly"));
        // Model 5 lays out for the 180 mm hoop and model 3 for the 220 mm one. Both are named on
        // the command line, so the stored settings play no part in making these two inputs.
        for (const auto& [machine, path] : {std::pair{"5", small}, std::pair{"3", large}}) {
            QCOMPARE(RunTool({"layout", "--width", "1000", "--height", "1000", "--machine", machine,
                              "--out", path})
                         .exitCode,
                     0);
        }
        QTest::newRow("layout, stored model")
            << QStringList{"layout", "--width", "1000", "--height", "1000", "--out", tly} << 0
            << "machine model 5 (from your settings), hoop 180 x 180 mm";
        QTest::newRow("print, stored model")
            << QStringList{"print", small, pdf} << 0
            << "for machine model 5 (from your settings), hoop 180 x 180 mm";
        // Model 1 has the larger hoop, so the 180 mm layout fits. The option wins over the stored
        // model 5, and the change of hoop is mentioned without being an error.
        QTest::newRow("print, --machine of the other hoop")
            << QStringList{"print", small, pdf, "--machine", "1"} << 0
            << "hoop43.tly: laid out for hoop 180 x 180 mm; printed for hoop 220 x 220 mm";
        // The reverse doesn't work: a 220 mm layout is too large for the stored model 5. The next
        // row prints the same file once --machine names a model with that hoop.
        QTest::newRow("print, a layout larger than the model's hoop")
            << QStringList{"print", large, pdf} << 1
            << "hoop31.tly: larger than the sewing area of machine model 5 (from your settings)";
        QTest::newRow("print, --machine of its own hoop")
            << QStringList{"print", large, pdf, "--machine", "3"} << 0
            << "for machine model 3 (from --machine), hoop 220 x 220 mm";
    }
    void LayoutAndPrintTakeTheMachineModel() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QTemporaryDir settings;
        const QByteArray testSettings = qgetenv("TESSEL_USER_SETTINGS_DIR");
        // The store is opened in the test process, so the folder is switched here for as long as
        // the model is being written.
        qputenv("TESSEL_USER_SETTINGS_DIR", settings.path().toLocal8Bit());
        const auto store = OpenSettingsStore();
        // The key is created first, and the value is written only if that worked. The result is
        // kept and not checked at once, because a failing QVERIFY would return before the old
        // folder is put back.
        const bool written =
            store->CreateKey(SettingsHive::kCurrentUser, kProductKey, nullptr) &&
            store->WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue, 5);
        qputenv("TESSEL_USER_SETTINGS_DIR", testSettings);
        QVERIFY(written);
        // The tool gets the folder through its own environment, as the test process has already
        // switched back.
        const CToolRun run = RunTool(arguments, Environment(settings.path()));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2((run.out + run.err).contains(said.toUtf8()), (run.out + run.err).constData());
    }

    void JsonSaysHowTheModelWasChosen() {
        const QString tly = dir.filePath(QStringLiteral("given.tly"));
        // The order matters: print reads the layout that the first command has just written.
        for (const QStringList& command :
             {QStringList{"layout", "--width", "1000", "--height", "1000", "--out", tly},
              QStringList{"print", tly, dir.filePath(QStringLiteral("given.pdf"))}}) {
            const CToolRun run = RunTool(command + QStringList{"--machine", "3", "--json"});
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.Json()["machine"].toInt(), 3);
            // "option" means the model came from --machine, so the answer doesn't depend on what
            // the user's settings hold.
            QCOMPARE(run.Json()["machineChosenBy"].toString(), QStringLiteral("option"));
            QCOMPARE(run.Json()["hoop"].toArray(), QJsonArray({220, 220}));
        }
    }

private:
    // Shared by all tests and removed together with the test object, along with everything the
    // commands wrote into it.
    QTemporaryDir dir;
    QString design;
};

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc file is
// included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(UnixHabitsTest)
#include "unix_habits_test.moc"
