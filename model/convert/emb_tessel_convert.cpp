/*
 * Rewrites one block's stream at separate across and down percents through the inherited append
 * steps; design is only read until Finish replaces it, so it serves as source and target.
 */
#include "model/convert/emb_tessel_convert.h"

#include <new>

namespace tessel {

bool CEmbTesselConvert::Resize(CEmbData* design, int acrossPercent, int downPercent) {
    if (!design || !IsStretchPercent(acrossPercent) || !IsStretchPercent(downPercent)) return false;
    const bool keepSize = design->IsCompData();
    try {
        Begin(design->records.size());
        AppendStretched(*design, keepSize ? 100 : acrossPercent, keepSize ? 100 : downPercent);
        AppendCommand(kEnd);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return Finish(design, 0);
}

}  // namespace tessel
