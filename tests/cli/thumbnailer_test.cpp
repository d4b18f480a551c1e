// The staged thumbnailer entry, run the way a file manager runs it.
#include "files/emb_tessel_file.h"
#include "tests/support/design_builder.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessel;
using namespace tessel::test;

class ThumbnailerTest : public QObject {
    Q_OBJECT

private slots:
    void drawsEveryDesignTypeThroughTheEntry_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("qst") << "design.qst";
        QTest::newRow("qst+") << "design.qst+";
        QTest::newRow("qsi") << "design.qsi";
        QTest::newRow("tly") << "my quilt.tly";
    }
    void drawsEveryDesignTypeThroughTheEntry() {
        QFETCH(QString, name);
        const QString stage = QProcessEnvironment::systemEnvironment().value("TESSEL_STAGE_DIR");
        QSettings entry(stage + "/share/thumbnailers/tesseltool.thumbnailer", QSettings::IniFormat);
        entry.beginGroup("Thumbnailer Entry");
        const QStringList types = entry.value("MimeType").toString().split(';', Qt::SkipEmptyParts);
        QCOMPARE(types.size(), 4);
        QString exec = entry.value("Exec").toString();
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
        QStringList command = QProcess::splitCommand(exec);
        QProcess process;
        process.start(command.takeFirst(), command);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QImage(picture).size(), QSize(128, 128));
    }
};

QTEST_GUILESS_MAIN(ThumbnailerTest)
#include "thumbnailer_test.moc"
