// Gathering the patterns: the built-in design of the chosen base sizes, or the patterns of the
// document's layout file.
#include "document/tessel_tool_doc.h"

#include "document/layout_build/built_in_designs.h"
#include "document/string_ids.h"
#include "document/user_prompt.h"
#include "files/emb_file.h"
#include "model/convert/emb_tessel_convert.h"
#include "model/stitch_stream/stream_limits.h"

#include <new>

namespace tessel {

bool CTesselToolRDoc::ReadBuiltInDesign(CEmbData* out) const {
    const int across = int(currentX.baseSize);
    const int down = int(currentY.baseSize);
    const std::filesystem::path path =
        builtInDesignFolder.empty()
            ? BuiltInDesignPath(installFolder, hoopIndex, motifFamily, across, down)
            : builtInDesignFolder / BuiltInDesignFileName(across, down);
    CEmbFile reader;
    return reader.ReadFile(path, out);
}

bool CTesselToolRDoc::LoadBuiltInDesign() {
    // The file is read before the patterns are cleared, so one that cannot be opened leaves them
    // in place.
    if (!ReadBuiltInDesign(&design)) {
        prompt.ShowMessage(MessageFromTable(kIdsOpenFailed, 0, MessageIcon::kInformation));
        return false;
    }
    StoreMultipleDesignInfo();
    embCtrl.DeleteAll();
    ComputeEditArea();

    // The pattern is copied before the resize below and so stays at 100 %. BuildLayoutDesign
    // applies the percents to its merged result, and an already stretched pattern would be
    // stretched twice there.
    auto pattern = std::make_unique<CEmbData>();
    pattern->Copy(design);
    pattern->CenterOrigin();
    pattern->FillUnsetThreads(1);
    embCtrl.AddElement(std::move(pattern));

    // No stitch, layer or area check on this road: the built-in designs fit by construction.
    if (currentX.percent == 100 && currentY.percent == 100) return true;
    return CEmbTesselConvert().Resize(&design, currentX.percent, currentY.percent);
}

bool CTesselToolRDoc::ReloadLayoutPatterns() {
    // The nothrow form returns null when memory runs out, which lets the failure be reported
    // through lastError instead of an exception.
    std::unique_ptr<CEmbData> block(new (std::nothrow) CEmbData);
    if (!block) {
        lastError = kErrorOutOfMemory;
        return false;
    }
    CEmbFile reader;
    if (!reader.ReadFile(pathName, block.get())) {
        lastError = kErrorDesignData;
        return false;
    }
    StoreMultipleDesignInfo();
    embCtrl.DeleteAll();
    ComputeEditArea();
    // The merged design was needed only to get the file read. The patterns come from the reader's
    // edit records, and the design is merged anew from them.
    block.reset();

    const int count = reader.GetEditRecordCount();
    if (count < 1 || count > kMaxPatterns) return false;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CEmbNode> element = reader.CreateElement(i);
        // A record that yields no element is skipped, so fewer than count patterns may be added.
        if (!element) continue;
        if (CEmbData* data = element->AsData()) data->FillUnsetThreads(1);
        embCtrl.AddElement(std::move(element));
    }
    // Unlike LoadBuiltInDesign, this road ends in a full build, with its area, stitch and layer
    // checks.
    return BuildLayoutDesign();
}

}  // namespace tessel
