#include "app/machine_link/plugins/write_send.h"

#include "app/machine_link/plugins/write_design_dlg.h"

#include <string>

#include <QApplication>

namespace tessel {
namespace {

// A UTF-16 string of at most capacity units, which need not end in a zero.
QString FromBuffer(const char16_t* text, std::size_t capacity) {
    std::size_t length = 0;
    while (length < capacity && text[length] != u'\0') ++length;
    return QString::fromUtf16(text, qsizetype(length));
}

}  // namespace

int RunWriteSend(const std::uint8_t* data, std::uint32_t length, const char16_t* fileName,
                 char16_t* folder, std::int32_t folderBytes, void* owner) {
    if (!qApp || !fileName || !folder || folderBytes < 2 || (!data && length != 0)) return 0;
    const std::size_t capacity = std::size_t(folderBytes) / 2;
    CWriteDesignDlg dialog(QByteArrayView(data, qsizetype(length)),
                           FromBuffer(fileName, std::u16string_view(fileName).size()),
                           FromBuffer(folder, capacity), static_cast<QWidget*>(owner));
    if (dialog.exec() != QDialog::Accepted) return 0;
    // A folder too long for the buffer is not kept rather than kept cut short.
    const std::u16string written = dialog.Folder().toStdU16String();
    if (written.size() < capacity) {
        std::copy(written.begin(), written.end(), folder);
        folder[written.size()] = u'\0';
    }
    return 1;
}

}  // namespace tessel
