// The root of every design element: placement, transform and cached extents.
#pragma once

#include "model/geometry.h"

#include <cstdint>
#include <memory>

namespace tessel {

// The scales an element may be given, in percent: no edit makes more, and within them the design
// model's arithmetic on scaled stitches and positions stays inside int32.
constexpr std::int32_t kSmallestElementScale = 1;
constexpr std::int32_t kLargestElementScale = 1000;

class CEmbData;
class CEmbGroup;

// An element keeps its stream in its own frame; the transform (angle, mirror flags, scale) is
// applied by every consumer on the fly and never baked into the stored stitches.
class CEmbNode {
public:
    enum Kind : std::int32_t { kStitchBlock = 0, kGroup = 1 };

    CEmbNode(const CEmbNode&) = delete;
    CEmbNode& operator=(const CEmbNode&) = delete;
    virtual ~CEmbNode() = default;

    virtual CEmbData* AsData() { return nullptr; }
    virtual const CEmbData* AsData() const { return nullptr; }
    virtual CEmbGroup* AsGroup() { return nullptr; }
    virtual const CEmbGroup* AsGroup() const { return nullptr; }

    virtual void Offset(int dx, int dy);
    virtual void Offset(double dx, double dy);
    virtual void Rotate(int delta);
    virtual void MirrorHorizontal();
    virtual void MirrorVertical();
    virtual void ScaleBy(int deltaPercent);

    // Layout parameters belong to generated elements; plain elements have none.
    virtual bool StepLayoutParam1(int) { return false; }
    virtual bool StepLayoutParam2(int) { return false; }
    virtual bool IsArcLayout() const { return false; }
    virtual bool CanStepLayout() const { return false; }
    virtual bool GetLayoutParams(int* p1, int* p2) const;
    virtual void SetLayoutParams(int, int) {}

    virtual int GetRecordCount() const { return 0; }
    virtual int GetLayerCount() const { return 0; }
    virtual bool HasLockMarks() const { return false; }

    virtual void SetPosition(int x, int y);
    virtual void SetPosition(double x, double y);
    virtual void SetAngle(int angle);
    void SetMirror(bool horizontal, bool vertical);
    virtual void SetScale(int percent);

    // The rectangle, or the extents about the position, the element would cover with the given
    // transform instead of its own.
    virtual RECT GetBoundRect(int angle, bool mirrorH, bool mirrorV, int scale) const;
    virtual RECT GetExtents(int angle, bool mirrorH, bool mirrorV, int scale) const;
    virtual void UpdateBounds() {}

    // A deep copy of the element, or null when it cannot be copied.
    virtual std::unique_ptr<CEmbNode> Clone() const = 0;

    POINT GetPositionPoint() const;
    // The rectangle of the cached extents; does not update them.
    RECT GetRect() const;
    RECT ExtentsToRect(const RECT& extents) const;

    double positionX = 0;
    double positionY = 0;
    std::int32_t angle = 0;  // degrees, 0..359; stitch vectors turn by minus this angle
    std::int32_t mirrorH = 0;  // negates dy before scaling and rotation
    std::int32_t mirrorV = 0;  // negates dx
    std::int32_t scale = 100;  // percent
    std::uint8_t boundsDirty = 1;
    const Kind kind;
    CEmbGroup* parent = nullptr;  // not owned
    RECT extents;  // left, up, right, down about the position
    std::uint8_t selected = 0;

protected:
    explicit CEmbNode(Kind k) : kind(k) {}
    void ResetPlacement();
    void CopyPlacement(const CEmbNode& src);
};

}  // namespace tessel
