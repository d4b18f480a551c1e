#include "app/frame/design_list_pane.h"

#include "gui_interfaces/ui_text.h"

#include <QApplication>
#include <QFrame>
#include <QToolBar>
#include <QVBoxLayout>

namespace tessel {
namespace {

constexpr int kCaptionId = 155;

}  // namespace

CDesignListPane::CDesignListPane(QWidget* parent) : QDockWidget(UiText(kCaptionId), parent) {
    setObjectName(QStringLiteral("designListPane"));
    // It may float, be moved and be closed; there is no auto-hide on this platform.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    auto* body = new QWidget;
    layout = new QVBoxLayout(body);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    toolBar = new QToolBar;
    toolBar->setObjectName(QStringLiteral("designListToolBar"));
    layout->addWidget(toolBar);
    auto* empty = new QFrame;
    empty->setFrameShape(QFrame::Box);
    empty->setStyleSheet(QStringLiteral("background: #ebffff; color: black;"));
    SetList(empty);
    setWidget(body);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (reportVisibility) emit visibilityReported(visible);
        // Focus left in a hidden pane would take the keys from the window.
        if (!visible && isAncestorOf(QApplication::focusWidget()) && parentWidget())
            parentWidget()->setFocus();
    });
}

void CDesignListPane::SetList(QWidget* newList) {
    if (list) {
        layout->removeWidget(list);
        list->deleteLater();
    }
    list = newList;
    list->setMinimumWidth(200);
    layout->addWidget(list, 1);
    setFocusProxy(list);
}

}  // namespace tessel
