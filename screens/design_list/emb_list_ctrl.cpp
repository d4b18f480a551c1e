/*
 * Shows records as rows of a picture with text, which derived lists fill and may draw differently.
 * The records live in a CListRowModel, and the row functions pass straight through to it. For
 * painting, the view asks the delegate, which looks up the record and calls the virtual DrawRow
 * and RowHeight of the list. Pictures are made once by MakeThumbnail and stored in the record, so
 * painting only stretches them.
 */
#include "screens/design_list/emb_list_ctrl.h"

#include "model/design_tree/emb_node.h"
#include "render/design_thumbnail.h"
#include "render/tenth_mm_mapping.h"
#include "screens/design_list/list_row_model.h"

#include <algorithm>

#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tessel {

namespace {

// Hands painting and measuring of every row to the list, so that derived lists draw their own.
class CEmbRowDelegate : public QStyledItemDelegate {
public:
    // The list is also the parent, so the delegate is deleted with it and the reference stays good
    // as long as it can be used.
    explicit CEmbRowDelegate(CEmbListCtrl& owner) : QStyledItemDelegate(&owner), list(owner) {}

    void paint(QPainter* dc, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const ListRow* row = list.Row(index.row());
        if (!row) return;
        // DrawRow changes pen and brush, which must not leak into the painting of the next row.
        dc->save();
        list.DrawRow(*dc, option.rect, *row, option.state & QStyle::State_Selected);
        dc->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), list.RowHeight()};
    }

private:
    CEmbListCtrl& list;
};

}  // namespace

CEmbListCtrl::CEmbListCtrl(QWidget* parent) : QListView(parent), rowModel(new CListRowModel(this)) {
    // This also creates the selection model that SelectedRows and SetRowSelected rely on.
    setModel(rowModel);
    setItemDelegate(new CEmbRowDelegate(*this));
    // The view measures one row and takes its size for the rest, so RowHeight must not differ from
    // row to row.
    setUniformItemSizes(true);
    setSelectionMode(ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CEmbListCtrl::~CEmbListCtrl() = default;

int CEmbListCtrl::RowCount() const { return rowModel->rowCount(); }
ListRow* CEmbListCtrl::Row(int row) { return rowModel->Row(row); }
const ListRow* CEmbListCtrl::Row(int row) const { return rowModel->Row(row); }
void CEmbListCtrl::DeleteAllRows() { rowModel->Clear(); }
void CEmbListCtrl::AddRow(int at, std::unique_ptr<ListRow> row) {
    rowModel->Insert(at, std::move(row));
}
void CEmbListCtrl::RowsChanged(int first, int last) { rowModel->RowsChanged(first, last); }

std::vector<int> CEmbListCtrl::SelectedRows() const {
    std::vector<int> rows;
    // The selection model promises no order, hence the sort.
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CEmbListCtrl::SetRowSelected(int row, bool selected) {
    // Select and Deselect touch this row alone and leave the other rows' selection as it is.
    selectionModel()->select(rowModel->index(row), selected ? QItemSelectionModel::Select
                                                            : QItemSelectionModel::Deselect);
}

bool CEmbListCtrl::MakeThumbnail(const CEmbNode& element, QImage& bitmap, QSize& size) const {
    const RECT r = element.GetBoundRect(0, false, false, 100);
    // The lower limit keeps a tiny or empty element from giving a picture of no size. Height is
    // top minus bottom because y grows upwards.
    const int halfWidth = std::max((r.right - r.left) / 2, kThumbnailMinHalfExtent);
    const int halfHeight = std::max((r.top - r.bottom) / 2, kThumbnailMinHalfExtent);
    const QSize pixels =
        CTenthMmMapping(logicalDpiX(), logicalDpiY()).ToDeviceSize(halfWidth, halfHeight);
    // The longer side is used both ways, so the picture is square.
    const int side = std::max(pixels.width(), pixels.height());
    bitmap = MakeDesignThumbnail(drawCtrl, element, halfWidth, halfHeight, side);
    if (bitmap.isNull()) return false;
    // On failure bitmap is null and size keeps what the caller passed in.
    size = {side, side};
    return true;
}

void CEmbListCtrl::FillTexts(ListRow&) {}

void CEmbListCtrl::DrawRow(QPainter& dc, const QRect& r, const ListRow& row, bool selected) const {
    const QPalette& colours = palette();
    if (selected) {
        dc.fillRect(r, colours.highlight());
        dc.setPen(QPen(colours.button().color(), 1, Qt::DotLine));
        dc.drawPolygon(QPolygon({QPoint(r.left() + 1, r.top()), QPoint(r.right() - 1, r.top()),
                                 QPoint(r.right() - 1, r.bottom() - 1),
                                 QPoint(r.left() + 1, r.bottom() - 1)}));
    } else {
        dc.fillRect(r, colours.base());
    }

    // With a box of 96 in a row of 112 this leaves 8 pixels above and below.
    const QRect box(r.left() + 8, r.top() + (r.height() - thumbBoxHeight) / 2, thumbBoxWidth,
                    thumbBoxHeight);
    if (!row.thumbnail.isNull()) dc.drawImage(box, row.thumbnail);
    dc.setPen(colours.windowText().color());
    dc.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so it is drawn one
    // smaller to end on the picture's edge.
    dc.drawRect(box.adjusted(0, 0, -1, -1));

    dc.setPen(selected ? colours.highlightedText().color() : colours.windowText().color());
    // 8 pixels of margin, the picture, and 8 more before the text.
    const int left = r.left() + thumbBoxWidth + 16;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    dc.drawText(QRect(left, r.top() + 8, r.right() - left, r.height()), flags, row.lines[0]);
    for (int i = 1; i < 4; ++i) {
        if (i == 3 && row.lines[3].isEmpty()) break;
        // The lines start 28, 48 and 68 pixels below the row's top, indented by 8 under the first.
        dc.drawText(QRect(left + 8, r.top() + 8 + 20 * i, r.right() - left - 8, r.height()), flags,
                    row.lines[std::size_t(i)]);
    }
}

}  // namespace tessel
