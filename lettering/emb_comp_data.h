// A lettering element: a stitch block whose stream is generated from its characters' glyph
// programs, and generated again whenever its size, arc or spacing changes.
#pragma once

#include "colour/color_data.h"
#include "lettering/emb_comp_char.h"
#include "lettering/expand_param.h"
#include "model/design_tree/emb_data.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tessel {

class CEmbCompData : public CEmbData {
public:
    // The colour index that means "use the chart colour".
    static constexpr std::int32_t kChartColor = -1;
    static constexpr std::int32_t kArcAmountMin = -10;
    static constexpr std::int32_t kArcAmountMax = 20;
    static constexpr std::int32_t kSpacingMin = 0;
    static constexpr std::int32_t kSpacingMax = 200;
    // Layout types that an arc amount selects.
    static constexpr std::uint32_t kArcOutwardLayout = 33;
    static constexpr std::uint32_t kArcInwardLayout = 37;

    CEmbCompData() = default;
    ~CEmbCompData() override = default;

    // Layout parameter 1 is the arc amount, layout parameter 2 the spacing.
    void ScaleBy(int deltaPercent) override;
    bool StepLayoutParam1(int delta) override;
    bool StepLayoutParam2(int delta) override;
    bool IsArcLayout() const override;
    bool CanStepLayout() const override;
    bool GetLayoutParams(int* arc, int* spacingOut) const override;
    void SetScale(int percent) override;
    void SetLayoutParams(int arc, int newSpacing) override;

    bool IsCompData() const override { return true; }
    CEmbCompData* AsCompData() override { return this; }
    const CEmbCompData* AsCompData() const override { return this; }
    bool GetThreadIndex(int* out) const override;
    bool GetCustomColor(tagColorData* out) const override;
    std::unique_ptr<CEmbNode> Clone() const override;

    // Replaces the stream and layer with a fresh expansion; on failure nothing changes.
    bool Generate();
    // The radius at which the straight text spans |arc amount| × 36 degrees.
    void MeasureArcRadius();
    // Takes the glyph boundaries out of a generated stream and centres the origin on it.
    void FinishGenerated();
    bool Copy(const CEmbCompData& other);
    void InsertChar(int index, const CEmbCompChar& character);

    std::uint32_t layoutType = 1;
    double lineGap = 1.0;
    double arcRadius = 0.0;
    double baseAngle = 0.0;
    double horizontalScale = 1.0;
    double verticalScale = 1.0;
    std::int32_t directionX = 1;
    std::int32_t directionY = 0;
    double satinSpacing = 4.0;
    std::int32_t spacing = 0;
    std::int32_t standardColorIndex = 1;
    tagColorData chartColor{};
    std::vector<CEmbCompChar> characters;
    // 0 is ordinary lettering; any other kind fixes arc and spacing.
    std::int32_t letteringKind = 0;
    std::int32_t splitOption = 0;
    std::int32_t straightLayoutType = 1;
    std::int32_t arcAmount = 0;

private:
    // What a failed regeneration goes back to.
    struct tagLayoutState {
        std::int32_t arcAmount;
        std::int32_t spacing;
        std::uint32_t layoutType;
        double baseAngle;
    };

    bool IsSplitText() const;
    void FillParams(tagExpandParam* param, bool forMeasuring) const;
    void StoreScale(int percent);
    bool MeasureAndGenerate();
    tagLayoutState LayoutState() const { return {arcAmount, spacing, layoutType, baseAngle}; }
    void ApplyLayoutState(const tagLayoutState& state);
};

}  // namespace tessel
