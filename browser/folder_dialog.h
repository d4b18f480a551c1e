// The modal folder chooser: shown when it is made, the chosen folder read from it afterwards.
#pragma once

#include <QString>

class QWidget;

namespace tessel {

class CFolderDialog {
public:
    // An existing initialFolder is preselected.
    CFolderDialog(const QString& title, const QString& initialFolder, QWidget* owner);

    // Empty when the dialog was cancelled.
    QString path;
};

}  // namespace tessel
