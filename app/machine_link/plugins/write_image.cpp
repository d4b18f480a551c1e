/*
 * Checks the target, writes the image and sorts the result into an outcome. WriteImageFile
 * compares the volume number both before and after WriteWholeFile, so a drive pulled out is
 * reported as removed and not as a general failure. Other errors go through Failure.
 */
#include "app/machine_link/plugins/write_image.h"

#include "files/whole_file_writer.h"

#include <cerrno>
#include <cstring>
#include <span>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace tessel {
namespace {

QString SystemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A failed read-back gets its own text; the other errors use the system's words. A used-up quota
// counts as no space, and missing permission counts as read-only.
tagWriteResult Failure(int error) {
    if (error == kReadBackDiffers)
        return {WriteOutcome::kFailed,
                QStringLiteral("What the drive holds differs from the design.")};
    if (error == ENOSPC || error == EDQUOT) return {WriteOutcome::kNoSpace, SystemWords(error)};
    if (error == EROFS || error == EACCES || error == EPERM)
        return {WriteOutcome::kReadOnly, SystemWords(error)};
    return {WriteOutcome::kFailed, SystemWords(error)};
}

// A drive pulled out leaves its mount-point folder behind on the internal disk, under the same
// name: only the volume's number tells them apart.
bool StillOnVolume(const QString& folder, quint64 volume) {
    // A folder that is gone has number 0, which never equals a nonzero volume, so it counts as
    // removed.
    return volume == 0 || VolumeOf(folder) == volume;
}

}  // namespace

// st_dev belongs to whatever is mounted at the folder now, so the same path gives another number
// once the drive is unmounted.
quint64 VolumeOf(const QString& folder) {
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return 0;
    return quint64(info.st_dev);
}

tagWriteResult WriteImageFile(const QString& folder, quint64 volume, const QString& fileName,
                              QByteArrayView image, bool replace, CFileSystem& files) {
    // "designs/rose" becomes "rose". A name ending in a slash becomes empty and is refused, as are
    // the two names that stand for folders.
    const QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {WriteOutcome::kFailed, QStringLiteral("The design has no file name.")};
    // Comes before the isDir test, so a mount folder that vanished with its drive is reported as
    // kRemoved and not as a missing folder.
    if (!StillOnVolume(folder, volume)) return {WriteOutcome::kRemoved, SystemWords(ENODEV)};
    const QFileInfo place(folder);
    if (!place.isDir()) return {WriteOutcome::kFailed, SystemWords(ENOENT)};
    const QStorageInfo storage(folder);
    if ((storage.isValid() && storage.isReadOnly()) || !place.isWritable())
        return {WriteOutcome::kReadOnly, SystemWords(EROFS)};
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo::exists(path) && !replace) return {WriteOutcome::kExists, {}};

    const int error = WriteWholeFile(
        QFile::encodeName(path).toStdString(),
        std::span(reinterpret_cast<const std::uint8_t*>(image.data()), std::size_t(image.size())),
        files);
    if (error == 0) return {WriteOutcome::kWritten, {}};
    // A drive taken out during the write fails it with any error at all.
    if (!StillOnVolume(folder, volume)) return {WriteOutcome::kRemoved, SystemWords(error)};
    return Failure(error);
}

}  // namespace tessel
