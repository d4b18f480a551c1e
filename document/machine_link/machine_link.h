// The write dialog of the machine-link library of the selected model family, as the document
// calls it: the design-with-picture image in memory, the name it is written under and the values
// the library keeps from one write to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

enum class MachineFamily { kNone, kK3, kK2g, kK4 };

MachineFamily FamilyOf(int machineType);

// One call of the library's write export. The owner window is the binding's to add.
struct tagWriteSendCall {
    const std::uint8_t* data = nullptr;
    std::size_t length = 0;
    std::string fileName;  // UTF-8; the binding widens it
    std::int32_t constant = 1;
    std::string* folder = nullptr;  // the library may change it; the change is kept
    std::int32_t folderBufferBytes = 520;
    std::int32_t* firstValue = nullptr;
    std::int32_t* secondValue = nullptr;
    std::int32_t linkFlag = 0;  // passed only to the K2g and K4 families
    std::int32_t model = 0;     // passed only to the K4 family
    // 9 for K3, 10 for K2g, 11 for K4.
    int argumentCount = 0;
};

class CMachineLink {
public:
    virtual ~CMachineLink() = default;

    // Whether the USB library of the model family was loaded at start.
    virtual bool IsUsbLibraryLoaded() const = 0;
    // The library's write dialog, run modally; 1 means the design was written.
    virtual int WriteSendDialog(const tagWriteSendCall& call) = 0;
};

// The call for the machine model with the arguments its family takes (link flag 2 only when the
// USB library was loaded, and never for models 6 and 7); empty for a model without a family.
std::optional<tagWriteSendCall> MakeWriteSendCall(int machineType, bool usbLibraryLoaded);

// The document title without its extension, followed by ".qsi"; a leading dot is not an
// extension.
std::string MachineFileName(std::string_view title);

}  // namespace tessel
