// The preview file dialog: a picture and the size of the design under the cursor, nothing for a
// file that is no design; without the library the program's own file dialog is used.
#include "app/machine_link/design_peek_binding.h"
#include "app/machine_link/file_dialog_filter.h"
#include "app/machine_link/plugins/design_peek/peek_dialog.h"
#include "document/user_prompt.h"
#include "files/emb_tessel_file.h"
#include "tests/app/app_fixture.h"
#include "tests/companions/qtest_cases.h"
#include "tests/support/design_builder.h"

#include <QLabel>
#include <QTest>

namespace tessel {

// Tries the preview dialog, the binding that loads its library and the conversion of file filters,
// each by itself. The dialog is created directly and handed file paths, the binding is pointed at
// an empty folder, and the filters are plain text in and out. No application is started and the
// tests share no state.
class DesignPeekTest : public QObject {
    Q_OBJECT

private slots:
    void PreviewShowsTheDesignUnderTheCursor() {
        QTemporaryDir folder;
        const QString design = QDir(folder.path()).filePath(QStringLiteral("line.qst"));
        CEmbTesselFile writer;
        writer.SetFileType(CEmbFile::kQst);
        QVERIFY(writer.WriteFile(design.toStdString(), test::MakeLine(400, 0, 8).get(), nullptr,
                                 nullptr, false));
        const QString junk = QDir(folder.path()).filePath(QStringLiteral("junk.qst"));
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no design");
        file.close();

        CPeekDialog dialog(true, 1);
        dialog.Preview(design);
        QVERIFY(dialog.Picture()->pixmap().width() > 0);
        // The same dialog has just shown a design, so this also checks that the old picture is
        // taken away and does not stay beside the wrong file.
        dialog.Preview(junk);
        QVERIFY(dialog.Picture()->pixmap().isNull());
    }

    void MissingLibraryLeavesTheProgramsOwnDialog() {
        QTemporaryDir empty;
        // The folder holds no library, so Run() must return nullopt at once, which tells the
        // caller to use its own dialog.
        CDesignPeekBinding binding(empty.path());
        QCOMPARE(
            binding.Run(true, 1, tagFileDialog{"TLY File (*.tly)|*.tly||", "tly", ""}, nullptr),
            std::nullopt);
    }

    void FiltersReadAsQtWritesThem_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two") << "TLY File (*.tly)|*.tly|QSI File (*.qsi)|*.qsi||"
                             << "TLY File (*.tly);;QSI File (*.qsi)";
        // This label has no pattern in brackets, so one is added, with the semicolon turned into a
        // space. In the row before, the label already shows its pattern and is kept as it is.
        QTest::newRow("pattern added") << "Designs|*.qst;*.qsi||"
                                       << "Designs (*.qst *.qsi)";
        QTest::newRow("empty") << ""
                               << "";
    }
    void FiltersReadAsQtWritesThem() {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(QtFileDialogFilter(filter.toStdString()), expected);
    }
};

TESSEL_QTEST_CASE(DesignPeekTest);

}  // namespace tessel

#include "design_peek_test.moc"
