/*
 * Decides whether designs may be added, by their kind, their extent and the totals that would
 * result, and shows one message for a refusal. The checks only read the document.
 * CheckRoomForCopies measures the selection and hands the multiplied counts to the three count
 * checks.
 */
#include "screens/editing/edit_limits.h"

#include "document/string_ids.h"
#include "document/tessel_tool_doc.h"
#include "document/text_format.h"
#include "document/user_prompt.h"
#include "model/stitch_stream/stream_limits.h"

namespace tessel {
namespace {

constexpr int kIdsStipplingDesign = 10525;
constexpr int kIdsCutworkDesign = 10528;

int SumOverSelection(const CEmbCtrl& ctrl, int (CEmbNode::*count)() const) {
    int sum = 0;
    for (const auto& e : ctrl.elements) {
        if (e->selected) sum += (e.get()->*count)();
    }
    return sum;
}

}  // namespace

bool CEditLimits::CheckDesignKind(int designClass) const {
    int refusal = 0;
    if (designClass == CEmbData::kTesselDesign) refusal = kIdsStipplingDesign;
    if (designClass == CEmbData::kCutworkDesign) refusal = kIdsCutworkDesign;
    if (refusal == 0) return true;
    prompt.ShowMessage(MessageFromTable(refusal, kIdsConfirm, MessageIcon::kInformation));
    return false;
}

// The area stores four distances from the centre, while r has signed coordinates with y upward, so
// left and bottom are negated first. An r of {-100, 80, 100, -80} just fits an area of {100, 80,
// 100, 80}, as equality passes.
bool CEditLimits::CheckInsideArea(const RECT& r) const {
    const EditingArea& area = document.EditArea();
    if (-r.left <= area.left && r.right <= area.right && r.top <= area.top &&
        -r.bottom <= area.bottom)
        return true;
    prompt.ShowMessage(
        MessageFromTable(kIdsLargerThanHoop, kIdsConfirm, MessageIcon::kInformation));
    return false;
}

bool CEditLimits::CheckPatternCount(int count) const {
    // The total may reach kMaxPatterns itself; one more is refused.
    if (int(document.Patterns().size()) + count < kMaxPatterns + 1) return true;
    prompt.ShowMessage(
        MessageFromTable(kIdsTooManyPatterns, kIdsConfirm, MessageIcon::kInformation));
    return false;
}

bool CEditLimits::CheckStitchCount(int count) const {
    int sum = count;
    for (const auto& e : document.Patterns()) sum += e->GetRecordCount();
    if (sum <= document.StitchLimit()) return true;
    tagMessage message =
        MessageFromTable(kIdsTooManyStitches, kIdsConfirm, MessageIcon::kInformation);
    // The table's text is a format that takes the limit, so it is filled in before the message is
    // shown.
    message.text = FormatText(message.text.c_str(), document.StitchLimit());
    prompt.ShowMessage(message);
    return false;
}

bool CEditLimits::CheckLayerCount(int count) const {
    int sum = count;
    for (const auto& e : document.Patterns()) sum += e->GetLayerCount();
    if (sum < kMaxLayers + 1) return true;
    prompt.ShowMessage(MessageFromTable(kIdsTooManyLayers, kIdsConfirm, MessageIcon::kInformation));
    return false;
}

bool CEditLimits::CheckRoomForCopies(int copies) const {
    const CEmbCtrl& ctrl = document.EmbCtrl();
    // The && stops at the first refusal, so the user sees one message at most. Two copies of three
    // selected designs ask for six places.
    return CheckPatternCount(copies * ctrl.CountSelected()) &&
           CheckStitchCount(copies * SumOverSelection(ctrl, &CEmbNode::GetRecordCount)) &&
           CheckLayerCount(copies * SumOverSelection(ctrl, &CEmbNode::GetLayerCount));
}

}  // namespace tessel
