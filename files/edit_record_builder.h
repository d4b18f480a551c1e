// Edit records made from the top-level elements of a combined design, and elements made again
// from edit records.
#pragma once

#include "files/emb_edit_data.h"
#include "files/stitch_blob.h"
#include "model/design_tree/emb_node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessel {

struct tagEditRecordForm {
    // kLong or kShort; lock-marked blocks take kStripped instead when stripLockMarks is set.
    StitchBlobForm blobForm = StitchBlobForm::kShort;
    bool stripLockMarks = false;
    // Only long-form blobs record these.
    std::int32_t hoopCode = 0;
    std::string dateStamp;
};

// One record per element in list order, and the EditFlags of the transforms they use. False,
// with no records, when any element cannot give a record.
bool BuildEditRecords(const std::vector<std::unique_ptr<CEmbNode>>& elements,
                      const tagEditRecordForm& form, std::vector<CEmbEditData>* records,
                      std::int32_t* flags);

// Puts a rebuilt element where the record says, with its transform.
void ApplyRecordPlacement(const CEmbEditData& record, CEmbNode* element);

}  // namespace tessel
