// The four read-outs of the status bar: overall area, layout size, single unit size and model,
// each an icon and a text as wide as its width template.
#pragma once

#include <map>
#include <string_view>

#include <QWidget>

class QLabel;
class QStatusBar;

namespace tessel {

class CStatusPanes {
public:
    // Adds the panes to the bar in order, each with empty text.
    explicit CStatusPanes(QStatusBar& bar);

    // False for an id that names no pane.
    bool SetPaneText(int paneId, std::string_view text);
    QString PaneText(int paneId) const;
    QWidget* Pane(int paneId) const;

private:
    std::map<int, QLabel*> texts;
};

}  // namespace tessel
