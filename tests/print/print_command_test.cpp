// tessel print and tessel catalogue, run as a user runs them.
#include "document/layout_build/built_in_designs.h"
#include "tests/cli/tool_process.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace tessel {
namespace {

int PdfPages(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The program's own tree in the stage, with the built-in designs and the data files.
QString Stage() { return qEnvironmentVariable("TESSEL_STAGE_TREE"); }

class PrintCommandTest : public QObject {
    Q_OBJECT

private slots:
    void PrintsALayoutOnEitherPaper() {
        QTemporaryDir folder;
        const QString layout = folder.filePath(QStringLiteral("quilt.tly"));
        const test::CToolRun made =
            test::RunTool({QStringLiteral("layout"), QStringLiteral("--width"),
                           QStringLiteral("1500"), QStringLiteral("--height"),
                           QStringLiteral("1200"), QStringLiteral("--machine"), QStringLiteral("3"),
                           QStringLiteral("--accept-gaps"), QStringLiteral("--out"), layout});
        QCOMPARE(made.exitCode, 0);
        // 214 x 200 mm patterns: two pages across and the summary, on both papers.
        for (const QString& paper : {QStringLiteral("A4"), QStringLiteral("letter")}) {
            const QString out = folder.filePath(paper + QStringLiteral(".pdf"));
            const test::CToolRun run = test::RunTool(
                {QStringLiteral("print"), layout, out, QStringLiteral("--paper"), paper});
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(PdfPages(out), 3);
        }
    }

    void RefusesWhatItCannotPrint() {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("out.pdf"));
        const QString missing = folder.filePath(QStringLiteral("missing.tly"));
        QCOMPARE(test::RunTool({QStringLiteral("print"), missing, out}).exitCode, 1);
        const QString design =
            Stage() + QStringLiteral("/Design Collection/Tessel designs/165x135.qst");
        const test::CToolRun unknownPaper =
            test::RunTool({QStringLiteral("print"), design, out, QStringLiteral("--paper"),
                           QStringLiteral("A33")});
        QCOMPARE(unknownPaper.exitCode, 2);
        QVERIFY(unknownPaper.err.contains("--paper A33: must be A3, A4, A5"));
        QCOMPARE(test::RunTool({QStringLiteral("print")}).exitCode, 2);
        // A design without a layout record prints as one pattern of its own size.
        QCOMPARE(test::RunTool({QStringLiteral("print"), design, out}).exitCode, 0);
        QCOMPARE(PdfPages(out), 1);
    }

    void CataloguesTheBuiltInDesigns() {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("catalogue.pdf"));
        const test::CToolRun run =
            test::RunTool({QStringLiteral("catalogue"),
                           Stage() + QStringLiteral("/Design Collection/Tessel designs"), out});
        QCOMPARE(run.exitCode, 0);
        // Sixteen designs, twelve to a page.
        QCOMPARE(PdfPages(out), 2);
        // The installed catalogues show every family of their hoop, each from a new page.
        for (const char* name : {"DesignCatalog.pdf", "DesignCatalog(180x180).pdf"}) {
            const QString catalogue =
                Stage() + QStringLiteral("/DataFiles/") + QString::fromLatin1(name);
            QCOMPARE(PdfPages(catalogue), 2 * int(kMotifFamilies.size()));
        }
        const test::CToolRun empty =
            test::RunTool({QStringLiteral("catalogue"), folder.path(), out});
        QCOMPARE(empty.exitCode, 1);
        QVERIFY(empty.err.contains("holds no designs"));
    }
};

}  // namespace
}  // namespace tessel

QTEST_GUILESS_MAIN(tessel::PrintCommandTest)
#include "print_command_test.moc"
