#include "files/edit_record_builder.h"

#include "files/edit_record_block.h"
#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"

namespace tessel {
namespace {

void TakePlacement(const CEmbNode& element, CEmbEditData* r) {
    const POINT p = element.GetPositionPoint();
    r->x = p.x;
    r->y = p.y;
    r->scale = element.scale;
    r->angle = element.angle;
    r->mirrorV = element.mirrorV;
    r->mirrorH = element.mirrorH;
}

std::int32_t FlagsOf(const CEmbNode& element) {
    std::int32_t flags = 0;
    if (element.scale != 100) flags |= kEditScaled;
    if (element.angle != 0) flags |= kEditTurned;
    if (element.mirrorV) flags |= kEditMirroredV;
    if (element.mirrorH) flags |= kEditMirroredH;
    if (element.IsArcLayout()) flags |= kEditArcLayout;
    return flags;
}

bool RecordOfBlock(const CEmbData& block, StitchBlobForm blobForm, const tagEditRecordForm& form,
                   CEmbEditData* r) {
    if (!block.IsAnalyzed()) return false;
    TakePlacement(block, r);
    r->kind = CEmbEditData::kStitchBlock;
    r->blob = EncodeStitchBlob(block, blobForm, form.hoopCode, form.dateStamp);
    r->dataLength = std::int32_t(r->blob.size());
    return true;
}

// Generated elements store their compound record, which the lettering element writes; until it
// is part of the build no record can be made for them.
bool RecordOfGeneratedElement(const CEmbData&, CEmbEditData*) { return false; }

// A group comes back as one stitch block flattened from its children; until the flattening
// conversion is part of the build no record can be made for it.
bool RecordOfGroup(const CEmbGroup&, const tagEditRecordForm&, CEmbEditData*) { return false; }

bool RecordOf(const CEmbNode& element, const tagEditRecordForm& form, CEmbEditData* r) {
    if (const CEmbGroup* group = element.AsGroup()) return RecordOfGroup(*group, form, r);
    const CEmbData* block = element.AsData();
    if (!block) return false;
    if (block->IsCompData()) return RecordOfGeneratedElement(*block, r);
    const bool strip =
        form.blobForm == StitchBlobForm::kShort && form.stripLockMarks && block->HasLockMarks();
    return RecordOfBlock(*block, strip ? StitchBlobForm::kStripped : form.blobForm, form, r);
}

}  // namespace

bool BuildEditRecords(const std::vector<std::unique_ptr<CEmbNode>>& elements,
                      const tagEditRecordForm& form, std::vector<CEmbEditData>* records,
                      std::int32_t* flags) {
    records->clear();
    *flags = 0;
    std::vector<CEmbEditData> built(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i] || !RecordOf(*elements[i], form, &built[i])) return false;
        *flags |= FlagsOf(*elements[i]);
    }
    records->swap(built);
    return true;
}

void ApplyRecordPlacement(const CEmbEditData& record, CEmbNode* element) {
    element->SetPosition(record.x, record.y);
    if (record.scale != 100) element->SetScale(record.scale);
    if (record.mirrorH) element->MirrorHorizontal();
    if (record.mirrorV) element->MirrorVertical();
    if (record.angle != 0) element->SetAngle(record.angle);
    element->UpdateBounds();
}

}  // namespace tessel
