// "Export...": the merged design that "Write a Design" sends, as a DST or EXP file for machines and
// programs of other makers. Both formats keep stitches only, so the dialog says that the thread
// colours stay behind.
#include "document/tessel_tool_doc.h"

#include "document/string_ids.h"
#include "document/user_prompt.h"
#include "files/emb_tessel_file.h"

#include <filesystem>

namespace tessel {
namespace {

constexpr char kExportFilter[] =
    "DST - no thread colours (*.dst)|*.dst|EXP - no thread colours (*.exp)|*.exp||";

}  // namespace

bool CTesselToolRDoc::ExportLayoutDesign() {
    const std::string stem = std::filesystem::path(title).stem().string();
    const std::optional<std::string> path =
        prompt.ChooseFileToSave({kExportFilter, "dst", stem.empty() ? stem : stem + ".dst"});
    return path && ExportLayoutFile(*path);
}

bool CTesselToolRDoc::ExportLayoutFile(const std::string& path) {
    CEmbTesselFile writer;
    if (!CEmbFile::IsExchangeType(CEmbFile::GetFileType(path)) ||
        !writer.WriteFile(path, &design, nullptr, nullptr, true)) {
        prompt.ShowMessage(MessageFromTable(kIdsSaveFailed, 0, MessageIcon::kNone));
        return false;
    }
    return true;
}

}  // namespace tessel
