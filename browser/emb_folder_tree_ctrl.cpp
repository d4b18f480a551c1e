/*
 * Gives the folder tree its starting sources and its icons. A picture is chosen in two steps:
 * GetImageIndex turns a source kind into a picture number, and NodePicture turns that number into
 * an icon of the application's style. A number added to one needs its case in the other.
 */
#include "browser/emb_folder_tree_ctrl.h"

#include <QApplication>
#include <QStyle>

namespace tessel {

CEmbFolderTreeCtrl::CEmbFolderTreeCtrl(CBrowserSources& sources, QWidget* parent)
    : CFolderTreeCtrl(sources, parent) {
    // Virtual calls made from here reach the overrides of this class; during the base constructor
    // they would not.
    BuildTree({{KindDesktop, SourceLabel(KindDesktop)},
               {KindDocuments, SourceLabel(KindDocuments)},
               {KindDesignFolder, SourceLabel(KindDesignFolder)}});
}

// A kind without a picture gives -1, for which NodePicture returns an empty icon. The design
// folder shares number 3 with plain folders.
int CEmbFolderTreeCtrl::GetImageIndex(int kind) const {
    switch (kind) {
        case kKindFolder:
        case KindDesignFolder:
            return 3;
        case KindPcRoot:
            return 1;
        case KindDesktop:
            return 14;
        case KindDocuments:
            return 2;
        case KindFixedDrive:
            return 6;
        case KindCdDrive:
            return 7;
        case KindRemovableDrive:
            return 8;
        default:
            return -1;
    }
}

QIcon CEmbFolderTreeCtrl::NodePicture(int index) const {
    QStyle::StandardPixmap picture;
    switch (index) {
        case 1:
            picture = QStyle::SP_ComputerIcon;
            break;
        case 2:
            picture = QStyle::SP_FileDialogContentsView;
            break;
        case 3:
            picture = QStyle::SP_DirIcon;
            break;
        case 6:
            picture = QStyle::SP_DriveHDIcon;
            break;
        case 7:
            picture = QStyle::SP_DriveCDIcon;
            break;
        case 8:
            picture = QStyle::SP_DriveFDIcon;
            break;
        case 14:
            picture = QStyle::SP_DesktopIcon;
            break;
        default:
            return {};
    }
    return QApplication::style()->standardIcon(picture);
}

}  // namespace tessel
