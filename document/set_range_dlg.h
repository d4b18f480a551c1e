// The "Editing Size" dialog without its window: what each label says and whether it shows, what
// the two edits hold, and the check that lets OK close it. The window only displays this state.
#pragma once

#include "document/range_edit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessel {

class CUserPrompt;

// {width low, width high, height low, height high}, mm.
struct tagHintTable {
    std::int32_t widthLow = 0;
    std::int32_t widthHigh = 0;
    std::int32_t heightLow = 0;
    std::int32_t heightHigh = 0;
};

struct tagSizeLimits {
    std::int32_t minWidth = 0;
    std::int32_t maxWidth = 0;
    std::int32_t minHeight = 0;
    std::int32_t maxHeight = 0;
};

class CSetRangeDlg {
public:
    static constexpr int kDialogId = 317;
    enum ControlId : int {
        kWidthEdit = 1000,
        kHeightEdit = 1001,
        kWidthUnitLabel = 1002,
        kHeightUnitLabel = 1003,
        kWidthRangeLabel = 1004,
        kHeightRangeLabel = 1005,
        kWidthHintBelow = 1006,
        kWidthHintAbove = 1007,
        kHeightHintBelow = 1008,
        kHeightHintAbove = 1009,
    };

    struct Label {
        std::string text;
        bool visible = true;
    };

    CSetRangeDlg(std::int32_t width, std::int32_t height, int unitMode,
                 std::optional<tagHintTable> hintsBelow, std::optional<tagHintTable> hintsAbove,
                 tagSizeLimits limits);

    // Fills labels, hint lines and edits as the dialog opens.
    void OnInitDialog();
    // Reads and checks the two values. False keeps the dialog open: the offending edit has the
    // focus and message 12011 has been shown.
    bool OnOK(CUserPrompt& prompt);

    // The label with control id 1002..1009.
    const Label& LabelOf(int controlId) const;

    CRangeEdit widthEdit;
    CRangeEdit heightEdit;
    int focusControl = kWidthEdit;
    std::int32_t acceptedWidth = 0;
    std::int32_t acceptedHeight = 0;

private:
    Label& LabelAt(int controlId);
    std::string FormatRange(std::int32_t low, std::int32_t high) const;
    std::u16string FormatValue(std::int32_t mm) const;
    std::size_t LengthLimit(std::int32_t maximum) const;
    void FillHintLines();
    std::int32_t ReadValue(const CRangeEdit& edit) const;

    std::int32_t initialWidth;
    std::int32_t initialHeight;
    bool inches;
    std::optional<tagHintTable> hintsBelow;
    std::optional<tagHintTable> hintsAbove;
    tagSizeLimits limits;
    std::array<Label, 8> labels;  // controls 1002..1009
};

}  // namespace tessel
