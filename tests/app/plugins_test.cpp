// The write libraries as the program loads them: the design goes as one whole file into the
// chosen folder, never over a file without asking, and the folder is kept for the next write.
#include "app/machine_link/machine_link_exports.h"
#include "app/machine_link/plugins/write_design_dlg.h"
#include "app/machine_link/plugins/write_image.h"
#include "tests/app/app_fixture.h"
#include "tests/companions/qtest_cases.h"
#include "tests/support/failing_file_system.h"

#include <QApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace tessel {
namespace {

// Checks the writing of a design at two levels: through the function that the loaded K4 library
// exports, with its dialogs answered by handlers armed beforehand, and through WriteImageFile
// directly, with its outcome compared. Both write this 3010-byte image into a temporary folder of
// the test's own, which is then read back and counted for leftovers. The USB libraries are only
// loaded and asked whether they can transfer.
const QByteArray kImage = QByteArray("QSI image ") + QByteArray(3000, 'x');

// A file that cannot be opened reads as empty, so a missing file fails a comparison with the image
// just as a wrong one does.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PluginsTest : public QObject {
    Q_OBJECT

private slots:
    void K4WriteLibraryWritesTheImageIntoTheChosenFolder() {
        QLibrary library(test::StagedFile(QStringLiteral("MachDlgK4.so")));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // The library hands out an untyped address; nothing but this cast ties it to the
        // signature, so the type must match the export exactly.
        auto write = reinterpret_cast<WriteSendDialogK4>(library.resolve(kWriteSendDialogExport));
        QVERIFY(write);

        QTemporaryDir drive;
        // The folder goes in and comes back through this buffer. Its 260 units of two bytes are
        // the 520 passed below, and the zero fill ends the copied path.
        std::array<char16_t, 260> folder{};
        const std::u16string start = drive.path().toStdU16String();
        std::copy(start.begin(), start.end(), folder.begin());
        std::int32_t first = -1;
        std::int32_t second = 1;
        const auto call = [&] {
            return write(reinterpret_cast<const std::uint8_t*>(kImage.constData()),
                         std::uint32_t(kImage.size()), u"quilt.qsi", 1, folder.data(), 520, &first,
                         &second, nullptr, 2, 0);
        };

        // Armed before the call, because write returns only when its dialog has closed.
        test::WhenModalShows(test::ClickWrite);
        QCOMPARE(call(), 1);
        const QString written = QDir(drive.path()).filePath(QStringLiteral("quilt.qsi"));
        QCOMPARE(Contents(written), kImage);
        QCOMPARE(QString::fromUtf16(folder.data()), drive.path());
        QCOMPARE(QDir(drive.path()).entryList(QDir::Files), QStringList{"quilt.qsi"});

        // A second write of the same name asks first; No leaves the file, Cancel ends with 0.
        QFile::resize(written, 10);
        // The file was cut to 10 bytes, so any overwriting would show in its size. The handler for
        // the question is armed inside the dialog's handler, before the click that brings the
        // question up.
        test::WhenModalShows([](QWidget* dialog) {
            test::WhenModalShows([dialog](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                QVERIFY(box);
                box->button(QMessageBox::No)->click();
                // The dialog is cancelled from the event loop, after this handler has returned,
                // rather than from within the question's own click.
                QTimer::singleShot(0, dialog,
                                   [dialog] { qobject_cast<QDialog*>(dialog)->reject(); });
            });
            test::ClickWrite(dialog);
        });
        QCOMPARE(call(), 0);
        QCOMPARE(Contents(written).size(), 10);
    }

    // fileAfter names the file that must hold the new image; empty means that none may.
    void WriteOutcomes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("fileAfter");
        QTest::newRow("new") << "a.qsi" << false << false << int(WriteOutcome::kWritten) << "a.qsi";
        QTest::newRow("exists") << "a.qsi" << true << false << int(WriteOutcome::kExists) << "";
        QTest::newRow("replaced") << "a.qsi" << true << true << int(WriteOutcome::kWritten)
                                  << "a.qsi";
        // Only the last part of the name counts, so the file lands in the chosen folder and not
        // beside it.
        QTest::newRow("folder part dropped")
            << "../up/b.qsi" << false << false << int(WriteOutcome::kWritten) << "b.qsi";
        QTest::newRow("no name") << ".." << false << false << int(WriteOutcome::kFailed) << "";
    }
    void WriteOutcomes() {
        QFETCH(QString, name);
        QFETCH(bool, existing);
        QFETCH(bool, replace);
        QFETCH(int, outcome);
        QFETCH(QString, fileAfter);
        QTemporaryDir drive;
        const QString old = QDir(drive.path()).filePath(QStringLiteral("a.qsi"));
        // The old file is "a.qsi" in each row that has one, the same name that is then written.
        if (existing) {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        QCOMPARE(int(WriteImageFile(drive.path(), VolumeOf(drive.path()), name, kImage, replace)
                         .outcome),
                 outcome);
        if (!fileAfter.isEmpty())
            QCOMPARE(Contents(QDir(drive.path()).filePath(fileAfter)), kImage);
        if (existing && !replace) QCOMPARE(Contents(old), QByteArray("old"));
        // Nothing but the file itself is left behind.
        const int expected = (existing || !fileAfter.isEmpty()) ? 1 : 0;
        // Hidden files are counted too, so a leftover with a leading dot would show. "exists"
        // expects 1, the old file; "no name" expects 0.
        QCOMPARE(QDir(drive.path()).entryList(QDir::Files | QDir::Hidden).size(), expected);
    }

    void ReadOnlyFolderIsRefusedAndNothingIsWritten() {
        QTemporaryDir drive;
        QFile::setPermissions(drive.path(), QFile::ReadOwner | QFile::ExeOwner);
        // The superuser may write into a read-only folder; the drive refuses as it would.
        test::CFailingFileSystem refusing;
        // Creating a file fails with the error of a read-only file system, which must come out as
        // kReadOnly and not as the general kFailed.
        refusing.failCreate = true;
        refusing.createError = EROFS;
        QCOMPARE(WriteImageFile(drive.path(), 0, QStringLiteral("a.qsi"), kImage, false, refusing)
                     .outcome,
                 WriteOutcome::kReadOnly);
        // The folder gets its write permission back before the temporary directory is removed.
        QFile::setPermissions(drive.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QDir(drive.path()).isEmpty());
    }

    void UsbLibrariesReportTransfer() {
        // Each library must load by itself and export the same function, answering 1.
        for (const char* name : {"MachUsbK3.so", "MachUsbK2g.so", "MachUsbK4.so"}) {
            QLibrary library(test::StagedFile(QLatin1String(name)));
            QVERIFY2(library.load(), qPrintable(library.errorString()));
            auto available =
                reinterpret_cast<UsbTransferAvailable>(library.resolve(kUsbTransferExport));
            QVERIFY(available);
            QCOMPARE(available(), 1);
        }
    }
};

TESSEL_QTEST_CASE(PluginsTest);

}  // namespace tessel

#include "plugins_test.moc"
