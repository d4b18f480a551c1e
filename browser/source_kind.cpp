/*
 * Maps the four sources that are not drives to string ids and looks the text up once at the end;
 * any other kind returns an empty string before the lookup.
 */
#include "browser/source_kind.h"

#include "gui_interfaces/ui_text.h"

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
    return UiText(id);
}

}  // namespace tessel
