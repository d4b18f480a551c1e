// The data blob of an edit record that holds a stitch block, in its three forms, and the block
// rebuilt from one.
#pragma once

#include "model/design_tree/emb_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessel {

enum class StitchBlobForm {
    // QST+ files and the embedded designs of QST files: the 116-byte header.
    kLong,
    // QSI and TLY files: a 32-byte header.
    kShort,
    // The short form without lock marks, for machines that do not take them.
    kStripped,
};

// Needs an analysed block. The hoop code and date stamp go into long-form headers only.
std::vector<std::uint8_t> EncodeStitchBlob(const CEmbData& block, StitchBlobForm form,
                                           std::int32_t hoopCode, const std::string& dateStamp);

// Null unless the blob holds every table, entry and record its header names and the stream
// passes its check. The block has no placement yet.
std::unique_ptr<CEmbData> DecodeStitchBlob(const std::vector<std::uint8_t>& blob, bool longForm);

// The stream without its lock-in-end and lock-out-start commands and the displacement after each.
std::vector<tagStatchData> WithoutLockMarks(const std::vector<tagStatchData>& records);

}  // namespace tessel
