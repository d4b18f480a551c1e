// A group: an ordered list of child elements, in sewing order, that it owns.
#pragma once

#include "model/design_tree/emb_node.h"

#include <memory>
#include <vector>

namespace tessel {

// Children hold absolute positions in the same frame as the group; the group's position is the
// centre of their bounding box (kept so by UpdateBounds), and its transforms turn, mirror and
// scale the children about that centre.
class CEmbGroup : public CEmbNode {
public:
    CEmbGroup() : CEmbNode(kGroup) {}
    ~CEmbGroup() override;

    CEmbGroup* AsGroup() override { return this; }
    const CEmbGroup* AsGroup() const override { return this; }

    void Offset(int dx, int dy) override;
    void Offset(double dx, double dy) override;
    void Rotate(int delta) override;
    void MirrorHorizontal() override;
    void MirrorVertical() override;
    void ScaleBy(int deltaPercent) override;

    int GetRecordCount() const override;
    int GetLayerCount() const override;

    void SetPosition(int x, int y) override;
    void SetPosition(double x, double y) override;
    void SetAngle(int angle) override;
    void SetScale(int percent) override;

    // The arguments replace each child's own transform rather than compose with it.
    RECT GetBoundRect(int angle, bool mirrorH, bool mirrorV, int scale) const override;
    RECT GetExtents(int angle, bool mirrorH, bool mirrorV, int scale) const override;
    void UpdateBounds() override;
    std::unique_ptr<CEmbNode> Clone() const override;

    void AddChild(std::unique_ptr<CEmbNode> child);
    // Unlinks the child and hands it back; null when it is not a child of this group.
    std::unique_ptr<CEmbNode> RemoveChild(CEmbNode* child);
    void RemoveAll();
    // Unlinks every child and hands them back in order.
    std::vector<std::unique_ptr<CEmbNode>> TakeAll();

    bool Copy(const CEmbGroup& src);
    bool IsAllLightColors() const;

    const std::vector<std::unique_ptr<CEmbNode>>& Children() const { return children; }

private:
    void TurnChildren(int delta);
    void ScaleChildren(int deltaPercent);

    std::vector<std::unique_ptr<CEmbNode>> children;
};

}  // namespace tessel
