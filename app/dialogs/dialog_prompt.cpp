/*
 * Answers the program's questions by running modal dialogs over the active window and turning
 * their results into plain values. Message boxes go through one helper that returns the pressed
 * button, which is then mapped to an answer. File choices try the preview binding first and fall
 * back to Qt's dialog. Cancelled choices come back as an empty optional or false, so callers can
 * tell them from a real value.
 */
#include "app/dialogs/dialog_prompt.h"

#include "app/dialogs/set_range_window.h"
#include "app/dialogs/set_unit_dlg.h"
#include "app/machine_link/file_dialog_filter.h"
#include "document/settings.h"
#include "screens/unlock_preview_dlg.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace tessel {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::kInformation:
            return QMessageBox::Information;
        case MessageIcon::kExclamation:
            return QMessageBox::Warning;
        case MessageIcon::kQuestion:
            return QMessageBox::Question;
        case MessageIcon::kNone:
            break;
    }
    return QMessageBox::NoIcon;
}

// Runs a box with the given buttons; closing it otherwise gives escape's answer.
QMessageBox::StandardButton RunBox(const tagMessage& message, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton escape) {
    // A message without a caption takes the application's name as its title.
    const QString caption = message.caption.empty() ? QApplication::applicationName()
                                                    : QString::fromStdString(message.caption);
    QMessageBox box(IconOf(message.icon), caption, QString::fromStdString(message.text), buttons,
                    QApplication::activeWindow());
    box.setEscapeButton(escape);
    const int answer = box.exec();
    // The result of exec is read as a button only if one was clicked; otherwise the caller's
    // escape value stands in.
    return box.clickedButton() ? QMessageBox::StandardButton(answer) : escape;
}

// Whatever is neither Yes nor No counts as Cancel, so an unexpected button cannot pass for
// consent.
PromptAnswer AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Yes:
            return PromptAnswer::kYes;
        case QMessageBox::No:
            return PromptAnswer::kNo;
        default:
            return PromptAnswer::kCancel;
    }
}

}  // namespace

// The store is held by reference and must outlive the prompt.
CDialogPrompt::CDialogPrompt(const CSettingsStore& settings, QString programFolder)
    : settings(settings), designPeek(std::move(programFolder)) {}

void CDialogPrompt::ShowMessage(const tagMessage& message) {
    RunBox(message, QMessageBox::Ok, QMessageBox::Ok);
}

PromptAnswer CDialogPrompt::AskYesNo(const tagMessage& message) {
    return AnswerOf(RunBox(message, QMessageBox::Yes | QMessageBox::No, QMessageBox::Cancel));
}

PromptAnswer CDialogPrompt::AskYesNoCancel(const tagMessage& message) {
    return AnswerOf(RunBox(message, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                           QMessageBox::Cancel));
}

// The window is only a temporary view: what the user entered stays in the caller's dialog object.
// True means that its OnOK agreed, since the window does not accept before that.
bool CDialogPrompt::RunEditingSize(CSetRangeDlg& dialog) {
    CSetRangeWindow window(dialog, *this, QApplication::activeWindow());
    return window.exec() == QDialog::Accepted;
}

std::optional<int> CDialogPrompt::ChooseUnit(int unitMode) {
    CSetUnitDlg dialog(unitMode, QApplication::activeWindow());
    // An empty result keeps Cancel apart from unit 0, which is inches.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.unit;
}

std::optional<std::string> CDialogPrompt::ChooseFileToOpen(const tagFileDialog& dialog) {
    return ChooseFile(true, dialog);
}

std::optional<std::string> CDialogPrompt::ChooseFileToSave(const tagFileDialog& dialog) {
    return ChooseFile(false, dialog);
}

std::optional<std::string> CDialogPrompt::ChooseFile(bool open, const tagFileDialog& dialog) {
    // Any result from the binding ends the call; Qt's dialog below runs only when it returns none.
    if (auto chosen =
            designPeek.Run(open, ReadUnitMode(settings), dialog, QApplication::activeWindow()))
        return *chosen;
    QFileDialog files(QApplication::activeWindow());
    files.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening requires a file that exists, while saving may name a new one.
    files.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    files.setNameFilter(QtFileDialogFilter(dialog.filter));
    // Qt appends this suffix when the user types a name without one.
    files.setDefaultSuffix(QString::fromStdString(dialog.defaultExtension));
    if (!dialog.initialName.empty()) files.selectFile(QString::fromStdString(dialog.initialName));
    // The list is tested too, so front() below has an element to return.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return std::nullopt;
    return files.selectedFiles().front().toStdString();
}

bool CDialogPrompt::RunUnlockPreview(CUnlockPreview& preview) {
    CUnlockPreviewDlg dialog(preview, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tessel
