// The "Design List" pane: a toolbar over the list of the editing screen's designs. It reports
// each show and hide to the frame while reportVisibility is true.
#pragma once

#include <QDockWidget>

class QToolBar;
class QVBoxLayout;

namespace tessel {

class CDesignListPane : public QDockWidget {
    Q_OBJECT

public:

    explicit CDesignListPane(QWidget* parent = nullptr);

    // The list control that fills the pane below its toolbar; the pane owns it.
    void SetList(QWidget* list);
    QWidget* List() const { return list; }
    QToolBar* ToolBar() const { return toolBar; }

    bool reportVisibility = true;

signals:
    void visibilityReported(bool visible);

private:
    QToolBar* toolBar = nullptr;
    QVBoxLayout* layout = nullptr;
    QWidget* list = nullptr;
};

}  // namespace tessel
