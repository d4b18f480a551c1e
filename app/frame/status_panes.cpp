/*
 * Builds the status bar's read-outs from one table and then serves their texts by pane id. The
 * constructor makes a frame with a painted icon and a label for each row of kPanes, and keeps just
 * the label in texts. The other methods look the id up in that map, so an id outside the table
 * changes nothing and gives false, an empty string or null. The bar's widget tree owns the frames
 * and labels, so the stored pointers hold only as long as those widgets live.
 */
#include "app/frame/status_panes.h"

#include "document/string_ids.h"
#include "gui_interfaces/ui_text.h"

#include <array>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>

namespace tessel {
namespace {

struct tagPaneLook {
    // Serves as the key in texts, the UiText id of the tooltip and the number in the object name.
    int id;
    // Measured but never shown; its leading and trailing spaces count towards the width.
    const char* widthTemplate;
};

constexpr std::array kPanes{
    tagPaneLook{kPaneOverallArea, "      129.92 x 129.92 inch      "},
    tagPaneLook{kPaneLayoutSize, "      129.92 x 129.92 inch : 15 x 15        "},
    tagPaneLook{kPaneSingleUnitSize, "      8.66 x 8.66 inch      "},
    tagPaneLook{kPaneModel, "      QX70 / Lumina 70 : T5 ( 220x220mm )     "},
};

// Small pictures of what each pane measures: the quilt, its grid, one hooping, the machine.
QPixmap PaneIcon(int paneId, int side) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the outline inside the pixmap: for side 16 the box runs from 1.5 to 14.5,
    // and half the 1.2 pen reaches 0.6 further.
    const QRectF box(1.5, 1.5, side - 3, side - 3);
    p.setPen(QPen(QColor(63, 72, 204), 1.2));
    switch (paneId) {
        case kPaneOverallArea:
            p.setBrush(QColor(254, 222, 135));
            p.drawRect(box);
            break;
        case kPaneLayoutSize:
            p.setBrush(QColor(192, 192, 192));
            p.drawRect(box);
            p.drawLine(QPointF(box.center().x(), box.top()),
                       QPointF(box.center().x(), box.bottom()));
            p.drawLine(QPointF(box.left(), box.center().y()),
                       QPointF(box.right(), box.center().y()));
            break;
        case kPaneSingleUnitSize:
            p.setBrush(QColor(192, 192, 192));
            // For side 16 each edge moves in by 3.2, so the red line, drawn over the full box
            // height, sticks out above and below the square.
            p.drawRect(box.adjusted(side / 5.0, side / 5.0, -side / 5.0, -side / 5.0));
            p.setPen(QPen(Qt::red, 1));
            p.drawLine(QPointF(box.center().x(), box.top()),
                       QPointF(box.center().x(), box.bottom()));
            break;
        // Of the ids in kPanes, only kPaneModel comes here.
        default:
            p.setBrush(QColor(240, 240, 240));
            p.drawRoundedRect(box.adjusted(0, side / 4.0, 0, 0), 2, 2);
            p.drawRect(QRectF(box.left() + side / 6.0, box.top(), side / 3.0, side / 3.0));
            break;
    }
    return picture;
}

}  // namespace

CStatusPanes::CStatusPanes(QStatusBar& bar) {
    const int iconSide = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (const tagPaneLook& look : kPanes) {
        auto* pane = new QFrame;
        pane->setObjectName(QStringLiteral("statusPane%1").arg(look.id));
        const QString label = UiText(look.id);
        pane->setToolTip(label);
        pane->setAccessibleName(label);
        auto* layout = new QHBoxLayout(pane);
        layout->setContentsMargins(2, 0, 2, 0);
        layout->setSpacing(2);
        auto* icon = new QLabel;
        icon->setPixmap(PaneIcon(look.id, iconSide));
        auto* text = new QLabel;
        text->setMinimumWidth(
            text->fontMetrics().horizontalAdvance(QString::fromLatin1(look.widthTemplate)));
        layout->addWidget(icon);
        layout->addWidget(text, 1);
        // The bar becomes the frame's parent and so its owner; temporary status messages do not
        // cover permanent widgets.
        bar.addPermanentWidget(pane);
        texts[look.id] = text;
    }
}

bool CStatusPanes::SetPaneText(int paneId, std::string_view text) {
    const auto it = texts.find(paneId);
    if (it == texts.end()) return false;
    // The length is passed along because a string_view need not end in a zero.
    it->second->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return true;
}

QString CStatusPanes::PaneText(int paneId) const {
    const auto it = texts.find(paneId);
    return it == texts.end() ? QString() : it->second->text();
}

QWidget* CStatusPanes::Pane(int paneId) const {
    const auto it = texts.find(paneId);
    // The label's parent is the frame, since the frame's own layout took the label in.
    return it == texts.end() ? nullptr : it->second->parentWidget();
}

}  // namespace tessel
