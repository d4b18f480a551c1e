/*
 * Runs the command line tool with real arguments and checks its exit code, its output and the
 * files it leaves. Input designs are built in memory with MakeBlock and written by CEmbTesselFile,
 * or made by the tool's own layout command. Results are mostly read back through a second run,
 * usually "info --json", so the numbers compared come from the file and not from the run that
 * wrote it. All tests share one temporary folder and reuse file names in it, so a test that
 * expects no output file must first be sure that none is left from an earlier row.
 */
#include "files/emb_tessel_file.h"
#include "tests/cli/tool_process.h"
#include "tests/support/design_builder.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessel;
using namespace tessel::test;

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. If the temporary folder
    // could not be made, the failure here keeps the test body from running.
    void init() { QVERIFY(dir.isValid()); }

    // The expected text packs the whole result into one string. "7x214(200)107r2" is 7 patterns of
    // 214 mm from the 200 mm base at 107 percent, and 7 x 214 = 1498 leaves 2 of the 1500 mm. For
    // 500 mm the 165 mm base is taken, as 3 x 165 = 495 leaves 5.
    void gridChoosesTheBaseSize_data() {
        QTest::addColumn<int>("hoop");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");  // count x unit (base) percent remainder
        QTest::newRow("hoop 31, 500 mm") << 31 << 500 << "3x165(165)100r5";
        QTest::newRow("hoop 31, 1500 mm") << 31 << 1500 << "7x214(200)107r2";
        QTest::newRow("hoop 31, 3300 mm") << 31 << 3300 << "15x220(200)110r0";
        QTest::newRow("hoop 43, 1000 mm") << 43 << 1000 << "7x142(135)105r6";
    }
    void gridChoosesTheBaseSize() {
        QFETCH(int, hoop);
        QFETCH(int, length);
        QFETCH(QString, expected);
        const CToolRun run = RunTool({"grid", "--hoop", QString::number(hoop), "--length",
                                      QString::number(length), "--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject axis = run.Json();
        QVERIFY(axis["valid"].toBool());
        // Whole doubles print without decimals, so a unit size of 165.0 matches "165" in the
        // table. One string compares all five values at once and shows them together when a row
        // fails.
        QCOMPARE(QStringLiteral("%1x%2(%3)%4r%5")
                     .arg(axis["count"].toInt())
                     .arg(axis["unitSize"].toDouble())
                     .arg(axis["baseSize"].toDouble())
                     .arg(axis["percent"].toInt())
                     .arg(axis["remainder"].toDouble()),
                 expected);
    }

    void fitOffersHintsForALargeRemainder() {
        const CToolRun run = RunTool(
            {"fit", "--base", "165", "--length", "1000", "--largest", "220", "--hints", "--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject fit = run.Json();
        QCOMPARE(fit["good"].toBool(), false);
        // Five patterns leaving 90 of 1000 mm cover 910 mm, which is 182 mm each, or 165 mm
        // enlarged by about 110 percent.
        QCOMPARE(fit["count"].toInt(), 5);
        QCOMPARE(fit["remainder"].toDouble(), 90.0);
        const QJsonObject hints = fit["hints"].toObject();
        // The hints are two ranges of lengths to use instead, one below the length asked for and
        // one above it. Here 990 is 6 x 165 and 1002 is 6 x 167; the 1000 mm asked for lies
        // between the ranges.
        QCOMPARE(hints["belowLow"].toInt(), 990);
        QCOMPARE(hints["belowHigh"].toInt(), 999);
        QCOMPARE(hints["aboveLow"].toInt(), 1002);
        QCOMPARE(hints["aboveHigh"].toInt(), 1017);

        // Five patterns of the 200 mm base fill 1000 mm exactly, so the fit is good and the hints
        // stay at zero even though they were asked for.
        const CToolRun good = RunTool(
            {"fit", "--base", "200", "--length", "1000", "--largest", "220", "--hints", "--json"});
        QCOMPARE(good.Json()["good"].toBool(), true);
        QCOMPARE(good.Json()["hints"].toObject()["aboveHigh"].toInt(), 0);
    }

    void layoutWritesALayoutFileThatInfoReadsBack() {
        const QString tly = dir.filePath("quilt.tly");
        const CToolRun run = RunTool({"layout", "--width", "1500", "--height", "1200", "--machine",
                                      "1", "--out", tly, "--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject layout = run.Json();
        // 1500 mm takes 7 patterns of 214 mm, the same result as the grid row for hoop 31, and
        // 1200 mm takes 6 of 200 mm.
        QCOMPARE(layout["across"]["count"].toInt(), 7);
        QCOMPARE(layout["across"]["percent"].toInt(), 107);
        QCOMPARE(layout["down"]["count"].toInt(), 6);
        // A loose lower bound: it shows that stitches were written without tying the test to the
        // motif's exact stitch count.
        QVERIFY(layout["records"].toInt() > 100);

        // A separate run reads the file, so the counts, percent and unit size below must have been
        // stored in it. Machine 1 comes back as hoop 31.
        const QJsonObject info = RunTool({"info", tly, "--json"}).Json();
        QCOMPARE(info["ok"].toBool(), true);
        QCOMPARE(info["hoop"].toInt(), 31);
        QCOMPARE(info["records"].toInt(), layout["records"].toInt());
        const QJsonObject record = info["designInfo"].toObject();
        QCOMPARE(record["acrossCount"].toInt(), 7);
        QCOMPARE(record["downCount"].toInt(), 6);
        QCOMPARE(record["acrossPercent"].toInt(), 107);
        QCOMPARE(record["width"].toDouble(), 1500.0);
        QCOMPARE(record["acrossUnit"].toDouble(), 214.0);
        QCOMPARE(info["elements"].toArray().size(), 1);
        QCOMPARE(info["elements"][0]["kind"].toString(), QStringLiteral("block"));
    }

    // Machine 5 comes back as hoop 43, and 1000 mm then divides as in the grid table: 7 patterns
    // of 142 mm. The suffix of the output name is enough to choose the .qsi type.
    void layoutWritesTheMachineImage() {
        const QString qsi = dir.filePath("quilt.qsi");
        const CToolRun run = RunTool({"layout", "--width", "1000", "--height", "1000", "--machine",
                                      "5", "--out", qsi, "--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject info = RunTool({"info", qsi, "--json"}).Json();
        QCOMPARE(info["type"].toString(), QStringLiteral("qsi"));
        QCOMPARE(info["hoop"].toInt(), 43);
        QCOMPARE(info["designInfo"]["acrossCount"].toInt(), 7);
        QCOMPARE(info["designInfo"]["acrossUnit"].toDouble(), 142.0);
        QCOMPARE(info["records"].toInt(), run.Json()["records"].toInt());
    }

    // The merged design of a layout for another maker's machine, and designs from other programs
    // through every command that reads.
    void exchangeFilesGoOutAndComeIn() {
        const QString qsi = dir.filePath("quilt.qsi"), dst = dir.filePath("quilt.dst"),
                      exp = dir.filePath("quilt.exp");
        // The three files come from the same arguments and differ in suffix alone, so the .qsi can
        // serve as the reference for the other two.
        for (const QString& out : {qsi, dst, exp}) {
            QCOMPARE(
                RunTool({"layout", "--width", "1000", "--height", "1000", "--out", out}).exitCode,
                0);
        }
        const QJsonObject image = RunTool({"info", qsi, "--json"}).Json();
        for (const QString& path : {dst, exp}) {
            const QJsonObject info = RunTool({"info", path, "--json"}).Json();
            QCOMPARE(info["type"].toString(), QFileInfo(path).suffix());
            QCOMPARE(info["ok"].toBool(), true);
            // The extents must match exactly: splitting the stitches into the records of the other
            // formats may not move the edges of the design.
            QCOMPARE(info["extents"], image["extents"]);
            QCOMPARE(info["layers"].toArray().size(), image["layers"].toArray().size());
        }
        QVERIFY(RunTool({"info", dst}).out.contains("label: quilt"));

        // The .dst is turned back into our own type and must keep its extents. Resize, render and
        // thumbnail then read an exchange file too, so each reading command meets one.
        const QString back = dir.filePath("back.qst"), wide = dir.filePath("wide.exp");
        QCOMPARE(RunTool({"convert", dst, back}).exitCode, 0);
        QCOMPARE(RunTool({"info", back, "--json"}).Json()["extents"], image["extents"]);
        QCOMPARE(RunTool({"resize", exp, wide, "--across", "110", "--down", "100"}).exitCode, 0);
        QCOMPARE(RunTool({"render", dst, dir.filePath("quilt.png")}).exitCode, 0);
        QCOMPARE(RunTool({"thumbnail", exp, dir.filePath("t.png"), "--size", "64"}).exitCode, 0);
        QCOMPARE(QImage(dir.filePath("t.png")).size(), QSize(64, 64));

        QFile cut(dir.filePath("cut.dst"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // A .dst has a header of 512 bytes followed by records of 3 bytes. Four bytes after the
        // header are one whole record and the first byte of a second, so the file ends inside a
        // record.
        cut.write(QByteArray(512, ' ') + QByteArray(4, '\0'));
        // Closing writes the buffered bytes to disk before the other process opens the file.
        cut.close();
        const CToolRun run = RunTool({"info", cut.fileName()});
        // The command line is right and the file is at fault, hence 1 and not the 2 of a usage
        // error.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("ends inside a stitch record"));
    }

    void layoutRefusesAnAreaItCannotFill() {
        const QString tly = dir.filePath("small.tly");
        // The Editing Size dialog's smallest quilt is 100 mm.
        CToolRun run = RunTool({"layout", "--width", "80", "--height", "500", "--out", tly});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("--width 80: must be from 100 to 3300 mm"));
        // All the refused layouts in this test name the same output, so this check and the one
        // further down show that none of them left a file behind.
        QVERIFY(!QFile::exists(tly));

        run = RunTool(
            {"layout", "--width", "500", "--height", "500", "--machine", "2", "--out", tly});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("--machine 2: must be 1, 3, 5, 6, 7 or 10"));
        // The arguments are well formed, but the folder named holds no design to lay out, so this
        // ends with 1 where the bad width and the bad machine end with 2.
        run = RunTool({"layout", "--width", "500", "--height", "500", "--collection",
                       dir.filePath("none"), "--out", tly});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("no built-in design"));

        run = RunTool(
            {"layout", "--width", "500", "--height", "500", "--motif", "stipple", "--out", tly});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(
            run.err.contains("--motif stipple: not a motif (loops, meander, clamshells, waves "
                             "or chevrons)"));
        QVERIFY(!QFile::exists(tly));
        QVERIFY(RunTool({"layout", "--help"}).out.contains("loops, meander, clamshells, waves or"));
    }

    // Every size and percent is refused where it enters, with the option and its range named;
    // the largest accepted value goes through.
    // Usage errors (exit 2) that name the option, its value and the range it takes.
    void sizesAndPercentsOutsideTheirRangeAreRefused_data() {
        // Rows sit on both sides of a limit where they can: 1000 percent passes and 1001 does not,
        // 3300 mm passes and 3301 does not. An empty message belongs to a run that must succeed.
        // "@design" and "@out" are replaced by real paths in the test function.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString design = QStringLiteral("@design");
        const QString out = QStringLiteral("@out");
        QTest::newRow("resize by 5,000,000 %")
            << QStringList{"resize", design, out, "--across", "5000000", "--down", "100"} << 2
            << "tessel: --across 5000000: must be a whole number from 1 to 1000";
        QTest::newRow("resize down by 1001 %")
            << QStringList{"resize", design, out, "--across", "100", "--down", "1001"} << 2
            << "tessel: --down 1001: must be a whole number from 1 to 1000";
        QTest::newRow("resize by 0 %")
            << QStringList{"resize", design, out, "--across", "0", "--down", "100"} << 2
            << "tessel: --across 0: must be a whole number from 1 to 1000";
        QTest::newRow("resize by 1000 % and 1 %")
            << QStringList{"resize", design, out, "--across", "1000", "--down", "1"} << 0 << "";
        QTest::newRow("layout 3301 mm wide")
            << QStringList{"layout", "--width", "3301", "--height", "500", "--out", out} << 2
            << "tessel: --width 3301: must be from 100 to 3300 mm, in tenths at most";
        QTest::newRow("layout 5,000,000 mm high")
            << QStringList{"layout", "--width", "500", "--height", "5000000", "--out", out} << 2
            << "tessel: --height 5000000: must be from 100 to 3300 mm, in tenths at most";
        QTest::newRow("layout 0 mm wide")
            << QStringList{"layout", "--width", "0", "--height", "500", "--out", out} << 2
            << "tessel: --width 0: must be from 100 to 3300 mm, in tenths at most";
        QTest::newRow("layout 3300 x 3300 mm")
            << QStringList{"layout", "--width",       "3300",  "--height",
                           "3300",   "--accept-gaps", "--out", out}
            << 0 << "";
        // This is the largest signed 32-bit number. It can still be read as an integer, so it has
        // to be the range check that refuses it.
        QTest::newRow("grid of 2,147,483,647 mm")
            << QStringList{"grid", "--hoop", "31", "--length", "2147483647"} << 2
            << "tessel: --length 2147483647: must be a whole number from 1 to 3300";
        QTest::newRow("grid of 3300 mm")
            << QStringList{"grid", "--hoop", "31", "--length", "3300"} << 0 << "";
        QTest::newRow("fit of a base of 0 mm")
            << QStringList{"fit", "--base", "0", "--length", "1000", "--largest", "220"} << 2
            << "tessel: --base 0: must be a whole number from 1 to 3300";
        QTest::newRow("fit with a largest pattern of 3301 mm")
            << QStringList{"fit", "--base", "165", "--length", "1000", "--largest", "3301"} << 2
            << "tessel: --largest 3301: must be a whole number from 1 to 3300";
    }
    void sizesAndPercentsOutsideTheirRangeAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const QString design = dir.filePath("square.qst");
        // The output suffix follows the command, as a layout goes to a .tly and a resized design
        // to a .qst. Grid and fit rows have no "@out" and write no file.
        const QString out = dir.filePath(arguments[0] == "layout" ? "out.tly" : "out.qst");
        CEmbTesselFile writer;
        auto block = MakeBlock({S(100, 0), S(0, 100), End()});
        QVERIFY(writer.WriteFile(design.toStdString(), block.get(), nullptr, nullptr, false));
        // Rows share the output name. A file left by an accepted row would make the check for no
        // output fail in the next refused one.
        QFile::remove(out);
        arguments.replaceInStrings(QStringLiteral("@design"), design);
        arguments.replaceInStrings(QStringLiteral("@out"), out);

        const CToolRun run = RunTool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode != 0) {
            // The first line of the error output alone is compared, so the tool may print more
            // after it without breaking the test.
            QCOMPARE(QString::fromUtf8(run.err).section(QLatin1Char('\n'), 0, 0), message);
            QVERIFY(!QFile::exists(out));
        }
    }

    void convertAndResizeWriteWhatInfoReads() {
        const QString source = dir.filePath("square.qst");
        // The four stitches go round a square of 100 tenths, 10 mm, and end where they began, so
        // the extents and the centre are easy to know.
        auto block = MakeBlock({S(100, 0), S(0, 100), S(-100, 0), S(0, -100), End()});
        CEmbTesselFile writer;
        QVERIFY(writer.WriteFile(source.toStdString(), block.get(), nullptr, nullptr, false));

        const QString plus = dir.filePath("square.qst+");
        QCOMPARE(RunTool({"convert", source, plus, "--hoop", "31"}).exitCode, 0);
        QJsonObject info = RunTool({"info", plus, "--json"}).Json();
        QCOMPARE(info["hoop"].toInt(), 31);
        // The four numbers are how far the design reaches from its origin on each side. The square
        // starts at a corner, so two of them are 0; its middle, checked next, is at 50.
        QCOMPARE(info["extents"].toArray(), (QJsonArray{0, 100, 100, 0}));
        QCOMPARE(info["elements"][0]["x"].toDouble(), 50.0);
        QCOMPARE(info["editRecords"].toArray().size(), 1);
        QCOMPARE(info["editFlags"].toInt(), 0);

        // A pattern turned and mirrored in the layout records both in the block's flags.
        const QString turned = dir.filePath("turned.qsi");
        auto pattern = MakeBlock({S(10, 0), End()});
        pattern->SetAngle(30);
        pattern->MirrorVertical();
        CEmbTesselFile::ElementList patterns;
        // The list takes over the pattern, so the pointer must not be used after this. The block
        // stays with the test and is passed by plain pointer.
        patterns.push_back(std::move(pattern));
        QVERIFY(writer.WriteFile(turned.toStdString(), block.get(), &patterns, nullptr, false));
        // The two bits together make 6. The unturned square above has 0 in the same field.
        QCOMPARE(RunTool({"info", turned, "--json"}).Json()["editFlags"].toInt(), 2 | 4);

        const QString wide = dir.filePath("wide.qst");
        QCOMPARE(RunTool({"resize", plus, wide, "--across", "110", "--down", "90"}).exitCode, 0);
        info = RunTool({"info", wide, "--json"}).Json();
        const QJsonArray e = info["extents"].toArray();
        // Opposite sides are added to get the whole width and height: 100 at 110 percent is 110,
        // and at 90 percent 90. The sums hold wherever the origin lies in the resized design.
        QCOMPARE(e[0].toInt() + e[2].toInt(), 110);
        QCOMPARE(e[1].toInt() + e[3].toInt(), 90);

        // A type the tool does not write is a wrong command line.
        CToolRun run = RunTool({"convert", source, dir.filePath("square.txt")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("square.txt"));
        // Resize needs both percents; with "--down" left out it is a usage error.
        QCOMPARE(RunTool({"resize", source, wide, "--across", "110"}).exitCode, 2);
    }

    // A .tly is a layout: written from a layout read in it keeps the layout record, and from a
    // plain design it is refused before anything is written, as nothing could open it.
    void layoutFilesAreWrittenOnlyFromALayout_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // The common end of the refusals. Each row puts the name of its output in front, which is
        // "standard output" when the output is "-".
        const QString refused =
            QStringLiteral(": a plain design holds no layout; a layout is made by tessel layout");
        QTest::newRow("convert a design") << QStringList{"convert", "@design", "@out"} << 1
                                          << QStringLiteral("tessel: @out") + refused;
        QTest::newRow("resize a design")
            << QStringList{"resize", "@design", "@out", "--across", "105", "--down", "100"} << 1
            << QStringLiteral("tessel: @out") + refused;
        // Standard output has no suffix to tell the type, so "--type" names it. The refusal must
        // come before any byte is sent.
        QTest::newRow("convert a design to standard output")
            << QStringList{"convert", "@design", "-", "--type", "tly"} << 1
            << QStringLiteral("tessel: standard output") + refused;
        QTest::newRow("convert a design-with-picture")
            << QStringList{"convert", "@picture", "@out"} << 1
            << QStringLiteral("tessel: @out") + refused;
        QTest::newRow("convert a layout") << QStringList{"convert", "@layout", "@out"} << 0 << "";
        QTest::newRow("resize a layout")
            << QStringList{"resize", "@layout", "@out", "--across", "105", "--down", "100"} << 0
            << "";
        // The reverse case: a .qsi may be written from a plain design, and it must then read back
        // without a layout record.
        QTest::newRow("design-with-picture from a design")
            << QStringList{"convert", "@design", "@picture"} << 0 << "";
    }
    void layoutFilesAreWrittenOnlyFromALayout() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const QString design = dir.filePath("square.qst");
        const QString picture = dir.filePath("square.qsi");
        const QString layout = dir.filePath("quilt.tly");
        const QString out = dir.filePath("out.tly");
        CEmbTesselFile writer;
        auto block = MakeBlock({S(100, 0), S(0, 100), End()});
        QVERIFY(writer.WriteFile(design.toStdString(), block.get(), nullptr, nullptr, false));
        // The same writer and block now make the .qsi, so the two plain inputs differ in file type
        // and not in stitches.
        writer.SetFileType(CEmbFile::kQsi);
        QVERIFY(writer.WriteFile(picture.toStdString(), block.get(), nullptr, nullptr, false));
        // The layout input is made by the tool's own layout command, as the inputs written above
        // from a single block are plain designs.
        QCOMPARE(RunTool({"layout", "--width", "500", "--height", "500", "--machine", "5", "--out",
                          layout})
                     .exitCode,
                 0);
        // An accepted row leaves this file behind, and a refused row checks that it does not
        // exist.
        QFile::remove(out);
        // The first pair is spelled out so that the type of the list can be deduced; the others
        // convert to it. No placeholder is contained in another, as "@layout" does not include
        // "@out" with its sign, so the order of replacement does not matter.
        for (const auto& [name, path] : {std::pair{"@design", design},
                                         {"@picture", picture},
                                         {"@layout", layout},
                                         {"@out", out}}) {
            arguments.replaceInStrings(QLatin1String(name), path);
            // The expected message names the output too, so it needs the same replacement as the
            // arguments.
            message.replace(QLatin1String(name), path);
        }

        const CToolRun run = RunTool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Every row gives its output as the third argument, after the command and the input.
        const QString written = arguments.at(2);
        if (exitCode != 0) {
            QCOMPARE(QString::fromUtf8(run.err).trimmed(), message);
            // Matters most for the row that writes to standard output, where a file check alone
            // would show nothing.
            QVERIFY(run.out.isEmpty());
            QVERIFY(!QFile::exists(out));
            return;
        }
        // What was written reads back with a layout record exactly when it is a layout.
        CEmbTesselFile reader;
        // The reader is told the type from the name of the file written, which is a .tly or, in
        // the last row, a .qsi.
        reader.SetFileType(CEmbFile::GetFileType(written.toStdString()));
        CEmbData read;
        MultipleDesignInfo info;
        QVERIFY(reader.ReadFile(written.toStdString(), &read, &info));
        // True for the rows that wrote "@out" from a layout, false for the .qsi made from the
        // plain design.
        QCOMPARE(info.savedX.valid, written == out);
    }

    void renderDrawsTheDesignAtItsSize() {
        const QString source = dir.filePath("line.qst");
        // Two stitches of 127 tenths run across and one goes up. The bottom edge is thus one
        // straight line of 25.4 mm, an inch, which the pixel count below looks for.
        auto block = MakeBlock({S(127, 0), S(127, 0), S(0, 127), End()});
        CEmbTesselFile writer;
        QVERIFY(writer.WriteFile(source.toStdString(), block.get(), nullptr, nullptr, false));

        const QString png = dir.filePath("line.png");
        QCOMPARE(RunTool({"render", source, png, "--zoom", "200"}).exitCode, 0);
        QImage image(png);
        // 25.4 mm across and 12.7 mm up at 200 % on a 96 dpi screen, with 5 mm margins at 200 %.
        QCOMPARE(image.width(), qRound((254 + 100) * 2 / 254.0 * 96));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        int dark = 0;
        for (int x = 0; x < image.width(); ++x) {
            dark +=
                image.pixelColor(x, image.height() - 1 - qRound(100 * 96 / 254.0)).value() < 128;
        }
        // The line is 2 inches long at this zoom, 192 pixels. Asking for more than 150 leaves room
        // for softened ends and gaps between stitches.
        QVERIFY2(dark > 150, qPrintable(QString::number(dark)));

        QCOMPARE(RunTool({"render", source, dir.filePath("line.svg")}).exitCode, 0);
        QFile svg(dir.filePath("line.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));

        // "--size" gives a square picture of that side, although the design is twice as wide as it
        // is high.
        QCOMPARE(RunTool({"render", source, png, "--size", "64"}).exitCode, 0);
        QCOMPARE(QImage(png).size(), QSize(64, 64));
        QCOMPARE(RunTool({"render", source, dir.filePath("line.bmp")}).exitCode, 2);
    }

    void renderQuiltDrawsEveryPatternWithItsNumber() {
        const QString tly = dir.filePath("quilt.tly");
        QCOMPARE(RunTool({"layout", "--width", "1500", "--height", "1200", "--machine", "1",
                          "--out", tly})
                     .exitCode,
                 0);
        const QString png = dir.filePath("quilt.png");
        QCOMPARE(RunTool({"render", tly, png, "--quilt", "--zoom", "10"}).exitCode, 0);
        const QImage image(png);
        // 7 x 214 mm across and 6 x 200 mm down at a tenth of 96 dpi, 20 pixels round them.
        const double pixelsPerMm = 96 / 25.4 / 10;
        // 1498 mm comes to 566 pixels and 1200 mm to 453. The 41 added is 20 on either side and
        // one more, making 607 by 494.
        QCOMPARE(image.size(), QSize(int(1498 * pixelsPerMm) + 41, int(1200 * pixelsPerMm) + 41));
        // Every pattern is drawn: each cell has dark stitches in it.
        for (int j = 0; j < 6; ++j) {
            for (int i = 0; i < 7; ++i) {
                // Cells are found from the unit size and the margin of 20, each about 80 by 75
                // pixels.
                const QRect cell(20 + int(i * 214 * pixelsPerMm), 20 + int(j * 200 * pixelsPerMm),
                                 int(214 * pixelsPerMm), int(200 * pixelsPerMm));
                int dark = 0;
                // A band 10 pixels high across the middle of the cell is searched. Staying 5
                // pixels inside its sides keeps the stitches at the border of the next pattern
                // from counting for this one.
                for (int x = cell.left() + 5; x < cell.right() - 5; ++x) {
                    for (int y = cell.center().y() - 5; y < cell.center().y() + 5; ++y)
                        dark += image.pixelColor(x, y).value() < 128;
                }
                QVERIFY2(dark > 5, qPrintable(QString("cell %1,%2").arg(i).arg(j)));
            }
        }

        // Adjust Last Pattern Size: the outermost column of 200 mm and row of 190 mm, the sizes
        // that whole percents of the 200 mm design give; sizes outside 90 to 110 % are refused.
        QCOMPARE(RunTool({"render", tly, png, "--quilt", "--zoom", "10", "--last-width", "200",
                          "--last-height", "190"})
                     .exitCode,
                 0);
        // One column and one row change: 6 x 214 + 200 = 1484 mm across and 5 x 200 + 190 = 1190
        // mm down.
        QCOMPARE(QImage(png).size(),
                 QSize(int(1484 * pixelsPerMm) + 41, int(1190 * pixelsPerMm) + 41));
        const CToolRun tooWide = RunTool({"render", tly, png, "--quilt", "--last-width", "230"});
        QCOMPARE(tooWide.exitCode, 2);
        // The limits are 90 and 110 percent of the 200 mm design, not of the 214 mm unit in use;
        // 230 mm would be 115 percent.
        QVERIFY(tooWide.err.contains("from 180 to 220"));
        // Without "--quilt" there is no last pattern to adjust, so the option is refused as a
        // usage error.
        QCOMPARE(RunTool({"render", tly, png, "--last-width", "200"}).exitCode, 2);

        QCOMPARE(RunTool({"render", tly, dir.filePath("quilt.svg"), "--quilt"}).exitCode, 0);
        QFile svg(dir.filePath("quilt.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("<svg"));
        // The patterns are numbered as text in the SVG, and the last of 7 x 6 patterns is number
        // 42.
        QVERIFY(text.contains(">42<"));
        const CToolRun refused = RunTool({"render", tly, png, "--quilt", "--size", "64"});
        // This clash of options ends with 1, not with the 2 of the usage errors above.
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.err.contains("--size does not go with --quilt"));
    }

    void thumbnailShowsLightDesignsOnGrey() {
        const QString source = dir.filePath("white.qsi");
        auto block = MakeBlock({S(100, 0), S(0, 100), End()});
        // The colour must be set before the file is written, as the tool sees only what is stored
        // there.
        block->layers[0].standardIndex = 2;  // white
        CEmbTesselFile writer;
        QVERIFY(writer.WriteFile(source.toStdString(), block.get(), nullptr, nullptr, false));
        const QString png = dir.filePath("white.png");
        QCOMPARE(RunTool({"thumbnail", source, png, "--size", "96"}).exitCode, 0);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(96, 96));
        // The corner lies outside the stitches, so it shows the background: the same grey that the
        // browser's cells use behind light threads.
        QCOMPARE(image.pixelColor(0, 0), QColor(180, 180, 180));
        // A thumbnail without "--size" is a usage error, while a missing input file under a right
        // command line, checked next, ends with 1.
        QCOMPARE(RunTool({"thumbnail", source, png}).exitCode, 2);
        QCOMPARE(RunTool({"thumbnail", dir.filePath("missing.qst"), png, "--size", "96"}).exitCode,
                 1);
    }

private:
    // Made with the test object and removed with its contents when the object is destroyed, so
    // files last from one test function to the next within a run.
    QTemporaryDir dir;
};

// The main made here creates a QCoreApplication and no GUI. That is enough, since the tests load
// images and read their pixels but open no window.
QTEST_GUILESS_MAIN(CommandsTest)
#include "commands_test.moc"
