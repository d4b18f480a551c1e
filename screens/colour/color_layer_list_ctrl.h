// The layers of the design being recoloured in the "Colors" dialog: a picture of each layer's
// stitches beside its thread.
#pragma once

#include "screens/design_list/emb_list_ctrl.h"

class QHeaderView;

namespace tessel {

class CEmbData;

class CColorLayerListCtrl : public CEmbListCtrl {
    Q_OBJECT

public:
    static constexpr int kThumbSide = 60;

    explicit CColorLayerListCtrl(QWidget* parent = nullptr);

    // One row per layer of the block, in layer order; the block must outlive the rows.
    void Fill(const CEmbData& block);
    // The row's texts and picture again from its layer, after the layer's colour changed.
    void RebuildRow(int row);
    // The layer of the one selected row, or -1.
    int SelectedLayer() const;

    void FillTexts(ListRow& row) override;
    int RowHeight() const override { return kThumbSide + 16; }
    void DrawRow(QPainter& dc, const QRect& r, const ListRow& row, bool selected) const override;

    QHeaderView* Header() const { return header; }

protected:
    void updateGeometries() override;

private:
    const CEmbData* Block(const ListRow& row) const;

    // One section over the whole list: "Thumbnail", three blanks, "Information".
    QHeaderView* header;
};

}  // namespace tessel
