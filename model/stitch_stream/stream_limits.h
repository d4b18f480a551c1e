// The limits the system places on a design's stitch stream, layers and patterns.
#pragma once

namespace tessel {

constexpr int kMaxStitchRecords = 200000;
// Machines of the first family (machine type 1) take at most this many.
constexpr int kMaxStitchRecordsFirstFamily = 100000;
constexpr int kMaxLayers = 200;
constexpr int kMaxPatterns = 100;

constexpr int MaxStitchRecordsFor(int machineType) {
    return machineType == 1 ? kMaxStitchRecordsFirstFamily : kMaxStitchRecords;
}

}  // namespace tessel
