/*
 * Stacks a tool bar and the folder tree by hand, without a layout, and paints a thin frame around
 * the tree.
 */
#include "browser/folder_pane.h"

#include "browser/emb_folder_tree_ctrl.h"

#include <QPainter>
#include <QToolBar>

namespace tessel {

CFolderPane::CFolderPane(CBrowserSources& sources, QWidget* parent) : QWidget(parent) {
    tree = new CEmbFolderTreeCtrl(sources, this);
    QPalette colours = tree->palette();
    colours.setColor(QPalette::Base, QColor(252, 252, 252));
    colours.setColor(QPalette::Text, Qt::black);
    tree->setPalette(colours);
    tree->setFrameShape(QFrame::NoFrame);
    toolBar = new QToolBar(this);
    setFocusProxy(tree);
}

void CFolderPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int barHeight = toolBar->sizeHint().height();
    toolBar->setGeometry(0, 0, width(), barHeight);
    // The one-pixel inset keeps the frame visible: children paint over their parent and would
    // cover it.
    tree->setGeometry(QRect(0, barHeight, width(), height() - barHeight).adjusted(1, 1, -1, -1));
}

void CFolderPane::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.setPen(palette().color(QPalette::Dark));
    // drawRect reaches one pixel past the given size, so growing left and up is enough.
    dc.drawRect(tree->geometry().adjusted(-1, -1, 0, 0));
}

}  // namespace tessel
