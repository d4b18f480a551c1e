/*
 * Lays out and paints a cell from the top down: the picture obtained through the callback, then
 * the text, then the selection frame. The cell width set by the list governs both the size hint
 * and the painting, so the two stay in step.
 */
#include "browser/file_cell_delegate.h"

#include "browser/cell_pictures.h"

#include <QPainter>

namespace tessel {
namespace {

// The icon spacing is the cell width and 10 across, 168 down: 40 pixels of it hold the text.
constexpr int kSpacingAcross = 10;
constexpr int kSpacingDown = 168;

}  // namespace

CFileCellDelegate::CFileCellDelegate(PictureOf picture, QObject* parent)
    : QStyledItemDelegate(parent), picture(std::move(picture)) {}

// The row plays no part, so the list can ask with empty arguments to get its grid size.
QSize CFileCellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {cellWidth + kSpacingAcross, kSpacingDown};
}

void CFileCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // Half the spacing goes on each side: a cell width of 100 makes an item 110 wide with the
    // picture 5 pixels in.
    const QRect cell(option.rect.left() + kSpacingAcross / 2, option.rect.top(), cellWidth,
                     kCellHeight);
    const QImage image = picture(index.row());
    if (!image.isNull()) painter->drawImage(cell.topLeft(), image);

    // bottom() is the picture's last pixel row, so adding 2 leaves one blank row above the text.
    const QRect textBox(option.rect.left(), cell.bottom() + 2, option.rect.width(),
                        option.rect.bottom() - cell.bottom() - 2);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->fillRect(textBox, option.palette.highlight());
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    } else {
        painter->setPen(Qt::black);
    }
    // The text is cut to about two lines, 212 pixels for a box 110 wide. Cutting in the middle
    // keeps the start of a name and its extension.
    const QString text = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideMiddle,
                                                       textBox.width() * 2 - 8);
    painter->drawText(textBox.adjusted(4, 0, -4, 0),
                      Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, text);
    if (selected) {
        painter->setPen(option.palette.color(QPalette::Highlight));
        // drawRect puts the right and bottom lines one pixel past the rectangle, so moving only
        // the left and top edges frames the picture one pixel outside on all sides.
        painter->drawRect(cell.adjusted(-1, -1, 0, 0));
    }
}

}  // namespace tessel
