// The design catalogue of folders of built-in designs: one entry per design with its picture,
// its base sizes and its stitch count, several entries to a page, each folder from a new page.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace tessel {

// The folders a catalogue of `folder` shows: the folder itself, or when it is a hoop's collection
// of motif families, the folders of its families in their order.
std::vector<std::filesystem::path> CatalogueFolders(const std::filesystem::path& folder);

// Writes the catalogue of the designs (.qst) in the folders onto the device. False, with the
// reason in error, when a folder holds no design or one of them cannot be read.
bool WriteDesignCatalogue(const std::vector<std::filesystem::path>& folders,
                          QPagedPaintDevice& device, std::string* error);

}  // namespace tessel
