// A small ext2 volume in a file, mounted through a loop device for one test: a drive that fills
// up and can be taken out while the program uses it. Needs the superuser; Reason() says why a
// volume could not be had.
#pragma once

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tessel::test {

class CLoopVolume {
public:
    explicit CLoopVolume(int kilobytes) {
        if (::geteuid() != 0) {
            reason = QStringLiteral("mounting a test volume needs the superuser");
            return;
        }
        image = scratch.filePath(QStringLiteral("volume.img"));
        root = scratch.filePath(QStringLiteral("mount"));
        QDir().mkpath(root);
        // 1 KiB blocks and no blocks kept back for the superuser: the free space is exactly what
        // a write may take.
        if (!QFile(image).open(QIODevice::WriteOnly) || !QFile::resize(image, kilobytes * 1024LL) ||
            !Run(QStringLiteral("mkfs.ext2"),
                 {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-m"),
                  QStringLiteral("0"), QStringLiteral("-b"), QStringLiteral("1024"), image}) ||
            !Run(QStringLiteral("mount"),
                 {QStringLiteral("-o"), QStringLiteral("loop"), image, root})) {
            reason = QStringLiteral("this machine does not let the test mount a volume: ") + error;
            return;
        }
        mounted = true;
    }
    ~CLoopVolume() { Unmount(); }
    CLoopVolume(const CLoopVolume&) = delete;
    CLoopVolume& operator=(const CLoopVolume&) = delete;

    bool Mounted() const { return mounted; }
    const QString& Reason() const { return reason; }
    // Where the volume is mounted; the empty folder on the internal disk once it is taken out.
    const QString& Root() const { return root; }
    QString FilePath(const QString& name) const { return QDir(root).filePath(name); }

    bool Unmount() {
        if (!mounted) return true;
        mounted = !Run(QStringLiteral("umount"), {root});
        return !mounted;
    }

    // Writes a file that takes all the space there is, then frees keepFree bytes of it.
    bool Fill(qint64 keepFree) {
        const QString filler = FilePath(QStringLiteral("filler"));
        QFile file(filler);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(1024, 'f');
        while (file.write(block) == block.size()) {
        }
        file.close();
        return QFile::resize(filler, qMax<qint64>(0, QFileInfo(filler).size() - keepFree));
    }

private:
    bool Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            error = program + QStringLiteral(": ") +
                    (process.error() == QProcess::FailedToStart
                         ? process.errorString()
                         : QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
            return false;
        }
        return true;
    }

    QTemporaryDir scratch;
    QString image;
    QString root;
    QString reason;
    QString error;
    bool mounted = false;
};

}  // namespace tessel::test
