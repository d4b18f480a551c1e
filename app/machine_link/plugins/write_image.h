// Writes a design image as a file into a folder: never over an existing file unless told to,
// never half: the file appears only when every byte is written and on the disk.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace tessel {

enum class WriteOutcome { kWritten, kExists, kNoSpace, kReadOnly, kFailed };

struct tagWriteResult {
    WriteOutcome outcome = WriteOutcome::kFailed;
    QString detail;  // the system's words for a failure
};

// fileName is a bare name; any folder part in it is dropped.
tagWriteResult WriteImageFile(const QString& folder, const QString& fileName, QByteArrayView image,
                              bool replace);

}  // namespace tessel
