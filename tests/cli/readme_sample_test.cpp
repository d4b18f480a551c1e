// The README's sample session is the tool's own: each "$ tessel ..." line of it is run, and what
// the tool prints must be the lines that follow it there. The help says what the README says of
// printing at actual size.
#include "tests/cli/tool_process.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessel::test;

class ReadmeSampleTest : public QObject {
    Q_OBJECT

private slots:
    void SampleSessionIsWhatTheToolPrints() {
        // The build or test runner must set TESSEL_SOURCE_DIR; without it the path becomes
        // /README.md.
        QFile readme(qEnvironmentVariable("TESSEL_SOURCE_DIR") + QStringLiteral("/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(readme.readAll());
        const qsizetype start = text.indexOf(QStringLiteral("```sh\n$ tessel layout"));
        QVERIFY2(start >= 0, "the README has no sample session");
        const qsizetype end = text.indexOf(QStringLiteral("\n```"), start + 5);
        // The opening fence "```sh" and its newline are 6 characters, so the text starts at the
        // first "$" and stops before the newline of the closing fence.
        const QStringList lines = text.mid(start + 6, end - start - 6).split(QLatin1Char('\n'));

        QTemporaryDir folder;
        int commands = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].startsWith(QStringLiteral("$ tessel ")), qPrintable(lines[i]));
            QStringList expected;
            // Takes the lines up to the next command as expected output and leaves i on the last
            // of them, so the outer loop's increment lands on the next command.
            while (i + 1 < lines.size() && !lines[i + 1].startsWith(QStringLiteral("$ "))) {
                expected << lines[++i];
            }
            const QStringList arguments =
                lines[i - expected.size()].mid(9).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The commands share one folder, so a later one can read what an earlier one wrote.
            const CToolRun run = RunTool(arguments, QProcessEnvironment::systemEnvironment(),
                                         {QByteArray(), QString(), folder.path()});
            QCOMPARE(run.exitCode, 0);
            const QString printed = QString::fromUtf8(run.out + run.err);
            QCOMPARE(printed, expected.isEmpty() ? QString() : expected.join('\n') + '\n');
            ++commands;
        }
        QCOMPARE(commands, 4);
    }

    void HelpSaysToPrintAtActualSize() {
        for (const QStringList& arguments :
             {QStringList{"--help"}, QStringList{"print", "--help"}}) {
            // Collapses line breaks and indents to single spaces, so the sentence is found
            // wherever the help wraps it.
            const QString help = QString::fromUtf8(RunTool(arguments).out).simplified();
            QVERIFY2(help.contains("actual size (100 %, never \"fit to page\")"), qPrintable(help));
            QVERIFY(help.contains("50 mm square"));
        }
    }
};

QTEST_GUILESS_MAIN(ReadmeSampleTest)
#include "readme_sample_test.moc"
