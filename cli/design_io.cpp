#include "cli/design_io.h"

#include "cli/command.h"
#include "files/whole_file_writer.h"

#include <algorithm>
#include <cstring>
#include <span>

#include <QFile>

namespace tessel::cli {

const QString kDesignFileTypes = QStringLiteral(".qst, .qst+, .qsi, .tly, .dst or .exp");

QString ReadErrorText(std::int32_t code) {
    switch (code) {
        case CEmbFile::kUnknownType:
            return QStringLiteral("not a design file type (%1)").arg(kDesignFileTypes);
        case CEmbFile::kNotOpened:
            return QStringLiteral("cannot be opened");
        case CEmbFile::kOutOfMemory:
            return QStringLiteral("too large to load");
        case CEmbFile::kStreamRejected:
            return QStringLiteral("its stitches are malformed");
        case CEmbFile::kCutRecord:
            return QStringLiteral("the file ends inside a stitch record");
        default:
            return QStringLiteral("malformed design file (error %1)").arg(code);
    }
}

bool WriteOutputFile(const QString& path, const QByteArray& bytes) {
    const int error =
        WriteWholeFile(QFile::encodeName(path).toStdString(),
                       std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 std::size_t(bytes.size())));
    if (error == 0) return true;
    const QString reason = error == kReadBackDiffers
                               ? QStringLiteral("the drive gave back other bytes")
                               : QString::fromLocal8Bit(std::strerror(error));
    Fail(QStringLiteral("%1: cannot be written (%2)").arg(path, reason));
    return false;
}

bool ReadDesignFile(const QString& path, CReadDesign& read) {
    if (read.file.ReadFile(path.toStdString(), &read.design, &read.info)) return true;
    Fail(QStringLiteral("%1: %2").arg(path, ReadErrorText(read.file.lastError)));
    return false;
}

bool WriteDesignFile(const QString& path, const CEmbData& design,
                     const CEmbTesselFile::ElementList* elements, const MultipleDesignInfo* info,
                     std::int32_t hoopCode) {
    const std::string target = path.toStdString();
    if (CEmbFile::GetFileType(target) == CEmbFile::kNoType) {
        Fail(QStringLiteral("%1: %2").arg(path, ReadErrorText(CEmbFile::kUnknownType)));
        return false;
    }
    CEmbTesselFile writer;
    writer.SetFileType(CEmbFile::GetFileType(target));
    writer.hoopCode = hoopCode;
    const bool locked = elements && std::any_of(elements->begin(), elements->end(),
                                                [](const auto& e) { return e->HasLockMarks(); });
    if (writer.WriteFile(target, &design, elements, info, locked)) return true;
    Fail(QStringLiteral("%1: cannot be written").arg(path));
    return false;
}

}  // namespace tessel::cli
