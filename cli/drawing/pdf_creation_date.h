// The creation date that a written PDF records, set afterwards for data that must come out the same
// from two builds: the PDF writer always records the time of writing.
#pragma once

#include <QString>

#include <ctime>

namespace tessel::cli {

// Sets the creation date of the PDF at path to time (UTC); false when the file cannot be read or
// written or holds no creation date of the writer's form.
bool SetPdfCreationDate(const QString& path, std::time_t time);

}  // namespace tessel::cli
