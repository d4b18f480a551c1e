/*
 * Shows the start page's rows and reports the chosen one. Populate stores each title as the item's
 * display text and its lines under item roles, and the delegate reads them back when it paints,
 * together with the list's picture strip. Hovering moves the current row; a click or Enter ends in
 * rowActivated with the row number.
 */
#include "app/start_page/start_list_ctrl.h"

#include "app/start_page/start_pictures.h"
#include "document/string_table.h"
#include "gui_interfaces/ui_text.h"

#include <array>

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tessel {
namespace {

// The title, line 1 and line 2 of each row.
constexpr std::array<std::array<int, 3>, CStartListCtrl::kRowCount> kRowStrings{{
    {10002, 10003, 10004},
    {10005, 10006, 10007},
    {10008, 10009, 10010},
    {10011, 10012, 10013},
    {10014, 10015, 10016},
}};

const QColor kSelectedFill(255, 255, 204);
const QColor kSelectedEdge(255, 232, 166);
constexpr int kTitleHeight = 15;
constexpr int kLineHeight = 12;
constexpr int kTitleWeight = 600;
constexpr int kMaxTitleLength = 520;

// A child of the list it paints for, so the reference it keeps stays valid as long as the delegate
// is in use.
class CStartRowDelegate : public QStyledItemDelegate {
public:
    explicit CStartRowDelegate(CStartListCtrl& list) : QStyledItemDelegate(&list), list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), CStartListCtrl::kRowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        p->save();
        const QRect row = option.rect;
        if (option.state & QStyle::State_Selected) {
            p->setRenderHint(QPainter::Antialiasing, false);
            p->setPen(QPen(kSelectedEdge, 1));
            p->setBrush(kSelectedFill);
            // A one pixel outline reaches one pixel past its rectangle on the right and bottom, so
            // the rectangle is shrunk to keep the edge inside the row.
            p->drawRoundedRect(row.adjusted(0, 0, -1, -1), 2.5, 2.5);
        } else {
            p->fillRect(row, list.palette().color(QPalette::Base));
        }

        int textLeft = row.left() + 10;
        const QImage& strip = list.Pictures();
        // Text beside a picture starts at 108: a margin of 10, the 88 pixel cell and a gap of 10.
        // A row no wider than that would have no room left for text, so it gets the full width
        // without a picture.
        if (row.width() > CStartListCtrl::kPictureMinRowWidth && !strip.isNull()) {
            // Row 2 takes the cell from x = 176 to 263.
            const QRect cell(index.row() * kStartPictureWidth, 0, kStartPictureWidth,
                             kStartPictureHeight);
            p->drawImage(QPoint(row.left() + 10, row.top() + 10), strip.copy(cell));
            textLeft = row.left() + 108;
        }

        QFont title = list.font();
        title.setPixelSize(kTitleHeight);
        title.setWeight(QFont::Weight(kTitleWeight));
        title.setUnderline(true);
        p->setFont(title);
        p->setPen(list.palette().color(QPalette::Text));
        const int titleTop = row.top() + 10;
        const QString text = index.data(Qt::DisplayRole).toString().left(kMaxTitleLength);
        p->drawText(QRect(QPoint(textLeft, titleTop), row.bottomRight()),
                    Qt::AlignLeft | Qt::AlignTop, text);

        QFont lines = list.font();
        lines.setPixelSize(kLineHeight);
        p->setFont(lines);
        // With the title at 10 below the row's top, the lines start at 37, 54 and 71, so 12 pixel
        // text stays within the 90 pixel row.
        int lineTop = titleTop + 27;
        for (const int role :
             {CStartListCtrl::kLine1Role, CStartListCtrl::kLine2Role, CStartListCtrl::kLine3Role}) {
            p->drawText(QRect(QPoint(textLeft, lineTop), row.bottomRight()),
                        Qt::AlignLeft | Qt::AlignTop, index.data(role).toString());
            lineTop += 17;
        }
        p->restore();
    }

private:
    CStartListCtrl& list;
};

// The pictures are opaque cells over pure green: green becomes transparent.
QImage WithGreenTransparent(const QImage& strip) {
    if (strip.isNull()) return strip;
    // Gives every pixel 32 bits with alpha, which the QRgb access below relies on.
    QImage out = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The mask leaves alpha out of the comparison. The match is exact: 0x00FE00 stays opaque,
        // so the strip must not have blended edges.
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0x00FF00) line[x] = 0;
    }
    return out;
}

}  // namespace

CStartListCtrl::CStartListCtrl(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("startList"));
    setItemDelegate(new CStartRowDelegate(*this));
    // Lets the view use one size hint for all rows, which holds because sizeHint gives a fixed
    // height.
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, itemEntered would come only while a mouse button is held, and the
    // selection would not follow the pointer.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { setCurrentItem(item); });
    connect(this, &QListWidget::clicked, this,
            [this](const QModelIndex& index) { emit rowActivated(index.row()); });
    SetPictures(StartPagePictures());
}

// Clears first, so a repeated call does not double the rows. On a missing title it stops at once
// and leaves the rows added before it; the two lines are not checked.
bool CStartListCtrl::Populate() {
    clear();
    for (const auto& strings : kRowStrings) {
        if (!LoadString(strings[0])) return false;
        auto* item = new QListWidgetItem(UiText(strings[0]));
        item->setData(kLine1Role, UiText(strings[1]));
        item->setData(kLine2Role, UiText(strings[2]));
        addItem(item);
    }
    return true;
}

void CStartListCtrl::keyPressEvent(QKeyEvent* event) {
    // With no current row currentRow() is -1, and the key goes on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit rowActivated(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CStartListCtrl::SetPictures(QImage strip) {
    pictures = WithGreenTransparent(strip);
    // The rows are painted on the viewport, so it is the viewport that needs the repaint.
    viewport()->update();
}

}  // namespace tessel
