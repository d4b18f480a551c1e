/*
 * Turns a source kind into its label by fetching a string from the string table and decoding it as
 * UTF-8.
 */
#include "browser/source_kind.h"

#include "document/string_table.h"

namespace tessel {

QString SourceLabel(int kind) {
    int id = 0;
    switch (kind) {
        case KindPcRoot:
            id = kPcLabelId;
            break;
        case KindDesktop:
            id = kDesktopLabelId;
            break;
        case KindDocuments:
            id = kDocumentsLabelId;
            break;
        case KindDesignFolder:
            id = kDesignFolderLabelId;
            break;
        default:
            return {};
    }
    // An id the table lacks gives an empty label; kinds without an id returned above.
    const auto text = LoadString(id).value_or("");
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace tessel
