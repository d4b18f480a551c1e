// The layout a design or layout file records, as the drawing commands lay it out.
#pragma once

#include "files/design_info.h"

#include <optional>

#include <QString>

namespace tessel {
class CEmbData;
}

namespace tessel::cli {

struct CReadDesign;

// The file's layout record; a design without one is a single pattern of its own size, without
// an overall area. Empty when the record is damaged.
std::optional<MultipleDesignInfo> LayoutOf(const MultipleDesignInfo& saved, const CEmbData& design);
// Reads the pattern of a design or layout file ("-": standard input) into read and gives its
// layout; empty, after a message that says why, when the file cannot be read or its record is
// damaged.
std::optional<MultipleDesignInfo> ReadLayoutRecord(const QString& path, CReadDesign& read);

}  // namespace tessel::cli
