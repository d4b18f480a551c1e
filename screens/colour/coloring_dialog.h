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

    // The colour chosen with OK when it differs from the current one; empty otherwise.
    static std::optional<COLORREF> ChooseBackColor(COLORREF current, QWidget* parent = nullptr);
};

}  // namespace tessel
