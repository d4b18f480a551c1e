// "Write a Design": the merged design, the patterns and the layout record as one
// design-with-picture image in memory, handed to the machine-link library.
#include "document/tessel_tool_doc.h"

#include "document/machine_link/machine_link.h"
#include "document/string_table.h"
#include "document/text_format.h"
#include "document/user_prompt.h"
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"

namespace tessel {

bool CTesselToolRDoc::WriteLayoutToMachine() {
    const std::string name = MachineFileName(title);
    StoreMultipleDesignInfo();

    // What is written is the design the last build left, with the current patterns.
    CEmbTesselFile writer;
    writer.SetFileType(CEmbFile::kQsi);
    writer.hoopCode = hoopIndex;
    CMemoryFile image;
    if (!writer.Write(&image, &design, &patterns, &multipleDesignInfo, embCtrl.AnyHasLockMarks())) {
        lastError = kErrorDesignData;
        ShowLastError();
        return false;
    }
    lastError = kErrorNone;
    if (!machineLink) return false;

    std::optional<tagWriteSendCall> call =
        MakeWriteSendCall(machineType, machineLink->IsUsbLibraryLoaded());
    if (!call) return false;
    call->data = image.Data();
    call->length = std::size_t(image.GetLength());
    call->fileName = name;
    call->folder = &writeFolder;
    call->firstValue = &writeFirstValue;
    call->secondValue = &writeSecondValue;
    if (machineLink->WriteSendDialog(*call) != 1) return false;
    SetModifiedFlag(false);
    tagMessage written;
    written.text = FormatText(kDesignWrittenText.data(),
                              (std::filesystem::path(writeFolder) / name).string().c_str());
    written.icon = MessageIcon::kInformation;
    prompt.ShowMessage(written);
    return true;
}

}  // namespace tessel
