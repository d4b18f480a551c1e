// Draws one cell of the design browser: its picture with the row's text below, the selection
// as a frame around both.
#pragma once

#include <functional>

#include <QImage>
#include <QStyledItemDelegate>

namespace tessel {

class CFileCellDelegate : public QStyledItemDelegate {
public:
    using PictureOf = std::function<QImage(int row)>;

    CFileCellDelegate(PictureOf picture, QObject* parent);

    void SetCellWidth(int width) { cellWidth = width; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    PictureOf picture;
    int cellWidth = 0;
};

}  // namespace tessel
