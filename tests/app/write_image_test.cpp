// The machine write when the drive misbehaves: full, lying, refusing the rename, taken out. The
// write is reported only when the file is on the drive as the design, and a failed write leaves
// the old file as it was and nothing beside it.
#include "app/machine_link/plugins/removable_drives.h"
#include "app/machine_link/plugins/write_design_dlg.h"
#include "app/machine_link/plugins/write_image.h"
#include "tests/app/app_fixture.h"
#include "tests/app/loop_volume.h"
#include "tests/companions/qtest_cases.h"
#include "tests/support/failing_file_system.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace tessel {
namespace {

// The content has 511 bytes (11 of text and 500 of filling), so a file that was emptied, cut short
// or overwritten compares unequal to it.
const QByteArray kOld = QByteArray("old design ") + QByteArray(500, 'o');

// Exactly the given number of bytes, of which the leading text takes 10: Image(8000) is that text
// and 7990 times x. Sizes below 10 do not shorten the text.
QByteArray Image(int bytes) { return QByteArray("QSI image ") + QByteArray(bytes - 10, 'x'); }

// A file that cannot be opened reads as empty, so a missing file fails the comparison with kOld
// just as a damaged one does.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The flush brings an error of the buffered write into the result; left to the closing of the file
// it would go unnoticed.
bool WriteOld(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kOld) == kOld.size() && file.flush();
}

// Hidden entries are listed too, so a temporary file left under a dotted name is caught. The names
// come sorted, which the comparisons with fixed lists rely on.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

