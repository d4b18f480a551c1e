/*
 * Gathers the paths the colour dialog needs and runs that dialog on a single selected design. A
 * selection of none or several ends in a message and its own result before any dialog is built.
 * The dialog writes colours into the design while it is open, so kAccepted reports a change
 * already made.
 */
#include "screens/colour/color_change_command.h"

#include "colour/chart_catalogue.h"
#include "document/controller/emb_ctrl.h"
#include "document/custom_colors/custom_color_file.h"
#include "document/user_prompt.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace tessel {

namespace {

constexpr int kMultipleSelectedText = 10533;
constexpr int kConfirmCaption = 10501;

}  // namespace

tagColorDialogSetup ColorDialogSetupForProgram(int machineType) {
    const std::filesystem::path program = QCoreApplication::applicationFilePath().toStdString();
    const std::filesystem::path documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    return {DataFolderFromProgramPath(program), machineType,
            CustomColorFilePath(documents, machineType)};
}

ColorChangeResult RunColorChange(CEmbCtrl& ctrl, const tagColorDialogSetup& setup,
                                 CUserPrompt& prompt, const std::function<void()>& redraw,
                                 QWidget* parent) {
    const int selected = ctrl.CountSelected();
    if (selected == 0) {
        // The command stays enabled for its menu, so a click on it must not pass in silence.
        tagMessage message = MessageFromTable(0, kConfirmCaption, MessageIcon::kInformation);
        message.text = "No design is selected. Select the design whose colors you want to change.";
        prompt.ShowMessage(message);
        return ColorChangeResult::kNoSelection;
    }
    if (selected > 1) {
        prompt.ShowMessage(
            MessageFromTable(kMultipleSelectedText, kConfirmCaption, MessageIcon::kInformation));
        return ColorChangeResult::kMultipleSelected;
    }
    CEmbNode* element = nullptr;
    for (const auto& candidate : ctrl.elements)
        if (candidate->selected) element = candidate.get();
    // The dialog keeps this plain pointer without owning the design, so redraw, which runs while
    // the dialog is open, must not remove the design from ctrl.elements.
    CColorChangeDialog dialog(element, setup, parent);
    // An empty redraw is not connected, since calling an empty std::function throws. The
    // connection ends with the dialog.
    if (redraw) QObject::connect(&dialog, &CColorChangeDialog::elementChanged, redraw);
    // By the time kCancelled is returned, reject() has already put the old colours back.
    return dialog.exec() == QDialog::Accepted ? ColorChangeResult::kAccepted
                                              : ColorChangeResult::kCancelled;
}

}  // namespace tessel
