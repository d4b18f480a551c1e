/*
 * Shows a local HTML file in a text browser with a small navigation bar. The bar's actions are
 * wired straight to the browser's own history, so the window keeps no record of visited pages.
 */
#include "app/dialogs/help_window.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace tessel {

CHelpWindow::CHelpWindow(const QString& file, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("TesselTool Help"));
    // The window deletes itself when closed, so it must be created with new, as OnHelp does
    // without keeping the pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 620);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar;
    browser = new QTextBrowser;
    // Links that leave the manual are not followed: the manual is the only thing shown here.
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(true);
    bar->addAction(QStringLiteral("Back"), browser, &QTextBrowser::backward);
    bar->addAction(QStringLiteral("Forward"), browser, &QTextBrowser::forward);
    bar->addAction(QStringLiteral("Contents"), browser, &QTextBrowser::home);
    layout->addWidget(bar);
    layout->addWidget(browser, 1);
    // The first source set is also the page that "Contents" returns to.
    browser->setSource(QUrl::fromLocalFile(file));
}

}  // namespace tessel