// The failures come in two ways: a file system that fails on request covers single steps of the
// write, while a mounted loop volume gives a really full and a really vanished drive. Tests on the
// loop volume are skipped where it cannot be mounted.
class WriteImageTest : public QObject {
    Q_OBJECT

private slots:
    // Drives mounted by hand under /mnt are offered only when their disk is removable or on USB:
    // a system's own folder of kernel devices, in small, with the links it keeps to them.
    void OnlyRemovableDisksCountAsRemovableDrives_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("removable");
        // The disk's flag holds 0 here, so only the usb1 in its path can mark it as removable.
        QTest::newRow("USB stick partition") << "/dev/sdb1" << true;
        QTest::newRow("card reader partition") << "/dev/mmcblk0p1" << true;
        QTest::newRow("internal disk partition") << "/dev/sda2" << false;
        QTest::newRow("loop device") << "/dev/loop0" << false;
        // This row and the next have no entry in the folder tree built below, so they cover a
        // device that cannot be looked up.
        QTest::newRow("network share") << "server:/share" << false;
        QTest::newRow("unknown device") << "/dev/sdz9" << false;
    }
    void OnlyRemovableDisksCountAsRemovableDrives() {
        QFETCH(QString, device);
        QFETCH(bool, removable);
        QTemporaryDir sys;
        const struct {
            const char* name;
            const char* disk;  // below devices/
            const char* removableFlag;
        } blocks[] = {
            {"sdb1", "pci0000:00/usb1/1-1/host6/block/sdb", "0"},
            {"mmcblk0p1", "platform/mmc0/block/mmcblk0", "1"},
            {"sda2", "pci0000:00/ata1/host0/block/sda", "0"},
            {"loop0", "virtual/block/loop0", "0"},
        };
        QVERIFY(QDir().mkpath(sys.filePath("class/block")));
        for (const auto& block : blocks) {
            const QString disk = sys.filePath(QStringLiteral("devices/") + block.disk);
            // A partition's folder lies inside its disk's folder: sdb1 becomes block/sdb/sdb1. For
            // loop0 the path already ends in the name, so the disk is its own node.
            const bool whole = disk.endsWith(block.name);
            const QString node = whole ? disk : disk + '/' + block.name;
            QVERIFY(QDir().mkpath(node));
            // The flag is written for the disk and not for the partition, so a partition's answer
            // has to be found one folder up.
            QFile flag(disk + "/removable");
            QVERIFY(flag.open(QIODevice::WriteOnly) && flag.write(block.removableFlag) == 1);
            flag.close();
            QVERIFY(QFile::link(node, sys.filePath(QStringLiteral("class/block/") + block.name)));
        }
        QCOMPARE(IsRemovableDevice(device, sys.path()), removable);
    }

    void FailedWriteLeavesTheOldFile_data() {
        QTest::addColumn<long>("failWriteAfter");
        QTest::addColumn<bool>("garble");
        QTest::addColumn<bool>("failRename");
        QTest::addColumn<bool>("otherVolume");
        QTest::addColumn<int>("outcome");
        // Each row switches on a single failure. A failWriteAfter of -1 stands in the rows where
        // the drive does not fill, and 2000 falls inside the image of 8000 bytes.
        QTest::newRow("drive fills at once")
            << 0L << false << false << false << int(WriteOutcome::kNoSpace);
        QTest::newRow("drive fills midway")
            << 2000L << false << false << false << int(WriteOutcome::kNoSpace);
        QTest::newRow("drive keeps other bytes")
            << -1L << true << false << false << int(WriteOutcome::kFailed);
        QTest::newRow("rename fails")
            << -1L << false << true << false << int(WriteOutcome::kFailed);
        QTest::newRow("not the volume chosen")
            << -1L << false << false << true << int(WriteOutcome::kRemoved);
    }
    void FailedWriteLeavesTheOldFile() {
        QFETCH(long, failWriteAfter);
        QFETCH(bool, garble);
        QFETCH(bool, failRename);
        QFETCH(bool, otherVolume);
        QFETCH(int, outcome);
        QTemporaryDir drive;
        const QString path = QDir(drive.path()).filePath(QStringLiteral("a.qsi"));
        QVERIFY(WriteOld(path));
        test::CFailingFileSystem disk;
        disk.failWriteAfter = failWriteAfter;
        disk.garbleWrites = garble;
        disk.failRename = failRename;
        // One more than the folder's real volume number can never match it, as if another drive
        // had been mounted there since the choice.
        const quint64 volume = VolumeOf(drive.path()) + (otherVolume ? 1 : 0);
        const tagWriteResult result =
            WriteImageFile(drive.path(), volume, QStringLiteral("a.qsi"), Image(8000), true, disk);
        QCOMPARE(int(result.outcome), outcome);
        QVERIFY(!result.detail.isEmpty());
        QCOMPARE(Contents(path), kOld);
        // The old file must be the only entry, so whatever the failed write created beside it has
        // to be gone again.
        QCOMPARE(Entries(drive.path()), QStringList{"a.qsi"});
    }

    void FullVolumeKeepsTheOldFileAndFreedVolumeTakesTheDesign() {
        test::CLoopVolume volume(1024);
        if (!volume.Mounted()) QSKIP(qPrintable(volume.Reason()));
        const QString path = volume.FilePath(QStringLiteral("a.qsi"));
        QVERIFY(WriteOld(path));
        // A few kilobytes free, as on a stick another program has filled.
        QVERIFY(volume.Fill(6 * 1024));
        // At 65536 bytes the image is far larger than the 6144 bytes asked of Fill, so the write
        // must run out of space.
        const QByteArray image = Image(64 * 1024);
        // Taken once and used for both writes, since the volume stays mounted between them.
        const quint64 chosen = VolumeOf(volume.Root());
        tagWriteResult result =
            WriteImageFile(volume.Root(), chosen, QStringLiteral("a.qsi"), image, true);
        QCOMPARE(result.outcome, WriteOutcome::kNoSpace);
        QCOMPARE(Contents(path), kOld);
        const QStringList before = {"a.qsi", "filler", "lost+found"};
        QCOMPARE(Entries(volume.Root()), before);

        QVERIFY(QFile::remove(volume.FilePath(QStringLiteral("filler"))));
        result = WriteImageFile(volume.Root(), chosen, QStringLiteral("a.qsi"), image, true);
        QCOMPARE(result.outcome, WriteOutcome::kWritten);
        QCOMPARE(Contents(path), image);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(Entries(volume.Root()), (QStringList{"a.qsi", "lost+found"}));
    }

    void DriveTakenOutWhileTheDialogIsOpenIsNeverWrittenToTheFolderLeft() {
        test::CLoopVolume volume(1024);
        if (!volume.Mounted()) QSKIP(qPrintable(volume.Reason()));
        const QByteArray image = Image(4000);
        CWriteDesignDlg dialog(image, QStringLiteral("a.qsi"), volume.Root());
        dialog.show();
        // The drive must be the current choice before it is unmounted, or the click below would
        // not be aimed at it.
        QCOMPARE(dialog.Places()->currentItem()->data(Qt::UserRole).toString(), volume.Root());
        QVERIFY(volume.Unmount());

        QString told;
        // This has to be set up before the click: the message box is modal and would otherwise
        // wait for an answer nobody gives.
        test::WhenModalShows([&told](QWidget* box) {
            told = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->accept();
        });
        dialog.findChild<QPushButton*>(QStringLiteral("writeButton"))->click();
        QVERIFY2(told.contains(QStringLiteral("was removed")), qPrintable(told));
        QVERIFY(dialog.isVisible());
        // After the unmount this path is the bare folder the volume was mounted on, so a design
        // written there by mistake would show up as an entry.
        QCOMPARE(Entries(volume.Root()), QStringList());
        // The folder left behind is not offered in the drive's stead.
        QVERIFY(!dialog.Places()->currentItem() ||
                dialog.Places()->currentItem()->data(Qt::UserRole).toString() != volume.Root());
    }
};

TESSEL_QTEST_CASE(WriteImageTest);

}  // namespace tessel

#include "write_image_test.moc"
