/*
 * Adapts Qt's colour dialog to COLORREF values and runs it modally for one choice.
 */
#include "screens/colour/coloring_dialog.h"

#include "render/qt_conversions.h"

namespace tessel {

CColoringDialog::CColoringDialog(COLORREF initial, QWidget* parent)
    : QColorDialog(ToQColor(initial), parent) {
    // The size grip and the larger size act on Qt's own dialog widget, not on a native one.
    setOption(DontUseNativeDialog);
    setSizeGripEnabled(true);
    resize(sizeHint() + QSize(10, 70));
}

std::optional<COLORREF> CColoringDialog::ChooseBackColor(COLORREF current, QWidget* parent) {
    CColoringDialog dialog(current, parent);
    if (dialog.exec() != Accepted) return std::nullopt;
    return ToColorRef(dialog.selectedColor());
}

}  // namespace tessel
