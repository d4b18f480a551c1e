// The common base of the thumbnail lists: rows of a fixed height, each a picture and text lines,
// drawn by the list itself.
#pragma once

#include "render/draw_ctrl.h"
#include "screens/design_list/list_row.h"

#include <memory>
#include <vector>

#include <QListView>

namespace tessel {

class CEmbNode;
class CListRowModel;

class CEmbListCtrl : public QListView {
    Q_OBJECT

public:
    explicit CEmbListCtrl(QWidget* parent = nullptr);
    ~CEmbListCtrl() override;

    int RowCount() const;
    ListRow* Row(int row);
    const ListRow* Row(int row) const;
    void DeleteAllRows();
    void AddRow(int at, std::unique_ptr<ListRow> row);
    // Repaints rows whose records were changed in place.
    void RowsChanged(int first, int last);

    // Ascending.
    std::vector<int> SelectedRows() const;
    void SetRowSelected(int row, bool selected);

    // The element in a square picture sized from its untransformed extent at the screen's
    // resolution (see MakeFittedThumbnail). False, and no picture, when it cannot be made.
    bool MakeThumbnail(const CEmbNode& element, QImage& bitmap, QSize& size) const;

    virtual void FillTexts(ListRow& row);
    virtual int RowHeight() const { return thumbBoxHeight + 16; }
    // The picture stretched into the thumbnail box at the left, the texts beside it.
    virtual void DrawRow(QPainter& dc, const QRect& r, const ListRow& row, bool selected) const;

    CDrawCtrl drawCtrl;
    int thumbBoxWidth = 96;
    int thumbBoxHeight = 96;

protected:
    CListRowModel* rowModel;
};

}  // namespace tessel
