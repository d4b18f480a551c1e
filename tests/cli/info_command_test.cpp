/*
 * Checks the info command from outside: it runs the staged tool as a separate process and compares
 * its exit code, its JSON and its printed text. One small QSI design is written first with the
 * library's own writer, and the later checks share its path, so that step has to succeed before
 * they mean anything. Inputs that must fail, and the converted DST, live in temporary folders
 * instead. Exit code 1 goes with a file that can't be read and 2 with a wrong command line.
 */
#include "files/emb_tessel_file.h"
#include "tests/cli/tool_process.h"
#include "tests/support/design_builder.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessel;
using namespace tessel::test;

class InfoCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A sample the README's commands can be tried on after a test run.
        const QString designs = QDir::homePath() + QStringLiteral("/designs");
        QVERIFY(QDir().mkpath(designs));
        samplePath = designs + QStringLiteral("/sample.qsi");
        auto block = MakeBlock({S(100, 0), S(0, 100), ColorChange(), S(-50, 50), End()}, 2);
        block->layers[1].chartColorFlag = 1;
        block->layers[1].chartColor.red = 200;
        block->layers[1].chartColor.threadNumber = 1800;
        block->layers[1].chartColor.brand = 9;
        CEmbTesselFile file;
        file.SetFileType(CEmbFile::kQsi);
        file.hoopCode = 31;
        QVERIFY(file.WriteFile(samplePath.toStdString(), block.get(), nullptr, nullptr, false));
    }

    void printsTheDesignAsJson() {
        const CToolRun run = RunTool({"info", samplePath, "--json", "--stream"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject info = run.Json();
        QCOMPARE(info["ok"].toBool(), true);
        QCOMPARE(info["type"].toString(), QStringLiteral("qsi"));
        // The colour change and the end record are counted too, so three stitches give 5.
        QCOMPARE(info["records"].toInt(), 5);
        // Left, top, right, bottom in tenths of a millimetre: the needle goes (100, 0), (100,
        // 100), (50, 150), which is also the 10 x 15 mm of the summary.
        QCOMPARE(info["extents"].toArray(), (QJsonArray{0, 150, 100, 0}));
        const QJsonArray layers = info["layers"].toArray();
        QCOMPARE(layers.size(), 2);
        // Counted from 0, the layer starts at its colour change, the same record that reads -128,
        // 1 in the stream.
        QCOMPARE(layers[1]["start"].toInt(), 2);
        // Red 200 is c8 in hex; green and blue were left alone.
        QCOMPARE(layers[1]["resolved"]["rgb"].toString(), QStringLiteral("#c80000"));
        QCOMPARE(layers[1]["resolved"]["thread"].toInt(), 1800);
        QCOMPARE(layers[1]["resolved"]["brand"].toString(), QStringLiteral("CORVEL Polyester"));
        QCOMPARE(info["stream"].toArray().at(2), (QJsonArray{-128, 1}));
    }

    void printsASummaryForPeople() {
        const CToolRun run = RunTool({"info", samplePath});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("stitches: 5"));
        QVERIFY(run.out.contains("10 x 15 mm"));
        QVERIFY2(run.out.contains("hoop: 31"), run.out.constData());
    }

    void saysSoWhenTheFileRecordsNoHoop() {
        QTemporaryDir dir;
        const QString dst = dir.filePath("sample.dst");
        // The hoop code 31 of the sample doesn't survive the conversion to DST.
        QCOMPARE(RunTool({"convert", samplePath, dst}).exitCode, 0);
        const CToolRun run = RunTool({"info", dst});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("hoop: none"), run.out.constData());
    }

    void failsWithTheFileAndTheReason() {
        QTemporaryDir dir;
        const QString broken = dir.filePath("broken.qst");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("too short");
        // Closing writes out the buffered bytes before the tool opens the file.
        file.close();

        CToolRun run = RunTool({"info", broken, "--json"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.Json()["ok"].toBool(), false);
        QCOMPARE(run.Json()["error"].toInt(), int(CEmbFile::kShortHeader));
        QVERIFY(run.err.contains(broken.toUtf8()));

        run = RunTool({"info", dir.filePath("missing.qsi")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("missing.qsi: no such file or directory"));
        QVERIFY(run.out.isEmpty());
    }

    void usageErrorsExitWith2() {
        QCOMPARE(RunTool({}).exitCode, 2);
        QCOMPARE(RunTool({"frobnicate"}).exitCode, 2);
        QCOMPARE(RunTool({"info"}).exitCode, 2);
        // A file that can't be read would give 1, so 2 shows that the option itself was refused.
        QCOMPARE(RunTool({"info", "a.qst", "--bogus"}).exitCode, 2);
        const CToolRun help = RunTool({"info", "--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("Usage: tessel info FILE"));
        QVERIFY(RunTool({"--help"}).out.contains("info"));
    }

private:
    QString samplePath;
};

QTEST_GUILESS_MAIN(InfoCommandTest)
#include "info_command_test.moc"
