#include "app/machine_link/plugins/write_image.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace tessel {
namespace {

// The new name in the folder survives a pulled stick only once the folder itself is synced.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

tagWriteResult Failure(const QSaveFile& file) {
    const int error = errno;
    if (error == ENOSPC || error == EDQUOT || file.error() == QFileDevice::ResourceError)
        return {WriteOutcome::kNoSpace, file.errorString()};
    if (error == EROFS || error == EACCES || error == EPERM)
        return {WriteOutcome::kReadOnly, file.errorString()};
    return {WriteOutcome::kFailed, file.errorString()};
}

}  // namespace

tagWriteResult WriteImageFile(const QString& folder, const QString& fileName, QByteArrayView image,
                              bool replace) {
    const QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {WriteOutcome::kFailed, QStringLiteral("The design has no file name.")};
    const QFileInfo place(folder);
    if (!place.isDir())
        return {WriteOutcome::kFailed, QString::fromLocal8Bit(std::strerror(ENOENT))};
    const QStorageInfo volume(folder);
    if ((volume.isValid() && volume.isReadOnly()) || !place.isWritable())
        return {WriteOutcome::kReadOnly, QString::fromLocal8Bit(std::strerror(EROFS))};
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo::exists(path) && !replace) return {WriteOutcome::kExists, {}};
    if (volume.isValid() && volume.bytesAvailable() >= 0 && volume.bytesAvailable() < image.size())
        return {WriteOutcome::kNoSpace, QString::fromLocal8Bit(std::strerror(ENOSPC))};

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return Failure(file);
    if (file.write(image.data(), image.size()) != image.size()) {
        const tagWriteResult failure = Failure(file);
        file.cancelWriting();
        return failure;
    }
    // commit syncs the file to the disk before it takes the name.
    if (!file.commit()) return Failure(file);
    SyncFolder(folder);
    return {WriteOutcome::kWritten, {}};
}

}  // namespace tessel
