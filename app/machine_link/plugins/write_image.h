// Writes a design image as a file into a folder: never over an existing file unless told to,
// never half, and never anywhere but on the volume the user chose: the file appears only when
// every byte is on the drive and has been read back from it unchanged.
#pragma once

#include "files/file_system.h"

#include <QByteArrayView>
#include <QString>

namespace tessel {

enum class WriteOutcome { kWritten, kExists, kNoSpace, kReadOnly, kRemoved, kFailed };

struct tagWriteResult {
    WriteOutcome outcome = WriteOutcome::kFailed;
    QString detail;  // the system's words for a failure
};

// The number the system gives the volume that holds folder; 0 when the folder is not there.
quint64 VolumeOf(const QString& folder);

// fileName is a bare name; any folder part in it is dropped. volume is VolumeOf(folder) when the
// user chose it, 0 to write wherever folder is now.
tagWriteResult WriteImageFile(const QString& folder, quint64 volume, const QString& fileName,
                              QByteArrayView image, bool replace,
                              CFileSystem& files = CFileSystem::Disk());

}  // namespace tessel
