// The one place where the document's last error becomes a message.
#include "document/last_error.h"

#include "document/string_ids.h"
#include "document/tessel_tool_doc.h"
#include "document/text_format.h"
#include "document/user_prompt.h"

namespace tessel {
namespace {

// The message of a code; 0 for the codes that the user has already answered or that need none.
int MessageIdOf(std::int32_t code) {
    switch (code) {
        case kErrorOutOfMemory:
            return kIdsOutOfMemory;
        case kErrorDesignData:
            return kIdsCreateDataFailed;
        case kErrorOutsideEditingArea:
            return kIdsLargerThanHoop;
        case kErrorHoopSizeDiffers:
            return kIdsHoopSizeDiffers;
        case kErrorTooManyStitches:
            return kIdsTooManyStitches;
        case kErrorTooManyLayers:
            return kIdsTooManyLayers;
        case kErrorTooManyPatterns:
            return kIdsTooManyPatterns;
        case kErrorOpenFailed:
            return kIdsOpenFailed;
        default:
            return 0;
    }
}

}  // namespace

std::optional<tagMessage> LastErrorMessage(std::int32_t code, int stitchLimit) {
    const int messageId = MessageIdOf(code);
    if (messageId == 0) return std::nullopt;
    tagMessage message = MessageFromTable(messageId, 0, MessageIcon::kInformation);
    if (code == kErrorTooManyStitches) message.text = FormatText(message.text.c_str(), stitchLimit);
    return message;
}

void CTesselToolRDoc::ShowLastError() {
    const std::optional<tagMessage> message = LastErrorMessage(lastError, StitchLimit());
    if (!message) return;
    prompt.ShowMessage(*message);
    lastError = kErrorNone;
}

}  // namespace tessel
