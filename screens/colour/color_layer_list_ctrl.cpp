/*
 * Shows the layers of one embroidery block as rows, each with a picture and up to four lines of
 * text. Fill makes the rows, which keep a pointer to the block and a layer index; RebuildRow reads
 * the layer through them and renews the stored picture and texts. DrawRow paints what the row has
 * stored and does not look at the layer, so a new layer colour stays unseen until RebuildRow runs
 * for that row. The title is a separate header widget over a strip kept free above the viewport.
 */
#include "screens/colour/color_layer_list_ctrl.h"

#include "colour/emb_thread.h"
#include "colour/thread_brands.h"
#include "gui_interfaces/ui_text.h"
#include "model/design_tree/emb_data.h"
#include "screens/colour/layer_thumbnail.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>

namespace tessel {

namespace {

constexpr int kStandardBrandRow = 9;
constexpr int kFirstChartBrand = 1;
constexpr int kLastChartBrand = 36;

QString Utf8(std::string_view text) { return QString::fromUtf8(text); }

struct tagLayerTexts {
    QString brand;
    QString number;
    QString name;
};

// A standard colour shows as the program's own polyester thread; a custom colour (brand 0)
// shows without a thread number.
tagLayerTexts LayerTexts(const CLayerInfo& layer) {
    tagLayerTexts texts;
    const std::string name = layer.GetColorName();
    texts.name = Utf8(name);
    if (!layer.chartColorFlag) {
        texts.brand = Utf8(BrandDisplayName(kStandardBrandRow));
        // Short numbers are padded to three digits, so 7 shows as 007.
        texts.number = QString::asprintf("%03d", layer.GetThreadNumber());
        return texts;
    }
    const tagColorData& chart = layer.chartColor;
    // Brands 1 to 36 are chart brands; 0 or 37, for example, shows as a custom colour. The name is
    // already set here, so a custom colour keeps its name while its number stays empty.
    if (chart.brand < kFirstChartBrand || chart.brand > kLastChartBrand) {
        texts.brand = UiText(10156);
        return texts;
    }
    texts.brand = Utf8(BrandDisplayName(chart.brand));
    std::string number;
    CEmbThread::FormatThreadNumber(chart.brand, chart.threadNumber, number);
    texts.number = Utf8(number);
    // A chart colour without a name of its own takes the name found for its thread number.
    if (name.empty()) {
        std::string standardName;
        CEmbThread().GetThreadName(chart.threadNumber, standardName);
        texts.name = Utf8(standardName);
    }
    return texts;
}

}  // namespace

CColorLayerListCtrl::CColorLayerListCtrl(QWidget* parent)
    : CEmbListCtrl(parent), header(new QHeaderView(Qt::Horizontal, this)) {
    setSelectionMode(SingleSelection);
    setFrameShadow(QFrame::Sunken);
    auto* title = new QStandardItemModel(0, 1, header);
    title->setHorizontalHeaderLabels({UiText(10158) + QStringLiteral("   ") + UiText(10159)});
    header->setModel(title);
    header->setStretchLastSection(true);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The margin frees the strip that the header covers; without it the header would hide the top
    // of the first row.
    setViewportMargins(0, header->sizeHint().height(), 0, 0);
}

// No layout manages the header, so it is placed again here. The base class goes first, since its
// update can show or hide the scroll bar and so change the viewport width read below.
void CColorLayerListCtrl::updateGeometries() {
    CEmbListCtrl::updateGeometries();
    const QRect inside = contentsRect();
    header->setGeometry(inside.left(), inside.top(), viewport()->width(),
                        header->sizeHint().height());
}

const CEmbData* CColorLayerListCtrl::Block(const ListRow& row) const {
    return row.element ? row.element->AsData() : nullptr;
}

void CColorLayerListCtrl::Fill(const CEmbData& block) {
    DeleteAllRows();
    for (int i = 0; i < block.GetLayerCount(); ++i) {
        auto row = std::make_unique<ListRow>();
        row->number = i + 1;
        row->index = i;
        row->element = &block;
        // The row has to be in the list before RebuildRow, which looks it up by its position.
        AddRow(i, std::move(row));
        RebuildRow(i);
    }
}

void CColorLayerListCtrl::RebuildRow(int rowIndex) {
    ListRow* row = Row(rowIndex);
    const CEmbData* block = row ? Block(*row) : nullptr;
    if (!block) return;
    row->thumbnail = MakeLayerThumbnail(drawCtrl, *block, row->index, logicalDpiX(), logicalDpiY());
    row->thumbWidth = row->thumbnail.width();
    row->thumbHeight = row->thumbnail.height();
    FillTexts(*row);
    RowsChanged(rowIndex, rowIndex);
}

int CColorLayerListCtrl::SelectedLayer() const {
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1) return -1;
    return Row(rows.front())->index;
}

void CColorLayerListCtrl::FillTexts(ListRow& row) {
    row.lines[0] =
        QStringLiteral("%1 : %2").arg(UiText(10153)).arg(row.number, 2, 10, QLatin1Char('0'));
    const CEmbData* block = Block(row);
    // The first line is set before this check, so a row whose layer no longer exists still shows
    // its number, such as 03 for the third row.
    if (!block || row.index < 0 || row.index >= block->GetLayerCount()) return;
    const tagLayerTexts texts = LayerTexts(block->layers[std::size_t(row.index)]);
    row.lines[1] = u' ' + texts.brand;
    row.lines[2] = texts.number.isEmpty() ? QString() : u' ' + texts.number;
    row.lines[3] = texts.name.isEmpty() ? QString() : u' ' + texts.name;
}

void CColorLayerListCtrl::DrawRow(QPainter& dc, const QRect& r, const ListRow& row,
                                  bool selected) const {
    const QPalette& colours = palette();
    if (selected) {
        dc.fillRect(r, colours.highlight());
        dc.setPen(QPen(colours.button().color(), 2));
        dc.setBrush(Qt::NoBrush);
        dc.drawRect(QRect(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
    } else {
        dc.fillRect(r, colours.base());
    }
    if (!row.thumbnail.isNull()) {
        // The row is 76 high and the picture 60, which leaves 8 above and 8 below.
        dc.drawImage(
            QRect(r.left() + 4, r.top() + (r.height() - kThumbSide) / 2, kThumbSide, kThumbSide),
            row.thumbnail);
    }
    dc.setPen(selected ? colours.highlightedText().color() : colours.windowText().color());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    dc.drawText(QRect(r.left() + 68, r.top() + 4, r.width() - 68, 16), flags, row.lines[0]);
    // The four lines start 4, 19, 34 and 49 below the top of the row. An empty thread number still
    // takes up its line, so the name stays at 49.
    for (int i = 1; i < 4; ++i) {
        if (i == 3 && row.lines[3].isEmpty()) break;
        dc.drawText(QRect(r.left() + 76, r.top() + 4 + 15 * i, r.width() - 76, 16), flags,
                    row.lines[std::size_t(i)]);
    }
}

}  // namespace tessel
