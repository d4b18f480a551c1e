/*
 * Calls a file dialog exported by a library in the program's folder. Run gets the function from
 * Resolve, which tries the load once and keeps the outcome, then passes the texts as UTF-16 and
 * converts the chosen path back. The outer optional tells whether the dialog could be called, the
 * inner one whether a path was chosen.
 */
#include "app/machine_link/design_peek_binding.h"

#include "app/machine_link/machine_link_exports.h"
#include "document/user_prompt.h"

#include <array>

#include <QDir>

namespace tessel {

CDesignPeekBinding::CDesignPeekBinding(QString programFolder)
    : programFolder(std::move(programFolder)) {}

CDesignPeekBinding::~CDesignPeekBinding() { Unload(); }

void CDesignPeekBinding::Unload() {
    peekDialog = nullptr;
    if (library.isLoaded()) library.unload();
}

void* CDesignPeekBinding::Resolve() {
    if (!tried) {
        // Set before the load, so a failure is not tried again. Unload leaves it set, and Run then
        // returns empty.
        tried = true;
        library.setFileName(
            QDir(programFolder)
                .absoluteFilePath(QStringLiteral("DesignPeek") + QLatin1String(kLibrarySuffix)));
        if (library.load())
            peekDialog = reinterpret_cast<void*>(library.resolve(kDesignPeekDialogExport));
    }
    return peekDialog;
}

std::optional<std::optional<std::string>> CDesignPeekBinding::Run(bool open, int unitMode,
                                                                  const tagFileDialog& dialog,
                                                                  QWidget* owner) {
    void* function = Resolve();
    if (!function) return std::nullopt;
    std::array<char16_t, kPeekPathLength> path{};
    const std::u16string extension =
        QString::fromStdString(dialog.defaultExtension).toStdU16String();
    const std::u16string initial = QString::fromStdString(dialog.initialName).toStdU16String();
    const std::u16string filter = QString::fromStdString(dialog.filter).toStdU16String();
    const int result = reinterpret_cast<DesignPeekDialog>(function)(
        open ? 1 : 0, unitMode, 1, path.data(), 0, extension.c_str(),
        dialog.initialName.empty() ? nullptr : initial.c_str(),
        kPeekLongNames | kPeekHideReadOnly | kPeekOverwritePrompt, filter.c_str(), owner);
    // The path is read up to its first zero, so the last unit is forced to be one.
    path.back() = u'\0';
    if (result != 1) return std::optional<std::string>();
    return std::optional<std::string>(QString::fromStdU16String(path.data()).toStdString());
}

}  // namespace tessel
