// The exports of the machine-link libraries and of the preview library, with C linkage, as the
// program calls them. Wide strings are UTF-16; buffers are counted in bytes where the name says
// so and in characters otherwise.
#pragma once

#include <cstdint>

namespace tessel {

inline constexpr const char* kWriteSendDialogExport = "WriteSendDialog";
inline constexpr const char* kUsbTransferExport = "UsbTransferAvailable";
inline constexpr const char* kDesignPeekDialogExport = "DesignPeekDialog";

// The libraries are shared objects with these suffixes beside the program.
inline constexpr const char* kLibrarySuffix = ".so";

// The path buffer of the preview dialog, in characters with its terminating zero.
inline constexpr int kPeekPathLength = 260;

// Options of the preview dialog.
enum PeekOption : std::uint32_t {
    kPeekLongNames = 0x1,
    kPeekHideReadOnly = 0x2,
    kPeekOverwritePrompt = 0x4,
};

extern "C" {

// K3: data, length, file name, 1, folder buffer, its size in bytes, the two kept values, owner.
using WriteSendDialogK3 = int (*)(const std::uint8_t* data, std::uint32_t length,
                                  const char16_t* fileName, std::int32_t constant, char16_t* folder,
                                  std::int32_t folderBytes, std::int32_t* firstValue,
                                  std::int32_t* secondValue, void* owner);
// K2g: as K3, then the link flag (2 when USB transfer is available).
using WriteSendDialogK2g = int (*)(const std::uint8_t* data, std::uint32_t length,
                                   const char16_t* fileName, std::int32_t constant,
                                   char16_t* folder, std::int32_t folderBytes,
                                   std::int32_t* firstValue, std::int32_t* secondValue, void* owner,
                                   std::int32_t linkFlag);
// K4: as K2g, then the model (2 for model 10).
using WriteSendDialogK4 = int (*)(const std::uint8_t* data, std::uint32_t length,
                                  const char16_t* fileName, std::int32_t constant, char16_t* folder,
                                  std::int32_t folderBytes, std::int32_t* firstValue,
                                  std::int32_t* secondValue, void* owner, std::int32_t linkFlag,
                                  std::int32_t model);
using UsbTransferAvailable = int (*)();
// Open flag 1/0, unit mode, 1, the path buffer of kPeekPathLength characters, 0, default
// extension, initial name or null, options, filter in "text|pattern|...||" form, owner. 1 for OK.
using DesignPeekDialog = int (*)(std::int32_t open, std::int32_t unitMode, std::int32_t one,
                                 char16_t* path, std::int32_t zero,
                                 const char16_t* defaultExtension, const char16_t* initialName,
                                 std::uint32_t options, const char16_t* filter, void* owner);
}

}  // namespace tessel
