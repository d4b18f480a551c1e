// The creation date that a written PDF records, set afterwards for data that must come out the same
// from two builds: the PDF writer always records the time of writing.
#pragma once

#include <QByteArray>

#include <ctime>

namespace tessel::cli {

// Sets the creation date of the PDF in pdf to time (UTC); false when it holds no creation date of
// the writer's form.
bool SetPdfCreationDate(QByteArray* pdf, std::time_t time);

}  // namespace tessel::cli
