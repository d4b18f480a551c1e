/*
 * Wraps Qt's colour dialog so that a caller gets a COLORREF back, or nothing when the dialog is
 * not accepted.
 */
#include "screens/colour/coloring_dialog.h"

#include "render/colour_ref.h"

namespace tessel {

CColoringDialog::CColoringDialog(COLORREF initial, QWidget* parent)
    : QColorDialog(ToQColor(initial), parent) {
    // Qt's own dialog is needed for the size grip and the larger start size to take effect.
    setOption(DontUseNativeDialog);
    setSizeGripEnabled(true);
    resize(sizeHint() + QSize(10, 70));
}

std::optional<COLORREF> CColoringDialog::ChooseBackColor(COLORREF current, QWidget* parent) {
    CColoringDialog dialog(current, parent);
    if (dialog.exec() != Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return MakeColorRef(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()),
                        std::uint8_t(chosen.blue()));
}

}  // namespace tessel
