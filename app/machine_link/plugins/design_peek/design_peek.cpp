// The preview library: the open and save dialog with a picture of the design under the cursor.
#include "app/machine_link/file_dialog_filter.h"
#include "app/machine_link/machine_link_exports.h"
#include "app/machine_link/plugins/design_peek/peek_dialog.h"
#include "app/machine_link/plugins/plugin_export.h"

#include <string_view>
#include <type_traits>

#include <QApplication>

namespace {

QString FromWide(const char16_t* text) {
    return text ? QString::fromUtf16(text, qsizetype(std::u16string_view(text).size())) : QString();
}

}  // namespace

TESSEL_PLUGIN_EXPORT int DesignPeekDialog(std::int32_t open, std::int32_t unitMode,
                                          std::int32_t /*one*/, char16_t* path,
                                          std::int32_t /*zero*/, const char16_t* defaultExtension,
                                          const char16_t* initialName, std::uint32_t options,
                                          const char16_t* filter, void* owner) {
    if (!qApp || !path) return 0;
    tessel::CPeekDialog dialog(open != 0, unitMode, static_cast<QWidget*>(owner));
    dialog.setNameFilter(tessel::QtFileDialogFilter(FromWide(filter).toStdString()));
    dialog.setDefaultSuffix(FromWide(defaultExtension));
    if (!(options & tessel::kPeekOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (initialName) dialog.selectFile(FromWide(initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 0;
    // A path that does not fit the buffer is not handed back cut short.
    const std::u16string chosen = dialog.selectedFiles().front().toStdU16String();
    if (chosen.size() >= std::size_t(tessel::kPeekPathLength)) return 0;
    std::copy(chosen.begin(), chosen.end(), path);
    path[chosen.size()] = u'\0';
    return 1;
}

static_assert(std::is_same_v<decltype(&DesignPeekDialog), tessel::DesignPeekDialog>);
