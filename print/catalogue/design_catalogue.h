// The design catalogue of a folder of built-in designs: one entry per design with its picture,
// its base sizes and its stitch count, several entries to a page.
#pragma once

#include <filesystem>
#include <string>

class QPagedPaintDevice;

namespace tessel {

// Writes the catalogue of the designs (.qst) in folder onto the device. False, with the reason
// in error, when the folder holds no design or one of them cannot be read.
bool WriteDesignCatalogue(const std::filesystem::path& folder, QPagedPaintDevice& device,
                          std::string* error);

}  // namespace tessel
