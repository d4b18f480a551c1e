/*
 * Turns design elements into edit records and puts a record's placement back on a rebuilt element.
 * BuildEditRecords sends each element through RecordOf, which stores a generated element as its
 * compound record, a plain block as a stitch blob, and a group as one block flattened from a copy.
 * Position, scale, angle and mirroring go into the record's own fields, and ApplyRecordPlacement
 * is the way back for those.
 */
#include "files/edit_record_builder.h"

#include "files/edit_record_block.h"
#include "lettering/compound_record.h"
#include "lettering/emb_comp_data.h"
#include "model/convert/emb_convert.h"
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

// A scale of 100 means unscaled. An element at scale 150, mirrored horizontally and not turned,
// gives 1 + 8 = 9, and 16 more if it is an arc layout.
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

bool RecordOfGeneratedElement(const CEmbCompData& element, CEmbEditData* r) {
    if (element.records.empty()) return false;
    TakePlacement(element, r);
    r->kind = CEmbEditData::kGeneratedElement;
    r->blob = WriteCompoundRecord(element);
    r->dataLength = std::int32_t(r->blob.size());
    return true;
}

// A group comes back as one stitch block: its children flattened in its own frame, carrying the
// group's placement. The flattening works on a copy, so the caller's group is never moved.
bool RecordOfGroup(const CEmbGroup& group, const tagEditRecordForm& form, CEmbEditData* r) {
    std::unique_ptr<CEmbNode> copy = group.Clone();
    if (!copy) return false;
    CEmbGroup& neutral = *copy->AsGroup();
    // A copy recentres itself; the group's own position is the one its transform turns about.
    neutral.positionX = group.positionX;
    neutral.positionY = group.positionY;
    // Takes the group's transform off the copy, so that the children end up in the group's own
    // frame. The transform is put on flat further down; left in here as well, it would count
    // twice.
    neutral.SetPosition(0.0, 0.0);
    neutral.SetAngle(0);
    neutral.SetMirror(false, false);
    neutral.SetScale(100);
    neutral.UpdateBounds();

    // These pointers are borrowed from the copy, which has to live until the conversion is done.
    std::vector<CEmbNode*> children;
    for (const auto& child : neutral.Children()) children.push_back(child.get());
    CEmbData flat;
    CEmbConvert convert;
    if (!convert.Convert(&flat, children)) return false;

    flat.SetPosition(group.positionX, group.positionY);
    if (group.mirrorH) flat.MirrorHorizontal();
    if (group.mirrorV) flat.MirrorVertical();
    // angle and scale are assigned directly, so the bounds are marked dirty by hand before
    // UpdateBounds.
    flat.angle = NormalizeAngle(group.angle);
    flat.scale = group.scale;
    flat.boundsDirty = 1;
    flat.UpdateBounds();
    return RecordOfBlock(flat, form.blobForm, form, r);
}

bool RecordOf(const CEmbNode& element, const tagEditRecordForm& form, CEmbEditData* r) {
    if (const CEmbGroup* group = element.AsGroup()) return RecordOfGroup(*group, form, r);
    const CEmbData* block = element.AsData();
    if (!block) return false;
    // Asked before the plain block case: a generated element is a CEmbData too and would otherwise
    // be stored as a stitch block.
    if (const CEmbCompData* generated = block->AsCompData()) {
        return RecordOfGeneratedElement(*generated, r);
    }
    // Only the short form is stripped; under kLong a block keeps its form whatever stripLockMarks
    // says.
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
    // Built aside, so that one element without a record leaves the caller's list empty. An empty
    // element list succeeds with no records.
    std::vector<CEmbEditData> built(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i] || !RecordOf(*elements[i], form, &built[i])) return false;
        *flags |= FlagsOf(*elements[i]);
    }
    records->swap(built);
    return true;
}

// Neutral values are skipped, so the element must come in at scale 100, angle 0 and unmirrored: a
// record with scale 100 would not bring back an element at 150.
void ApplyRecordPlacement(const CEmbEditData& record, CEmbNode* element) {
    element->SetPosition(record.x, record.y);
    if (record.scale != 100) element->SetScale(record.scale);
    if (record.mirrorH) element->MirrorHorizontal();
    if (record.mirrorV) element->MirrorVertical();
    if (record.angle != 0) element->SetAngle(record.angle);
    element->UpdateBounds();
}

}  // namespace tessel
