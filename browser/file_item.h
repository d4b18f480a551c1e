// One folder or design file listed by the design browser.
#pragma once

#include "browser/source_kind.h"

#include <cstdint>

#include <QString>

namespace tessel {

class CFileItem {
public:
    virtual ~CFileItem() = default;

    std::int32_t kind = kKindFolder;
    // The fixed cell of the strip for folders; the empty frame for a design file, whose
    // thumbnail is made when its cell comes into view.
    std::int32_t imageIndex = 0;
    QString name;
    // What the thumbnail cache checks a file's picture against; the time is taken once, while the
    // folder is read a step at a time.
    qint64 fileSize = 0;
    qint64 modifiedMs = 0;
};

}  // namespace tessel
