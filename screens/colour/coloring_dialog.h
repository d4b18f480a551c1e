// The background colour picker of the editing screen: the colour dialog, resizable.
#pragma once

#include "colour/color_data.h"

#include <optional>

#include <QColorDialog>

namespace tessel {

class CColoringDialog : public QColorDialog {
    Q_OBJECT

public:
    explicit CColoringDialog(COLORREF initial, QWidget* parent = nullptr);

    // The colour chosen with OK, the same one included (choosing it still makes it the user's);
    // empty on Cancel.
    static std::optional<COLORREF> ChooseBackColor(COLORREF current, QWidget* parent = nullptr);
};

}  // namespace tessel
