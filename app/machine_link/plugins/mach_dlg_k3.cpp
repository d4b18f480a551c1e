// The write library of the K3 family.
#include "app/machine_link/machine_link_exports.h"
#include "app/machine_link/plugins/plugin_export.h"
#include "app/machine_link/plugins/write_send.h"

#include <type_traits>

// The constant and the two value pointers are taken only to match the K3 signature. They are
// neither read nor written, so the caller's two values stay as they were.
TESSEL_PLUGIN_EXPORT int WriteSendDialog(const std::uint8_t* data, std::uint32_t length,
                                         const char16_t* fileName, std::int32_t /*constant*/,
                                         char16_t* folder, std::int32_t folderBytes,
                                         std::int32_t* /*firstValue*/,
                                         std::int32_t* /*secondValue*/, void* owner) {
    return tessel::RunWriteSend(data, length, fileName, folder, folderBytes, owner);
}

// Breaks the build when the signature drifts from the type the program calls through.
static_assert(std::is_same_v<decltype(&WriteSendDialog), tessel::WriteSendDialogK3>);
