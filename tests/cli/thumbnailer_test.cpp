// The staged thumbnailer entry, run the way a file manager runs it.
#include "files/emb_tessel_file.h"
#include "tests/support/design_builder.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessel;
using namespace tessel::test;

// The keys of a desktop-style entry file; the values as they stand, quotes and separators kept.
QMap<QString, QString> ReadEntry(const QString& path) {
    QMap<QString, QString> keys;
    QFile file(path);
    // An unreadable entry gives an empty map, which the caller notices when it counts the MIME
    // types.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf('=');
        // Splits at the first "=", so a value may hold more of them. Group headers and blank lines
        // have none and are skipped; a repeated key keeps its last value.
        if (equals > 0) keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

class ThumbnailerTest : public QObject {
    Q_OBJECT

private slots:
    // The names also cover an upper-case extension and a path with a space, which has to survive
    // the quoting in the command line.
    void drawsEveryDesignTypeThroughTheEntry_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("qst") << "design.qst";
        QTest::newRow("qst+") << "design.qst+";
        QTest::newRow("qsi") << "design.qsi";
        QTest::newRow("tly") << "my quilt.tly";
        QTest::newRow("dst") << "design.dst";
        QTest::newRow("exp") << "design.EXP";
    }
    void drawsEveryDesignTypeThroughTheEntry() {
        QFETCH(QString, name);
        const QString stage = QProcessEnvironment::systemEnvironment().value("TESSEL_STAGE_DIR");
        const QMap<QString, QString> entry =
            ReadEntry(stage + "/share/thumbnailers/tesseltool.thumbnailer");
        const QStringList types = entry["MimeType"].split(';', Qt::SkipEmptyParts);
        // One MIME type for each of the six rows above; a new design type needs a change in both
        // places.
        QCOMPARE(types.size(), 6);
        QString exec = entry["Exec"];
        QVERIFY(exec.contains("%i") && exec.contains("%o") && exec.contains("%s"));

        QTemporaryDir dir;
        const QString design = dir.filePath(name);
        auto block = MakeBlock({S(100, 0), S(0, 100), End()});
        CEmbTesselFile writer;
        QVERIFY(writer.WriteFile(design.toStdString(), block.get(), nullptr, nullptr, false));
        const QString picture = dir.filePath("thumb.png");
        // File managers quote the substituted paths themselves.
        exec.replace("%i", '"' + design + '"')
            .replace("%o", '"' + picture + '"')
            .replace("%s", "128");
        // Splits at spaces outside double quotes and drops the quotes, so the path to "my
        // quilt.tly" stays one argument.
        QStringList command = QProcess::splitCommand(exec);
        QProcess process;
        // start takes the arguments by reference, so it sees the list after takeFirst has removed
        // the program from it.
        process.start(command.takeFirst(), command);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        // A missing or unreadable picture loads as a null image of size 0 x 0, so this also checks
        // that the file was written and can be decoded.
        QCOMPARE(QImage(picture).size(), QSize(128, 128));
    }
};

QTEST_GUILESS_MAIN(ThumbnailerTest)
#include "thumbnailer_test.moc"
