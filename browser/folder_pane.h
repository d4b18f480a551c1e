// The content of the "Folders" pane: an empty tool bar above the folder tree.
#pragma once

#include <QWidget>

class QToolBar;

namespace tessel {

class CBrowserSources;
class CEmbFolderTreeCtrl;

class CFolderPane : public QWidget {
    Q_OBJECT

public:
    explicit CFolderPane(CBrowserSources& sources, QWidget* parent = nullptr);

    CEmbFolderTreeCtrl& Tree() const { return *tree; }
    // Wide enough for the names of the sources and a few levels of folders.
    QSize sizeHint() const override { return {220, 400}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolBar* toolBar = nullptr;
    CEmbFolderTreeCtrl* tree = nullptr;
};

}  // namespace tessel
