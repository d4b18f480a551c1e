// What the write exports of all three families do: run the "Write a Design" dialog over the
// image and keep the folder it went to in the caller's buffer.
#pragma once

#include <cstdint>

namespace tessel {

// 1 when the image was written completely and is on the disk; 0 otherwise, the buffer then
// unchanged. folderBytes is the size of the folder buffer in bytes.
int RunWriteSend(const std::uint8_t* data, std::uint32_t length, const char16_t* fileName,
                 char16_t* folder, std::int32_t folderBytes, void* owner);

}  // namespace tessel
