// The window that shows the bundled HTML manual, with its own links followed inside it.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace tessel {

class CHelpWindow : public QWidget {
    Q_OBJECT

public:
    // file is the manual's first page.
    explicit CHelpWindow(const QString& file, QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return browser; }

private:
    QTextBrowser* browser = nullptr;
};

}  // namespace tessel
