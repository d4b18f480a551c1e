#include "cli/drawing/pdf_creation_date.h"

namespace tessel::cli {

bool SetPdfCreationDate(QByteArray* pdf, std::time_t time) {
    QByteArray& bytes = *pdf;
    // The writer's form is "/CreationDate (D:YYYYMMDDHHmmSSZ)"; a date of the same length keeps
    // every byte offset of the file's cross-reference table right.
    static const QByteArray kKey = QByteArrayLiteral("/CreationDate (D:");
    constexpr qsizetype kDigits = 14;
    const qsizetype at = bytes.indexOf(kKey);
    if (at < 0 || bytes.mid(at + kKey.size() + kDigits, 2) != "Z)") return false;
    std::tm utc{};
    if (!gmtime_r(&time, &utc)) return false;
    char date[32];
    if (std::strftime(date, sizeof date, "%Y%m%d%H%M%S", &utc) != std::size_t(kDigits))
        return false;
    bytes.replace(at + kKey.size(), kDigits, QByteArray(date, kDigits));
    return true;
}

}  // namespace tessel::cli
