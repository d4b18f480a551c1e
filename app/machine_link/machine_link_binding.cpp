/*
 * Loads the libraries of a machine's model family and makes the write call through them. Bind
 * drops the earlier libraries, has LibrariesOf choose the names, then loads the write library and
 * after it the USB library. The outcome stays in writeDialog and usbLoaded; without the first,
 * WriteSendDialog returns 0. So Bind has to come first, and the argument count of a call has to
 * fit the family that was bound.
 */
#include "app/machine_link/machine_link_binding.h"

#include "app/machine_link/machine_link_exports.h"
#include "document/user_prompt.h"

#include <QDir>

namespace tessel {
namespace {

// A null usb means that the model has no USB library; Bind then stops after the write library and
// usbWarningId goes unused.
struct tagFamilyLibraries {
    const char* write;
    int writeWarningId;
    const char* usb;
    int usbWarningId;
};

std::optional<tagFamilyLibraries> LibrariesOf(int machineType) {
    switch (FamilyOf(machineType)) {
        case MachineFamily::kK3:
            return tagFamilyLibraries{"MachDlgK3", 12012, "MachUsbK3", 12014};
        case MachineFamily::kK2g:
            return tagFamilyLibraries{"MachDlgK2g", 12013, "MachUsbK2g", 12015};
        case MachineFamily::kK4:
            // Models 6 and 7 have no USB transfer.
            return tagFamilyLibraries{"MachDlgK4", 12016,
                                      machineType == 6 || machineType == 7 ? nullptr : "MachUsbK4",
                                      12017};
        case MachineFamily::kNone:
            break;
    }
    return std::nullopt;
}

// The warning names the file that was looked for in place of the name the text was written with.
void WarnNotLoaded(CUserPrompt& prompt, int textId, const char* baseName, const QString& path) {
    // The table text names the library as base name plus ".dll"; that part gives way to the full
    // native path with this platform's suffix. A text without the name is shown unchanged.
    tagMessage message = MessageFromTable(textId, 0, MessageIcon::kExclamation);
    const QString text = QString::fromStdString(message.text)
                             .replace(QString::fromLatin1(baseName) + QStringLiteral(".dll"),
                                      QDir::toNativeSeparators(path));
    message.text = text.toStdString();
    prompt.ShowMessage(message);
}

std::u16string Wide(const std::string& utf8) {
    return QString::fromStdString(utf8).toStdU16String();
}

}  // namespace

CMachineLinkBinding::CMachineLinkBinding(QString programFolder)
    : programFolder(std::move(programFolder)) {}

CMachineLinkBinding::~CMachineLinkBinding() { Unload(); }

QString CMachineLinkBinding::LibraryPath(const char* baseName) const {
    return QDir(programFolder)
        .absoluteFilePath(QLatin1String(baseName) + QLatin1String(kLibrarySuffix));
}

void CMachineLinkBinding::Bind(int machineType, CUserPrompt& prompt) {
    // Comes before the family check, so a type without libraries also leaves nothing bound from
    // the previous model.
    Unload();
    const std::optional<tagFamilyLibraries> libraries = LibrariesOf(machineType);
    if (!libraries) return;

    // Only the absolute path is tried: never a library of that name found elsewhere.
    writeLibrary.setFileName(LibraryPath(libraries->write));
    if (writeLibrary.load())
        writeDialog = reinterpret_cast<void*>(writeLibrary.resolve(kWriteSendDialogExport));
    if (!writeDialog) {
        // A library without the write export has nothing to call: it counts as not loaded.
        writeLibrary.unload();
        WarnNotLoaded(prompt, libraries->writeWarningId, libraries->write, writeLibrary.fileName());
        // Without the write library the USB library is not tried, and usbLoaded stays false.
        return;
    }
    if (!libraries->usb) return;
    usbLibrary.setFileName(LibraryPath(libraries->usb));
    // The export is only checked for; its address is not kept.
    usbLoaded = usbLibrary.load() && usbLibrary.resolve(kUsbTransferExport) != nullptr;
    if (!usbLoaded) {
        usbLibrary.unload();
        WarnNotLoaded(prompt, libraries->usbWarningId, libraries->usb, usbLibrary.fileName());
    }
}

void CMachineLinkBinding::Unload() {
    // Cleared before the unload, since the pointer leads into the library that is about to go.
    writeDialog = nullptr;
    usbLoaded = false;
    if (writeLibrary.isLoaded()) writeLibrary.unload();
    if (usbLibrary.isLoaded()) usbLibrary.unload();
}

int CMachineLinkBinding::WriteSendDialog(const tagWriteSendCall& call) {
    if (!writeDialog || !call.folder || !call.firstValue || !call.secondValue) return 0;
    // Kept in a local so that the pointer from c_str() stays valid throughout the call.
    const std::u16string fileName = Wide(call.fileName);
    // The folder buffer: call.folderBufferBytes bytes of UTF-16, always ending in a zero.
    std::u16string folder = Wide(*call.folder);
    // With 520 bytes the capacity is 260 units: the first resize cuts the text to 259 at most, the
    // second fills up with zeros. Sizes below 2 count as 2, which leaves room for the closing zero
    // alone.
    const std::size_t capacity = std::size_t(std::max(call.folderBufferBytes, 2)) / 2;
    folder.resize(std::min(folder.size(), capacity - 1));
    folder.resize(capacity, u'\0');

    const auto length = std::uint32_t(call.length);
    int result = 0;
    // writeDialog has no type, so the count alone selects the signature, and it must be the one
    // the loaded library exports. Ten arguments add the link flag to the nine, eleven add the
    // model as well.
    switch (call.argumentCount) {
        case 9:
            result = reinterpret_cast<WriteSendDialogK3>(writeDialog)(
                call.data, length, fileName.c_str(), call.constant, folder.data(),
                call.folderBufferBytes, call.firstValue, call.secondValue, owner);
            break;
        case 10:
            result = reinterpret_cast<WriteSendDialogK2g>(writeDialog)(
                call.data, length, fileName.c_str(), call.constant, folder.data(),
                call.folderBufferBytes, call.firstValue, call.secondValue, owner, call.linkFlag);
            break;
        case 11:
            result = reinterpret_cast<WriteSendDialogK4>(writeDialog)(
                call.data, length, fileName.c_str(), call.constant, folder.data(),
                call.folderBufferBytes, call.firstValue, call.secondValue, owner, call.linkFlag,
                call.model);
            break;
        // Returns before the copy below, so the caller's folder stays as it was.
        default:
            return 0;
    }
    // The library may have rewritten the buffer, so the text is cut at its first zero; otherwise
    // the padding would end up in the caller's string. The folder is copied back whatever the
    // result is.
    folder.resize(std::char_traits<char16_t>::length(folder.c_str()));
    *call.folder = QString::fromStdU16String(folder).toStdString();
    return result;
}

}  // namespace tessel
