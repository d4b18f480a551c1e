// The folder tree of the "Folders" pane: the node pictures and the sources under "PC".
#pragma once

#include "browser/folder_tree_ctrl.h"

namespace tessel {

class CEmbFolderTreeCtrl : public CFolderTreeCtrl {
    Q_OBJECT

public:
    explicit CEmbFolderTreeCtrl(CBrowserSources& sources, QWidget* parent = nullptr);

    int GetImageIndex(int kind) const override;

protected:
    QIcon NodePicture(int index) const override;
};

}  // namespace tessel
