// The ribbon's commands on the editing screen and the rules that enable them.
#pragma once

#include "gui_interfaces/command_ids.h"

#include <optional>

namespace tessel {

class CEmbEditView;
class CTesselToolRDoc;
struct tagEditScreenState;

class CEditCommands {
public:
    // The view and its state must outlive the commands.
    CEditCommands(CEmbEditView& view, tagEditScreenState& state);

    // True when the screen carried the command out; every command needs a document.
    bool OnCommand(int id);
    std::optional<tagCommandState> OnUpdateCommand(int id) const;

private:
    void OnCopyPaste();
    void OnDelete();
    void OnDeleteAll();
    void OnUndoRedo(bool undo);
    void OnMirror(bool vertical);
    void OnResizeBox();
    void OnRotateBox();
    void OnCenter();
    void OnCorner();
    void OnSewingOrder();
    void OnEditingSize();
    void OnBackColor();
    void OnColors();
    void OnCustomColors();
    void OnNext();
    // After Undo or Redo: the area, the readout, the picture, the boxes and the list follow the
    // restored step.
    void RestoreFromRecord();
    // The number in a ribbon box (0 when it holds none) as the rule takes it; the box shows the
    // taken value when it differs from what was typed.
    int TakeBoxValue(int id, int (*rule)(int)) const;
    CTesselToolRDoc* Doc() const;

    CEmbEditView& view;
    tagEditScreenState& state;
};

}  // namespace tessel
